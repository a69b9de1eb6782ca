// The name-to-key map follows every row change of the list and is announced only when
// it differs; edits from QML are asked for, never made by the list itself.

#include "presenter/shell/keyboardshortcuts.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

// Drives the shortcut list with two rows, "pause" on F2 and "save" on F5, and checks its three
// faces: the roles read by index or by name, the name-to-key map derived from the rows, and the
// requests that edits turn into. The data-driven test applies one change to a fresh list, then
// compares the resulting map and the number of times it was announced. The edit tests watch
// signals to show that writing through the model leaves the rows as they were.
class KeyboardShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    void rolesAreTheShortcutsProperties();
    void mapFollowsRowChanges_data();
    void mapFollowsRowChanges();
    void editsAreOnlyAskedFor();
    void unknownRoleNamesChangeNothing();
};

namespace {

// The description is derived from the name and the key name from the key, so tests can predict all
// four roles: "save" on F5 gives "save description" and "F5".
KeyboardShortcut shortcut(const QString &name, Qt::Key key)
{
    KeyboardShortcut result;
    result.set_name(name);
    result.set_description(name + QStringLiteral(" description"));
    result.set_key(uint(key));
    result.set_keyName(QKeySequence(key).toString());
    return result;
}

// Two rows: "pause" on F2 and "save" on F5.
void fill(KeyboardShortcuts &model)
{
    model.insertItem(0, shortcut(QStringLiteral("pause"), Qt::Key_F2));
    model.insertItem(1, shortcut(QStringLiteral("save"), Qt::Key_F5));
}

// Values are stored as uint, the type set_key is given. The map is sorted by name, so the order of
// the entries in an expectation doesn't matter.
QVariantMap keys(std::initializer_list<std::pair<const char *, Qt::Key>> entries)
{
    QVariantMap map;
    for (const auto &[name, key] : entries)
        map.insert(QString::fromLatin1(name), uint(key));
    return map;
}

} // namespace

void KeyboardShortcutsTest::rolesAreTheShortcutsProperties()
{
    KeyboardShortcuts model;
    fill(model);

    // Role numbers start at 256, which is Qt::UserRole, and follow the order of the properties.
    // Reordering the properties would shift the numbers used throughout these tests.
    const QHash<int, QByteArray> roles{{256, "name"}, {257, "description"}, {258, "key"}, {259, "keyName"}};
    QCOMPARE(model.roleNames(), roles);
    const QModelIndex save = model.index(1);
    QCOMPARE(model.data(save, 256), QVariant(QStringLiteral("save")));
    QCOMPARE(model.data(save, 257), QVariant(QStringLiteral("save description")));
    QCOMPARE(model.data(save, 258), QVariant(uint(Qt::Key_F5)));
    QCOMPARE(model.data(save, 259), QVariant(QStringLiteral("F5")));
    // 260 is one past the last role; like a built-in role such as DisplayRole, it yields an
    // invalid QVariant rather than a neighbouring value.
    QCOMPARE(model.data(save, 260), QVariant());
    QCOMPARE(model.data(save, Qt::DisplayRole), QVariant());
    // Only rows 0 and 1 exist, so row 2 reads as an invalid QVariant.
    QCOMPARE(model.data(model.index(2), 256), QVariant());
    QCOMPARE(model.getRowRoleData(0, QStringLiteral("keyName")), QVariant(QStringLiteral("F2")));
    QCOMPARE(model.getRowRoleData(0, QStringLiteral("shortcut")), QVariant());
    QVERIFY(model.flags(save) & Qt::ItemIsEditable);
}

using Change = std::function<void(KeyboardShortcuts &)>;
// Lets QTest carry the function in a data column; addColumn and QFETCH need the type known to the
// meta-type system.
Q_DECLARE_METATYPE(Change)

void KeyboardShortcutsTest::mapFollowsRowChanges_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVariantMap>("map");
    QTest::addColumn<int>("announcements");

    // One insertion gives one announcement, wherever the row lands.
    QTest::newRow("inserted") << Change([](KeyboardShortcuts &m) {
        m.insertItem(1, shortcut(QStringLiteral("clear"), Qt::Key_F8));
    }) << keys({{"pause", Qt::Key_F2}, {"save", Qt::Key_F5}, {"clear", Qt::Key_F8}}) << 1;
    QTest::newRow("removed") << Change([](KeyboardShortcuts &m) { m.removeItem(0); })
                             << keys({{"save", Qt::Key_F5}}) << 1;
    QTest::newRow("key changed") << Change([](KeyboardShortcuts &m) {
        m.replaceItem(1, shortcut(QStringLiteral("save"), Qt::Key_F6));
    }) << keys({{"pause", Qt::Key_F2}, {"save", Qt::Key_F6}}) << 1;
    QTest::newRow("name changed") << Change([](KeyboardShortcuts &m) {
        m.replaceItem(1, shortcut(QStringLiteral("store"), Qt::Key_F5));
    }) << keys({{"pause", Qt::Key_F2}, {"store", Qt::Key_F5}}) << 1;
    // Only the description differs: names and keys are as they were.
    QTest::newRow("same names and keys") << Change([](KeyboardShortcuts &m) {
        KeyboardShortcut same = shortcut(QStringLiteral("save"), Qt::Key_F5);
        same.set_description(QStringLiteral("other"));
        m.replaceItem(1, same);
    }) << keys({{"pause", Qt::Key_F2}, {"save", Qt::Key_F5}}) << 0;
    // With unique names the order of the rows has no effect on the map, so a move is not
    // announced.
    QTest::newRow("moved") << Change([](KeyboardShortcuts &m) { m.moveItem(1, 0); })
                           << keys({{"pause", Qt::Key_F2}, {"save", Qt::Key_F5}}) << 0;
    // A later row with the same name wins.
    QTest::newRow("duplicate name, later wins") << Change([](KeyboardShortcuts &m) {
        m.insertItem(2, shortcut(QStringLiteral("pause"), Qt::Key_F3));
    }) << keys({{"pause", Qt::Key_F3}, {"save", Qt::Key_F5}}) << 1;
    // Two announcements: the insertion makes "pause" F3, since the new row comes last; moving that
    // row to the front leaves the F2 row as the later one, and the map returns to F2.
    QTest::newRow("duplicate moved first, earlier wins") << Change([](KeyboardShortcuts &m) {
        m.insertItem(2, shortcut(QStringLiteral("pause"), Qt::Key_F3));
        m.moveItem(2, 0);
    }) << keys({{"pause", Qt::Key_F2}, {"save", Qt::Key_F5}}) << 2;
}

void KeyboardShortcutsTest::mapFollowsRowChanges()
{
    QFETCH(Change, change);
    QFETCH(QVariantMap, map);
    QFETCH(int, announcements);
    KeyboardShortcuts model;
    fill(model);
    // Created after fill, so the announcements for the two starting rows are not counted.
    QSignalSpy changed(&model, &KeyboardShortcuts::shortcutsChanged);

    change(model);

    QCOMPARE(model.shortcuts(), map);
    // Read by property name as well, the way QML reaches it.
    QCOMPARE(model.property("shortcuts").toMap(), map);
    QCOMPARE(changed.size(), announcements);
    // last() needs a non-empty list, so the rows that expect no announcement skip this check.
    if (announcements > 0)
        QCOMPARE(changed.last().at(0).toMap(), map);
}

void KeyboardShortcutsTest::editsAreOnlyAskedFor()
{
    KeyboardShortcuts model;
    fill(model);
    QSignalSpy requested(&model, &ListModelSignals::changeRequested);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Returns false although the request is sent: the value has not been stored, and whoever
    // receives changeRequested decides about it.
    QCOMPARE(model.setData(model.index(1), uint(Qt::Key_F9), 258), false);
    QCOMPARE(model.setRowRoleData(0, QStringLiteral("halt"), QStringLiteral("name")), false);

    QCOMPARE(requested.size(), 2);
    // The arguments are row, role name and value. The name is sent even where the edit came in
    // with a role number, here 258 for "key".
    QCOMPARE(requested.at(0), (QVariantList{1, QStringLiteral("key"), uint(Qt::Key_F9)}));
    QCOMPARE(requested.at(1), (QVariantList{0, QStringLiteral("name"), QStringLiteral("halt")}));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(model.data(model.index(1), 258), QVariant(uint(Qt::Key_F5)));
    QCOMPARE(model.shortcuts(), keys({{"pause", Qt::Key_F2}, {"save", Qt::Key_F5}}));
}

void KeyboardShortcutsTest::unknownRoleNamesChangeNothing()
{
    KeyboardShortcuts model;
    fill(model);
    QSignalSpy requested(&model, &ListModelSignals::changeRequested);
    QSignalSpy changed(&model, &KeyboardShortcuts::shortcutsChanged);

    QCOMPARE(model.setRowRoleData(0, QStringLiteral("x"), QStringLiteral("shortcut")), false);
    // Three ways to miss: an unknown role name, a role number past the last, and a row that
    // doesn't exist. None may produce a request, which would name a role or row the receiver can't
    // find.
    QCOMPARE(model.setData(model.index(0), QStringLiteral("x"), 260), false);
    QCOMPARE(model.setData(model.index(5), QStringLiteral("x"), 256), false);

    QCOMPARE(requested.size(), 0);
    QCOMPARE(changed.size(), 0);
}

QTEST_GUILESS_MAIN(KeyboardShortcutsTest)

#include "tst_keyboardshortcuts.moc"
