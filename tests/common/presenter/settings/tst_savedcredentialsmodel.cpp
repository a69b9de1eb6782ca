// The saved log-in pairs: adding, updating and removing rows, what is stored, and every
// stored form the list may be read back from.

#include "presenter/settings/savedcredentialsmodel.h"
#include "settingsstore.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using Credentials = QList<QPair<QString, QString>>;

// Drives the model through its public calls and compares both its rows and the bytes kept under
// storeKey. A model loads the store when it is built, so tests of a stored form write the INI text
// first and construct the model afterwards. Changes made through add, update and remove are then
// read back from the rows, from the store or from a second model. The private entries() turns the
// rows into a list of pairs, so one comparison covers count, order and content.
class SavedCredentialsModelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void addingAnExistingNameChangesItsPasswordOnly();
    void namesDifferingInCaseAreDifferentEntries();
    void updateMayDuplicateANameAndAddThenChangesTheFirst();
    void rowsOutOfRangeChangeAndWriteNothing_data();
    void rowsOutOfRangeChangeAndWriteNothing();
    void removeDropsTheRow();
    void storedFormsLoad_data();
    void storedFormsLoad();
    void dataAnswersItsTwoRolesOnly();

private:
    static Credentials entries(const SavedCredentialsModel &model);
};

namespace {

// Asks the store through a QSettings of its own, so it shows what the model has handed over for
// saving, whatever its rows say.
QVariant storedValue()
{
    return QSettings().value(QString(SavedCredentialsModel::storeKey));
}

} // namespace

// Reads through nameAt and passwordAt, not through data(), which has a test of its own.
Credentials SavedCredentialsModelTest::entries(const SavedCredentialsModel &model)
{
    Credentials rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append({model.nameAt(row), model.passwordAt(row)});
    return rows;
}

// Qt Test calls this before each test function and again before each data row, so no row sees what
// the one before it stored.
void SavedCredentialsModelTest::init()
{
    useFreshSettingsStore();
}

void SavedCredentialsModelTest::addingAnExistingNameChangesItsPasswordOnly()
{
    SavedCredentialsModel model;
    // Attached while the model is still empty, so that the tester follows the two inserts as well
    // as the later change.
    QAbstractItemModelTester tester(&model);
    model.add(QStringLiteral("car-7"), QStringLiteral("one"));
    model.add(QStringLiteral("car-9"), QStringLiteral("two"));
    // Both spies start after the first two adds and therefore count the signals of the third add
    // only.
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy rowsInserted(&model, &QAbstractItemModel::rowsInserted);

    model.add(QStringLiteral("car-7"), QStringLiteral("three"));

    QCOMPARE(rowsInserted.count(), 0);
    QCOMPARE(dataChanged.count(), 1);
    QCOMPARE(dataChanged.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>{SavedCredentialsModel::PasswordRole});
    QCOMPARE(entries(model), (Credentials{{"car-7", "three"}, {"car-9", "two"}}));
    // Compared byte for byte: compact JSON with the entries in row order is part of what is
    // checked, not just the values.
    QCOMPARE(storedValue().toByteArray(),
             QByteArray(R"([{"name":"car-7","password":"three"},{"name":"car-9","password":"two"}])"));
}

void SavedCredentialsModelTest::namesDifferingInCaseAreDifferentEntries()
{
    SavedCredentialsModel model;

    model.add(QStringLiteral("Car-7"), QStringLiteral("a"));
    model.add(QStringLiteral("car-7"), QStringLiteral("b"));

    QCOMPARE(model.rowCount(), 2);
}

void SavedCredentialsModelTest::updateMayDuplicateANameAndAddThenChangesTheFirst()
{
    SavedCredentialsModel model;
    model.add(QStringLiteral("car-7"), QStringLiteral("a"));
    model.add(QStringLiteral("car-9"), QStringLiteral("b"));
    QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);

    // Renames row 1 without looking for the name elsewhere, giving car-7/a and car-7/c. The add
    // below then takes the first match from the top, so row 0 gets "d" and row 1 keeps "c".
    model.update(1, QStringLiteral("car-7"), QStringLiteral("c"));
    model.add(QStringLiteral("car-7"), QStringLiteral("d"));

    // In Qt an empty role list means that all roles may have changed, which fits an update that
    // sets name and password together.
    QCOMPARE(dataChanged.at(0).at(2).value<QList<int>>(), QList<int>());
    QCOMPARE(entries(model), (Credentials{{"car-7", "d"}, {"car-7", "c"}}));
}

void SavedCredentialsModelTest::rowsOutOfRangeChangeAndWriteNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("-1") << -1;
    // One row is stored, so 0 is the only valid row and 1 is the first one past the end.
    QTest::newRow("count") << 1;
    QTest::newRow("far beyond") << 1000;
}

void SavedCredentialsModelTest::rowsOutOfRangeChangeAndWriteNothing()
{
    QFETCH(int, row);
    // Written as plain text, while the model saves a byte array. Even a save of unchanged rows
    // would therefore alter the file and show up in the last comparison.
    QVERIFY(writeStoreFile("[credentials]\nsaved=\"[{\\\"name\\\":\\\"car-7\\\",\\\"password\\\":\\\"a\\\"}]\"\n"));
    const QByteArray before = [] {
        QFile file(QSettings().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    SavedCredentialsModel model;
    QCOMPARE(model.rowCount(), 1);

    model.remove(row);
    model.update(row, QStringLiteral("x"), QStringLiteral("y"));
    // QSettings may hold changes back for a while; without this a wrong write could reach the file
    // only after it was compared.
    QSettings().sync();

    QCOMPARE(entries(model), (Credentials{{"car-7", "a"}}));
    QCOMPARE(model.nameAt(row), QString());
    QCOMPARE(model.passwordAt(row), QString());
    QFile file(QSettings().fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void SavedCredentialsModelTest::removeDropsTheRow()
{
    SavedCredentialsModel model;
    model.add(QStringLiteral("car-7"), QStringLiteral("a"));
    model.add(QStringLiteral("car-9"), QStringLiteral("b"));

    model.remove(0);

    QCOMPARE(entries(model), (Credentials{{"car-9", "b"}}));
    QCOMPARE(storedValue().toByteArray(), QByteArray(R"([{"name":"car-9","password":"b"}])"));
    // Built from the same store as a next start would be, so a removed row that came back on
    // loading would be noticed.
    const SavedCredentialsModel nextRun;
    QCOMPARE(entries(nextRun), entries(model));
}

void SavedCredentialsModelTest::storedFormsLoad_data()
{
    QTest::addColumn<QByteArray>("iniText");
    QTest::addColumn<Credentials>("expected");

    QTest::newRow("bytes, as saved") << QByteArray(R"ini(saved="@ByteArray([{\"name\":\"car-7\",\"password\":\"p\"}])")ini")
                                     << Credentials{{"car-7", "p"}};
    QTest::newRow("text, as imported") << QByteArray(R"ini(saved="[{\"name\":\"car-7\",\"password\":\"p\"}]")ini")
                                       << Credentials{{"car-7", "p"}};
    // An entry with a missing member still makes a row, with the empty text in its place, so this
    // list gives two rows.
    QTest::newRow("password missing") << QByteArray(R"ini(saved="[{\"name\":\"car-7\"},{\"password\":\"p\"}]")ini")
                                      << Credentials{{"car-7", ""}, {"", "p"}};
    // Neither 7 nor true is converted to text, and the bare 5, which is no object, still takes up
    // a row. Both rows come out empty.
    QTest::newRow("members that are no text") << QByteArray(R"ini(saved="[{\"name\":7,\"password\":true}, 5]")ini")
                                              << Credentials{{"", ""}, {"", ""}};
    QTest::newRow("an object, not a list") << QByteArray(R"ini(saved="{\"name\":\"car-7\"}")ini") << Credentials{};
    QTest::newRow("no JSON") << QByteArray("saved=car-7:p") << Credentials{};
    QTest::newRow("nothing stored") << QByteArray() << Credentials{};
}

void SavedCredentialsModelTest::storedFormsLoad()
{
    QFETCH(QByteArray, iniText);
    QFETCH(Credentials, expected);
    QVERIFY(writeStoreFile("[credentials]\n" + iniText + "\n"));

    const SavedCredentialsModel model;

    QCOMPARE(entries(model), expected);
}

void SavedCredentialsModelTest::dataAnswersItsTwoRolesOnly()
{
    SavedCredentialsModel model;
    model.add(QStringLiteral("car-7"), QStringLiteral("p"));
    const QModelIndex row = model.index(0);

    QCOMPARE(model.data(row, SavedCredentialsModel::NameRole).toString(), QStringLiteral("car-7"));
    QCOMPARE(model.data(row, SavedCredentialsModel::PasswordRole).toString(), QStringLiteral("p"));
    QVERIFY(!model.data(row, Qt::DisplayRole).isValid());
    // The model has one row, so index(1) lies past its end and must give no value.
    QVERIFY(!model.data(model.index(1), SavedCredentialsModel::NameRole).isValid());
    // The numbers are Qt::UserRole, which is 256, plus 1 and plus 2; views find the values by
    // these two names.
    QCOMPARE(model.roleNames(), (QHash<int, QByteArray>{{257, "name"}, {258, "password"}}));
    // A list row has no children, so the count below a valid index must be 0 even though the model
    // itself has a row.
    QCOMPARE(model.rowCount(row), 0);
}

QTEST_GUILESS_MAIN(SavedCredentialsModelTest)
#include "tst_savedcredentialsmodel.moc"
