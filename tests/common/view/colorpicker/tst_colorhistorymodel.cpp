// The colour history: most recent first, moved rather than repeated, bounded when it
// grows, and saved as "#aarrggbb" strings after every change and only then.

#include "view/colorpicker/colorhistorymodel.h"

#include <QtCore/QSettings>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {

// The tests read and write this key directly, so it has to be the one the model uses.
const QString historyKey = QStringLiteral("ColorPicker/history");
// Stored over the saved list after loading: still there afterwards means nothing was written.
const QStringList untouched{QStringLiteral("untouched")};

// A missing key and an empty list both come out as an empty list here; where the difference
// matters, ask QSettings::contains().
QStringList stored()
{
    return QSettings().value(historyKey).toStringList();
}

void store(const QStringList &names)
{
    QSettings settings;
    settings.setValue(historyKey, names);
    settings.sync();
}

// "#ff000001", "#ff000002", ...: distinct opaque colours.
QStringList numbered(int count)
{
    // The number is padded to six hexadecimal digits: 25 gives "#ff000019".
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QStringLiteral("#ff%1").arg(i, 6, 16, QLatin1Char('0'));
    return names;
}

// Reads the model through its public data() and writes alpha out too, so the result compares
// directly with the stored strings.
QStringList names(const ColorHistoryModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row), ColorHistoryModel::ColorRole).value<QColor>().name(QColor::HexArgb);
    return result;
}

} // namespace

// The tests share a pattern: fill the store, construct the model, which loads it, put `untouched`
// over the saved list, act, then compare the model's rows and the store. The order matters:
// written before the model is constructed, `untouched` would be what it loads.
class ColorHistoryModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadKeepsValidStoredColours_data();
    void loadKeepsValidStoredColours();
    void appendPutsTheColourFirst_data();
    void appendPutsTheColourFirst();
    void removeRowsChecksItsRange_data();
    void removeRowsChecksItsRange();
    void setDataTakesValidColoursByTheEditRole_data();
    void setDataTakesValidColoursByTheEditRole();
    void clearEmptiesTheStoredList();
    void modelShape();
    void historySizeChangesOnlyWhenDifferent();
};

// A QSettings made without arguments finds its store by these names, so they must be set before
// any test touches one.
void ColorHistoryModelTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vardix"));
    QCoreApplication::setApplicationName(QStringLiteral("ColorHistoryModelTest"));
}

// Runs before each data row too, so no row sees what the previous one saved.
void ColorHistoryModelTest::init()
{
    QSettings().clear();
}

void ColorHistoryModelTest::loadKeepsValidStoredColours_data()
{
    QTest::addColumn<QVariant>("storedValue");
    QTest::addColumn<QStringList>("loaded");

    QTest::newRow("nothing stored") << QVariant() << QStringList();
    // Short and named forms come back in full: each digit of "#123" is doubled and opaque alpha
    // added, giving "#ff112233".
    QTest::newRow("names of every form") << QVariant(QStringList{"#80ff0000", "#00ff00", "blue", "#123"})
                                         << QStringList{"#80ff0000", "#ff00ff00", "#ff0000ff", "#ff112233"};
    // Five digits are no colour format, so "#12345" is dropped like the empty and unknown names,
    // and the order of the rest is kept.
    QTest::newRow("unreadable entries skipped") << QVariant(QStringList{"#ff0000", "", "nocolour", "#12345", "#00f"})
                                                << QStringList{"#ffff0000", "#ff0000ff"};
    // Loading does not trim to the history size of 20: all 25 stay.
    QTest::newRow("more than the history size") << QVariant(numbered(25)) << numbered(25);
    // QVariant turns a single string into a list of one.
    QTest::newRow("one name, not a list") << QVariant(QStringLiteral("#ff0000")) << QStringList{"#ffff0000"};
    QTest::newRow("a number") << QVariant(7) << QStringList();
    // Loading has a bound of its own: of 1500 colours the first 1000 are kept.
    QTest::newRow("beyond what is kept") << QVariant(numbered(1500)) << numbered(1000);
}

void ColorHistoryModelTest::loadKeepsValidStoredColours()
{
    QFETCH(QVariant, storedValue);
    QFETCH(QStringList, loaded);
    QSettings().setValue(historyKey, storedValue);

    const ColorHistoryModel model;

    QCOMPARE(names(model), loaded);
    // Every loaded colour must be held as RGB, whatever form its name had.
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row), ColorHistoryModel::ColorRole).value<QColor>().spec(), QColor::Rgb);
}

// `moves` and `removals` count the signals expected, so a row also fixes how the list changes, not
// just its final order.
void ColorHistoryModelTest::appendPutsTheColourFirst_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("moves");
    QTest::addColumn<int>("removals");

    const QStringList six = numbered(6);
    QTest::newRow("into an empty list") << QStringList() << QColor(Qt::red) << QStringList{"#ffff0000"} << true << 0 << 0;
    // Already in front, so nothing changes and nothing is saved.
    QTest::newRow("equal to the first") << six << QColor(six.at(0)) << six << false << 0 << 0;
    QTest::newRow("the fifth moves first")
        << six << QColor(six.at(4)) << QStringList{six[4], six[0], six[1], six[2], six[3], six[5]} << true << 1 << 0;
    QTest::newRow("the last moves first")
        << six << QColor(six.at(5)) << QStringList{six[5], six[0], six[1], six[2], six[3], six[4]} << true << 1 << 0;
    // White goes in front of 20 colours and the twentieth drops out, leaving 1 + 19 = 20.
    QTest::newRow("full: the last gives way")
        << numbered(20) << QColor(Qt::white) << QStringList{"#ffffffff"} + numbered(19) << true << 0 << 1;
    // One in, one out: 25 stay 25, and the list is not cut down to 20 at once.
    QTest::newRow("over full: only the last gives way")
        << numbered(25) << QColor(Qt::white) << QStringList{"#ffffffff"} + numbered(24) << true << 0 << 1;
    // Alpha is part of a colour's identity: 128 is hexadecimal 80, so this is a second entry and
    // not a move.
    QTest::newRow("differs only in alpha") << QStringList{"#ffff0000"} << QColor(255, 0, 0, 128)
                                           << QStringList{"#80ff0000", "#ffff0000"} << true << 0 << 0;
    // Hue 0 at full saturation and value is pure red. It must match the stored "#ffff0000"
    // although QColor's own comparison tells HSV from RGB.
    QTest::newRow("held as HSV, found as RGB") << QStringList{"#ff00ff00", "#ffff0000"} << QColor::fromHsv(0, 255, 255)
                                               << QStringList{"#ffff0000", "#ff00ff00"} << true << 1 << 0;
    QTest::newRow("invalid") << six << QColor() << six << false << 0 << 0;
}

void ColorHistoryModelTest::appendPutsTheColourFirst()
{
    QFETCH(QStringList, before);
    QFETCH(QColor, color);
    QFETCH(QStringList, after);
    QFETCH(bool, saved);
    QFETCH(int, moves);
    QFETCH(int, removals);
    store(before);
    ColorHistoryModel model;
    // Checks throughout the test that the model's signals and indexes stay consistent while rows
    // change.
    QAbstractItemModelTester tester(&model);
    store(untouched);
    QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.append(color);

    QCOMPARE(names(model), after);
    QCOMPARE(stored(), saved ? after : untouched);
    QCOMPARE(moved.size(), moves);
    QCOMPARE(removed.size(), removals);
    // A reset would make views drop their selection and scroll position, so changes must come as
    // row signals.
    QCOMPARE(reset.size(), 0);
    QCOMPARE(model.data(model.index(0), ColorHistoryModel::ColorRole).value<QColor>().spec(), QColor::Rgb);
}

// A range that does not fit is refused whole, not cut to what exists: row 3 with count 2 would end
// at 5 of 4 rows, so even row 3 stays.
void ColorHistoryModelTest::removeRowsChecksItsRange_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("left");

    const QStringList four = numbered(4);
    QTest::newRow("one in the middle") << 1 << 1 << true << QStringList{four[0], four[2], four[3]};
    QTest::newRow("to the end") << 2 << 2 << true << QStringList{four[0], four[1]};
    QTest::newRow("all") << 0 << 4 << true << QStringList();
    QTest::newRow("past the end") << 3 << 2 << false << four;
    QTest::newRow("row at the end") << 4 << 1 << false << four;
    QTest::newRow("negative row") << -1 << 1 << false << four;
    QTest::newRow("no rows") << 0 << 0 << false << four;
    // 1 plus the largest int does not fit an int, so a check that adds row and count would go
    // wrong here.
    QTest::newRow("count that would overflow") << 1 << std::numeric_limits<int>::max() << false << four;
}

void ColorHistoryModelTest::removeRowsChecksItsRange()
{
    QFETCH(int, row);
    QFETCH(int, count);
    QFETCH(bool, removed);
    QFETCH(QStringList, left);
    store(numbered(4));
    ColorHistoryModel model;
    QAbstractItemModelTester tester(&model);
    store(untouched);

    QCOMPARE(model.removeRows(row, count), removed);

    QCOMPARE(names(model), left);
    QCOMPARE(stored(), removed ? left : untouched);
    // The list is flat, so a row as parent has nothing to remove. After "all" index(0) is invalid,
    // and the call fails because the list is empty.
    QCOMPARE(model.removeRows(0, 1, model.index(0)), false);
}

void ColorHistoryModelTest::setDataTakesValidColoursByTheEditRole_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("first");

    QTest::newRow("a colour") << int(Qt::EditRole) << QVariant(QColor(Qt::blue)) << true << "#ff0000ff";
    QTest::newRow("a colour name") << int(Qt::EditRole) << QVariant(QStringLiteral("#8000ff00")) << true << "#8000ff00";
    // Setting the colour a row already has counts as no change: false, no signal, nothing saved.
    QTest::newRow("the same colour") << int(Qt::EditRole) << QVariant(QColor(Qt::red)) << false << "#ffff0000";
    QTest::newRow("not a colour") << int(Qt::EditRole) << QVariant(QStringLiteral("nocolour")) << false << "#ffff0000";
    QTest::newRow("nothing") << int(Qt::EditRole) << QVariant() << false << "#ffff0000";
    // The colour role is for reading only; writing goes through the edit role.
    QTest::newRow("the colour role") << ColorHistoryModel::ColorRole << QVariant(QColor(Qt::blue)) << false
                                     << "#ffff0000";
}

void ColorHistoryModelTest::setDataTakesValidColoursByTheEditRole()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, taken);
    QFETCH(QString, first);
    store({QStringLiteral("#ffff0000"), QStringLiteral("#ff00ff00")});
    ColorHistoryModel model;
    store(untouched);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QCOMPARE(model.setData(model.index(0), value, role), taken);

    // The extra parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(names(model), (QStringList{first, QStringLiteral("#ff00ff00")}));
    QCOMPARE(changed.size(), taken ? 1 : 0);
    QCOMPARE(stored(), taken ? names(model) : untouched);
    // Two rows are loaded, so index(2) is invalid and must be refused.
    QCOMPARE(model.setData(model.index(2), QColor(Qt::blue)), false);
}

void ColorHistoryModelTest::clearEmptiesTheStoredList()
{
    store(numbered(3));
    ColorHistoryModel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    model.clear();

    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.size(), 1);
    // The key must remain with an empty list; stored() alone could not tell that from a removed
    // key.
    QVERIFY(QSettings().contains(historyKey));
    QCOMPARE(stored(), QStringList());
    // A model constructed afterwards loads the empty list, as a later run would.
    QCOMPARE(ColorHistoryModel().rowCount(), 0);
}

void ColorHistoryModelTest::modelShape()
{
    store(numbered(2));
    const ColorHistoryModel model;

    // 257 is Qt::UserRole + 1. Views find the role by its name, so both are fixed here.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "colorRole"}}));
    QCOMPARE(model.rowCount(model.index(0)), 0);
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole), QVariant());
    // Only rows 0 and 1 exist; the index past them gives no value.
    QCOMPARE(model.data(model.index(2), ColorHistoryModel::ColorRole), QVariant());
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(model.flags(model.index(1)) & Qt::ItemIsEditable);
    QCOMPARE(model.historySize(), 20);
}

void ColorHistoryModelTest::historySizeChangesOnlyWhenDifferent()
{
    ColorHistoryModel model;
    QSignalSpy changed(&model, &ColorHistoryModel::historySizeChanged);

    // 20 is the size to begin with, so setting it again through the property stays silent.
    model.setProperty("historySize", 20);
    QCOMPARE(changed.size(), 0);
    // The setter tells whether the size changed: true for 20 to 3, false for 3 to 3, with one
    // signal in all.
    QVERIFY(model.set_historySize(3));
    QVERIFY(!model.set_historySize(3));
    QCOMPARE(changed.size(), 1);

    store(numbered(3));
    // A new model, since the first one loaded before these colours were stored. With room for 3,
    // white pushes out the third and leaves the first two.
    ColorHistoryModel bounded;
    bounded.set_historySize(3);
    bounded.append(Qt::white);
    QCOMPARE(names(bounded), QStringList{"#ffffffff"} + numbered(2));
}

// Needs no display: QColor and the item model work with a plain QCoreApplication.
QTEST_GUILESS_MAIN(ColorHistoryModelTest)

#include "tst_colorhistorymodel.moc"
