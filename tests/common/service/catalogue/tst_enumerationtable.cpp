/*
 * Fills an EnumerationTable twice under the same id and checks that the second insert leaves
 * nothing of the first behind.
 */
#include "service/catalogue/enumerationtable.h"

#include <QtTest/QTest>

class TestEnumerationTable : public QObject
{
    Q_OBJECT

private slots:
    void reinsertReplacesEverythingOfTheEnumeration()
    {
        EnumerationTable table;
        table.insert(7, QStringLiteral("Gear"), {{0, "Neutral", {}, "N"}, {1, "First"}});
        QCOMPARE(table.shortNames.value(7), (EnumValueNames{{0, "N"}}));

        table.insert(7, QStringLiteral("Gear position"), {{0, "Neutral"}, {2, "Second"}});

        QCOMPARE(table.size(), 1);
        QCOMPARE(table.names.value(7), QStringLiteral("Gear position"));
        QCOMPARE(table.values.value(7), (EnumValueNames{{0, "Neutral"}, {2, "Second"}}));
        // The second fill gives no short names, so the id has to vanish from shortNames; a merge
        // would leave "N" there.
        QVERIFY(!table.shortNames.contains(7));
        QCOMPARE(table.valueName(7, 1), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestEnumerationTable)
#include "tst_enumerationtable.moc"
