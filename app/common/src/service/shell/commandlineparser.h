#pragma once

#include <QtCore/QCommandLineOption>
#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace vardix {

// The program's command line: --locale/-lc <locale>, --help/-h and --version/-v.
// Help, version and parse errors are printed to the console the program was started
// from; help and version end the process with status 0, a parse error (through create)
// with status 1.
class CommandLineParser : public QCommandLineParser
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineParser)

public:
    // Creates the parser for the application's own arguments and parses them; ends the
    // process when they ask for help or the version or do not parse.
    static std::unique_ptr<CommandLineParser> create(QCoreApplication *app);
    // Create a parser that has not parsed anything yet.
    static std::unique_ptr<CommandLineParser> createUnparsed(QCoreApplication *app);
    static std::unique_ptr<CommandLineParser> createUnparsed(QCoreApplication *app,
                                                             const QList<QCommandLineOption> &extraOptions);

    explicit CommandLineParser(QCoreApplication *app);
    virtual ~CommandLineParser();

    // Returns false after reporting a parse error through showError. Otherwise shows the
    // help when asked for, then the version when asked for; as both end the process, only
    // the help appears when both are asked for.
    bool parse(const QStringList &arguments);
    bool parse(int argc, char **argv);

    bool localeIsSet() const;
    QString localeValue() const;
    // The requested locale, or the system locale when none was requested.
    QLocale locale() const;

    virtual void setup();
    virtual QString description() const;
    virtual void showHelp();
    virtual void showVersion();
    virtual void showError(const QString &errorText);
    virtual QString helpText() const;
    virtual QString versionText() const;

private:
    QCoreApplication *const m_app;
};

} // namespace vardix
