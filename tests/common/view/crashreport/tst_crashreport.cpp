// A crash report goes from the device to a local file and on to the service, one
// sender at a time; failures of either side, at any HTTP status, say so and stop.

#include "view/crashreport/crashreporter.h"

#include "closedport.h"
#include "crashservicepeer.h"
#include "messagelog.h"
#include "rawfile.h"
#include "waitceiling.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <curl/curl.h>

namespace {

const QString downloading = QStringLiteral("Downloading Crash Report from Device");
const QString downloadFailed = QStringLiteral("Download Failed");
const QString uploading = QStringLiteral("Uploading Crash Report to Server");
const QString complete = QStringLiteral("Complete");
const QString uploadFailed = QStringLiteral("Upload Failed");
// The space after \x04 is needed: a hex escape takes in all hex digits that follow, and the "c" of
// "crash" is one.
const QByteArray report("PK\x03\x04 crash report of the device");
const QByteArray token("00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff");

} // namespace

// Each test gets a new peer, folder and log from init(). Senders work on their own thread while
// the peer answers on the test's thread, so a test has to wait with a running event loop, or the
// peer would never reply.
class CrashReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void transferSaysHowFarItGot_data();
    void transferSaysHowFarItGot();
    void uploadSendsTheFileWithToken();
    void userHeader_data();
    void userHeader();
    void onlyHttpSourcesAreRead();
    void stalledDeviceIsGivenUp();
    void missingAppDataFolderFailsWithoutTraffic();
    void sendersRunOneAtATime();

private:
    // The settings for a normal run against the peer; tests copy them and change single fields.
    CrashReportTransfer transfer() const;
    // Runs one sender to its end.
    void send(const QByteArray &source, const QString &user, const CrashReportTransfer &transfer);
    // The progress texts logged since init(), in order.
    QStringList messages() const { return m_log->infoMessages(); }

    std::unique_ptr<CrashServicePeer> m_peer;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MessageLog> m_log;
    QString m_localPath;
};

void CrashReportTest::initTestCase()
{
    // Done here while no sender thread exists yet, since libcurl's global set-up is not
    // thread-safe in every build.
    curl_global_init(CURL_GLOBAL_ALL);
    // The two names become part of AppDataLocation, which the last two tests use, and so keep it
    // apart from other programs' data.
    QCoreApplication::setOrganizationName(QStringLiteral("Vardix"));
    QCoreApplication::setApplicationName(QStringLiteral("CrashReportTest"));
}

void CrashReportTest::cleanupTestCase()
{
    curl_global_cleanup();
}

// The default answers let a transfer succeed; tests replace the one they want to fail or delay.
void CrashReportTest::init()
{
    m_peer = std::make_unique<CrashServicePeer>();
    m_peer->answer("/report.zip", {200, report});
    m_peer->answer("/upload", {200, "stored"});
    m_folder = std::make_unique<QTemporaryDir>();
    m_localPath = m_folder->filePath(QStringLiteral("quillarc-crash.zip"));
    m_log = std::make_unique<MessageLog>();
}

void CrashReportTest::cleanup()
{
    // The folder is left alone here: the next init() replaces the pointer, which deletes the old
    // directory.
    m_log.reset();
    m_peer.reset();
}

CrashReportTransfer CrashReportTest::transfer() const
{
    CrashReportTransfer result;
    result.uploadUrl = m_peer->url("/upload");
    result.accessToken = token;
    // Short enough that a hanging transfer ends well before the 20 seconds send() waits.
    result.connectTimeoutSeconds = 5;
    result.stallSeconds = 5;
    return result;
}

void CrashReportTest::send(const QByteArray &source, const QString &user, const CrashReportTransfer &transfer)
{
    AsyncCrashSender sender(QString::fromUtf8(source), m_localPath, user, transfer);
    // The spy is in place before start(), so a sender that ends at once is not missed. Waiting
    // runs the event loop, which is also what lets the peer answer the sender.
    QSignalSpy finished(&sender, &QThread::finished);
    sender.start();
    QVERIFY(finished.wait(20000));
}

// Each row names the status of both sides, the size limit, the messages expected in order and what
// the local file holds afterwards.
void CrashReportTest::transferSaysHowFarItGot_data()
{
    QTest::addColumn<int>("deviceStatus");  // 0: nothing listens
    QTest::addColumn<int>("serviceStatus"); // 0: nothing listens
    QTest::addColumn<qint64>("maxReportBytes");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QByteArray>("localFile");

    const QStringList downloadFails{downloading, downloadFailed};
    QTest::newRow("both succeed") << 200 << 200 << qint64(1000) << QStringList{downloading, uploading, complete}
                                  << report;
    // The limit is inclusive: a report of exactly that size passes, while the last row, with a
    // limit one byte lower, fails the download.
    QTest::newRow("report of exactly the limit") << 200 << 200 << qint64(report.size())
                                                 << QStringList{downloading, uploading, complete} << report;
    // A failed upload does not cost the report: the downloaded file stays on disk.
    QTest::newRow("service refuses") << 200 << 500 << qint64(1000)
                                     << QStringList{downloading, uploading, uploadFailed} << report;
    QTest::newRow("service unreachable") << 200 << 0 << qint64(1000)
                                         << QStringList{downloading, uploading, uploadFailed} << report;
    // The error page is no report: nothing is uploaded and the old file stays.
    QTest::newRow("device has no report") << 404 << 200 << qint64(1000) << downloadFails << QByteArray("old");
    QTest::newRow("device fails") << 500 << 200 << qint64(1000) << downloadFails << QByteArray("old");
    QTest::newRow("device unreachable") << 0 << 200 << qint64(1000) << downloadFails << QByteArray("old");
    QTest::newRow("report over the limit") << 200 << 200 << qint64(report.size() - 1) << downloadFails
                                           << QByteArray("old");
}

void CrashReportTest::transferSaysHowFarItGot()
{
    QFETCH(int, deviceStatus);
    QFETCH(int, serviceStatus);
    QFETCH(qint64, maxReportBytes);
    QFETCH(QStringList, said);
    QFETCH(QByteArray, localFile);
    // An earlier report is planted first, so that a failed download can be told from one that
    // emptied or replaced the file.
    QVERIFY(vardix::testfiles::writeRaw(m_localPath, "old"));
    // With status 0 this answer is never asked for, as the address below then leads to a closed
    // port instead of the peer.
    m_peer->answer("/report.zip", {deviceStatus, report});
    m_peer->answer("/upload", {serviceStatus, "answer"});
    CrashReportTransfer limited = transfer();
    limited.maxReportBytes = maxReportBytes;
    if (serviceStatus == 0)
        limited.uploadUrl = "http://127.0.0.1:" + QByteArray::number(closedPort()) + "/upload";
    const QByteArray source =
        deviceStatus == 0 ? "http://127.0.0.1:" + QByteArray::number(closedPort()) + "/report.zip"
                          : m_peer->url("/report.zip");

    send(source, QStringLiteral("crew"), limited);

    QCOMPARE(messages(), said);
    QCOMPARE(vardix::testfiles::readRaw(m_localPath), localFile);
    const bool uploadTried = said.contains(uploading);
    qsizetype posts = 0;
    for (const CrashServicePeer::Request &request : m_peer->requests())
        posts += request.method == "POST" ? 1 : 0;
    // The peer sees a POST when an upload was announced and the service is the peer itself. Status
    // 500 gives one, an unreachable service none, and a failed download none.
    QCOMPARE(posts, uploadTried && serviceStatus != 0 ? 1 : 0);
    // No partial or temporary file may remain beside the report, whichever way the transfer ended.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("quillarc-crash.zip")});
}

void CrashReportTest::uploadSendsTheFileWithToken()
{
    send(m_peer->url("/report.zip"), QStringLiteral("crew"), transfer());

    // Exactly one download and one upload, in that order, so nothing is retried or probed first.
    QCOMPARE(m_peer->requests().size(), 2);
    const CrashServicePeer::Request &download = m_peer->requests().at(0);
    QCOMPARE(download.method, QByteArray("GET"));
    QCOMPARE(download.target, QByteArray("/report.zip"));
    const CrashServicePeer::Request &upload = m_peer->requests().at(1);
    QCOMPARE(upload.method, QByteArray("POST"));
    QCOMPARE(upload.target, QByteArray("/upload"));
    // The token is the whole value, with no scheme word in front.
    QCOMPARE(upload.headers.value("authorization"), token);
    QCOMPARE(upload.headers.value("user"), QByteArray("crew"));
    QVERIFY(upload.headers.value("content-type").startsWith("multipart/form-data; boundary="));
    // The file name sent is the last part of the local path, without its folder.
    QVERIFY(upload.body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"quillarc-crash.zip\""));
    QVERIFY(upload.body.contains(report));
}

void CrashReportTest::userHeader_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("loginName"); // "-": no login variable set
    QTest::addColumn<QByteArray>("header");

    QTest::newRow("given") << "crew" << QByteArray("login") << QByteArray("crew");
    // An empty user falls back to the login name from the environment; a given one, as in the row
    // above, wins over it.
    QTest::newRow("empty: the login name") << "" << QByteArray("login") << QByteArray("login");
    QTest::newRow("empty, no login name: sent empty") << "" << QByteArray("-") << QByteArray();
    // The CR and LF are dropped and the rest is joined, so the text stays one header value and
    // does not start a second header.
    QTest::newRow("line breaks removed") << "crew\r\nX-Injected: 1" << QByteArray("login")
                                         << QByteArray("crewX-Injected: 1");
}

void CrashReportTest::userHeader()
{
    QFETCH(QString, user);
    QFETCH(QByteArray, loginName);
    QFETCH(QByteArray, header);
    // All three are cleared so that the login name of whoever runs the test cannot leak in.
    for (const char *variable : {"USERNAME", "USER", "LOGNAME"})
        qunsetenv(variable);
    // The "-" marks a row without a login name; USERNAME then stays unset.
    if (loginName != "-")
        qputenv("USERNAME", loginName);

    send(m_peer->url("/report.zip"), user, transfer());

    QCOMPARE(m_peer->requests().size(), 2);
    const CrashServicePeer::Request &upload = m_peer->requests().at(1);
    // Checked apart from the value, because value() returns an empty array both for a header sent
    // empty and for one not sent.
    QVERIFY(upload.headers.contains("user"));
    QCOMPARE(upload.headers.value("user"), header);
    QVERIFY(!upload.headers.contains("x-injected"));
    QCOMPARE(messages().last(), complete);
}

void CrashReportTest::onlyHttpSourcesAreRead()
{
    const QString secret = m_folder->filePath(QStringLiteral("secret"));
    // The file exists and is readable, so the failure must come from the kind of address and not
    // from a missing file.
    QVERIFY(vardix::testfiles::writeRaw(secret, "not a crash report"));

    send(QUrl::fromLocalFile(secret).toEncoded(), QStringLiteral("crew"), transfer());

    QCOMPARE(messages(), (QStringList{downloading, downloadFailed}));
    QVERIFY(m_peer->requests().isEmpty());
    // init() made a new folder, so a file here could only come from this transfer.
    QVERIFY(!QFile::exists(m_localPath));
}

void CrashReportTest::stalledDeviceIsGivenUp()
{
    // The last field makes the peer record the request and then stay silent with the connection
    // open.
    m_peer->answer("/report.zip", {200, report, 0, true});
    CrashReportTransfer quick = transfer();
    // One second instead of five keeps the test short; the stall limit is what has to end this
    // transfer.
    quick.stallSeconds = 1;

    send(m_peer->url("/report.zip"), QStringLiteral("crew"), quick);

    QCOMPARE(messages(), (QStringList{downloading, downloadFailed}));
}

void CrashReportTest::missingAppDataFolderFailsWithoutTraffic()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A precondition: a folder left by an earlier run would let the download go ahead. The next
    // test creates this folder and removes it at its end.
    QVERIFY(!QFileInfo::exists(appData));
    // The report is named after the executable: a program "app" would get "app-crash.zip" in the
    // application data folder.
    QCOMPARE(CrashReporter::localReportPath(),
             appData + QLatin1Char('/') + QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                 + QStringLiteral("-crash.zip"));

    CrashReporter::CrashReporterSend(QString::fromUtf8(m_peer->url("/report.zip")), QStringLiteral("crew"),
                                     transfer());

    // The static call hands back no sender to wait on, so the log is polled until the expected
    // messages are there.
    QTRY_COMPARE_WITH_TIMEOUT(messages(), (QStringList{downloading, downloadFailed}), vardix::testwait::ceilingMs);
    // Not even the GET was sent: the missing folder is noticed before the device is contacted.
    QVERIFY(m_peer->requests().isEmpty());
    // The sender must not create the folder itself.
    QVERIFY(!QFileInfo::exists(appData));
}

void CrashReportTest::sendersRunOneAtATime()
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Created here because the sender does not do it, as the test before this one shows.
    QVERIFY(QDir().mkpath(appData));
    // Long enough that an overlapping second download would arrive before the first upload.
    m_peer->answer("/report.zip", {200, report, 300});

    CrashReporter::CrashReporterSend(QString::fromUtf8(m_peer->url("/report.zip")), QStringLiteral("first"),
                                     transfer());
    CrashReporter::CrashReporterSend(QString::fromUtf8(m_peer->url("/report.zip")), QStringLiteral("second"),
                                     transfer());

    // Three messages from each of the two senders; the sixth means that both are through.
    QTRY_COMPARE_WITH_TIMEOUT(messages().size(), 6, 20000);
    // Overlapping senders would mix the two runs, for example with two download messages in a row.
    QCOMPARE(messages(), (QStringList{downloading, uploading, complete, downloading, uploading, complete}));
    // Either may go first; the other's download waits for the first's upload.
    QStringList order;
    // The download carries no user header, so a GET gives "GET " with a trailing space, while an
    // upload gives "POST first" or "POST second".
    for (const CrashServicePeer::Request &request : m_peer->requests())
        order << QString::fromLatin1(request.method + ' ' + request.headers.value("user"));
    QCOMPARE(order.size(), 4);
    QCOMPARE((QStringList{order.at(0), order.at(2)}), (QStringList{"GET ", "GET "}));
    // Compared as a set because either sender may win; positions 0 and 2 were just checked to be
    // the downloads.
    QCOMPARE((QSet<QString>{order.at(1), order.at(3)}), (QSet<QString>{"POST first", "POST second"}));
    // Both senders write this same path, which is why they must not overlap.
    QCOMPARE(vardix::testfiles::readRaw(CrashReporter::localReportPath()), report);
    // Also restores the state that the missing-folder test needs on the next run.
    QVERIFY(QDir(appData).removeRecursively());
}

QTEST_GUILESS_MAIN(CrashReportTest)

#include "tst_crashreport.moc"
