#include "qmlfakes.h"

#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixViewsPlugin)

// The live panels over list models and a catalogue written in QML.
class Setup : public QuickTestSetup
{
    Q_OBJECT

protected:
    void publish(QQmlEngine *engine) override
    {
        vardix::qmltest::publishContextFakes(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/../LiveContextFakes.qml"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(views, Setup)

#include "tst_views.moc"
