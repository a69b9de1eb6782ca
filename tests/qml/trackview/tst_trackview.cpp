/*
 * Runs the QML tests of the track map view over a rig that the tests drive from QML. Fonts and
 * types are set up and the rig made once the application exists; publish then hands the rig, its
 * channel data and the view's URL to the engine, so it must not run before applicationAvailable.
 */
#include "qmlfakes.h"
#include "service/shell/applicationfonts.h"
#include "trackviewrig.h"
#include "trackviewtypes.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)

// The track map view over a settings hub written in QML and real-time data
// that the tests feed, with the program's fonts.
class Setup : public QuickTestSetup
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QuickTestSetup::applicationAvailable();
        vardix::applicationfonts::install();
        registerTrackViewTypes();
        m_rig = std::make_unique<TrackViewRig>();
    }
    void cleanupTestCase() { m_rig.reset(); }

protected:
    void publish(QQmlEngine *engine) override
    {
        vardix::qmltest::publishContextFakes(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/../TrackContextFakes.qml"));
        QQmlContext *context = engine->rootContext();
        // The context keeps plain pointers: the rig must stay alive while QML uses these names,
        // until cleanupTestCase drops it.
        context->setContextProperty(QStringLiteral("realtimeChannelData"), m_rig->realtimeChannelData());
        context->setContextProperty(QStringLiteral("rig"), m_rig.get());
        context->setContextProperty(QStringLiteral("trackViewUrl"),
                                    QUrl::fromLocalFile(QStringLiteral(QUILLARC_QML_SOURCE_DIR "/TrackView.qml")));
    }

private:
    std::unique_ptr<TrackViewRig> m_rig;
};

QUICK_TEST_MAIN_WITH_SETUP(trackview, Setup)

#include "tst_trackview.moc"
