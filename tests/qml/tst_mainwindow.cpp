#include "configurationcontext.h"
#include "qmlfakes.h"

#include "service/shell/applicationfonts.h"
#include "trackviewtypes.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#ifndef QUILLARC_SCREENSHOT_DIR
#define QUILLARC_SCREENSHOT_DIR ""
#endif

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixMiscPlugin)
Q_IMPORT_QML_PLUGIN(VardixViewsPlugin)
Q_IMPORT_QML_PLUGIN(VardixDialogsPlugin)
Q_IMPORT_QML_PLUGIN(VardixHelpersPlugin)

// The window's own QML (Main, the menu, the settings pages, the chat overlay)
// over stand-ins for every service, written in QML, with the program's fonts and
// QML types.
// The rendering variant also gets a folder for its screenshots.
class Setup : public QuickTestSetup
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QuickTestSetup::applicationAvailable();
        ConfigurationContext::registerTypes();
        vardix::applicationfonts::install();
        registerTrackViewTypes();
    }

protected:
    void publish(QQmlEngine *engine) override
    {
        vardix::qmltest::publishContextFakes(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/../MainContextFakes.qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("contextFactory"), new ContextFactory(engine));
        vardix::qmltest::publishProgramQml(engine, QStringLiteral(QUILLARC_QML_SOURCE_DIR),
                                           QStringLiteral(QUILLARC_SCREENSHOT_DIR));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(mainwindow, Setup)

#include "tst_mainwindow.moc"
