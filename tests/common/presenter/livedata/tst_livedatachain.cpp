/*
 * Runs telemetry through the whole live chain and checks what comes out at the models. Frames
 * enter at the client, from a local peer or handed straight to its message handler. Events go to
 * their own list, while values pass through the mux to the throttle and the real-time data. The
 * throttle passes values on to the value list at its output tick, so tests that need the list at
 * once tick it themselves. The catalogue is rebuilt around each test, and the stack borrows its
 * manager.
 */
#include "livebatches.h"
#include "livestack.h"
#include "loadedcatalogue.h"
#include "telemetryframes.h"
#include "telemetrypeer.h"

#include <QtQml/QQmlPropertyMap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace vardix::samplechannel;
using namespace vardix::telemetryframes;

namespace {

constexpr int waitMs = 10000;
constexpr VardixId::Raw lapCompleted = 0x21000B30;

} // namespace

class TstLiveDataChain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void carriesTheSyntheticVehicleToEveryModel();
    void runsTheStagesInOrder();
    void showsHistoricValuesWhileNotRecording();

private:
    std::unique_ptr<LoadedCatalogue> m_catalogue;
};

// One catalogue at a time: each owns the default database connection.
void TstLiveDataChain::cleanup()
{
    // Must happen before the next init(): assigning a new catalogue there builds it before the old
    // one is released, so two would exist for a moment.
    m_catalogue.reset();
}

void TstLiveDataChain::init()
{
    m_catalogue = std::make_unique<LoadedCatalogue>();
    QVERIFY(m_catalogue->prepared);
}

void TstLiveDataChain::carriesTheSyntheticVehicleToEveryModel()
{
    TelemetryPeerSettings settings;
    settings.username = QStringLiteral("car-7");
    settings.rateHz = 200;
    settings.channelCount = 60;
    settings.compression = Compression::Lz4;
    TelemetryPeer peer(settings);
    // The port is read for the host string further down, so listening has to come first.
    QVERIFY(peer.listen());
    peer.startStreaming();

    // Declared after the peer, so the stack is torn down first, while the peer still exists.
    LiveStack stack(m_catalogue->manager);
    stack.client.set_host(QStringLiteral("127.0.0.1:%1").arg(peer.port()));
    stack.client.set_username(QStringLiteral("car-7"));
    stack.client.loginAndConnect();

    // Every channel of the update reaches the list, throttled, and the real-time data.
    QTRY_COMPARE_WITH_TIMEOUT(stack.valueModel.rowCount(), 60, waitMs);
    const QVariant latitude = stack.realtimeData.getChannelValue(gpsLatitude);
    QVERIFY(qAbs(latitude.toDouble() - 46.5) < 0.01);
    QVERIFY(stack.realtimeValues.channelValues()->contains(QStringLiteral("id%1").arg(gpsLatitude)));
    QCOMPARE(stack.realtimeData.channelStatus(VardixId(gpsLatitude)), RealtimeChannelData::Active);
    // A missing channel gives row -1, whose index is invalid and yields an empty name, so the
    // comparison fails cleanly.
    const int row = int(stack.valueModel.allChannelIds().indexOf(VardixId(driveSpeed)));
    QCOMPARE(stack.valueModel.index(row).data(LiveDataListModel::NameRole).toString(), QStringLiteral("Drive Speed"));

    // Gear shifts happen every few seconds of a lap: events arrive on their own list.
    QTRY_VERIFY_WITH_TIMEOUT(stack.eventModel.rowCount() > 0, waitMs);
    QVERIFY(!stack.valueModel.allChannelIds().contains(VardixId(0x21000B31)));
    // The rate may already have been announced, and a spy made now would miss that; it waits for
    // the signal only while the rate is still 0.
    QVERIFY(stack.client.dataRateBitPerSecond() > 0 || QSignalSpy(&stack.client, &TelemetryClient::dataRateBitPerSecondChanged).wait(waitMs));
}

void TstLiveDataChain::runsTheStagesInOrder()
{
    LiveStack stack(m_catalogue->manager);
    QStringList seen;
    // Events reach their list before the batch's values go on.
    connect(&stack.eventModel, &QAbstractItemModel::rowsInserted, this, [&] {
        seen.append(stack.realtimeData.getChannelValue(engineSpeed).isValid() ? "events after values"
                                                                              : "events first");
    });
    // The mux feeds the throttle before the real-time data.
    connect(&stack.realtimeData, &RealtimeChannelData::realtimeChannelValuesChanged, this, [&] {
        // Ticks by hand inside the signal: the list gains its row here only if the throttle was
        // fed before the real-time data announced the values.
        stack.throttle.outputTick();
        seen.append(stack.valueModel.rowCount() == 1 ? "throttle first" : "real-time data first");
    });
    // What is connected after the wiring, as the data logger is, runs after the whole chain.
    connect(&stack.client, &TelemetryClient::liveValuesReceived, this, [&] {
        seen.append(stack.realtimeValues.channelValues()->contains(QStringLiteral("id%1").arg(engineSpeed))
                        ? "later receivers last"
                        : "later receivers before the chain");
    });

    stack.client.onBinaryMessageReceived(frame(5, {{engineSpeed, 4000}, {lapCompleted, 1}}, Compression::Lz4));
    // Compared right after the call without waiting, so the chain has to run synchronously; the
    // exact list also proves that each stage reported once.
    QCOMPARE(seen, QStringList({"events first", "throttle first", "later receivers last"}));
    QCOMPARE(stack.eventModel.rowCount(), 1);
    QCOMPARE(stack.valueModel.allChannelIds(), QList<VardixId>{VardixId(engineSpeed)});
}

void TstLiveDataChain::showsHistoricValuesWhileNotRecording()
{
    LiveStack stack(m_catalogue->manager);
    QSignalSpy realtime(&stack.realtimeData, &RealtimeChannelData::realtimeChannelValuesChanged);

    stack.mux.set_primaryInput(false);
    stack.client.onBinaryMessageReceived(frame(5, {{engineSpeed, 4000}, {lapCompleted, 1}}, Compression::None));
    // The 4000 from the live frame is held back at the mux.
    QCOMPARE(realtime.count(), 0);
    QCOMPARE(stack.eventModel.rowCount(), 1); // events are never held back

    // With the primary input off, the secondary input is the one that gets through.
    stack.mux.inputValuesSecondary(6, liveValues({{engineSpeed, 2500.0}}));
    QCOMPARE(caughtBatches(realtime), QList<CaughtBatch>({{6, liveValues({{engineSpeed, 2500.0}})}}));
    // The list shows nothing of the batch until the throttle's output tick.
    stack.throttle.outputTick();
    QCOMPARE(stack.valueModel.index(0).data(LiveDataListModel::ValueRole).toString(), QStringLiteral("2500"));
}

QTEST_GUILESS_MAIN(TstLiveDataChain)
#include "tst_livedatachain.moc"
