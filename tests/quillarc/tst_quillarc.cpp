/*
 * Starts the built executables as child processes and judges them by exit code, by the text on
 * their two output streams and by the files they leave. Before each test init() makes a new
 * temporary folder, and environment() points the child's home and XDG folders into it. Starts that
 * end by themselves go through run(); those that open a window go through runUntil(), which waits
 * for a known line on standard error and then kills the program. The test process opens no window,
 * so it needs no display of its own.
 */
#include <QtTest/QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Runs the built program the way a user starts it, each time in a fresh home folder.
using Variables = QMap<QString, QString>;

class TestQuillarc : public QObject
{
    Q_OBJECT

public:
    // Public because the meta-type declaration at the end of the file names it from outside the
    // class. The tests that use a value other than Open are compiled for Unix only.
    enum class Console { Open, StandardOutputClosed, StandardErrorClosed, StandardOutputReaderGone };

private:
    struct Run
    {
        // Stays -1 when the program could not be started, crashed or ran out of time. The tests
        // expect 0 or 1, so such a run fails them at the exit code.
        int exitCode = -1;
        QByteArray standardOutput;
        QByteArray standardError;
    };

    // With None the child gets neither a display nor a Qt platform, so it has nothing to open a
    // window on.
    enum class Display { Offscreen, None };

    // Builds on the tester's environment, so the child still finds its libraries, and replaces
    // what would lead out of the sandbox. Needs init() to have run, since it dereferences
    // m_sandbox.
    QProcessEnvironment environment(Display display) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QDir sandbox(m_sandbox->path());
        environment.insert(QStringLiteral("HOME"), sandbox.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), sandbox.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), sandbox.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), sandbox.filePath(QStringLiteral("cache")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), sandbox.filePath(QStringLiteral("runtime")));
        // Removed in both modes: an offscreen run must not reach the tester's desktop, and a run
        // without display must not inherit one, nor a platform.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Logging rules from the tester's shell would change which messages reach standard error,
        // where the tests compare or search the text.
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        environment.remove(QStringLiteral("QT_LOGGING_CONF"));
        if (display == Display::Offscreen)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }

    // The console the program starts with: a missing stream, as when started from the
    // desktop, or standard output into a pipe whose reader has gone (`quillarc -h | true`).
    static void prepareConsole(QProcess &process, Console console)
    {
#ifdef Q_OS_UNIX
        // A modifier runs in the child after the fork and before the program is executed. It
        // changes the child's streams only, may use little beyond plain system calls such as
        // these, and has to be set before start().
        switch (console) {
        case Console::Open:
            break;
        case Console::StandardOutputClosed:
            // Closes the stream after QProcess has connected it, so the program starts with
            // descriptor 1 free. A write to it fails, or lands in whatever file the program opens
            // next under that number.
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
            break;
        case Console::StandardErrorClosed:
            process.setChildProcessModifier([] { ::close(STDERR_FILENO); });
            break;
        case Console::StandardOutputReaderGone:
            // Unlike a closed stream, this one is valid to look at, but writing to it raises
            // SIGPIPE, or gives an error where the signal is ignored. A program killed by the
            // signal would come back from run() with exit code -1.
            process.setChildProcessModifier([] {
                int ends[2];
                // The read end goes first, then the write end becomes standard output, and its
                // spare descriptor is closed. If pipe() fails, standard output stays connected to
                // the test.
                if (::pipe(ends) == 0) {
                    ::close(ends[0]);
                    ::dup2(ends[1], STDOUT_FILENO);
                    ::close(ends[1]);
                }
            });
            break;
        }
#else
        // There is no child modifier to set on other systems, so only the ordinary console can be
        // asked for there.
        Q_ASSERT(console == Console::Open);
#endif
    }

    // Runs a start that ends by itself: the command line answers, or there is no display.
    Run run(const QStringList &arguments, Display display = Display::Offscreen, Console console = Console::Open)
    {
        QProcess process;
        process.setProcessEnvironment(environment(display));
        // Has to come before start(), which is when the modifier is used.
        prepareConsole(process, console);
        process.start(QStringLiteral(QUILLARC_EXECUTABLE), arguments);
        Run result;
        // waitForFinished() is also false when the program could not be started. A crash counts as
        // a failure too, because its exit code means nothing.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
            // Does nothing if the program has already gone. Otherwise the second wait lets it end
            // before the QProcess is destroyed.
            process.kill();
            process.waitForFinished(5000);
            return result;
        }
        result.exitCode = process.exitCode();
        result.standardOutput = process.readAllStandardOutput();
        result.standardError = process.readAllStandardError();
        return result;
    }

    // Starts the program for good, until its first window has loaded, and then ends it.
    QByteArray runUntilTheFirstWindow(const QStringList &arguments, const Variables &variables = {})
    {
        // The line waited for is a debug message, so this works only with a build that prints
        // those without being asked, as the Debug build does.
        return runUntil(QStringLiteral(QUILLARC_EXECUTABLE), windowLoadedLine, arguments, variables);
    }

    // Starts `program` for good, until it has written `line` to standard error, and then
    // ends it. Returns what it wrote there, or nothing when the line did not come.
    QByteArray runUntil(const QString &program, const QByteArray &line, const QStringList &arguments,
                        const Variables &variables)
    {
        QProcess process;
        QProcessEnvironment environment = this->environment(Display::Offscreen);
        // Inserted last, so a row's variables win over those of the sandbox and the tester. An
        // empty value matters as well: LC_ALL set to "" counts as unset and hides the tester's
        // own.
        for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
            environment.insert(variable.key(), variable.value());
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        QByteArray standardError;
        // Collects standard error in steps of at most 100 ms for up to 60 seconds. The search
        // covers the whole text so far, so a line split between two reads is still found.
        const bool lineCame = QTest::qWaitFor(
            [&] {
                process.waitForReadyRead(100);
                standardError += process.readAllStandardError();
                // A program that ends early stops the wait at once instead of using up the full
                // minute.
                return standardError.contains(line) || process.state() == QProcess::NotRunning;
            },
            60000);
        // Killed rather than asked to close, so none of its shut-down code runs: files checked
        // afterwards are as they stood at this moment. Messages written after the last read are
        // lost, so a test may only expect those that come before `line`.
        process.kill();
        process.waitForFinished(5000);
        // The wait also succeeds when the program has ended, so the line itself is looked for once
        // more.
        return lineCame && standardError.contains(line) ? standardError : QByteArray();
    }

    // The main window's QML writes this debug message once it has loaded.
    static constexpr const char *windowLoadedLine = "[Main] ChatOverlay loaded";

    // Follows from XDG_CONFIG_HOME in environment(); the two have to change together.
    QString settingsFile() const
    {
        return QDir(m_sandbox->path()).filePath(QStringLiteral("config/Vardix/Quillarc.conf"));
    }
    // init() does not create this folder, so finding it after a run means that the program went on
    // past its command line.
    QString dataRoot() const { return QDir(m_sandbox->path()).filePath(QStringLiteral("data/Vardix")); }
    QString logPath() const { return dataRoot() + QStringLiteral("/Quillarc/app.log"); }

    // Empty until the first init(). Each emplace() there destroys the previous folder with its
    // contents before making the new one.
    std::optional<QTemporaryDir> m_sandbox;

private slots:
    // Qt Test calls this before every test function and again for every row of its table, so no
    // row finds files of an earlier one.
    void init()
    {
        m_sandbox.emplace();
        QVERIFY(m_sandbox->isValid());
        const QDir sandbox(m_sandbox->path());
        QVERIFY(sandbox.mkpath(QStringLiteral("home")));
        QVERIFY(sandbox.mkpath(QStringLiteral("runtime")));
        // The XDG rules want the runtime folder open to its owner alone. Qt warns about other
        // permissions, and that warning would spoil the exact comparisons of standard error.
        QVERIFY(QFile::setPermissions(sandbox.filePath(QStringLiteral("runtime")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    void printsAndExitsEarly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("expectedExitCode");
        QTest::addColumn<QByteArray>("expectedOutput");
        QTest::addColumn<QByteArray>("expectedError");

        // The version is spelled out here and once more in the table for runs without a display;
        // both follow the program's version.
        const QByteArray version("Quillarc version 0.0.4\n");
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
        // Compared whole, so a stray warning from Qt or the program fails the row as much as a
        // wrong message does.
        QCOMPARE(result.standardError, expectedError);
        QVERIFY2(!QFileInfo::exists(dataRoot()), "nothing of the start-up after the command line may run");
    }

    void printsHelpAndExitsEarly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        // With the next row this covers both orders: help is the answer whether it comes before or
        // after the version option.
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
        // The help text mentions the version option, so the search is for the start of the version
        // line, which must not be printed as well.
        QVERIFY(!help.contains(QStringLiteral("Quillarc version")));
        QCOMPARE(result.standardError, QByteArray());
        QVERIFY(!QFileInfo::exists(dataRoot()));
    }

    void withoutDisplayTheCommandLineIsAnswered_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("expectedExitCode");
        // Only the start is compared, because the help goes on after "Usage: ".
        QTest::addColumn<QByteArray>("expectedOutputStart");
        QTest::addColumn<QByteArray>("expectedError");

        QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage: ") << QByteArray();
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("Quillarc version 0.0.4\n")
                                   << QByteArray();
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 1 << QByteArray()
            << QByteArray("Error: Unknown option 'bogus'.\nUse --help for usage information.\n");
        // Without a display or platform Qt aborts when a GUI application is constructed, and run()
        // would report that as -1. The row expects an exit code of 1 and a message that names the
        // variables to set.
        QTest::newRow("a start that would open windows")
            << QStringList{} << 1 << QByteArray()
            << QByteArray("Quillarc cannot open its windows: no display is set (DISPLAY or WAYLAND_DISPLAY), "
                          "nor a platform (QT_QPA_PLATFORM, e.g. offscreen).\n");
    }

    void withoutDisplayTheCommandLineIsAnswered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, expectedExitCode);
        QFETCH(QByteArray, expectedOutputStart);
        QFETCH(QByteArray, expectedError);

        const Run result = run(arguments, Display::None);

        QCOMPARE(result.exitCode, expectedExitCode);
        QVERIFY2(result.standardOutput.startsWith(expectedOutputStart), result.standardOutput.constData());
        QCOMPARE(result.standardError, expectedError);
        QVERIFY(!QFileInfo::exists(dataRoot()));
    }

#ifdef Q_OS_UNIX
    void withoutConsoleNothingIsPrintedAndTheExitStatusStays_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Console>("console");
        QTest::addColumn<int>("expectedExitCode");

        // Each row takes away the stream its answer would go to: standard output for help and
        // version, standard error for a parse error.
        QTest::newRow("help") << QStringList{"--help"} << Console::StandardOutputClosed << 0;
        QTest::newRow("version") << QStringList{"-v"} << Console::StandardOutputClosed << 0;
        QTest::newRow("parse error") << QStringList{"--bogus"} << Console::StandardErrorClosed << 1;
        QTest::newRow("help into a pipe nobody reads") << QStringList{"--help"} << Console::StandardOutputReaderGone
                                                       << 0;
        QTest::newRow("version into a pipe nobody reads")
            << QStringList{"--version"} << Console::StandardOutputReaderGone << 0;
    }

    void withoutConsoleNothingIsPrintedAndTheExitStatusStays()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Console, console);
        QFETCH(int, expectedExitCode);

        const Run result = run(arguments, Display::Offscreen, console);

        QCOMPARE(result.exitCode, expectedExitCode);
        // The sum is empty only if both streams are, so the text must not turn up on the other
        // stream either.
        QCOMPARE(result.standardOutput + result.standardError, QByteArray());
        QVERIFY(!QFileInfo::exists(dataRoot()));
    }
#endif

    void overlongMessageIsCut()
    {
        // The message begins with 23 characters, up to and including the opening quote. Cut at
        // 4095 it keeps 4072 of the 5000 letters and loses the closing quote, the hint and the
        // last line break.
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
        // A plain file name does not keep the first window from opening.
        QTest::newRow("a file name") << QStringList{"recording.dlf"};
        // The locale option is taken in its short and long forms, with one dash or two. Its effect
        // on the language is checked in localeOfTheRun().
        QTest::newRow("-lc") << QStringList{"-lc", "ja"};
        QTest::newRow("--lc") << QStringList{"--lc", "ja"};
        QTest::newRow("--locale") << QStringList{"--locale", "ja"};
        QTest::newRow("-locale") << QStringList{"-locale", "ja"};
    }

    void firstStartPreparesTheDataFolder()
    {
        QFETCH(QStringList, arguments);

        const QByteArray standardError = runUntilTheFirstWindow(arguments);

        // The text is empty when the line did not come, so this check goes first and gives the
        // real cause.
        QVERIFY2(standardError.contains(windowLoadedLine), "the first window did not load");
        QVERIFY(standardError.contains("Making " + QDir(dataRoot()).filePath(QStringLiteral("Quillarc")).toLocal8Bit()
                                       + "\n"));
        QVERIFY(standardError.contains("\n\n=== App Start ===\n"));
        const QFileInfo log(logPath());
        QVERIFY(log.isFile());
        // The log file exists but holds nothing, although the start-up messages have reached
        // standard error by now.
        QCOMPARE(log.size(), qint64(0));
        QVERIFY(QFileInfo(dataRoot() + QStringLiteral("/Quillarc/device/channels.db")).isFile());
        QVERIFY(!QFileInfo::exists(dataRoot() + QStringLiteral("/Quillarc/client.bin")));
    }

    void laterStartKeepsTheFolderAndLog()
    {
        // Makes the program's data folder in advance, so that the run finds it as a later start
        // would.
        QVERIFY(QDir().mkpath(QFileInfo(logPath()).path()));
        {
            // The block closes the file, which writes it out before the program starts.
            QFile earlier(logPath());
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier run\n");
        }

        const QByteArray standardError = runUntilTheFirstWindow({});

        QVERIFY2(standardError.contains(windowLoadedLine), "the first window did not load");
        QVERIFY(!standardError.contains("Making " + dataRoot().toLocal8Bit() + "/Quillarc\n"));
        QVERIFY(standardError.contains("=== App Start ==="));
        QFile log(logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The same bytes as before: the start has neither emptied the log nor added to it.
        QCOMPARE(log.readAll(), QByteArray("earlier run\n"));
    }

    // The system locale comes from the environment, LC_ALL before LANG.
    void localeOfTheRun_data()
    {
        QTest::addColumn<Variables>("variables");
        // Empty means that no settings file is written before the run.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("arguments");
        // The double spaces and the quotes belong to the match, and a line break has to follow
        // each message.
        QTest::addColumn<QStringList>("expectedMessages");
        QTest::addColumn<QString>("expectedStored");

        QTest::newRow("first run") << Variables{{"LANG", "en_AU.UTF-8"}, {"LC_ALL", ""}} << QString() << QStringList()
                                   << QStringList{"Default locale  \"en_AU\"",
                                                  "Cfg locale empty. Initializing with  \"en_AU\"",
                                                  "Using locale  \"en_AU\"", "::-- Success"}
                                   << QStringLiteral("en_AU");
        QTest::newRow("LC_ALL over LANG") << Variables{{"LANG", "en_AU.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}} << QString()
                                          << QStringList()
                                          << QStringList{"Default locale  \"de_DE\"", "Using locale  \"de_DE\"",
                                                         "::-- Success"}
                                          << QStringLiteral("de_DE");
        // "xx" is no language, so the system's locale is used and also replaces the stored value.
        QTest::newRow("stored locale of no language") << Variables{{"LANG", "fr_FR.UTF-8"}, {"LC_ALL", ""}}
                                                      << QStringLiteral("xx") << QStringList()
                                                      << QStringList{"Cfg locale  \"xx\"  invalid. Re-initializing with  \"fr_FR\"",
                                                                     "Using locale  \"fr_FR\""}
                                                      << QStringLiteral("fr_FR");
        // The option wins for this run only. The stored "ja" is reported as ja_JP, but the file
        // must keep it as written.
        QTest::newRow("command line for this run") << Variables{{"LANG", "en_AU.UTF-8"}, {"LC_ALL", ""}}
                                                   << QStringLiteral("ja") << QStringList{"--lc", "de"}
                                                   << QStringList{"Cfg locale  \"ja_JP\"", "Arg locale  \"de_DE\"",
                                                                  "Using locale  \"de_DE\""}
                                                   << QStringLiteral("ja");
        // The C locale names no language; its texts are the English ones as written, and
        // only the English catalogues give counted texts their forms.
        QTest::newRow("LANG=C") << Variables{{"LANG", "C"}, {"LC_ALL", ""}} << QString() << QStringList()
                                << QStringList{"Default locale  \"C\"", "Cfg locale empty. Initializing with  \"C\"",
                                               "Using locale  \"C\"", "::-- Success"}
                                << QStringLiteral("C");
        // POSIX is another name for the C locale. A stored "C" is reported as invalid and set
        // anew, which here gives "C" again.
        QTest::newRow("LC_ALL=POSIX, C stored") << Variables{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "POSIX"}}
                                                << QStringLiteral("C") << QStringList()
                                                << QStringList{"Cfg locale  \"C\"  invalid. Re-initializing with  \"C\"",
                                                               "Using locale  \"C\"", "::-- Success"}
                                                << QStringLiteral("C");
        // Catalogues that fail to load do not stop the start: the window still has to appear, and
        // nl_NL is stored.
        QTest::newRow("a language without catalogues") << Variables{{"LANG", "nl_NL.UTF-8"}, {"LC_ALL", ""}}
                                                       << QString() << QStringList()
                                                       << QStringList{"::-- common Failed", "::--  \"quillarc\"  Failed"}
                                                       << QStringLiteral("nl_NL");
    }

    // Debug messages are detail for developers. The optimised build users run leaves them
    // out of the terminal unless QT_LOGGING_RULES asks for them; the Debug build shows them.
    // Info messages, warnings and errors show in both.
    void debugMessagesWhereAskedFor_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("rules"); // QT_LOGGING_RULES; empty: unset
        QTest::addColumn<QByteArray>("lastLine"); // what the run waits for
        QTest::addColumn<bool>("debugShown");

        // The path of a second executable, built to leave debug messages out.
        const QString usersBuild = QStringLiteral(QUILLARC_WITHOUT_DEBUG_MESSAGES);
        // An info message of the catalogue's load, which comes before the first window.
        const QByteArray catalogueRead("Fixed enums model updated with");
        // The window's line is a debug message and would not appear in this build without rules,
        // so this row waits for an info message instead.
        QTest::newRow("users' build") << usersBuild << QString() << catalogueRead << false;
        // The rule switches on QML's category alone. The window's line therefore comes, while the
        // program's own debug messages stay out.
        QTest::newRow("users' build, asked for QML's") << usersBuild << QStringLiteral("qml.debug=true")
                                                       << QByteArray(windowLoadedLine) << false;
        // Of several matching rules the last one counts, so the second part silences Qt's own
        // categories again after the first has switched everything on.
        QTest::newRow("users' build, asked for all") << usersBuild << QStringLiteral("*.debug=true;qt.*.debug=false")
                                                     << QByteArray(windowLoadedLine) << true;
        QTest::newRow("Debug build") << QStringLiteral(QUILLARC_EXECUTABLE) << QString()
                                     << QByteArray(windowLoadedLine) << true;
    }

    void debugMessagesWhereAskedFor()
    {
        QFETCH(QString, program);
        QFETCH(QString, rules);
        QFETCH(QByteArray, lastLine);
        QFETCH(bool, debugShown);
        // Fixes the system locale, so the messages do not depend on the tester's machine.
        Variables variables{{"LANG", "en_AU.UTF-8"}, {"LC_ALL", ""}};
        if (!rules.isEmpty())
            variables.insert(QStringLiteral("QT_LOGGING_RULES"), rules);

        // Qt has no catalogue of its own for Icelandic, which the program tells at debug level.
        const QByteArray standardError = runUntil(program, lastLine, {"--lc", "is"}, variables);

        QVERIFY2(!standardError.isEmpty(), lastLine.constData());
        QVERIFY(standardError.contains("\n\n=== App Start ===\n"));
        QVERIFY(standardError.contains("Arg locale  \"is_IS\"\n"));
        // Tests both ways: the debug message has to be present where it is asked for and absent
        // where it is not.
        QCOMPARE(standardError.contains("::--  \"qt\"  not found in"), debugShown);
    }

    void localeOfTheRun()
    {
        QFETCH(Variables, variables);
        QFETCH(QString, stored);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, expectedMessages);
        QFETCH(QString, expectedStored);
        // Written before the start, at the path where the program keeps its settings. The group
        // and key of the file are what QSettings reads as "settings/locale".
        if (!stored.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[settings]\nlocale=" + stored.toUtf8() + "\n");
        }

        const QString standardError = QString::fromLocal8Bit(runUntilTheFirstWindow(arguments, variables));

        QVERIFY2(standardError.contains(QLatin1StringView(windowLoadedLine)), "the first window did not load");
        // Each message is looked for by itself, so their order is not checked.
        for (const QString &message : expectedMessages)
            QVERIFY2(standardError.contains(message + u'\n'), qPrintable(message));
        // Read from the file after the program was killed, so the value must have reached the disk
        // by the time the first window loaded.
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("settings/locale")).toString(),
                 expectedStored);
    }
};

// Makes the enumeration a meta-type, as values in a test table's column are. Display is not used
// as a column and can stay private.
Q_DECLARE_METATYPE(TestQuillarc::Console)

QTEST_GUILESS_MAIN(TestQuillarc)
#include "tst_quillarc.moc"
