// Started from a terminal, the program takes Ctrl+C and the terminal's closing as it takes
// the system's request to end: a recording being saved is finished first, the terminal is
// told so in a line, and the program then ends by itself with the file whole. Asked again
// meanwhile, it asks in its window, as when asked twice any other way. A terminal that has
// gone, or a pipe whose reader Ctrl+C ended with it, makes its writes fail, nothing more.

#include "recordings.h"
#include "waitceiling.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr VardixId::Raw firstChannel = 0x02000000;
constexpr qsizetype recordedChannels = 40;
// For the program to open, load the recording and come to the held save, and to end once
// the save is let go: each a recording of the full ring, on a busy machine.
constexpr int programCeilingMs = 120'000;

// The key that interrupts the terminal's foreground programs.
constexpr char ctrlC = '\x03';

// How the program ended, if it has, for a failure's message.
QString outcomeOf(const QProcess &program)
{
    if (program.state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    if (program.exitStatus() == QProcess::CrashExit)
        return QStringLiteral("ended by signal %1 (%2)")
            .arg(program.exitCode())
            .arg(QString::fromLocal8Bit(::strsignal(program.exitCode())));
    return QStringLiteral("ended with status %1").arg(program.exitCode());
}

Recording fullRecording()
{
    return vardix::testrecordings::generatedRecording(LoggedSamples::recordingCapacity, recordedChannels,
                                                      firstChannel);
}

// A pseudo-terminal, as a terminal window gives the shell it starts. Closing it is closing
// the window: its programs are hung up.
class Terminal
{
public:
    Terminal()
        : m_master(::open("/dev/ptmx", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK))
    {
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0) {
            if (const char *name = ::ptsname(m_master))
                m_deviceName = name;
        }
    }
    ~Terminal() { close(); }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    bool isOpen() const { return m_master >= 0 && !m_deviceName.isEmpty(); }
    // The device a program opens to have the terminal as its own.
    const QByteArray &deviceName() const { return m_deviceName; }

    bool type(char key) { return ::write(m_master, &key, 1) == 1; }
    // Everything the terminal showed so far.
    const QByteArray &shown()
    {
        char bytes[4096];
        ssize_t read = 0;
        while (m_master >= 0 && (read = ::read(m_master, bytes, sizeof bytes)) > 0)
            m_shown.append(bytes, read);
        return m_shown;
    }
    void close()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master;
    QByteArray m_deviceName;
    QByteArray m_shown;
};

// The program's output into a pipe, as `quillarc 2>&1 | tee run.log` gives it; the reader
// can go, as tee does at Ctrl+C.
class OutputPipe
{
public:
    OutputPipe() { m_valid = ::pipe2(m_ends, O_CLOEXEC) == 0 && ::fcntl(m_ends[0], F_SETFL, O_NONBLOCK) == 0; }
    ~OutputPipe()
    {
        closeWriter();
        closeReader();
    }
    OutputPipe(const OutputPipe &) = delete;
    OutputPipe &operator=(const OutputPipe &) = delete;

    bool isValid() const { return m_valid; }
    int writer() const { return m_ends[1]; }
    void closeWriter() { closeEnd(1); }
    void closeReader() { closeEnd(0); }
    const QByteArray &read()
    {
        char bytes[4096];
        ssize_t read = 0;
        while (m_ends[0] >= 0 && (read = ::read(m_ends[0], bytes, sizeof bytes)) > 0)
            m_read.append(bytes, read);
        return m_read;
    }

private:
    void closeEnd(int end)
    {
        if (m_ends[end] >= 0)
            ::close(m_ends[end]);
        m_ends[end] = -1;
    }

    int m_ends[2] = {-1, -1};
    bool m_valid = false;
    QByteArray m_read;
};

enum class Ask {
    SystemRequest,
    CtrlC,
    CtrlCTwice,
    HangUp,
    TerminalClosed,
    CtrlCWithOutputReaderGone,
};

} // namespace

class TerminalSignalsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theSaveIsFinishedBeforeTheProgramEnds_data();
    void theSaveIsFinishedBeforeTheProgramEnds();

private:
    QTemporaryDir m_folder;
    QString m_source;
};

void TerminalSignalsTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_source = m_folder.filePath(QStringLiteral("source.dlf"));
    QString error;
    QVERIFY2(vardix::testrecordings::writeRecording(m_source, fullRecording(), &error), qPrintable(error));
}

void TerminalSignalsTest::theSaveIsFinishedBeforeTheProgramEnds_data()
{
    QTest::addColumn<Ask>("ask");
    // What the terminal shows once the program was asked, and after each further Ctrl+C; nothing
    // where it has gone.
    QTest::addColumn<QStringList>("told");

    const QString finishing = QStringLiteral("finishing the save of %1 before ending");
    QTest::newRow("SIGTERM") << Ask::SystemRequest
                             << QStringList{QStringLiteral("Asked by the system to end: ") + finishing};
    QTest::newRow("Ctrl+C") << Ask::CtrlC
                            << QStringList{QStringLiteral("Interrupted (Ctrl+C): ") + finishing
                                           + QStringLiteral(". Ctrl+C again asks in the window whether to "
                                                            "quit without it")};
    QTest::newRow("Ctrl+C twice") << Ask::CtrlCTwice
                                  << QStringList{QStringLiteral("Interrupted (Ctrl+C): ") + finishing,
                                                 QStringLiteral("Interrupted (Ctrl+C): the window asks whether to "
                                                                "quit without %1, which is still being saved")};
    QTest::newRow("hang-up") << Ask::HangUp << QStringList{QStringLiteral("The terminal closed: ") + finishing};
    QTest::newRow("terminal closed") << Ask::TerminalClosed << QStringList{};
    QTest::newRow("Ctrl+C, output reader gone") << Ask::CtrlCWithOutputReaderGone << QStringList{};
}

void TerminalSignalsTest::theSaveIsFinishedBeforeTheProgramEnds()
{
    QFETCH(Ask, ask);
    QFETCH(QStringList, told);
    const QString kept = QDir(m_folder.path()).filePath(QStringLiteral("kept %1.dlf").arg(int(ask)));
    const QByteArray held = QStringLiteral("Saving %1, held part-way").arg(kept).toLocal8Bit();

    Terminal terminal;
    QVERIFY(terminal.isOpen());
    OutputPipe pipe;
    QVERIFY(pipe.isValid());
    const bool outputToPipe = ask == Ask::CtrlCWithOutputReaderGone;
    const QByteArray device = terminal.deviceName();
    const int pipeWriter = pipe.writer();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setStandardInputFile(QProcess::nullDevice());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    // As a terminal window starts its shell, and the shell a program: a session of its own, the
    // terminal its own and all three streams on it, or the output into the pipe; the signals
    // handled as the system does, none held back.
    program.setChildProcessModifier([&device, outputToPipe, pipeWriter] {
        for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
            std::signal(signalNumber, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::setsid();
        const int own = ::open(device.constData(), O_RDWR);
        if (own < 0 || ::ioctl(own, TIOCSCTTY, 0) != 0)
            ::_exit(125);
        ::dup2(own, STDIN_FILENO);
        ::dup2(outputToPipe ? pipeWriter : own, STDOUT_FILENO);
        ::dup2(outputToPipe ? pipeWriter : own, STDERR_FILENO);
        ::close(own);
    });
    const int requests = ask == Ask::CtrlCTwice ? 2 : 1;
    program.start(QStringLiteral(SAVING_PROGRAM), {m_source, kept, QString::number(requests)});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    pipe.closeWriter();
    const auto output = [&]() -> const QByteArray & { return outputToPipe ? pipe.read() : terminal.shown(); };
    QVERIFY2(QTest::qWaitFor([&] { return output().contains(held) || program.state() != QProcess::Running; },
                             programCeilingMs)
                 && output().contains(held),
             qPrintable(QStringLiteral("the save not held part-way; the program %1; it wrote:\n%2")
                            .arg(outcomeOf(program), QString::fromLocal8Bit(output()))));

    const auto waitTold = [&](const QString &line) {
        const QByteArray text = line.arg(kept).toLocal8Bit();
        return QTest::qWaitFor(
            [&] { return terminal.shown().contains(text) || program.state() != QProcess::Running; },
            vardix::testwait::ceilingMs)
               && terminal.shown().contains(text);
    };
    const auto notTold = [&](const QString &line) {
        return QStringLiteral("not told \"%1\"; the program %2; the terminal showed last:\n%3")
            .arg(line.arg(kept), outcomeOf(program), QString::fromLocal8Bit(terminal.shown().right(1500)));
    };
    switch (ask) {
    case Ask::SystemRequest:
        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        break;
    case Ask::CtrlC:
    case Ask::CtrlCTwice:
        QVERIFY(terminal.type(ctrlC));
        break;
    case Ask::HangUp:
        QCOMPARE(::kill(pid_t(program.processId()), SIGHUP), 0);
        break;
    case Ask::TerminalClosed:
        terminal.close();
        break;
    case Ask::CtrlCWithOutputReaderGone:
        pipe.closeReader();
        QVERIFY(terminal.type(ctrlC));
        break;
    }
    for (qsizetype line = 0; line < told.size(); ++line) {
        if (line > 0)
            QVERIFY(terminal.type(ctrlC));
        QVERIFY2(waitTold(told.at(line)), qPrintable(notTold(told.at(line))));
    }

    QVERIFY2(program.waitForFinished(programCeilingMs), "the program ends by itself once the file is written");
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             qPrintable(QStringLiteral("the program %1").arg(outcomeOf(program))));
    QString why;
    QVERIFY2(vardix::testrecordings::holdsEverySample(kept, fullRecording(), &why), qPrintable(why));
}

QTEST_GUILESS_MAIN(TerminalSignalsTest)
#include "tst_terminalsignals_linux.moc"
