/*
 * Checks the application's command line: the locale option in its spellings, errors, help and
 * version, and the texts shown. Most tests use a parser that records what would be shown, because
 * the real one ends the process. They turn a line of text into an argument list, parse it and read
 * the results back. The application name and version are set once before the tests, since the
 * texts are built from them.
 */
#include "service/shell/commandlineparser.h"

#include <QtTest/QtTest>

namespace {

// Records what the parser would show instead of printing and ending the process.
class RecordingParser : public vardix::CommandLineParser
{
public:
    using CommandLineParser::CommandLineParser;

    // Returning normally lets parse() carry on, so a test can look at the result and at whatever
    // comes after help.
    void showHelp() override { shown.append(QStringLiteral("help")); }
    void showVersion() override { shown.append(QStringLiteral("version")); }
    void showError(const QString &errorText) override { errors.append(errorText); }

    // Keeps the order of the calls, which the help and version test compares.
    QStringList shown;
    QStringList errors;
};

// Puts the program name first, as in argv, so the parser does not take the first real argument for
// it. An empty string gives the program name alone. Arguments are split at spaces and so cannot
// contain any.
QStringList commandLine(const QString &arguments)
{
    return QStringList{QStringLiteral("quillarc")} + arguments.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestCommandLineParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // texts() expects both values, in "Quillarc version 0.0.4".
        QCoreApplication::setApplicationName(QStringLiteral("Quillarc"));
        QCoreApplication::setApplicationVersion(QStringLiteral("0.0.4"));
    }

    void locale_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("expectedValue");

        // A single dash followed by several letters is one option here, so -lc is not read as -l
        // and -c.
        QTest::newRow("-lc") << "-lc ja" << "ja";
        QTest::newRow("--lc") << "--lc ja" << "ja";
        QTest::newRow("--locale") << "--locale ja" << "ja";
        QTest::newRow("-locale") << "-locale ja" << "ja";
        QTest::newRow("--locale=") << "--locale=en_AU" << "en_AU";
        // Options are still recognised after a plain argument.
        QTest::newRow("after a file name") << "recording.dlf -lc de" << "de";
    }

    void locale()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, expectedValue);

        RecordingParser parser(QCoreApplication::instance());
        QVERIFY(parser.parse(commandLine(arguments)));
        QVERIFY(parser.errors.isEmpty());
        QVERIFY(parser.localeIsSet());
        QCOMPARE(parser.localeValue(), expectedValue);
        // locale() must be the locale made from the name given, not just the stored text.
        QCOMPARE(parser.locale(), QLocale(expectedValue));
    }

    void withoutLocaleTheSystemLocaleApplies()
    {
        RecordingParser parser(QCoreApplication::instance());
        QVERIFY(parser.parse(commandLine(QString())));
        QVERIFY(!parser.localeIsSet());
        QCOMPARE(parser.localeValue(), QString());
        // Without the option the value is empty, and the parser answers with the system's locale
        // instead of one made from an empty name.
        QCOMPARE(parser.locale(), QLocale::system());
    }

    void plainArgumentIsAccepted()
    {
        RecordingParser parser(QCoreApplication::instance());
        QVERIFY(parser.parse(commandLine(QStringLiteral("recording.dlf"))));
        QVERIFY(parser.errors.isEmpty());
        QVERIFY(parser.shown.isEmpty());
        // The program name is not among the positional arguments, only the file.
        QCOMPARE(parser.positionalArguments(), QStringList{QStringLiteral("recording.dlf")});
    }

    void parseError_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("expectedError");

        QTest::newRow("unknown long option") << "--bogus" << "Unknown option 'bogus'.";
        // The whole word is reported, not its first letter, as a single-dash word is read as a
        // long option.
        QTest::newRow("unknown single-dash word") << "-bogus" << "Unknown option 'bogus'.";
        QTest::newRow("locale without value") << "--locale" << "Missing value after '--locale'.";
        // The message repeats the option as it was typed, dash included, not its longer name.
        QTest::newRow("lc without value") << "-lc" << "Missing value after '-lc'.";
        // The error wins: parsing fails before help is shown, so a mistyped option is not hidden
        // by -h.
        QTest::newRow("unknown option beside help") << "-h --bogus" << "Unknown option 'bogus'.";
    }

    void parseError()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, expectedError);

        RecordingParser parser(QCoreApplication::instance());
        QVERIFY(!parser.parse(commandLine(arguments)));
        // One mistake is reported once, and the list holds nothing else.
        QCOMPARE(parser.errors, QStringList{expectedError});
        QVERIFY2(parser.shown.isEmpty(), "nothing is shown after a parse error");
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QStringList>("expectedShown");

        QTest::newRow("-h") << "-h" << QStringList{"help"};
        QTest::newRow("--help") << "--help" << QStringList{"help"};
        QTest::newRow("-v") << "-v" << QStringList{"version"};
        QTest::newRow("--version") << "--version" << QStringList{"version"};
        // The recording parser does not end the process, so both are shown, help first:
        // the real one never reaches the version.
        QTest::newRow("help before version") << "-h -v" << QStringList{"help", "version"};
        // The parser decides the order, not the command line: help comes first even when typed
        // last.
        QTest::newRow("version before help") << "--version --help" << QStringList{"help", "version"};
        QTest::newRow("neither") << "-lc en" << QStringList{};
    }

    void helpAndVersion()
    {
        QFETCH(QString, arguments);
        QFETCH(QStringList, expectedShown);

        RecordingParser parser(QCoreApplication::instance());
        // Asking for help or version is no error, so parse() still returns true once the overrides
        // have returned.
        QVERIFY(parser.parse(commandLine(arguments)));
        QCOMPARE(parser.shown, expectedShown);
    }

    void texts()
    {
        // The real parser can be used here, because nothing is parsed and so nothing is printed or
        // ended.
        const vardix::CommandLineParser parser(QCoreApplication::instance());
        QCOMPARE(parser.description(), QStringLiteral("Quillarc - Vardix application suite"));
        QCOMPARE(parser.versionText(), QStringLiteral("Quillarc version 0.0.4"));

        const QString help = parser.helpText();
        QVERIFY(help.startsWith(QStringLiteral("Usage: ")));
        QVERIFY(help.contains(QStringLiteral("\nQuillarc - Vardix application suite\n")));
        const qsizetype locale = help.indexOf(QStringLiteral("--locale, --lc <locale>"));
        const qsizetype help_ = help.indexOf(QStringLiteral("--help, -h"));
        const qsizetype version = help.indexOf(QStringLiteral("--version, -v"));
        // indexOf() gives -1 for a text not found. With the first position above 0 and each later
        // one larger still, this proves that all three lines are present and in this order.
        QVERIFY2(locale > 0 && locale < help_ && help_ < version, qPrintable(help));
        QVERIFY(help.contains(QStringLiteral("Show this help information.")));
        QVERIFY(help.contains(QStringLiteral("Show application version information.")));
    }

    void parsesLocal8BitArgv()
    {
        // argv wants writable char pointers, so the texts live in byte arrays that last until
        // parse() has returned.
        QByteArray program("quillarc");
        QByteArray option("-lc");
        QByteArray value("pt_BR");
        char *argv[] = {program.data(), option.data(), value.data()};

        RecordingParser parser(QCoreApplication::instance());
        // The count is passed along, as the array has no closing null pointer.
        QVERIFY(parser.parse(3, argv));
        QCOMPARE(parser.localeValue(), QStringLiteral("pt_BR"));
    }

    void extraOptionsFollowTheStandardOnes()
    {
        const QCommandLineOption extra(QStringLiteral("extra"), QStringLiteral("An extra option."));
        // Gives back a parser that has not read any arguments yet, so the test can pass its own.
        // It is not the recording one, so only a valid line without help or version may be parsed
        // with it.
        const auto parser = vardix::CommandLineParser::createUnparsed(QCoreApplication::instance(), {extra});

        // An added option follows the same single-dash rule as the built-in ones.
        QVERIFY(parser->parse(commandLine(QStringLiteral("-extra -lc fr"))));
        QVERIFY(parser->isSet(extra));
        QCOMPARE(parser->localeValue(), QStringLiteral("fr"));
        const QString help = parser->helpText();
        QVERIFY2(help.indexOf(QStringLiteral("--extra")) > help.indexOf(QStringLiteral("--version")),
                 qPrintable(help));
    }
};

QTEST_GUILESS_MAIN(TestCommandLineParser)
#include "tst_commandlineparser.moc"
