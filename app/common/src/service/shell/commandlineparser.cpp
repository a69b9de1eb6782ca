/*
 * Declares the standard options and builds a parser whose constructor registers them, so that it
 * can parse as soon as it exists. One factory parses the application's arguments at once; the
 * others leave that to the caller, who has to call parse before asking for the locale. Parsing
 * lets Qt sort the arguments first and only then acts on errors, help and version.
 */
#include "service/shell/commandlineparser.h"

#include "platform/console.h"

#include <cstdlib>

namespace vardix {
namespace {

// Built before main runs, so no translator is installed yet and the texts stay English.
const QCommandLineOption localeOption(
    {QStringLiteral("locale"), QStringLiteral("lc")},
    CommandLineParser::tr("Set application locale, e.g. --locale en, --locale en_AU, --locale ja, etc."),
    CommandLineParser::tr("locale"));
const QCommandLineOption helpOption({QStringLiteral("help"), QStringLiteral("h")},
                                    CommandLineParser::tr("Show this help information."));
const QCommandLineOption versionOption({QStringLiteral("version"), QStringLiteral("v")},
                                       CommandLineParser::tr("Show application version information."));

} // namespace

std::unique_ptr<CommandLineParser> CommandLineParser::create(QCoreApplication *app)
{
    // Builds this very class, so a subclass with its own overrides has to be constructed and
    // parsed by its user.
    auto parser = std::make_unique<CommandLineParser>(app);
    // std::exit does not unwind the stack: the parser and the caller's local objects are not
    // destroyed.
    if (!parser->parse(QCoreApplication::arguments()))
        std::exit(1);
    return parser;
}

std::unique_ptr<CommandLineParser> CommandLineParser::createUnparsed(QCoreApplication *app)
{
    return std::make_unique<CommandLineParser>(app);
}

std::unique_ptr<CommandLineParser> CommandLineParser::createUnparsed(QCoreApplication *app,
                                                                     const QList<QCommandLineOption> &extraOptions)
{
    auto parser = std::make_unique<CommandLineParser>(app);
    parser->addOptions(extraOptions);
    return parser;
}

CommandLineParser::CommandLineParser(QCoreApplication *app)
    : m_app(app)
{
    // Deliberately the base implementation: a subclass is not constructed yet.
    CommandLineParser::setup();
}

CommandLineParser::~CommandLineParser() = default;

bool CommandLineParser::parse(const QStringList &arguments)
{
    // The qualified name reaches Qt's parser instead of calling this method again. Unlike
    // QCommandLineParser::process, it returns on an error, which leaves the reporting to
    // showError.
    if (!QCommandLineParser::parse(arguments)) {
        showError(errorText());
        return false;
    }
    // Both end the process, so help wins when both are asked for.
    if (isSet(helpOption))
        showHelp();
    // Reached after a help request only when a subclass overrides showHelp with a version that
    // returns.
    if (isSet(versionOption))
        showVersion();
    return true;
}

bool CommandLineParser::parse(int argc, char **argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    // The program name in argv[0] is kept, because Qt's parser skips the first entry of the list.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return parse(arguments);
}

bool CommandLineParser::localeIsSet() const
{
    return isSet(localeOption);
}

QString CommandLineParser::localeValue() const
{
    // Empty when the option was not given; when it is repeated the last one counts, so "--locale
    // en --locale ja" gives "ja".
    return value(localeOption);
}

QLocale CommandLineParser::locale() const
{
    // A name that QLocale does not recognise gives the C locale, not the system's.
    return localeIsSet() ? QLocale(localeValue()) : QLocale::system();
}

void CommandLineParser::setup()
{
    // The description is stored now, so an application name or translator set after construction
    // does not change it in the help text.
    setApplicationDescription(description());
    addOptions({localeOption, helpOption, versionOption});
    // "-lc" names the option lc, not the two options l and c.
    setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

QString CommandLineParser::description() const
{
    return m_app->applicationName() + QStringLiteral(" - ") + tr("Vardix application suite");
}

void CommandLineParser::showHelp()
{
    printToStdout(helpText());
    std::exit(0);
}

void CommandLineParser::showVersion()
{
    // A line of its own, so that the shell's prompt does not follow on it.
    printToStdout(versionText() + u'\n');
    std::exit(0);
}

void CommandLineParser::showError(const QString &errorText)
{
    // The error text is passed as an argument and not as the format, so a percent sign typed by
    // the user is printed as it stands.
    printToStderr("Error: %s\n%s\n", errorText.toLocal8Bit().constData(), "Use --help for usage information.");
}

QString CommandLineParser::helpText() const
{
    // Gives subclasses a virtual hook over Qt's non-virtual helpText; without the qualifier this
    // would call itself forever.
    return QCommandLineParser::helpText();
}

QString CommandLineParser::versionText() const
{
    return m_app->applicationName() + QStringLiteral(" version ") + m_app->applicationVersion();
}

} // namespace vardix
