#include "qmlfakes.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixMiscPlugin)
Q_IMPORT_QML_PLUGIN(VardixViewsPlugin)
Q_IMPORT_QML_PLUGIN(VardixDialogsPlugin)

// The window's own QML (Main, the menu, the settings pages, the chat overlay)
// over stand-ins for every service, written in QML.
class Setup : public QuickTestSetup
{
    Q_OBJECT

protected:
    void publish(QQmlEngine *engine) override
    {
        vardix::qmltest::publishContextFakes(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/../MainContextFakes.qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("contextFactory"), new ContextFactory(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("qmlSourceDir"),
                                                  QUrl::fromLocalFile(QStringLiteral(QUILLARC_QML_SOURCE_DIR)));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(mainwindow, Setup)

#include "tst_mainwindow.moc"
