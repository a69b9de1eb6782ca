/*
 * Runs the QML tests named misc with three statically linked QML plugins imported.
 */
#include "configurationtestsetup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixMiscPlugin)
Q_IMPORT_QML_PLUGIN(VardixHelpersPlugin)

QUICK_TEST_MAIN_WITH_SETUP(misc, ConfigurationTestSetup)
