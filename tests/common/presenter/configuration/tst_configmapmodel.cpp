/*
 * Checks the model that finds one element of a repeated message by the value of a key field and
 * offers its fields as a property map. A test sets path, key field and key, then changes the key,
 * the message or the root, and compares the whole state as one line of text. The lookup is
 * repeated after changes, so the element found can change its index or be replaced by another with
 * the same key. When a key is no longer found, the model reports it as missing but goes on showing
 * the last element, and several tests depend on that difference between missing and invalid.
 */
#include "presenter/configuration/configmapmodel.h"

#include "mountedconfiguration.h"
#include "messagelog.h"

#include <QtTest/QSignalSpy>

namespace {

using Cmd = ConfigurationCommand::Cmd;

// The count 7 occurs twice in the first branch, at leaves 1 and 2, and once in the second. The
// names differ, so the last word of the state tells which of the three was found.
const QString Leaves = R"(branches { name: "first" leaves { name: "five" count: 5 samples: 1 }
    leaves { name: "seven" count: 7 display_name: "Seven" } leaves { name: "again" count: 7 } }
    branches { name: "second" leaves { name: "other" count: 7 } })";

// The model's state in one line: valid, missingKey, length, dataPath and the map's name.
QString state(const ConfigMapModel &model)
{
    // The dash means that there is no map yet. An empty data path leaves two spaces in a row, as
    // in "invalid missing 3  -", so the expected texts must keep both.
    const QString name = model.data() ? model.data()->value("name").toString() : QStringLiteral("-");
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(model.valid() ? "valid" : "invalid", model.missingKey() ? "missing" : "found")
        .arg(model.length())
        .arg(model.dataPath(), name);
}

struct MapOn : ModelAt<ConfigMapModel>
{
    // The base sets the path before key field and key are given, so the model has done its first
    // lookups when the constructor ends.
    MapOn(const QString &path, const QString &keyField, const QVariant &key) : ModelAt(path, Leaves)
    {
        model.set_keyField(keyField);
        model.set_key(key);
    }
};

} // namespace

class ConfigMapModelTest : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void mapHoldsTheSingularScalarFields();
    void afterCommands_data();
    void afterCommands();
    void missingKeyKeepsTheLastElement();
    void rootChanges();
};

void ConfigMapModelTest::lookups_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("keyField");
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("log");
    const QStringList none;

    // Leaves 1 and 2 both have count 7, and the lower index wins.
    QTest::newRow("the first of two equal keys") << "branches[0].leaves" << "count" << QVariant(7)
                                                 << "valid found 3 branches[0].leaves[1] seven" << none;
    QTest::newRow("a double key for an int32 field") << "branches[0].leaves" << "count" << QVariant(7.0)
                                                     << "valid found 3 branches[0].leaves[1] seven" << none;
    // The data path keeps the spelling it was given: -1 is not rewritten as 1.
    QTest::newRow("a string key") << "branches[-1].leaves" << "name" << QVariant("other")
                                  << "valid found 1 branches[-1].leaves[0] other" << none;
    // The list resolves, so its length is 3 and the key counts as missing. No element was found
    // before either, hence no map and an invalid model.
    QTest::newRow("a key no element holds") << "branches[0].leaves" << "count" << QVariant(9)
                                            << "invalid missing 3  -" << none;
    // Without a usable key field no search takes place, so the state says found and length 0: a
    // missing key is reported only after a real search.
    QTest::newRow("a key field the element type lacks")
        << "branches[0].leaves" << "weight" << QVariant(7) << "invalid found 0  -"
        << QStringList{"Failed to get key field descriptor, invalid key name?"};
    QTest::newRow("a singular message") << "leaf" << "count" << QVariant(7) << "invalid found 0  -"
                                        << QStringList{"ConfigMapModel must point at a repeated field"};
    QTest::newRow("a list of scalars has no key field") << "values" << "count" << QVariant(7) << "invalid found 0  -"
                                                        << QStringList{"Failed to get key field descriptor, invalid key name?"};
    QTest::newRow("a path that does not resolve") << "branches[5].leaves" << "count" << QVariant(7)
                                                  << "invalid found 0  -" << none;
}

void ConfigMapModelTest::lookups()
{
    QFETCH(QString, path);
    QFETCH(QString, keyField);
    QFETCH(QVariant, key);
    QFETCH(QString, state);
    QFETCH(QStringList, log);
    MapOn on(path, keyField, key);
    // Created after the model, so messages from setting it up are not counted.
    const MessageLog messages;
    on.fixture.presenter.setBinaryClientConfiguration(on.fixture.config); // one lookup, logged
    // The fetched column hides the function of the same name, so the call needs the leading
    // colons.
    QCOMPARE(::state(on.model), state);
    // Counts only the model's own messages and ignores others. Each expected text contains exactly
    // one of the two search words, so none is counted twice.
    QCOMPARE(messages.infoMessages().filter("ConfigMapModel").size() + messages.infoMessages().filter("key field").size(),
             log.size());
    if (!log.isEmpty())
        QCOMPARE(messages.infoMessages().last(), log.last());
}

void ConfigMapModelTest::mapHoldsTheSingularScalarFields()
{
    MapOn on("branches[0].leaves", "count", 7);
    // The samples field is missing from the keys although leaves can have it, while colour is
    // present and reads 0 although the text never sets it.
    QCOMPARE(on.model.data()->keys(), (QStringList{"name", "count", "colour", "display_name"}));
    QCOMPARE(on.model.data()->value("display_name").toString(), "Seven");
    QCOMPARE(on.model.data()->value("colour").toInt(), 0);
}

// Commands through the presenter, and what the model shows after each.
void ConfigMapModelTest::afterCommands_data()
{
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("state");

    QTest::newRow("appending the missing key") << QVariant(9) << int(Cmd::Append) << "branches[0].leaves"
                                               << QVariant(QVariantMap{{"count", 9}, {"name", "nine"}})
                                               << "valid found 4 branches[0].leaves[3] nine";
    QTest::newRow("an edit of the element found") << QVariant(7) << int(Cmd::Edit) << "branches[0].leaves[1].name"
                                                  << QVariant("renamed") << "valid found 3 branches[0].leaves[1] renamed";
    // After the edit the counts are 6, 7 and 7, so key 5 is gone. The model reports it missing but
    // stays valid and keeps showing the leaf named five.
    QTest::newRow("an edit gives another element the key")
        << QVariant(5) << int(Cmd::Edit) << "branches[0].leaves[0].count" << QVariant(6)
        << "valid missing 3 branches[0].leaves[0] five";
    // The next leaf with count 7 moves up to index 1. The path stays the same while the map now
    // shows another element.
    QTest::newRow("removing the element found") << QVariant(7) << int(Cmd::Remove) << "branches[0].leaves[1]"
                                                << QVariant() << "valid found 2 branches[0].leaves[1] again";
    // Above the list: the list itself moves, and the model follows its path.
    QTest::newRow("removing a branch before the list") << QVariant(7) << int(Cmd::Remove) << "branches[0]"
                                                       << QVariant() << "valid found 1 branches[0].leaves[0] other";
    QTest::newRow("moving the branches") << QVariant(7) << int(Cmd::Move) << "branches[0]" << QVariant(1)
                                         << "valid found 1 branches[0].leaves[0] other";
    // For this command the path is the source and the value is the target: branches[0] ends up
    // with the content of the second branch, where count 7 belongs to the leaf named other.
    QTest::newRow("overwriting the branch") << QVariant(7) << int(Cmd::RecursizeOverwrite) << "branches[1]"
                                            << QVariant("branches[0]") << "valid found 1 branches[0].leaves[0] other";
}

void ConfigMapModelTest::afterCommands()
{
    QFETCH(QVariant, key);
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QString, state);
    MapOn on("branches[0].leaves", "count", key);
    on.fixture.modify(Cmd(cmd), path, value);
    QCOMPARE(::state(on.model), state);
}

void ConfigMapModelTest::missingKeyKeepsTheLastElement()
{
    MapOn on("branches[0].leaves", "count", 5);
    QSignalSpy missing(&on.model, &ConfigMapModel::missingKeyChanged);
    QSignalSpy maps(&on.model, &ConfigMapModel::dataChanged);
    // No leaf has count 12. Only the missing flag is announced; the map stays as it was, so
    // dataChanged is silent.
    on.model.set_key(12);
    QCOMPARE(state(on.model), "valid missing 3 branches[0].leaves[0] five");
    QCOMPARE(missing.size(), 1);
    QCOMPARE(maps.size(), 0);
    // The return value tells whether the key changed, and an equal key is refused.
    QVERIFY(!on.model.set_key(12));
    on.model.set_key(5.0);
    QCOMPARE(state(on.model), "valid found 3 branches[0].leaves[0] five");
    QVERIFY(!on.model.set_key(5)); // equal to 5.0
    on.model.set_key(7);
    QCOMPARE(state(on.model), "valid found 3 branches[0].leaves[1] seven");
    // None came for key 12, so the two are for 5.0, which finds the former leaf again, and for 7,
    // which finds a new one.
    QCOMPARE(maps.size(), 2);
}

void ConfigMapModelTest::rootChanges()
{
    MapOn on("branches[0].leaves", "count", 7);
    QSignalSpy rootSpy(&on.model, &ConfigMapModel::rootChanged);
    on.model.setRoot(on.fixture.root());
    QCOMPARE(rootSpy.size(), 0);
    on.fixture.presenter.setBinaryClientConfiguration(fromText(R"(branches { leaves { name: "new" count: 7 } })"));
    QCOMPARE(state(on.model), "valid found 1 branches[0].leaves[0] new");
    on.model.setRoot(nullptr);
    // Detaching clears validity, length and path, but the map stays with its last values, so
    // holders of it can still read them.
    QCOMPARE(state(on.model), "invalid found 0  new");
    QCOMPARE(rootSpy.size(), 1);
    // The edit changes the message, but the detached model must not hear of it, so its map keeps
    // the old name.
    on.fixture.modify(Cmd::Edit, "branches[0].leaves[0].name", "unheard");
    QCOMPARE(on.model.data()->value("name").toString(), "new");
}

QTEST_MAIN(ConfigMapModelTest)
#include "tst_configmapmodel.moc"
