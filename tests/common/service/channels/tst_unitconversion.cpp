/*
 * Tests the table of unit conversions that is loaded from a catalogue database and then answers
 * without it. Small in-memory catalogues show the loading rules: which rows are refused, what a
 * failed load leaves behind and in which order lists come. The shipped catalogue is loaded once in
 * initTestCase, its connection is closed straight away, and the remaining tests compare its
 * conversions with known values and with their own reverse. Conversions are looked up by a pair of
 * unit ids, and symbols serve to find those ids.
 */
#include "service/channels/unitconversion.h"

#include "cataloguefixture.h"

#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <cmath>
#include <optional>

namespace {

// An in-memory catalogue holding only the two unit tables, for the rules that
// the shipped catalogue cannot show (one-way rows, broken factors).
class MemoryCatalogue
{
public:
    // The name is the name of the SQL connection and must be unique while the object lives. Most
    // tests pass the name of the running test function; data rows can share it because the
    // destructor frees it between rows.
    explicit MemoryCatalogue(const QString &name)
        : m_name(name)
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // An in-memory SQLite database belongs to its connection and vanishes with it. Everything
        // must therefore go through this one named connection.
        database.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(database.open());
        exec("create table units (id integer primary key, symbol text)");
        // The tests insert rows without naming columns, so this order counts: from, to, offset
        // before, factor, offset after, precision.
        exec("create table unit_conversions_all (from_unit integer, to_unit integer, offset_pre_multiply real,"
             " multiplier real, offset_post_multiply real, precision_adjust integer)");
    }
    // Removing a connection requires that no handle to it is still in use.
    ~MemoryCatalogue() { QSqlDatabase::removeDatabase(m_name); }

    // Fetches a handle by name on each call and stores none in the object, so nothing of its own
    // holds the connection when the destructor removes it.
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
    void listsComeInUnitIdOrder();
    void duplicateSymbolGivesTheLowestId();

    // The shipped catalogue.
    void initTestCase();
    void cleanupTestCase();
    void shippedConversions_data();
    void shippedConversions();
    void shippedConversionsReverseEachOther();

private:
    // Optional, so that the fixture is created in initTestCase and dropped in cleanupTestCase, not
    // together with the test object.
    std::optional<CatalogueFixture> m_shipped;
    UnitConversion m_shippedUnits;
};

void TestUnitConversion::initTestCase()
{
    m_shipped.emplace();
    QVERIFY2(m_shipped->isValid(), qPrintable(m_shipped->errorString()));
    {
        // The inner block ends the life of this handle before the connection is removed below. The
        // loaded units stay usable because they no longer need the database.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("shipped"));
        database.setDatabaseName(m_shipped->cataloguePath());
        QVERIFY(database.open());
        QVERIFY(m_shippedUnits.load(database));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("shipped"));
}

void TestUnitConversion::cleanupTestCase()
{
    m_shipped.reset();
}

void TestUnitConversion::shippedConversions_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("precisionAdjust");

    // Each line yields two rows, one per direction. The adjustments are listed separately because
    // they need not mirror each other: psi to bar has 2, bar to psi has -1.
    const struct
    {
        const char *from;
        const char *to;
        double value;
        double expected;
        int forwardAdjust;
        int backwardAdjust;
    } pairs[] = {
        {"km/h", "mph", 100.0, 62.1371192237334, 0, 0},
        {"°C", "°F", 100.0, 212.0, 0, 0},
        {"°C", "°F", -40.0, -40.0, 0, 0},
        {"kPa", "psi", 100.0, 14.503773773020923, 1, -1},
        {"kPa", "bar", 250.0, 2.5, 2, -2},
        {"psi", "bar", 29.0, 1.9994796150188247, 2, -1},
        {"Pa", "kPa", 101325.0, 101.325, 3, -3},
        {"kW", "hp", 100.0, 134.10220895950278, 0, 0},
        {"N·m", "lb·ft", 400.0, 295.02485971090616, 0, 0},
        {"g", "m/s²", 1.5, 14.709975, -1, 1},
        {"deg", "rad", 180.0, M_PI, 2, -2},
        {"m", "ft", 1000.0, 3280.839895013123, 0, 0},
        {"km", "mi", 42.195, 26.21875746, 0, 0},
    };
    for (const auto &pair : pairs) {
        const QString from = QString::fromUtf8(pair.from);
        const QString to = QString::fromUtf8(pair.to);
        QTest::addRow("%g %s to %s", pair.value, pair.from, pair.to)
            << from << to << pair.value << pair.expected << pair.forwardAdjust;
        // The way back starts from the expected value, so 212 °F must give 100 °C again.
        QTest::addRow("%g %s to %s", pair.expected, pair.to, pair.from)
            << to << from << pair.expected << pair.value << pair.backwardAdjust;
    }
}

void TestUnitConversion::shippedConversions()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, value);
    QFETCH(double, expected);

    const int fromId = m_shippedUnits.unitId(from);
    const int toId = m_shippedUnits.unitId(to);
    // unitId gives -1 for an unknown symbol, so a unit that is gone from the catalogue is reported
    // as such and not as a failed conversion.
    QVERIFY2(fromId > 0 && toId > 0, "unit missing from the catalogue");
    QVERIFY(m_shippedUnits.conversionsFrom(fromId).contains(toId));

    const std::optional<double> converted = m_shippedUnits.convert(fromId, toId, value);
    QVERIFY(converted);
    // The tolerance is relative above 1 and absolute below: 101325 may be off by about 0.01, but
    // 0.5 only by 1e-7.
    QVERIFY2(qAbs(*converted - expected) <= 1e-7 * qMax(1.0, qAbs(expected)),
             qPrintable(QStringLiteral("%1 %2 gives %3 %4").arg(value).arg(from).arg(*converted, 0, 'g', 17).arg(to)));
    QTEST(m_shippedUnits.precisionAdjust(fromId, toId), "precisionAdjust");
}

void TestUnitConversion::shippedConversionsReverseEachOther()
{
    // Every conversion has its reverse row, and going there and back returns
    // the value: a mistyped factor in the catalogue shows up here.
    int pairs = 0;
    for (const QString &symbol : m_shippedUnits.allUnitSymbols()) {
        const int from = m_shippedUnits.unitId(symbol);
        for (const int to : m_shippedUnits.conversionsFrom(from)) {
            // Checked first, because the reverse conversion is dereferenced below without a
            // further test.
            QVERIFY2(m_shippedUnits.conversion(to, from), qPrintable(symbol));
            // Zero shows errors in the offsets, which a factor cannot hide there; the larger
            // values show errors in the factor.
            for (const double value : {-273.15, -1.0, 0.0, 0.5, 97.3, 12345.678}) {
                const double back = *m_shippedUnits.convert(to, from, *m_shippedUnits.convert(from, to, value));
                QVERIFY2(qAbs(back - value) <= 1e-9 * qMax(1.0, qAbs(value)),
                         qPrintable(QStringLiteral("%1 via %2").arg(symbol, m_shippedUnits.unitSymbol(to))));
            }
            // Counts directions, so two units that convert both ways add 2.
            ++pairs;
        }
    }
    // The table in shippedConversions_data names twelve different unit pairs, hence 24 directions.
    // A conversion added to the catalogue makes this fail until the number, and ideally the table,
    // is extended.
    QCOMPARE(pairs, 24);
}

void TestUnitConversion::emptyBeforeLoad()
{
    const UnitConversion units;
    QVERIFY(units.allUnitSymbols().isEmpty());
    // Without data each query has a neutral answer: -1 for an id, an empty symbol, no conversion
    // and a precision adjustment of 0.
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
    // The first offset is added before multiplying and the second after: (5 + 10) * 2 + 3 = 33.
    QCOMPARE(units.convert(1, 2, 5.0), std::optional<double>(33.0));
    QCOMPARE(units.precisionAdjust(1, 2), -1);

    const auto values = units.conversion(1, 2);
    QVERIFY(values);
    // The input -10 cancels the first offset, so only the second remains: (-10 + 10) * 2 + 3 = 3.
    QCOMPARE(UnitConversion::applyConversion(*values, -10.0), 3.0);
}

void TestUnitConversion::conversionsAreDirected()
{
    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    catalogue.exec("insert into units values (1, 'a'), (2, 'b'), (3, 'c')");
    // Only the way from 2 to 1 exists. The reverse is not derived from it, and a unit does not
    // even convert to itself without a row.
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
    // Unit 9 has no row in the units table. The conversion is still listed, so callers must be
    // ready for a target whose symbol is empty.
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
    // SQLite reads 9e999, which is beyond the range of a double, as infinity.
    QTest::newRow("infinite") << "9e999" << "inf";
}

void TestUnitConversion::refusesZeroOrMissingMultiplier()
{
    QFETCH(QString, multiplier);
    QFETCH(QString, shown);

    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    catalogue.exec("insert into units values (1, 'a'), (2, 'b'), (3, 'c')");
    // A sound row next to the refused one: it must still load and give 2 * 5 = 10, since one bad
    // row does not fail the whole load.
    catalogue.exec("insert into unit_conversions_all values (1, 3, 0, 5, 0, 0)");
    catalogue.exec(qPrintable(QStringLiteral("insert into unit_conversions_all values (1, 2, 1, %1, 1, 0)")
                                  .arg(multiplier)));

    UnitConversion units;
    // The refusal is an info message that names both units and the multiplier; the test fails if
    // it does not appear.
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
        // The block closes this catalogue before the next one opens, so the later checks can only
        // be answered from what the object has kept.
        const MemoryCatalogue catalogue(QStringLiteral("good"));
        catalogue.exec("insert into units values (1, 'a'), (2, 'b')");
        catalogue.exec("insert into unit_conversions_all values (1, 2, 0, 2, 0, 1)");
        QVERIFY(units.load(catalogue.database()));
    }
    {
        const MemoryCatalogue broken(QStringLiteral("broken"));
        // The conversions table is still there, but the load must fail as a whole and leave the
        // earlier data in place.
        broken.exec("drop table units");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no such table: units")));
        QVERIFY(!units.load(broken.database()));
    }
    QCOMPARE(units.unitSymbol(2), QStringLiteral("b"));
    QCOMPARE(units.unitId(QStringLiteral("a")), 1);
    QCOMPARE(units.convert(1, 2, 3.0), std::optional<double>(6.0));
    QCOMPARE(units.precisionAdjust(1, 2), 1);
    {
        // Readable units without conversions: neither half of it is taken.
        const MemoryCatalogue half(QStringLiteral("half"));
        // Unit 5 can be read before the missing second table stops the load. If it were stored at
        // once, \"e\" would show up in the symbols below.
        half.exec("insert into units values (5, 'e')");
        half.exec("drop table unit_conversions_all");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no such table: unit_conversions_all")));
        QVERIFY(!units.load(half.database()));
    }
    QCOMPARE(units.allUnitSymbols(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(units.convert(1, 2, 3.0), std::optional<double>(6.0));
}

void TestUnitConversion::listsComeInUnitIdOrder()
{
    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    // Ids, insertion order and alphabet all disagree, so only sorting by id gives b (2), e (5), z
    // (9), a (17), c (31).
    catalogue.exec("insert into units values (9, 'z'), (2, 'b'), (31, 'c'), (5, 'e'), (17, 'a')");
    catalogue.exec("insert into unit_conversions_all values (2, 31, 0, 1, 0, 0), (2, 9, 0, 1, 0, 0),"
                   " (2, 17, 0, 1, 0, 0), (2, 5, 0, 1, 0, 0)");

    UnitConversion units;
    QVERIFY(units.load(catalogue.database()));

    QCOMPARE(units.allUnitSymbols(), (QStringList{"b", "e", "z", "a", "c"}));
    QCOMPARE(units.convertibleUnitSymbols(2), (QStringList{"e", "z", "a", "c"}));
    QVERIFY(units.convertibleUnitSymbols(9).isEmpty());
    // -1 is what unitId returns for an unknown symbol, so its result can be passed on without a
    // check.
    QVERIFY(units.convertibleUnitSymbols(-1).isEmpty());
}

void TestUnitConversion::duplicateSymbolGivesTheLowestId()
{
    const MemoryCatalogue catalogue(QTest::currentTestFunction());
    // Id 4 is inserted after 7, so neither the first nor the last row wins by chance of order
    // alone: the lowest id does. Symbols are case-sensitive, which makes \"X\" a unit of its own.
    catalogue.exec("insert into units values (7, 'x'), (4, 'x'), (8, 'X')");

    UnitConversion units;
    QVERIFY(units.load(catalogue.database()));
    QCOMPARE(units.unitId(QStringLiteral("x")), 4);
    QCOMPARE(units.unitId(QStringLiteral("X")), 8);
    // A repeated symbol is hidden only from the lookup by symbol; the list still has one item per
    // unit.
    QCOMPARE(units.allUnitSymbols().size(), 3);
}

QTEST_GUILESS_MAIN(TestUnitConversion)
#include "tst_unitconversion.moc"
