// Every program built on the composition root survives a write past the process's
// file-size limit: the write fails and the program goes on to report it.

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <csignal>

#include <sys/resource.h>

namespace {

constexpr rlim_t limitBytes = 16 * 1024;

} // namespace

class TstFileSizeLimit : public QObject
{
    Q_OBJECT

private slots:
    void writePastTheLimitFails();
};

void TstFileSizeLimit::writePastTheLimitFails()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // As a shell with `ulimit -f` starts it: the limit lowered, the signal as the system leaves it.
    program.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    program.start(QStringLiteral(SIZE_LIMITED_PROGRAM), {folder.filePath(QStringLiteral("big.bin"))});
    QVERIFY2(program.waitForFinished(120'000), qPrintable(program.errorString()));

    QVERIFY2(program.exitStatus() == QProcess::NormalExit,
             qPrintable(QStringLiteral("ended by signal %1").arg(program.exitCode())));
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TstFileSizeLimit)
#include "tst_filesizelimit_linux.moc"
