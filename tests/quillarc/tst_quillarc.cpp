#include <QtTest/QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Runs the built program the way a user starts it, each time in a fresh home folder.
class TestQuillarc : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        int exitCode = -1;
        QByteArray standardOutput;
        QByteArray standardError;
    };

    // closedDescriptor: a standard stream the program starts without, as when started
    // from the desktop rather than from a console.
    Run run(const QStringList &arguments, int closedDescriptor = -1)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QDir sandbox(m_sandbox->path());
        environment.insert(QStringLiteral("HOME"), sandbox.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), sandbox.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), sandbox.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), sandbox.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), sandbox.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess process;
        process.setProcessEnvironment(environment);
#ifdef Q_OS_UNIX
        if (closedDescriptor != -1)
            process.setChildProcessModifier([closedDescriptor] { ::close(closedDescriptor); });
#else
        Q_ASSERT(closedDescriptor == -1);
#endif
        process.start(QStringLiteral(QUILLARC_EXECUTABLE), arguments);
        Run result;
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished(5000);
            return result;
        }
        result.exitCode = process.exitCode();
        result.standardOutput = process.readAllStandardOutput();
        result.standardError = process.readAllStandardError();
        return result;
    }

    QString dataRoot() const { return QDir(m_sandbox->path()).filePath(QStringLiteral("data/Vardix")); }
    QString logPath() const { return dataRoot() + QStringLiteral("/Quillarc/app.log"); }

    std::optional<QTemporaryDir> m_sandbox;

private slots:
    void init()
    {
        m_sandbox.emplace();
        QVERIFY(m_sandbox->isValid());
        const QDir sandbox(m_sandbox->path());
        QVERIFY(sandbox.mkpath(QStringLiteral("home")));
        QVERIFY(sandbox.mkpath(QStringLiteral("runtime")));
        QVERIFY(QFile::setPermissions(sandbox.filePath(QStringLiteral("runtime")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    void printsAndExitsEarly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("expectedExitCode");
        QTest::addColumn<QByteArray>("expectedOutput");
        QTest::addColumn<QByteArray>("expectedError");

        const QByteArray version("Quillarc version 0.0.4");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QByteArray();
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QByteArray();
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 1 << QByteArray()
            << QByteArray("Error: Unknown option 'bogus'.\nUse --help for usage information.\n");
        QTest::newRow("locale without value")
            << QStringList{"--locale"} << 1 << QByteArray()
            << QByteArray("Error: Missing value after '--locale'.\nUse --help for usage information.\n");
    }

    void printsAndExitsEarly()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, expectedExitCode);
        QFETCH(QByteArray, expectedOutput);
        QFETCH(QByteArray, expectedError);

        const Run result = run(arguments);

        QCOMPARE(result.exitCode, expectedExitCode);
        QCOMPARE(result.standardOutput, expectedOutput);
        QCOMPARE(result.standardError, expectedError);
        QVERIFY2(!QFileInfo::exists(dataRoot()), "nothing of the start-up after the command line may run");
    }

    void printsHelpAndExitsEarly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("help wins over version") << QStringList{"-h", "-v"};
        QTest::newRow("help wins over a later version") << QStringList{"--version", "--help"};
    }

    void printsHelpAndExitsEarly()
    {
        QFETCH(QStringList, arguments);

        const Run result = run(arguments);

        QCOMPARE(result.exitCode, 0);
        const QString help = QString::fromLocal8Bit(result.standardOutput);
        QVERIFY2(help.startsWith(QStringLiteral("Usage: ")), qPrintable(help));
        QVERIFY(help.contains(QStringLiteral("\nQuillarc - Vardix application suite\n")));
        QVERIFY(help.contains(QStringLiteral("--locale, --lc <locale>")));
        QVERIFY(help.contains(QStringLiteral("Show this help information.")));
        QVERIFY(help.contains(QStringLiteral("Show application version information.")));
        QVERIFY(!help.contains(QStringLiteral("Quillarc version")));
        QCOMPARE(result.standardError, QByteArray());
        QVERIFY(!QFileInfo::exists(dataRoot()));
    }

#ifdef Q_OS_UNIX
    void withoutConsoleNothingIsPrintedAndTheExitStatusStays_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("closedDescriptor");
        QTest::addColumn<int>("expectedExitCode");

        QTest::newRow("help") << QStringList{"--help"} << STDOUT_FILENO << 0;
        QTest::newRow("version") << QStringList{"-v"} << STDOUT_FILENO << 0;
        QTest::newRow("parse error") << QStringList{"--bogus"} << STDERR_FILENO << 1;
    }

    void withoutConsoleNothingIsPrintedAndTheExitStatusStays()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, closedDescriptor);
        QFETCH(int, expectedExitCode);

        const Run result = run(arguments, closedDescriptor);

        QCOMPARE(result.exitCode, expectedExitCode);
        QCOMPARE(result.standardOutput + result.standardError, QByteArray());
        QVERIFY(!QFileInfo::exists(dataRoot()));
    }
#endif

    void overlongMessageIsCut()
    {
        const QString option(5000, u'x');

        const Run result = run({QStringLiteral("--") + option});

        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.standardError.size(), 4095);
        QCOMPARE(result.standardError, ("Error: Unknown option '" + option.toLatin1()).left(4095));
    }

    void firstStartPreparesTheDataFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no arguments") << QStringList{};
        QTest::newRow("a file name") << QStringList{"recording.dlf"};
        QTest::newRow("-lc") << QStringList{"-lc", "ja"};
        QTest::newRow("--lc") << QStringList{"--lc", "ja"};
        QTest::newRow("--locale") << QStringList{"--locale", "ja"};
        QTest::newRow("-locale") << QStringList{"-locale", "ja"};
    }

    void firstStartPreparesTheDataFolder()
    {
        QFETCH(QStringList, arguments);

        const Run result = run(arguments);

        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.standardOutput, QByteArray());
        QVERIFY2(result.standardError.contains("Making"), result.standardError.constData());
        QVERIFY(result.standardError.contains("\n\n=== App Start ===\n"));
        const QFileInfo log(logPath());
        QVERIFY(log.isFile());
        QCOMPARE(log.size(), qint64(0));
    }

    void laterStartKeepsTheFolderAndLog()
    {
        QVERIFY(QDir().mkpath(QFileInfo(logPath()).path()));
        {
            QFile earlier(logPath());
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier run\n");
        }

        const Run result = run({});

        QCOMPARE(result.exitCode, 0);
        QVERIFY(!result.standardError.contains("Making"));
        QVERIFY(result.standardError.contains("=== App Start ==="));
        QFile log(logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), QByteArray("earlier run\n"));
    }
};

QTEST_GUILESS_MAIN(TestQuillarc)
#include "tst_quillarc.moc"
