/*
 * Checks how an access presenter gets its level: from an environment variable when it is
 * constructed, by forcing, or by a code made of the day's number and keywords. The level is then
 * compared with what the presenter derives from it, the four flags and hasAccess(), and with the
 * signals and log messages sent on the way. Codes are built from the same dailyAccessNumber() for
 * the current date, so the tests hold on whatever day they run.
 */
#include "presenter/access/accesspresenter.h"
#include "presenter/access/dailyaccessnumber.h"

#include "messagelog.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// The flags add up with the level: Developer, which is 3, sets dealer, oem and developer but not
// internal.
struct LevelFlags
{
    bool dealer;
    bool oem;
    bool developer;
    bool internal;
};

// A failed QCOMPARE returns only from this helper; the calling test is marked as failed but runs
// on.
void compareFlags(const AccessPresenter &access, const LevelFlags &expected)
{
    QCOMPARE(access.dealer(), expected.dealer);
    QCOMPARE(access.oem(), expected.oem);
    QCOMPARE(access.developer(), expected.developer);
    QCOMPARE(access.internal(), expected.internal);
}

QString todaysCode(const QString &keywords)
{
    return dailyAccessNumber(QDate::currentDate()) + keywords;
}

} // namespace

// Lets LevelFlags be a column of test data; it has to stand outside any namespace and ahead of the
// first use as a column.
Q_DECLARE_METATYPE(LevelFlags)

class TestAccessPresenter : public QObject
{
    Q_OBJECT

private slots:
    // The application name is the first part of the environment variable's name, so it must be set
    // before a presenter is made.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Quillarc")); }

    // Runs after each data row too, so a level set for one row does not reach the next.
    void cleanup() { qunsetenv("Quillarc Access Level"); }

    void environmentSetsTheStartLevel_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("level");
        QTest::addColumn<LevelFlags>("flags");
        QTest::addColumn<bool>("allAllowed");
        QTest::addColumn<QStringList>("messages");

        const LevelFlags none{false, false, false, false};
        QTest::newRow("unset") << false << QByteArray() << 0 << none << true
                               << QStringList{"Forcing access level to AccessLevel::All"};
        QTest::newRow("developer") << true << QByteArray("3") << 3 << LevelFlags{true, true, true, false} << true
                                   << QStringList{"Forcing access level to AccessLevel::Developer"};
        // A number above Internal is kept as it is, not cut to 4; all the flags are on, and the
        // message shows the bare number.
        QTest::newRow("above internal") << true << QByteArray("9") << 9 << LevelFlags{true, true, true, true}
                                        << true << QStringList{"Forcing access level to AccessLevel::Level(9)"};
        // Below All, so even hasAccess(AccessLevel::All) is refused.
        QTest::newRow("negative") << true << QByteArray("-1") << -1 << none << false
                                  << QStringList{"Forcing access level to AccessLevel::Level(-1)"};
        // Text that is no number leaves level 0 without a message, whereas an unset variable gives
        // the same level and announces it.
        QTest::newRow("not a number") << true << QByteArray("abc") << 0 << none << true << QStringList{};
        QTest::newRow("empty") << true << QByteArray("") << 0 << none << true << QStringList{};
    }

    void environmentSetsTheStartLevel()
    {
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        QFETCH(int, level);
        QFETCH(LevelFlags, flags);
        QFETCH(bool, allAllowed);
        QFETCH(QStringList, messages);

        QCOMPARE(AccessPresenter::environmentVariableName(), QStringLiteral("Quillarc Access Level"));
        if (set)
            qputenv("Quillarc Access Level", value);
        // Both the variable and the log must be in place before the presenter, which reads the one
        // and writes to the other while it is constructed.
        MessageLog log;
        const AccessPresenter access;

        QCOMPARE(access.level(), level);
        compareFlags(access, flags);
        QVERIFY(!access.beta());
        QCOMPARE(access.hasAccess(AccessLevel::All), allAllowed);
        QCOMPARE(access.hasAccess(AccessLevel::Developer), level >= 3);
        QCOMPARE(access.hasAccess(AccessLevel::Internal), level >= 4);
        QCOMPARE(log.infoMessages(), messages);
    }

    void forcingAnnouncesOnlyChanges()
    {
        AccessPresenter access;
        QSignalSpy levelChanges(&access, &AccessPresenter::levelChanged);
        QSignalSpy dealerChanges(&access, &AccessPresenter::dealerChanged);
        QSignalSpy developerChanges(&access, &AccessPresenter::developerChanged);

        access.forceAccessLevel(AccessLevel::Developer);
        access.forceAccessLevel(AccessLevel::Developer);
        QCOMPARE(levelChanges.count(), 1);
        QCOMPARE(levelChanges.first().first().toInt(), 3);
        QCOMPARE(developerChanges.count(), 1);

        // Dealer is on at both levels, so its signal stays at one; developer goes off, which makes
        // its second signal and carries false.
        access.forceAccessLevel(AccessLevel::Dealer);
        QCOMPARE(levelChanges.count(), 2);
        QCOMPARE(dealerChanges.count(), 1);
        QCOMPARE(developerChanges.count(), 2);
        QCOMPARE(developerChanges.last().first().toBool(), false);
        compareFlags(access, {true, false, false, false});
    }

    void clearingDropsFlagsButKeepsTheLevel()
    {
        AccessPresenter access;
        access.setBetaMode(true);
        access.forceAccessLevel(AccessLevel::Developer);
        // Connected after the setup, so the spies count only what clearing sends.
        QSignalSpy levelChanges(&access, &AccessPresenter::levelChanged);
        QSignalSpy betaChanges(&access, &AccessPresenter::betaChanged);

        access.clearAccessLevel();

        QVERIFY(!access.beta());
        // From Developer, clearing turns oem and developer off but leaves dealer on. The level
        // stays at 3 and hasAccess() goes by it, so flags and level may differ from here on.
        compareFlags(access, {true, false, false, false});
        QCOMPARE(access.level(), 3);
        QVERIFY(access.hasAccess(AccessLevel::Developer));
        QCOMPARE(levelChanges.count(), 0);
        QCOMPARE(betaChanges.count(), 1);
    }

    void betaModeAnnouncesOnlyChanges()
    {
        AccessPresenter access;
        QSignalSpy betaChanges(&access, &AccessPresenter::betaChanged);
        access.setBetaMode(false);
        access.setBetaMode(true);
        access.setBetaMode(true);
        QCOMPARE(betaChanges.count(), 1);
        QVERIFY(access.beta());
    }

    void accessCodes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("messages");

        // Tomorrow's number has the right form but belongs to another day.
        const QString wrongNumber = dailyAccessNumber(QDate::currentDate().addDays(1));
        const QString forcingOem = QStringLiteral("Forcing access level to AccessLevel::OEM");
        const QString forcingDealer = QStringLiteral("Forcing access level to AccessLevel::Dealer");
        const QString forcingDeveloper = QStringLiteral("Forcing access level to AccessLevel::Developer");

        QTest::newRow("too short") << QStringLiteral("1234") << 0 << QStringList{};
        QTest::newRow("empty") << QString() << 0 << QStringList{};
        // Four characters are too few even when they are today's number: the code is dropped
        // without the "incorrect" message.
        QTest::newRow("number alone") << todaysCode({}).left(4) << 0 << QStringList{};
        QTest::newRow("wrong number") << wrongNumber + "xjq" << 0 << QStringList{"Access code incorrect"};
        // Five characters are enough to be checked, and the missing number is then reported.
        QTest::newRow("keyword in place of the number") << QStringLiteral("xjq12") << 0
                                                        << QStringList{"Access code incorrect"};
        QTest::newRow("oem") << todaysCode("xjq") << 2 << QStringList{"Access granted OEM", forcingOem};
        // The keyword counts wherever it stands after the number, here between dashes.
        QTest::newRow("development") << todaysCode("--zqv--") << 3
                                     << QStringList{"Access granted Development", forcingDeveloper};
        QTest::newRow("dealer") << todaysCode("wqzvkx") << 1 << QStringList{"Access granted Dealer", forcingDealer};
        // The order of the grants does not follow the text: the dealer keyword stands first, yet
        // OEM is granted before it. The last grant wins, so the level ends at 1 and not at the
        // higher 2.
        QTest::newRow("oem and dealer, dealer last")
            << todaysCode("wqzvkxxjq") << 1
            << QStringList{"Access granted OEM", forcingOem, "Access granted Dealer", forcingDealer};
        // With the right number but no known keyword nothing is granted and nothing is logged.
        QTest::newRow("case matters") << todaysCode("XJQ") << 0 << QStringList{};
        QTest::newRow("no keyword") << todaysCode("hello") << 0 << QStringList{};
    }

    void accessCodes()
    {
        QFETCH(QString, code);
        QFETCH(int, level);
        QFETCH(QStringList, messages);

        AccessPresenter access;
        // Made after the presenter, so the message about the start level is not among those
        // compared.
        MessageLog log;
        access.changeAccessLevel(code);

        QCOMPARE(access.level(), level);
        QCOMPARE(log.infoMessages(), messages);
    }

    void noCodeGrantsInternal()
    {
        AccessPresenter access;
        // Holds all three keywords in a row, xjq, zqv and wqzvkx; dealer is granted last, hence
        // level 1.
        access.changeAccessLevel(todaysCode("xjqzqvwqzvkx"));
        QVERIFY(!access.internal());
        QCOMPARE(access.level(), 1);
    }

    void dailyNumberHasFourDigitsEveryDay()
    {
        QSet<QString> seen;
        for (QDate day(1900, 1, 1); day.year() < 2200; day = day.addDays(1)) {
            const QString number = dailyAccessNumber(day);
            // Also refuses a leading zero, such as "0123", and text that is no number, for which
            // toInt() gives 0.
            if (number.size() != 4 || number.toInt() < 1000)
                QFAIL(qPrintable(day.toString(Qt::ISODate) + " gives " + number));
            seen.insert(number);
        }
        // The same date must give the same number each time, or a code could not be checked
        // against it.
        QCOMPARE(dailyAccessNumber(QDate(2026, 12, 12)), dailyAccessNumber(QDate(2026, 12, 12)));
        // From 1000 to 9999 there are 9000 possible numbers; three centuries of days must reach
        // more than 8000 of them, so the numbers are well spread.
        QVERIFY(seen.size() > 8000);
    }
};

QTEST_GUILESS_MAIN(TestAccessPresenter)
#include "tst_accesspresenter.moc"
