#pragma once

// Imports the app's static QML modules. Include in exactly one source file of
// every executable that links them through ovra_link_app().
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OvraPlugin)
Q_IMPORT_QML_PLUGIN(Ovra_LogicPlugin)
Q_IMPORT_QML_PLUGIN(Ovra_LookPlugin)
Q_IMPORT_QML_PLUGIN(Ovra_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Ovra_ChartsPlugin)
#ifdef OVRA_HAVE_MATHTYPE_PLUGIN
Q_IMPORT_QML_PLUGIN(Ovra_MathTypePlugin)
#endif
