// Single requests, the live data rate and the ending of a connection.

#include "service/device/communicationscommon.h"
#include "service/device/datastreams.h"
#include "service/device/devicecommunications.h"
#include "service/device/deviceconnection.h"

#include "localdevicepeer.h"
#include "messagelog.h"
#include "waitceiling.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <atomic>
#include <optional>

namespace {

// Upper bound for the polling waits below, not an expected duration. The loops leave as soon as
// their condition holds, so a larger value only delays a failing run.
constexpr int WaitMs = vardix::testwait::ceilingMs;

// A concrete side that never connects.
class Unconnected : public CommunicationsCommon
{
public:
    Unconnected()
        : CommunicationsCommon(nullptr)
    {
    }
    // The null connection is what sends the base class's methods down their unconnected path in
    // withoutConnectionNothingHappens().
    DeviceConnection *deviceConnection() override { return nullptr; }
};

// Polls the channel until it can carry a call, or gives up after WaitMs and returns false. Passing
// true to GetState() also asks an idle channel to start connecting; without it the loop could
// watch a channel that makes no attempt.
bool waitUntilReady(DeviceConnection &connection)
{
    QDeadlineTimer deadline(WaitMs);
    while (connection.channel->GetState(true) != GRPC_CHANNEL_READY) {
        // Checked only after the state was found not ready, so a channel that is ready at the last
        // poll still counts as a success.
        if (deadline.hasExpired())
            return false;
        // qWait() keeps the test thread's events running between polls, which a plain sleep would
        // not.
        QTest::qWait(10);
    }
    return true;
}

} // namespace

// Each test function and each data row runs between its own init() and cleanup(), so no
// preferences, counts or connections carry over from one to the next.
class CommunicationsCommonTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void forceLocalhostConnectionAnnouncesChangesOnly();
    void withoutConnectionNothingHappens();
    void downloadPreferences_data();
    void downloadPreferences();
    void uploadPreferences();
    void deviceErrorIsLoggedWithItsStatus_data();
    void deviceErrorIsLoggedWithItsStatus();
    void callRightAfterConnectingReachesTheDevice();
    void callToADeviceThatIsDownIsLoggedWithinItsDeadline_data();
    void callToADeviceThatIsDownIsLoggedWithinItsDeadline();
    void dataRateIsTheCountSinceTheLastCall();
    void stopWithoutThreadLeavesStreamsAlone();
    void threadMissingTheWaitEndsOnItsOwn();

private:
    // Declared before the client so that it is also destroyed after it, the same order that
    // cleanup() uses.
    std::optional<LocalDevicePeer> m_peer;
    std::optional<DeviceCommunications> m_communications;
};

void CommunicationsCommonTest::init()
{
    m_peer.emplace();
    QVERIFY(m_peer->isListening());
    // The client takes its address from the peer, so the peer has to be listening first.
    m_communications.emplace(m_peer->target());
}

void CommunicationsCommonTest::cleanup()
{
    // The client goes while the peer it talks to still exists. A test may already have reset
    // m_peer itself; resetting an empty optional does nothing.
    m_communications.reset();
    m_peer.reset();
}

void CommunicationsCommonTest::forceLocalhostConnectionAnnouncesChangesOnly()
{
    QSignalSpy changes(&*m_communications, &CommunicationsCommon::forceLocalhostConnectionChanged);
    // The flag starts as false, so setting false is no change and the setter returns false.
    QVERIFY(!m_communications->set_forceLocalhostConnection(false));
    QVERIFY(m_communications->set_forceLocalhostConnection(true));
    QVERIFY(!m_communications->set_forceLocalhostConnection(true));
    // Goes through the meta-object by name, so this also checks that the property is writable from
    // outside C++ callers.
    QVERIFY(m_communications->setProperty("forceLocalhostConnection", false));
    // Of the four writes false, true, true, false only the second and the fourth change the value,
    // hence two signals carrying true and then false.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

void CommunicationsCommonTest::withoutConnectionNothingHappens()
{
    Unconnected unconnected;
    QSignalSpy downloaded(&unconnected, &CommunicationsCommon::preferencesDownloaded);
    QSignalSpy rate(&unconnected, &CommunicationsCommon::liveDataRateHzChanged);
    const MessageLog log;
    unconnected.downloadPreferences();
    unconnected.uploadPreferences("prefs");
    unconnected.updateDataRate();
    // Not even the "Uploading preferences..." line may appear, so the upload has to notice the
    // missing connection before it logs.
    QCOMPARE(log.infoMessages(), QStringList());
    QCOMPARE(downloaded.size(), 0);
    QCOMPARE(rate.size(), 0);
}

void CommunicationsCommonTest::downloadPreferences_data()
{
    QTest::addColumn<QByteArray>("data");
    // An empty answer is still an answer: the signal has to come, with an empty array.
    QTest::newRow("empty") << QByteArray();
    // The length is given because the data holds a zero byte: 15 characters of text, then 0, 1 and
    // 2 make 18. Without it the array would end at the zero and the row would not test binary
    // data.
    QTest::newRow("bytes") << QByteArray("SQLite format 3\0\x01\x02", 18);
}

void CommunicationsCommonTest::downloadPreferences()
{
    QFETCH(QByteArray, data);
    m_peer->setPreferences(data);
    m_communications->connectToDevice();
    QVERIFY(waitUntilReady(*m_communications->deviceConnection()));

    QSignalSpy downloaded(&*m_communications, &CommunicationsCommon::preferencesDownloaded);
    m_communications->downloadPreferences();
    // No event loop runs between the call and this check, so the signal must have been emitted
    // before downloadPreferences() returned.
    QCOMPARE(downloaded.size(), 1);
    QCOMPARE(downloaded.first().first().toByteArray(), data);
}

void CommunicationsCommonTest::uploadPreferences()
{
    m_communications->connectToDevice();
    QVERIFY(waitUntilReady(*m_communications->deviceConnection()));
    // 3 MiB is large enough to span many network frames, yet below the 4 MiB that a gRPC receiver
    // accepts by default.
    const QByteArray data(3 * 1024 * 1024, 'p');
    // Registered before the call, because an expected message that does not turn up fails the
    // test.
    QTest::ignoreMessage(QtInfoMsg, "Uploading preferences...");
    m_communications->uploadPreferences(data);
    QCOMPARE(m_peer->preferencesUploads(), 1);
    QCOMPARE(m_peer->uploadedPreferences(), data);
}

void CommunicationsCommonTest::deviceErrorIsLoggedWithItsStatus_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("expected");
    // The whole line is compared, so the trailing space belongs to the expectation. The text is
    // the call's name, the status message and the status code.
    QTest::newRow("download") << false << "DownloadPreferences rpc failed. disk full 13 ";
    QTest::newRow("upload") << true << "UploadPreferences rpc failed. disk full 13 ";
}

void CommunicationsCommonTest::deviceErrorIsLoggedWithItsStatus()
{
    QFETCH(bool, upload);
    QFETCH(QString, expected);
    m_peer->setPreferencesStatus(13, QStringLiteral("disk full"));
    m_communications->connectToDevice();
    QVERIFY(waitUntilReady(*m_communications->deviceConnection()));

    QSignalSpy downloaded(&*m_communications, &CommunicationsCommon::preferencesDownloaded);
    if (upload) {
        QTest::ignoreMessage(QtInfoMsg, "Uploading preferences...");
        QTest::ignoreMessage(QtInfoMsg, qPrintable(expected));
        m_communications->uploadPreferences("x");
        // The peer does not count an upload that it answered with an error.
        QCOMPARE(m_peer->preferencesUploads(), 0);
    } else {
        QTest::ignoreMessage(QtInfoMsg, qPrintable(expected));
        m_communications->downloadPreferences();
    }
    QCOMPARE(downloaded.size(), 0);
}

// The channel is still connecting when the calls are made.
void CommunicationsCommonTest::callRightAfterConnectingReachesTheDevice()
{
    m_peer->setPreferences("prefs");
    m_communications->connectToDevice();
    QSignalSpy downloaded(&*m_communications, &CommunicationsCommon::preferencesDownloaded);
    // There is no waitUntilReady() here on purpose: the call itself has to wait for the channel
    // instead of failing at once.
    m_communications->downloadPreferences();
    QCOMPARE(downloaded.size(), 1);
    QCOMPARE(downloaded.first().first().toByteArray(), QByteArray("prefs"));

    // Connecting again puts the upload in the same position as the download, in front of a channel
    // that has only just been created.
    m_communications->connectToDevice();
    QTest::ignoreMessage(QtInfoMsg, "Uploading preferences...");
    m_communications->uploadPreferences("new prefs");
    QCOMPARE(m_peer->uploadedPreferences(), QByteArray("new prefs"));
}

void CommunicationsCommonTest::callToADeviceThatIsDownIsLoggedWithinItsDeadline_data()
{
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("failure");
    QTest::newRow("download") << false << "DownloadPreferences rpc failed.";
    QTest::newRow("upload") << true << "UploadPreferences rpc failed.";
}

void CommunicationsCommonTest::callToADeviceThatIsDownIsLoggedWithinItsDeadline()
{
    QFETCH(bool, upload);
    QFETCH(QString, failure);
    // Copied before the reset, since the peer is needed to ask for its address.
    const QString target = m_peer->target();
    m_peer.reset();
    DeviceCommunications nowhere(target);
    nowhere.connectToDevice();
    QSignalSpy downloaded(&nowhere, &CommunicationsCommon::preferencesDownloaded);
    QStringList lines;
    QElapsedTimer clock;
    // Started after connectToDevice(), so the limit below covers just the one call.
    clock.start();
    {
        const MessageLog log;
        if (upload)
            nowhere.uploadPreferences("x");
        else
            nowhere.downloadPreferences();
        // Copied out while the log is still alive; it ends with this block.
        lines = log.infoMessages();
    }
    QVERIFY2(clock.elapsed() < 5500, qPrintable(QString::number(clock.elapsed())));
    // The data-stream thread logs its own failure beside.
    lines.removeIf([](const QString &line) { return !line.contains(QLatin1StringView(" rpc failed.")); });
    // Only the start of the line is compared, as the status text behind it comes from gRPC and not
    // from the test's peer.
    QVERIFY2(lines.size() == 1 && lines.first().startsWith(failure), qPrintable(lines.join(u'\n')));
    QCOMPARE(downloaded.size(), 0);
}

void CommunicationsCommonTest::dataRateIsTheCountSinceTheLastCall()
{
    m_communications->connectToDevice();
    QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
    DataStreams &streams = *m_communications->dataStreams();
    QSignalSpy rates(&*m_communications, &CommunicationsCommon::liveDataRateHzChanged);

    m_communications->updateDataRate(); // count 0: the rate stays 0
    QCOMPARE(rates.size(), 0);

    api::SignalValues message;
    for (int i = 0; i < 250; ++i) {
        message.set_timestamp(quint64(i));
        m_peer->push(message);
    }
    // Messages are counted on the data-stream thread, so the count must reach 250 before a rate is
    // taken, or the first rate would come out too low.
    QTRY_COMPARE_WITH_TIMEOUT(streams.liveMessageCount(), 250u, WaitMs);
    m_communications->updateDataRate();
    m_communications->updateDataRate();
    m_communications->updateDataRate();
    // Three updates give two signals: 250 - 0 = 250, then 250 - 250 = 0, then 0 again, which is no
    // change and stays silent.
    QCOMPARE(rates.size(), 2);
    QCOMPARE(rates.at(0).at(0).toFloat(), 250.0f);
    QCOMPARE(rates.at(1).at(0).toFloat(), 0.0f);
    QCOMPARE(m_communications->liveDataRateHz(), 0.0f);

    // The next connection counts from 0: its first rate is its own count.
    m_communications->updateDataRate();
    m_communications->disconnectFromDevice();
    QVERIFY(m_peer->waitForOpenStreams(0, WaitMs)); // no message may go to the old streams
    m_communications->connectToDevice();
    QVERIFY(m_peer->waitForOpenStreams(4, WaitMs));
    for (int i = 0; i < 40; ++i)
        m_peer->push(message);
    QTRY_COMPARE_WITH_TIMEOUT(m_communications->dataStreams()->liveMessageCount(), 40u, WaitMs);
    m_communications->updateDataRate();
    // A baseline left over from the old connection would give 40 - 250 here instead of 40 - 0.
    QCOMPARE(m_communications->liveDataRateHz(), 40.0f);
}

void CommunicationsCommonTest::stopWithoutThreadLeavesStreamsAlone()
{
    DataStreams streams(m_peer->target());
    {
        DeviceConnection connection;
        connection.dataStreams = &streams;
        connection.stop();
        QCOMPARE(connection.dataStreams, &streams);
        // Cleared so that the connection's destructor finds no pointer to an object that lives on
        // this function's stack.
        connection.dataStreams = nullptr;
    }
    QCOMPARE(streams.liveMessageCount(), 0u);
}

void CommunicationsCommonTest::threadMissingTheWaitEndsOnItsOwn()
{
    // Shared with the thread's function, because that thread can outlive this test function if a
    // check fails early.
    auto release = std::make_shared<QSemaphore>();
    // QPointer turns null when its object is deleted, which is how the test observes a deletion it
    // does not perform.
    QPointer<DataStreams> streams = new DataStreams(m_peer->target());
    // The function blocks in acquire() and runs no event loop, so asking the thread to quit has no
    // effect and the wait in stop() has to run out.
    QPointer<QThread> thread = QThread::create([release] { release->acquire(); });
    streams->moveToThread(thread);
    thread->start();

    DeviceConnection connection;
    connection.dataStreams = streams;
    connection.thread = thread;
    QTest::ignoreMessage(QtInfoMsg, "Data stream thread did not exit in time");
    connection.stop();
    // stop() lets go of both objects although they still exist; from here on they have to clean up
    // after themselves.
    QVERIFY(!connection.dataStreams);
    QVERIFY(!connection.thread);
    QVERIFY(streams);
    QVERIFY(thread);
    QVERIFY(thread->isRunning());

    release->release();
    // The polling also runs this thread's events, which a deferred deletion of the QThread object
    // depends on, since that object belongs to this thread.
    QTRY_VERIFY_WITH_TIMEOUT(!thread, WaitMs);
    // Checked without another wait: the streams have to be gone by the time the thread object is.
    QVERIFY(!streams);
}

QTEST_GUILESS_MAIN(CommunicationsCommonTest)
#include "tst_communicationscommon.moc"
