#include "qmlfakes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)
Q_IMPORT_QML_PLUGIN(VardixViewsPlugin)

// The live panels over list models and a catalogue written in QML, counting in English
// through the program's English catalogue.
class Setup : public QuickTestSetup
{
    Q_OBJECT

protected:
    void publish(QQmlEngine *engine) override
    {
        // Once, for every test file's engine.
        if (m_english.isEmpty()) {
            if (!m_english.load(QStringLiteral(QUILLARC_ENGLISH_CATALOGUE)))
                qFatal("The English catalogue %s did not load", QUILLARC_ENGLISH_CATALOGUE);
            QCoreApplication::installTranslator(&m_english);
        }
        vardix::qmltest::publishContextFakes(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/../LiveContextFakes.qml"));
    }

private:
    QTranslator m_english;
};

QUICK_TEST_MAIN_WITH_SETUP(views, Setup)

#include "tst_views.moc"
