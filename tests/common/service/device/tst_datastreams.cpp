// The data-stream thread against a local device: what it emits, how streams that fail or
// stay silent end it, and how a stop ends it at any moment.

#include "service/device/datastreams.h"
#include "service/device/devicecommunications.h"
#include "service/device/deviceconnection.h"

#include "localdevicepeer.h"
#include "messagelog.h"
#include "messages.pb.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <grpcpp/support/status.h>

#include <optional>

namespace {

// A ceiling for what a busy machine may take, not a duration: every wait ends once its
// condition holds.
constexpr int WaitMs = 30000;
// How long the streams wait for a message before they give up on a silent device.
constexpr qint64 silenceLimitMs = 3000;

// Collects the streams' signals on the test's thread, through queued connections as any
// receiver on another thread gets them.
class StreamRecorder : public QObject
{
public:
    // One emission of liveValuesReceived, kept whole so that tests can check which values came
    // together.
    struct Batch
    {
        qulonglong timestamp;
        LiveValues values;
    };
    struct Frame
    {
        QString device;
        int address;
        QList<uint> data;
    };

    // Passing the recorder as context makes the lambdas run on its thread, so the lists need no
    // lock. They therefore grow only while the test thread processes events, as qWait() and the
    // QTRY macros do; a check right after a push would see nothing.
    void listenTo(DataStreams &streams)
    {
        connect(&streams, &DataStreams::liveValuesReceived, this,
                [this](qulonglong timestamp, const LiveValues &values) { batches.append({timestamp, values}); });
        connect(&streams, &DataStreams::canMessageReceived, this,
                [this](const QString &device, int address, const QList<uint> &data) {
                    frames.append({device, address, data});
                });
        connect(&streams, &DataStreams::notificationReceived, this,
                [this](const QString &type, const QString &message) { notifications.append({type, message}); });
        connect(&streams, &DataStreams::serialRxReceived, this,
                [this](const QByteArray &data) { serial.append(data); });
    }

    QList<Batch> batches;
    QList<Frame> frames;
    QList<std::pair<QString, QString>> notifications;
    QList<QByteArray> serial;
};

// Builds a message with one entry per pair, in the given order. An empty list gives a message that
// carries only its timestamp.
api::SignalValues liveMessage(quint64 timestamp, std::initializer_list<std::pair<quint32, double>> values)
{
    api::SignalValues message;
    message.set_timestamp(timestamp);
    for (const auto &[id, value] : values) {
        auto *entry = message.add_livevalue();
        entry->set_channelid(id);
        entry->set_value(value);
    }
    return message;
}

// The target of a port on which nothing listens: the channel never becomes ready.
QString unreachableTarget()
{
    LocalDevicePeer closed;
    // Read while the peer still listens, before stop() gives up the port.
    const QString target = closed.target();
    closed.stop();
    return target;
}

} // namespace

// Lets the enum be stored in a QVariant, which the "stream" column of
// failedStreamEndsBroken_data() needs.
Q_DECLARE_METATYPE(LocalDevicePeer::Stream)

class DataStreamsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingArrivesBeforeTheDeviceSends();
    void everyStreamBecomesItsSignal();
    void liveValuesGoOnWithoutSerialStream();
    void messagesUpTo20MiBArrive_data();
    void messagesUpTo20MiBArrive();
    void failedStreamEndsBroken_data();
    void failedStreamEndsBroken();
    void silenceEndsBroken();
    void stopEndsPromptlyAndNotBroken();
    void stopWhileConnectingIsKept();
    void stopBeforeRunIsClearedByRun();
    void manyStartsAndStopsEndInTime();

private:
    void connectRecorder();

    // The client comes after the peer, and cleanup() resets the members explicitly, so the order
    // of declaration does not decide the teardown.
    std::optional<LocalDevicePeer> m_peer;
    std::optional<DeviceCommunications> m_communications;
    std::optional<StreamRecorder> m_recorder;
};

void DataStreamsTest::init()
{
    m_peer.emplace();
    QVERIFY(m_peer->isListening());
    m_recorder.emplace();
    m_communications.emplace(m_peer->target());
}

void DataStreamsTest::cleanup()
{
    // The client goes first, because its streams use both other objects: they read from the peer
    // and deliver to the recorder.
    m_communications.reset();
    m_recorder.reset();
    m_peer.reset();
}

void DataStreamsTest::connectRecorder()
{
    // The streams are created inside connectToDevice(), so the recorder is attached through this
    // callback. Each connection brings new streams and has to pass through here if its signals are
    // to be recorded.
    m_communications->connectToDevice([this](DataStreams &streams) { m_recorder->listenTo(streams); });
}

void DataStreamsTest::nothingArrivesBeforeTheDeviceSends()
{
    connectRecorder();
    QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
    // Gives a stray signal time to be delivered. Without running events the lists would be empty
    // whatever the streams had emitted.
    QTest::qWait(100);
    QVERIFY(m_recorder->batches.isEmpty());
    QVERIFY(m_recorder->frames.isEmpty());
    QCOMPARE(m_communications->dataStreams()->liveMessageCount(), 0u);
    QVERIFY(m_communications->dataStreams()->isRunning());
}

void DataStreamsTest::everyStreamBecomesItsSignal()
{
    connectRecorder();

    api::SignalValues live = liveMessage(987654321012ull, {{0x10001u, 1.25}, {0x40000002u, 7}, {0x3u, -4}});
    // Entry 1 now has both the number 7 and a text. The text has to win, so the batch is expected
    // to hold "P" there and not 7.
    live.mutable_livevalue(1)->set_valuestr("P");
    m_peer->push(live);
    // A message without values must still produce a batch and count as a message.
    m_peer->push(liveMessage(5, {}));

    api::CANRxMsgGroup group;
    auto *first = group.add_msgs()->mutable_msg();
    first->set_device("can0");
    first->set_id(0x100);
    // The byte 0xff must arrive as 255; read as a signed char it would become a negative number.
    first->set_data(std::string("\x01\xff", 2));
    auto *second = group.add_msgs()->mutable_msg();
    second->set_device("can1");
    // No data is set, so this frame has to arrive with an empty list and not be dropped.
    second->set_id(0x7ff);
    m_peer->push(group);

    api::Notification notification;
    notification.set_type(api::NotificationWarning);
    notification.set_message("Fuel low");
    m_peer->push(notification);

    api::Rs232Payload serial;
    // Each value is cut to its low byte: 0x41 is A, 0x142 becomes 0x42, which is B, and 0x0A is
    // the line feed. The result is "AB\n".
    for (const quint32 value : {0x41u, 0x142u, 0x0Au})
        serial.add_data(value);
    m_peer->push(serial);

    // The order between different streams is not fixed, so each list gets its own wait. Within one
    // stream the order of the pushes holds, which the checks by index rely on.
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->batches.size(), 2, WaitMs);
    const auto &batch = m_recorder->batches.first();
    QCOMPARE(batch.timestamp, 987654321012ull);
    QCOMPARE(batch.values.size(), 3);
    QCOMPARE(batch.values.at(0).second, QVariant(1.25));
    QCOMPARE(batch.values.at(1).second, QVariant(QStringLiteral("P")));
    QCOMPARE(batch.values.at(2).first, VardixId(3));
    QCOMPARE(m_recorder->batches.at(1).timestamp, 5ull);
    QVERIFY(m_recorder->batches.at(1).values.isEmpty());
    // Counts messages and not values: one message with three values and one with none make 2.
    QCOMPARE(m_communications->dataStreams()->liveMessageCount(), 2u);

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->frames.size(), 2, WaitMs);
    QCOMPARE(m_recorder->frames.at(0).device, QStringLiteral("can0"));
    QCOMPARE(m_recorder->frames.at(0).address, 0x100);
    QCOMPARE(m_recorder->frames.at(0).data, (QList<uint>{1, 255}));
    QCOMPARE(m_recorder->frames.at(1).device, QStringLiteral("can1"));
    QCOMPARE(m_recorder->frames.at(1).data, QList<uint>());

    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->notifications.size(), 1, WaitMs);
    // The type travels through the signal as the text of a number, not as a name.
    QCOMPARE(m_recorder->notifications.first(), std::make_pair(QStringLiteral("3"), QStringLiteral("Fuel low")));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->serial.size(), 1, WaitMs);
    QCOMPARE(m_recorder->serial.first(), QByteArray("AB\n"));
}

void DataStreamsTest::liveValuesGoOnWithoutSerialStream()
{
    // Set before connecting, so that the peer refuses the stream from the start.
    m_peer->setSerialStreamOffered(false);
    // Created before connecting, or the line about the refusal could be logged before anyone
    // collects it.
    const MessageLog log;
    connectRecorder();
    // Three instead of four, as the serial stream does not open.
    QVERIFY(m_peer->waitForOpenStreams(3, WaitMs));
    // The refusal has reached the client before the values follow.
    QTRY_VERIFY_WITH_TIMEOUT(
        log.infoMessages().contains(QStringLiteral("Rs232RxStream not supported by device, serial console disabled")),
        WaitMs);
    for (int i = 0; i < 3; ++i)
        m_peer->push(liveMessage(i, {{1, double(i)}}));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->batches.size(), 3, WaitMs);
    // A refused serial stream must not end the others, unlike the three streams in
    // failedStreamEndsBroken().
    QVERIFY(m_communications->dataStreams()->isRunning());
}

void DataStreamsTest::messagesUpTo20MiBArrive_data()
{
    QTest::addColumn<int>("textBytes");
    QTest::addColumn<bool>("arrives");
    // Beyond the 4 MiB that a channel takes by default.
    QTest::newRow("5 MiB") << 5 * 1024 * 1024 << true;
    // The text alone is exactly 20 MiB, 20971520 bytes. The timestamp, the id and the field
    // headers come on top and push the message over the limit.
    QTest::newRow("beyond 20 MiB") << 20 * 1024 * 1024 << false;
}

void DataStreamsTest::messagesUpTo20MiBArrive()
{
    QFETCH(int, textBytes);
    QFETCH(bool, arrives);
    connectRecorder();
    QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
    DataStreams &streams = *m_communications->dataStreams();

    api::SignalValues message = liveMessage(1, {{0x40000001u, 0}});
    message.mutable_livevalue(0)->set_valuestr(std::string(std::size_t(textBytes), 't'));
    // A busy machine may take longer to send the message than the streams wait in silence:
    // then the stream ends by that silence rather than by the refusal. Either way the
    // message never arrives and the stream ends broken.
    m_peer->push(message);
    if (arrives) {
        QTRY_COMPARE_WITH_TIMEOUT(m_recorder->batches.size(), 1, WaitMs);
        // The full length shows that the text was neither cut nor replaced by the entry's number.
        QCOMPARE(m_recorder->batches.first().values.first().second.toString().size(), textBytes);
        QVERIFY(streams.isRunning());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!streams.isRunning(), WaitMs);
        // Read only after isRunning() has turned false, when the outcome of the run is settled.
        QVERIFY(streams.isBroken());
        QVERIFY(m_recorder->batches.isEmpty());
    }
}

void DataStreamsTest::failedStreamEndsBroken_data()
{
    // The serial stream has no row here, because losing it is handled differently; see
    // liveValuesGoOnWithoutSerialStream().
    QTest::addColumn<LocalDevicePeer::Stream>("stream");
    QTest::newRow("live") << LocalDevicePeer::Stream::Live;
    QTest::newRow("can") << LocalDevicePeer::Stream::Can;
    QTest::newRow("notifications") << LocalDevicePeer::Stream::Notification;
}

void DataStreamsTest::failedStreamEndsBroken()
{
    QFETCH(LocalDevicePeer::Stream, stream);
    connectRecorder();
    QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
    DataStreams &streams = *m_communications->dataStreams();
    // Fetched while the connection is intact, so that the thread can still be examined after its
    // streams have ended.
    QThread &thread = *m_communications->deviceConnection()->thread;

    QTest::ignoreMessage(QtInfoMsg, "Data stream shutdown before waiting for next event");
    m_peer->endStream(stream, int(grpc::StatusCode::INTERNAL), QStringLiteral("sensor bus down"));
    QTRY_VERIFY_WITH_TIMEOUT(!streams.isRunning(), WaitMs);
    QVERIFY(streams.isBroken());
    // run() has returned and released its calls: the device sees every stream closed.
    QVERIFY(m_peer->waitForOpenStreams(0, WaitMs));
    QVERIFY(thread.isRunning()); // the thread's event loop goes on; its owner decides
}

void DataStreamsTest::silenceEndsBroken()
{
    connectRecorder();
    // All streams are open and nothing is pushed, so silence is the only thing that can end the
    // run.
    QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
    DataStreams &streams = *m_communications->dataStreams();
    QTest::ignoreMessage(QtInfoMsg, "Data Stream Timeout");
    QElapsedTimer elapsed;
    elapsed.start();
    // The silence has to pass before anything can happen, so it is added to the ceiling: 3000 +
    // 30000 = 33000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(!streams.isRunning(), silenceLimitMs + WaitMs);
    // Less than the full 3000 ms, because the streams may have begun to wait before the clock was
    // started.
    QVERIFY(elapsed.elapsed() >= 2500);
    QVERIFY(streams.isBroken());
}

void DataStreamsTest::stopEndsPromptlyAndNotBroken()
{
    connectRecorder();
    // The run must be under way before the stop, since run() clears a stop that came earlier.
    QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
    DataStreams &streams = *m_communications->dataStreams();

    QElapsedTimer elapsed;
    elapsed.start();
    // Called from the test thread while run() is still busy on its own thread, so the call has to
    // wake that thread.
    streams.shutdown();
    QTRY_VERIFY_WITH_TIMEOUT(!streams.isRunning(), WaitMs);
    // Woken by the stop, not by the end of the wait for a message, however busy the machine.
    QVERIFY2(elapsed.elapsed() < silenceLimitMs, qPrintable(QString::number(elapsed.elapsed())));
    QVERIFY(!streams.isBroken());
    QVERIFY(m_peer->waitForOpenStreams(0, WaitMs));
}

void DataStreamsTest::stopWhileConnectingIsKept()
{
    DeviceCommunications nowhere(unreachableTarget());
    nowhere.connectToDevice();
    DataStreams &streams = *nowhere.dataStreams();
    // Needed for the same reason as an open stream elsewhere: a stop issued before run() starts
    // would be cleared, and the test would then wait on a run that goes on.
    QTRY_VERIFY_WITH_TIMEOUT(streams.isRunning(), WaitMs);

    QElapsedTimer elapsed;
    elapsed.start();
    streams.shutdown();
    QTRY_VERIFY_WITH_TIMEOUT(!streams.isRunning(), WaitMs);
    // At most the 500 ms wait for the channel, never the wait for a message.
    QVERIFY2(elapsed.elapsed() < silenceLimitMs, qPrintable(QString::number(elapsed.elapsed())));
    // A stop on request is not a failure, even when the channel never became ready.
    QVERIFY(!streams.isBroken());
}

void DataStreamsTest::stopBeforeRunIsClearedByRun()
{
    DataStreams streams(m_peer->target());
    m_recorder->listenTo(streams);
    // If run() kept this early stop, it would return at once and the streams awaited below would
    // not open.
    streams.shutdown();

    QThread thread;
    streams.moveToThread(&thread);
    // The streams already belong to the new thread, so run() is executed there and not on the
    // test's thread.
    connect(&thread, &QThread::started, &streams, &DataStreams::run);
    thread.start();
    QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
    m_peer->push(liveMessage(1, {{1, 1}}));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder->batches.size(), 1, WaitMs);

    // run() occupies the thread and keeps its event loop from going on, so it must be ended first;
    // only then can quit() take effect and wait() succeed.
    streams.shutdown();
    thread.quit();
    QVERIFY(thread.wait(WaitMs));
    QVERIFY(!streams.isBroken());
}

void DataStreamsTest::manyStartsAndStopsEndInTime()
{
    const MessageLog log;
    QElapsedTimer elapsed;
    elapsed.start();
    for (int cycle = 0; cycle < 50; ++cycle) {
        connectRecorder();
        // Odd cycles are stopped with a message possibly still on its way.
        if (cycle % 2)
            m_peer->push(liveMessage(cycle, {{1, double(cycle)}}));
        // Ten of the fifty cycles (0, 5, up to 45) stop fully open streams, and half of those also
        // had a message pushed. The others stop wherever the connection happens to be.
        if (cycle % 5 == 0)
            QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
        m_communications->disconnectFromDevice();
        QVERIFY(!m_communications->deviceConnection());
    }
    // Works out at 600 ms per cycle on average, so stops that sit out the 3000 ms silence would
    // soon use up the limit.
    QVERIFY2(elapsed.elapsed() < 30000, qPrintable(QString::number(elapsed.elapsed())));
    // The limit alone could hide a single late thread; this line is logged when a connection gives
    // up waiting for one.
    QCOMPARE(log.infoMessages().filter(QStringLiteral("did not exit in time")), QStringList());
    // Abandoned calls would show up here as streams that the peer still sees open.
    QVERIFY(m_peer->waitForOpenStreams(0, WaitMs));
}

QTEST_GUILESS_MAIN(DataStreamsTest)
#include "tst_datastreams.moc"
