// The tab list's roles, and the two right-icon updates that rebuild the whole view.

#include "presenter/shell/vxtabbarmodel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

// The one model object is shared by the test functions below. init() refills it with two tabs
// before each test and each data row, so a test may replace or change the tabs without affecting
// the next one.
class VxTabBarModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rolesGiveTheTabsMembers_data();
    void rolesGiveTheTabsMembers();
    void roleNamesAreTheViewsNames();
    void noValueOutsideTheRows_data();
    void noValueOutsideTheRows();
    void setTabsReplacesTheListInOneReset();
    void rightIconUpdatesResetTheModel_data();
    void rightIconUpdatesResetTheModel();
    void updatesOutOfRangeChangeNothing_data();
    void updatesOutOfRangeChangeNothing();

private:
    VxTabBarModel m_model;
};

namespace {

// The braces fill Tab in its member order: left image, left glyph, right image, right glyph,
// colour, name, left size, right size. Reordering the members of Tab would silently shift these
// values, as several neighbours share a type. Left and right values differ so that a role
// returning the wrong side fails.
VxTabBarModel::Tab sampleTab(const QString &name)
{
    return {QStringLiteral("left.png"), QStringLiteral("\ue8b8"), QStringLiteral("right.png"),
            QStringLiteral("\ue5cd"), QStringLiteral("#ff0000"), name, 16.0, 20.0};
}

} // namespace

void VxTabBarModelTest::init()
{
    // Row 0 is "Engine" and row 1 is "Chassis"; the tests below rely on these two rows and on the
    // name being their only difference.
    m_model.setTabs({sampleTab(QStringLiteral("Engine")), sampleTab(QStringLiteral("Chassis"))});
}

void VxTabBarModelTest::rolesGiveTheTabsMembers_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");

    // The display role gives the same text as the name role, 258 below.
    QTest::newRow("display") << int(Qt::DisplayRole) << QVariant(QStringLiteral("Chassis"));
    // The roles are written as plain numbers from 256, which is Qt::UserRole, up to 263.
    // Renumbering or reordering the enum therefore fails here, even if the model stays consistent
    // with itself.
    QTest::newRow("leftIconImageFile") << 256 << QVariant(QStringLiteral("left.png"));
    QTest::newRow("rightIconImageFile") << 257 << QVariant(QStringLiteral("right.png"));
    QTest::newRow("name") << 258 << QVariant(QStringLiteral("Chassis"));
    QTest::newRow("leftIconMaxSize") << 259 << QVariant(16.0);
    QTest::newRow("rightIconMaxSize") << 260 << QVariant(20.0);
    QTest::newRow("leftIconCodePoint") << 261 << QVariant(QStringLiteral("\ue8b8"));
    QTest::newRow("rightIconCodePoint") << 262 << QVariant(QStringLiteral("\ue5cd"));
    QTest::newRow("rightFontIconColor") << 263 << QVariant(QStringLiteral("#ff0000"));
}

void VxTabBarModelTest::rolesGiveTheTabsMembers()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    // Row 1 is read because its name differs from that of row 0: a model that ignored the index
    // would answer "Engine" instead of "Chassis".
    QCOMPARE(m_model.data(m_model.index(1), role), value);
}

void VxTabBarModelTest::roleNamesAreTheViewsNames()
{
    const QHash<int, QByteArray> expected{
        {256, "leftIconImageFile"},  {257, "rightIconImageFile"}, {258, "name"},
        {259, "leftIconMaxSize"},    {260, "rightIconMaxSize"},   {261, "leftIconCodePoint"},
        {262, "rightIconCodePoint"}, {263, "rightFontIconColor"},
    };
    // The whole hash is compared, so an additional name fails as well as a missing one. Qt's
    // default names, such as "display", must not appear among them.
    QCOMPARE(m_model.roleNames(), expected);
}

void VxTabBarModelTest::noValueOutsideTheRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");

    // With two tabs the valid rows are 0 and 1, so 2 is the first row past the end. The other data
    // rows use the valid row 0, which leaves the role as the only reason for an empty answer.
    QTest::newRow("row past the end") << 2 << 258;
    // 255 and 264 are the direct neighbours of the model's range of 256 to 263, which catches a
    // bound that is off by one.
    QTest::newRow("role before the first") << 0 << 255;
    QTest::newRow("role after the last") << 0 << 264;
    // A role that Qt defines and a view may ask for, but for which the model has nothing.
    QTest::newRow("decoration role") << 0 << int(Qt::DecorationRole);
}

void VxTabBarModelTest::noValueOutsideTheRows()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QCOMPARE(m_model.data(m_model.index(row), role), QVariant());
    // The default index is invalid and stands for the root. It must give nothing even for 258, a
    // role that does answer for a real row.
    QCOMPARE(m_model.data(QModelIndex(), 258), QVariant());
}

void VxTabBarModelTest::setTabsReplacesTheListInOneReset()
{
    // The spy is attached after init() has already set two tabs, so it counts only the reset of
    // the call below.
    QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
    m_model.setTabs({sampleTab(QStringLiteral("Only"))});
    QCOMPARE(reset.size(), 1);
    // One row is left of the former two; had the new list been appended, there would be three.
    QCOMPARE(m_model.rowCount(), 1);
    QCOMPARE(m_model.data(m_model.index(0), Qt::DisplayRole), QVariant(QStringLiteral("Only")));
}

using Update = std::function<void(VxTabBarModel &, int index)>;
// Qt Test keeps the cells of a data table by their metatype, so the function type has to be
// declared before it can be a column.
Q_DECLARE_METATYPE(Update)

void VxTabBarModelTest::rightIconUpdatesResetTheModel_data()
{
    QTest::addColumn<Update>("update");
    QTest::addColumn<QString>("imageFile");
    QTest::addColumn<QString>("codePoint");
    QTest::addColumn<QString>("color");

    // A glyph update leaves the image as it was: a tab may show both.
    QTest::newRow("image") << Update([](VxTabBarModel &m, int i) { m.updateRightIcon(i, "new.png", 8.0); })
                           << "new.png" << "\ue5cd" << "#ff0000";
    // The empty colour is stored as given: the expected value is "", not the former "#ff0000".
    QTest::newRow("glyph") << Update([](VxTabBarModel &m, int i) { m.updateRightFontIcon(i, "\ue000", "", 8.0); })
                           << "right.png" << "\ue000" << "";
}

void VxTabBarModelTest::rightIconUpdatesResetTheModel()
{
    // The update is a function taken from the data row, so both kinds of update pass through the
    // same checks.
    QFETCH(Update, update);
    QFETCH(QString, imageFile);
    QFETCH(QString, codePoint);
    QFETCH(QString, color);
    QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&m_model, &QAbstractItemModel::dataChanged);

    update(m_model, 1);

    QCOMPARE(reset.size(), 1);
    // A reset already tells the views to read everything again, so no dataChanged may come with
    // it.
    QCOMPARE(changed.size(), 0);
    const QModelIndex tab = m_model.index(1);
    QCOMPARE(m_model.data(tab, VxTabBarModel::RightIconImageFileRole).toString(), imageFile);
    QCOMPARE(m_model.data(tab, VxTabBarModel::RightIconCodePointRole).toString(), codePoint);
    QCOMPARE(m_model.data(tab, VxTabBarModel::RightFontIconColorRole).toString(), color);
    // Both updates also carry a size: 8.0 replaces the 20.0 of sampleTab().
    QCOMPARE(m_model.data(tab, VxTabBarModel::RightIconMaxSizeRole).toDouble(), 8.0);
    // The other tab and the left side are untouched.
    QCOMPARE(m_model.data(tab, VxTabBarModel::LeftIconImageFileRole).toString(), QStringLiteral("left.png"));
    // Row 0 still has its 20.0, so the size was set for the given tab only.
    QCOMPARE(m_model.data(m_model.index(0), VxTabBarModel::RightIconMaxSizeRole).toDouble(), 20.0);
}

void VxTabBarModelTest::updatesOutOfRangeChangeNothing_data()
{
    QTest::addColumn<Update>("update");
    QTest::addColumn<int>("index");

    const Update image([](VxTabBarModel &m, int i) { m.updateRightIcon(i, "new.png", 8.0); });
    const Update glyph([](VxTabBarModel &m, int i) { m.updateRightFontIcon(i, "\ue000", "", 8.0); });
    // The indexes tried are the nearest invalid ones on either side: -1 is just below the first
    // row, and 2 equals the count.
    QTest::newRow("image, -1") << image << -1;
    QTest::newRow("image, count") << image << 2;
    QTest::newRow("glyph, -1") << glyph << -1;
    QTest::newRow("glyph, count") << glyph << 2;
}

void VxTabBarModelTest::updatesOutOfRangeChangeNothing()
{
    QFETCH(Update, update);
    QFETCH(int, index);
    QSignalSpy reset(&m_model, &QAbstractItemModel::modelReset);

    update(m_model, index);

    QCOMPARE(reset.size(), 0);
    // Both rows are looked at, because an index wrongly clamped into the range would have changed
    // the first or the last tab.
    for (int row = 0; row < 2; ++row)
        QCOMPARE(m_model.data(m_model.index(row), VxTabBarModel::RightIconImageFileRole).toString(),
                 QStringLiteral("right.png"));
}

QTEST_GUILESS_MAIN(VxTabBarModelTest)

#include "tst_vxtabbarmodel.moc"
