#include "service/channels/unitconversion.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <cmath>

namespace {

// An in-memory catalogue holding only the two unit tables, for the rules that
// the shipped catalogue cannot show (one-way rows, broken factors).
class MemoryCatalogue
{
public:
    explicit MemoryCatalogue(const QString &name)
        : m_name(name)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(database.open());
        exec("create table units (id integer primary key, symbol text)");
        exec("create table unit_conversions_all (from_unit integer, to_unit integer, offset_pre_multiply real,"
             " multiplier real, offset_post_multiply real, precision_adjust integer)");
    }
    ~MemoryCatalogue() { QSqlDatabase::removeDatabase(m_name); }

    QSqlDatabase database() const { return QSqlDatabase::database(m_name); }

    void exec(const char *statement) const
    {
        QSqlQuery query(database());
        QVERIFY2(query.exec(QString::fromUtf8(statement)), qPrintable(query.lastError().text()));
    }

private:
    QString m_name;
};

} // namespace

class TestUnitConversion : public QObject
{
    Q_OBJECT

private slots:
    void emptyBeforeLoad();
    void formulaAppliesOffsetsAroundFactor();
    void conversionsAreDirected();
    void targetWithoutSymbolIsListed();
    void refusesZeroOrMissingMultiplier_data();
    void refusesZeroOrMissingMultiplier();
    void failedReloadKeepsTables();
    void duplicateSymbolGivesOneOfTheIds();
};

void TestUnitConversion::emptyBeforeLoad()
{
    const UnitConversion units;
    QVERIFY(units.allUnitSymbols().isEmpty());
    QCOMPARE(units.unitId(QStringLiteral("km/h")), -1);
    QCOMPARE(units.unitSymbol(1), QString());
    QVERIFY(!units.convert(1, 2, 5.0));
    QVERIFY(units.conversionsFrom(1).isEmpty());
    QCOMPARE(units.precisionAdjust(1, 2), 0);
}

void TestUnitConversion::formulaAppliesOffsetsAroundFactor()
{
    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    catalogue.exec("insert into units values (1, 'a'), (2, 'b')");
    catalogue.exec("insert into unit_conversions_all values (1, 2, 10, 2, 3, -1)");

    UnitConversion units;
    QVERIFY(units.load(catalogue.database()));
    QCOMPARE(units.convert(1, 2, 5.0), std::optional<double>(33.0));
    QCOMPARE(units.precisionAdjust(1, 2), -1);

    const auto values = units.conversion(1, 2);
    QVERIFY(values);
    QCOMPARE(UnitConversion::applyConversion(*values, -10.0), 3.0);
}

void TestUnitConversion::conversionsAreDirected()
{
    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    catalogue.exec("insert into units values (1, 'a'), (2, 'b'), (3, 'c')");
    catalogue.exec("insert into unit_conversions_all values (2, 1, 0, 4, 0, 0)");

    UnitConversion units;
    QVERIFY(units.load(catalogue.database()));
    QVERIFY(!units.convert(1, 2, 1.0));
    QVERIFY(!units.convert(1, 1, 1.0));
    QCOMPARE(units.convert(2, 1, 1.0), std::optional<double>(4.0));
    QCOMPARE(units.conversionsFrom(2), QSet<int>{1});
    QVERIFY(units.conversionsFrom(1).isEmpty());
    QCOMPARE(units.precisionAdjust(1, 2), 0);
}

void TestUnitConversion::targetWithoutSymbolIsListed()
{
    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    catalogue.exec("insert into units values (1, 'a')");
    catalogue.exec("insert into unit_conversions_all values (1, 9, 0, 2, 0, 0)");

    UnitConversion units;
    QVERIFY(units.load(catalogue.database()));
    QCOMPARE(units.conversionsFrom(1), QSet<int>{9});
    QCOMPARE(units.unitSymbol(9), QString());
}

void TestUnitConversion::refusesZeroOrMissingMultiplier_data()
{
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("shown");

    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("null") << "null" << "NULL";
    QTest::newRow("infinite") << "9e999" << "inf";
}

void TestUnitConversion::refusesZeroOrMissingMultiplier()
{
    QFETCH(QString, multiplier);
    QFETCH(QString, shown);

    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    catalogue.exec("insert into units values (1, 'a'), (2, 'b'), (3, 'c')");
    catalogue.exec("insert into unit_conversions_all values (1, 3, 0, 5, 0, 0)");
    catalogue.exec(qPrintable(QStringLiteral("insert into unit_conversions_all values (1, 2, 1, %1, 1, 0)")
                                  .arg(multiplier)));

    UnitConversion units;
    QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("Refusing unit conversion from 1 to 2 with multiplier %1")
                                                   .arg(shown)));
    QVERIFY(units.load(catalogue.database()));
    QVERIFY(!units.conversion(1, 2));
    QCOMPARE(units.conversionsFrom(1), QSet<int>{3});
    QCOMPARE(units.convert(1, 3, 2.0), std::optional<double>(10.0));
}

void TestUnitConversion::failedReloadKeepsTables()
{
    UnitConversion units;
    {
        const MemoryCatalogue catalogue(QStringLiteral("good"));
        catalogue.exec("insert into units values (1, 'a'), (2, 'b')");
        catalogue.exec("insert into unit_conversions_all values (1, 2, 0, 2, 0, 1)");
        QVERIFY(units.load(catalogue.database()));
    }
    {
        const MemoryCatalogue broken(QStringLiteral("broken"));
        broken.exec("drop table units");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no such table: units")));
        QVERIFY(!units.load(broken.database()));
    }
    QCOMPARE(units.unitSymbol(2), QStringLiteral("b"));
    QCOMPARE(units.unitId(QStringLiteral("a")), 1);
    QCOMPARE(units.convert(1, 2, 3.0), std::optional<double>(6.0));
    QCOMPARE(units.precisionAdjust(1, 2), 1);
    {
        // Units replaced, conversions kept: the two loads are independent steps.
        const MemoryCatalogue half(QStringLiteral("half"));
        half.exec("insert into units values (5, 'e')");
        half.exec("drop table unit_conversions_all");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no such table: unit_conversions_all")));
        QVERIFY(!units.load(half.database()));
    }
    QCOMPARE(units.allUnitSymbols(), QStringList{QStringLiteral("e")});
    QCOMPARE(units.convert(1, 2, 3.0), std::optional<double>(6.0));
}

void TestUnitConversion::duplicateSymbolGivesOneOfTheIds()
{
    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    catalogue.exec("insert into units values (4, 'x'), (7, 'x'), (8, 'X')");

    UnitConversion units;
    QVERIFY(units.load(catalogue.database()));
    QVERIFY(QList<int>({4, 7}).contains(units.unitId(QStringLiteral("x"))));
    QCOMPARE(units.unitId(QStringLiteral("X")), 8);
    QCOMPARE(units.allUnitSymbols().size(), 3);
}

QTEST_GUILESS_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
