#include "configurationtestsetup.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#ifndef QUILLARC_SCREENSHOT_DIR
#define QUILLARC_SCREENSHOT_DIR ""
#endif

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixMiscPlugin)
Q_IMPORT_QML_PLUGIN(VardixHelpersPlugin)

// The program's layout views (data grids, logging pages), read from its source folder, over
// the program's own configuration services. The rendering variants also get a folder for
// their screenshots.
class Setup : public ConfigurationTestSetup
{
    Q_OBJECT

protected:
    void publish(QQmlEngine *engine) override
    {
        ConfigurationTestSetup::publish(engine);
        vardix::qmltest::publishProgramQml(engine, QStringLiteral(QUILLARC_QML_SOURCE_DIR),
                                           QStringLiteral(QUILLARC_SCREENSHOT_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(layoutviews, Setup)

#include "tst_layoutviews.moc"
