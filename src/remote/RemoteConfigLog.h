#pragma once

#include <QLoggingCategory>

// The debug log of the remote configuration: decoding faults, fetch results.
Q_DECLARE_LOGGING_CATEGORY(lcRemoteConfig)
