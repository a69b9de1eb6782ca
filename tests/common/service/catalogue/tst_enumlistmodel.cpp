/*
 * Checks how EnumListModel turns three maps keyed by enumeration id into rows: values decide which
 * rows exist, while names and short names only decorate them. The tests read the rows through the
 * roles, the way a view does, and count reset signals to pin down how a fill is announced.
 */
#include "service/catalogue/enumlistmodel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

using ValuesById = QMap<quint32, EnumValueNames>;
using NamesById = QMap<quint32, QString>;

// Lists are compared as whole maps, so a value without a short name still needs the shortName key,
// holding an empty string.
QVariantMap valueEntry(int value, const QString &name, const QString &shortName)
{
    return {{"value", value}, {"name", name}, {"shortName", shortName}};
}

} // namespace

class TestEnumListModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsInIdentifierOrderWithSortedValues()
    {
        EnumListModel model;
        // Runs Qt's own consistency checks whenever the model signals a change, and reports a
        // breach as a failure of this test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const ValuesById values{
            {0x100007, {{1, "First"}}},
            {42, {{5, "Five"}}},
            {3, {{2, "Closed"}, {0, "Open"}, {-1, "Fault"}}},
        };
        // Id 99 has a name but no values and gets no row; 42 has values but no name and shows its
        // number as text.
        const NamesById names{{3, "Valve"}, {0x100007, "Gear"}, {99, "Nameless values"}};
        const ValuesById shortNames{{3, {{0, "O"}}}};

        model.setEnumerations(values, names, shortNames);

        QCOMPARE(model.rowCount(), 3);
        const QModelIndex valve = model.index(0, 0);
        QCOMPARE(valve.data(EnumListModel::EnumIdRole), QVariant(3u));
        QCOMPARE(valve.data(EnumListModel::EnumNameRole).toString(), QStringLiteral("Valve"));
        QCOMPARE(valve.data(Qt::DisplayRole), valve.data(EnumListModel::EnumNameRole));
        QCOMPARE(valve.data(EnumListModel::ValuesRole).toList(),
                 (QVariantList{valueEntry(-1, "Fault", ""), valueEntry(0, "Open", "O"), valueEntry(2, "Closed", "")}));

        QCOMPARE(model.index(1, 0).data(EnumListModel::EnumNameRole).toString(), QStringLiteral("42"));
        // 0x100007 is 1048583, so it sorts after 3 and 42 although it was listed first.
        QCOMPARE(model.index(2, 0).data(EnumListModel::EnumIdRole).toUInt(), 1048583u);
        QCOMPARE(model.index(2, 0).data(EnumListModel::ValuesRole).toList(),
                 (QVariantList{valueEntry(1, "First", "")}));
        QCOMPARE(model.index(2, 0).data(Qt::UserRole + 7), QVariant());
        QCOMPARE(model.index(3, 0).data(EnumListModel::EnumNameRole), QVariant());
    }

    void rolesAndShape()
    {
        EnumListModel model;
        model.setEnumerations({{1, {{0, "Off"}}}}, {}, {});

        // Qt::UserRole is 256, so the model's own roles start at 257. The names are what QML
        // delegates bind to.
        QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{
                                        {257, "enumId"}, {258, "values"}, {259, "enumName"}, {0, "display"}}));
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);
        QCOMPARE(model.data(QModelIndex(), EnumListModel::EnumIdRole), QVariant());
    }

    void everyFillIsOneReset()
    {
        EnumListModel model;
        QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        model.setEnumerations({{1, {{0, "Off"}}}, {2, {{0, "On"}}}}, {}, {});
        QCOMPARE(model.rowCount(), 2);
        model.setEnumerations({}, {{5, "Names only"}}, {});
        // A fill with names only empties the model but still counts as a reset: three fills and
        // one clear make the four expected below.
        QCOMPARE(model.rowCount(), 0);
        model.setEnumerations({{1, {{0, "Off"}}}}, {}, {});
        model.clear();

        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(aboutToReset.count(), 4);
        QCOMPARE(reset.count(), 4);
        QCOMPARE(inserted.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEnumListModel)
#include "tst_enumlistmodel.moc"
