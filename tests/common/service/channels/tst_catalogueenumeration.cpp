/*
 * Pins how one catalogue row becomes an enumeration: fromRow returns nothing when the identifier
 * is zero or the definition is empty or blank, and otherwise trims the name and parses the
 * definition into entries.
 */
#include "service/channels/catalogueenumeration.h"

#include <QtTest/QTest>

class TestCatalogueEnumeration : public QObject
{
    Q_OBJECT

private slots:
    void rowsThatAreLeftOut_data()
    {
        QTest::addColumn<quint32>("id");
        QTest::addColumn<QString>("definition");
        QTest::newRow("no identifier") << 0u << "0=Off;1=On";
        QTest::newRow("no definition") << 61u << "";
        QTest::newRow("blank definition") << 61u << "  \t ";
    }

    void rowsThatAreLeftOut()
    {
        QFETCH(quint32, id);
        QFETCH(QString, definition);
        QCOMPARE(CatalogueEnumeration::fromRow(id, QStringLiteral("Switch"), definition), std::nullopt);
    }

    void namesAreTrimmedOrMadeUp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own name, trimmed") << "  Gear " << "Gear";
        QTest::newRow("no name") << "" << "Enum 1048583";
        QTest::newRow("blank name") << "   " << "Enum 1048583";
    }

    void namesAreTrimmedOrMadeUp()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // The identifier 0x100007 is 1048583 in decimal, the number that a made-up name must
        // carry. The definition has blanks around it as well, which must not end up in the
        // entries.
        const auto enumeration = CatalogueEnumeration::fromRow(0x100007, name, QStringLiteral(" 0=N;1=First "));
        QVERIFY(enumeration);
        QCOMPARE(enumeration->name, expected);
        QCOMPARE(enumeration->entries, (EnumEntries{{0, "N"}, {1, "First"}}));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueEnumeration)
#include "tst_catalogueenumeration.moc"
