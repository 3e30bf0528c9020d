#pragma once

#include <QStringList>

// Every localization key of the app, each once, in catalogue order.
QStringList localizationKeys();
