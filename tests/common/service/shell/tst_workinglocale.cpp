// The locale of a run from the system, the stored setting and the command line.

#include "messagelog.h"
#include "service/shell/workinglocale.h"

#include <QtTest/QTest>

// Feeds choose() a fixed system locale, en_AU, together with different stored settings and command
// lines, and checks the locale of the run, what is to be written back and what is logged.
class WorkingLocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void choose_data();
    void choose();
};

// A null string in a row means absent: no setting, no command line, nothing to store.
void WorkingLocaleTest::choose_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("expectedLocale");
    QTest::addColumn<QString>("expectedToStore");
    QTest::addColumn<QStringList>("expectedMessages");

    QTest::newRow("first run") << QString() << QString() << QStringLiteral("en_AU") << QStringLiteral("en_AU")
                               << QStringList{QStringLiteral("Cfg locale empty. Initializing with  \"en_AU\"")};
    // QLocale knows no language xx and falls back to the C locale, which counts as an invalid
    // setting here: the system's en_AU replaces it and is to be stored.
    QTest::newRow("no language") << QStringLiteral("xx") << QString() << QStringLiteral("en_AU")
                                 << QStringLiteral("en_AU")
                                 << QStringList{QStringLiteral(
                                        "Cfg locale  \"xx\"  invalid. Re-initializing with  \"en_AU\"")};
    // QLocale completes the bare language with its usual territory, ja to ja_JP. The setting is
    // valid, so nothing is written back.
    QTest::newRow("stored language") << QStringLiteral("ja") << QString() << QStringLiteral("ja_JP") << QString()
                                     << QStringList{QStringLiteral("Cfg locale  \"ja_JP\"")};
    QTest::newRow("stored locale") << QStringLiteral("pt_BR") << QString() << QStringLiteral("pt_BR") << QString()
                                   << QStringList{QStringLiteral("Cfg locale  \"pt_BR\"")};
    QTest::newRow("command line for this run") << QStringLiteral("ja") << QStringLiteral("de")
                                               << QStringLiteral("de_DE") << QString()
                                               << QStringList{QStringLiteral("Cfg locale  \"ja_JP\""),
                                                              QStringLiteral("Arg locale  \"de_DE\"")};
    // The same xx is accepted from the command line and the run gets the C locale, while en_AU is
    // still to be stored for the empty setting.
    QTest::newRow("command line unchecked") << QString() << QStringLiteral("xx") << QStringLiteral("C")
                                            << QStringLiteral("en_AU")
                                            << QStringList{QStringLiteral("Cfg locale empty. Initializing with  \"en_AU\""),
                                                           QStringLiteral("Arg locale  \"C\"")};
}

void WorkingLocaleTest::choose()
{
    QFETCH(QString, stored);
    QFETCH(QString, commandLine);
    QFETCH(QString, expectedLocale);
    QFETCH(QString, expectedToStore);
    QFETCH(QStringList, expectedMessages);
    const MessageLog log;

    // A null string becomes std::nullopt, so a missing option is told apart from one that names an
    // unknown locale.
    const vardix::workinglocale::Choice choice = vardix::workinglocale::choose(
        QLocale(QStringLiteral("en_AU")), stored,
        commandLine.isNull() ? std::nullopt : std::optional<QLocale>(QLocale(commandLine)));

    QCOMPARE(choice.locale.name(), expectedLocale);
    QCOMPARE(choice.settingToStore.value_or(QString()), expectedToStore);
    QCOMPARE(log.infoMessages(), expectedMessages);
}

QTEST_GUILESS_MAIN(WorkingLocaleTest)
#include "tst_workinglocale.moc"
