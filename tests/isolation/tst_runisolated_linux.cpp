// tests/run-isolated.sh ends the X server it started once the test has ended, and then
// ends itself with the test's status, whatever the server makes of being asked to end:
// Xvfb misses a SIGTERM that comes as it goes back to waiting and sleeps on until its next
// timer, ten minutes away, while the script waits for it and CTest for the script. A script
// killed outright leaves no server, test or sandbox behind either. A stand-in X server,
// found first on the PATH, plays each part.

#include "waitceiling.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <csignal>
#include <optional>
#include <utility>

#include <sys/types.h>

namespace {

// What the test that the script runs ends with.
constexpr int testStatus = 7;
// How long the script lets a process go on after asking it to end, before it kills it.
constexpr int stopGraceMs = 10'000;
// For the script to end everything and itself, on a busy machine.
constexpr int stopCeilingMs = stopGraceMs + vardix::testwait::ceilingMs;

// A process that writes its number into a file as it starts; killed if it still runs when
// this goes.
class RecordedProcess
{
public:
    explicit RecordedProcess(QString numberFile)
        : m_numberFile(std::move(numberFile))
    {
    }
    ~RecordedProcess()
    {
        if (isRunning())
            ::kill(*number(), SIGKILL);
    }
    RecordedProcess(const RecordedProcess &) = delete;
    RecordedProcess &operator=(const RecordedProcess &) = delete;

    const QString &numberFile() const { return m_numberFile; }
    std::optional<pid_t> number() const
    {
        QFile file(m_numberFile);
        bool isNumber = false;
        const int number = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt(&isNumber) : 0;
        return isNumber ? std::optional<pid_t>(number) : std::nullopt;
    }
    // Started and not ended: an orphan that has ended but that no one has reaped yet has ended.
    bool isRunning() const
    {
        const std::optional<pid_t> process = number();
        QFile status(QStringLiteral("/proc/%1/stat").arg(process.value_or(0)));
        if (!process || !status.open(QIODevice::ReadOnly))
            return false;
        // The state follows the command's name, in parentheses that may hold any character.
        const QByteArray fields = status.readAll();
        const qsizetype nameEnd = fields.lastIndexOf(')');
        return nameEnd >= 0 && fields.mid(nameEnd + 2, 1) != "Z";
    }

private:
    QString m_numberFile;
};

// The X server the script starts, as a shell script named Xvfb: it writes its process number
// and tells its display through the descriptor that -displayfd names, then waits. SIGTERM
// does what `onTerm` (a trap command) says; `ended` notes that it ended by itself and exits.
class StandInXServer
{
public:
    explicit StandInXServer(const QString &onTerm)
    {
        QFile script(m_folder.filePath(QStringLiteral("Xvfb")));
        const QString text = QStringLiteral(
                                 "#!/bin/sh\n"
                                 "ended() { : >'%1'; exit 0; }\n"
                                 "%2\n"
                                 "echo $$ >'%3'\n"
                                 "while [ $# -gt 0 ]; do\n"
                                 "    if [ \"$1\" = -displayfd ]; then eval \"echo 99 >&$2\"; fi\n"
                                 "    shift\n"
                                 "done\n"
                                 "while :; do sleep 0.1; done\n")
                                 .arg(endedMarker(), onTerm, m_process.numberFile());
        m_valid = m_folder.isValid() && script.open(QIODevice::WriteOnly) && script.write(text.toUtf8()) > 0
                  && script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    bool isValid() const { return m_valid; }
    // The environment in which the script finds this server rather than the real one.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"),
                           m_folder.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        return environment;
    }
    const RecordedProcess &process() const { return m_process; }
    bool endedByItself() const { return QFile::exists(endedMarker()); }

private:
    QString endedMarker() const { return m_folder.filePath(QStringLiteral("ended")); }

    QTemporaryDir m_folder;
    RecordedProcess m_process{m_folder.filePath(QStringLiteral("pid"))};
    bool m_valid = false;
};

// Starts the script in rendering mode on a test that is the shell command `command`.
void startRenderingTest(QProcess &script, const QProcessEnvironment &environment, const QString &command)
{
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(RUN_ISOLATED),
                 {QStringLiteral("rendering"), QStringLiteral("/bin/sh"), QStringLiteral("-c"), command});
}

} // namespace

class TstRunIsolated : public QObject
{
    Q_OBJECT

private slots:
    // How the stand-in X server takes SIGTERM, for every test.
    void initTestCase_data();
    void init();
    void cleanup() { m_server.reset(); }

    void endsTheServerAfterTheTest();
    void aScriptKilledOutrightLeavesNothingBehind();

private:
    std::optional<StandInXServer> m_server;
};

void TstRunIsolated::initTestCase_data()
{
    QTest::addColumn<QString>("onTerm");
    QTest::addColumn<bool>("endsByItself");
    QTest::newRow("ends when asked") << QStringLiteral("trap ended TERM") << true;
    // As Xvfb does when the request comes as it goes back to waiting.
    QTest::newRow("misses the first request") << QStringLiteral("trap 'trap ended TERM' TERM") << true;
    QTest::newRow("ignores every request") << QStringLiteral("trap '' TERM") << false;
}

void TstRunIsolated::init()
{
    QFETCH_GLOBAL(QString, onTerm);
    m_server.emplace(onTerm);
    QVERIFY(m_server->isValid());
}

void TstRunIsolated::endsTheServerAfterTheTest()
{
    QFETCH_GLOBAL(bool, endsByItself);
    const StandInXServer &server = *m_server;

    QProcess script;
    startRenderingTest(script, server.environment(), QStringLiteral("exit %1").arg(testStatus));
    QVERIFY2(script.waitForFinished(stopCeilingMs),
             qPrintable(QStringLiteral("the script still runs: %1").arg(QString::fromLocal8Bit(script.readAll()))));

    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), testStatus);
    QVERIFY(server.process().number());
    QVERIFY(!server.process().isRunning());
    QCOMPARE(server.endedByItself(), endsByItself);
}

void TstRunIsolated::aScriptKilledOutrightLeavesNothingBehind()
{
    QFETCH_GLOBAL(bool, endsByItself);
    const StandInXServer &server = *m_server;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString sandboxes = folder.filePath(QStringLiteral("sandboxes"));
    QVERIFY(QDir().mkpath(sandboxes));
    const RecordedProcess test(folder.filePath(QStringLiteral("test.pid")));

    QProcessEnvironment environment = server.environment();
    environment.insert(QStringLiteral("TMPDIR"), sandboxes);
    QProcess script;
    startRenderingTest(script, environment, QStringLiteral("echo $$ >'%1'; exec sleep 600").arg(test.numberFile()));
    // Killed once it has the test in hand: the list of what it started, in its sandbox, names the test.
    const auto testInHand = [&] {
        const QStringList sandbox = QDir(sandboxes).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QFile started(QDir(sandboxes).filePath(sandbox.value(0) + QStringLiteral("/started")));
        return test.isRunning() && sandbox.size() == 1 && started.open(QIODevice::ReadOnly)
               && started.readAll().split('\n').contains(QByteArray::number(*test.number()));
    };
    QVERIFY(QTest::qWaitFor(testInHand, vardix::testwait::ceilingMs));
    script.kill();
    QVERIFY(script.waitForFinished(vardix::testwait::ceilingMs));

    // What still runs, and the sandbox while it is there.
    const auto leftBehind = [&] {
        QStringList left = QDir(sandboxes).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        if (server.process().isRunning())
            left.append(QStringLiteral("the X server"));
        if (test.isRunning())
            left.append(QStringLiteral("the test"));
        return left;
    };
    QVERIFY2(QTest::qWaitFor([&] { return leftBehind().isEmpty(); }, stopCeilingMs),
             qPrintable(leftBehind().join(QStringLiteral(", "))));
    QCOMPARE(server.endedByItself(), endsByItself);
}

QTEST_GUILESS_MAIN(TstRunIsolated)
#include "tst_runisolated_linux.moc"
