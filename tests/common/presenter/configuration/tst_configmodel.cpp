/*
 * Checks how a ConfigModel turns the message at a path into a property map and when it publishes a
 * new one. The tests mount a text configuration through MapFixture, send commands with
 * fixture.modify and then read the model's map, its valid flag or its signals. Results are
 * compared straight after modify, so the model has to follow a command before modify returns. The
 * last test also delivers deferred deletions by hand, because the lifetime of replaced maps
 * depends on them.
 */
#include "presenter/configuration/configmodel.h"

#include "mountedconfiguration.h"

#include <QtTest/QSignalSpy>

namespace {

using Cmd = ConfigurationCommand::Cmd;

// Rows and tests below rely on these positions: branches[0] is a with leaf w, branches[1] is b
// with leaf x and one id, branches[2] is c without leaves. With exactly three elements,
// branches[-1] is branches[2] and branches[3] is the first index past the end.
const QString ThreeBranches = R"(branches { name: "a" leaves { name: "w" } } branches { name: "b" leaves { name: "x" } ids: 4 }
                                 branches { name: "c" })";

struct MapFixture : ModelAt<ConfigModel>
{
    // The path comes first because most tests vary just that and keep ThreeBranches as their
    // configuration.
    explicit MapFixture(const QString &path, const QString &configuration = ThreeBranches)
        : ModelAt(path, configuration)
    {
    }

    // Gives an invalid QVariant both when there is no map and when the map lacks the key, so a
    // path that never resolved compares equal to QVariant(). A map kept after its path failed
    // still answers here, so tests check valid() separately.
    QVariant value(const QString &key) const { return model.data() ? model.data()->value(key) : QVariant(); }
};

} // namespace

// QtTest runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once per row.
class ConfigModelTest : public QObject
{
    Q_OBJECT

private slots:
    void keysOfAMessage();
    void paths_data();
    void paths();
    void lastMapStaysWhenThePathFails();
    void notifications_data();
    void notifications();
    void followsItsPathNotTheElement();
    void pathMadeLater_data();
    void pathMadeLater();
    void followsOverwrittenAncestors_data();
    void followsOverwrittenAncestors();
    void replacedMapsStayUntilTheEventLoopTurns();
};

void ConfigModelTest::keysOfAMessage()
{
    // The one branch with both a leaf in its list and an id, so it shows how the two kinds of
    // repeated field differ in the map.
    MapFixture map("branches[1]");
    QVERIFY(map.model.valid());
    QStringList keys = map.model.data()->keys();
    keys.sort();
    // A sub-message adds one key per field, joined to its name with an underscore, as in
    // leaf_count. The list of scalars, ids, gets a key, while the list of messages, leaves, gets
    // none although this branch has one.
    QCOMPARE(keys, (QStringList{"ids", "leaf_colour", "leaf_count", "leaf_display_name", "leaf_name", "name"}));
    QCOMPARE(map.value("name"), QVariant("b"));
    QCOMPARE(map.value("ids"), QVariant(QVariantList{4u}));
    // Building the map makes the sub-message present.
    QCOMPARE(map.value("leaf_count"), QVariant(0));
    QVERIFY(map.fixture.config->branches(1).has_leaf());

    // Also one whose fields are all repeated, which gives no key.
    MapFixture root("");
    QVERIFY(root.model.valid());
    QVERIFY(root.fixture.config->has_userchannels());
    // filter matches substrings, so this rules out the bare name as well as joined keys that begin
    // with it.
    QVERIFY(root.model.data()->keys().filter("userChannels").isEmpty());
}

void ConfigModelTest::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("name"); // invalid: the path does not resolve
    QTest::newRow("element") << "branches[1]" << QVariant("b");
    // Minus one counts from the end: in a list of three it is index 2, the branch c.
    QTest::newRow("last element") << "branches[-1]" << QVariant("c");
    QTest::newRow("past the end") << "branches[5]" << QVariant();
    // The list exists but is not a single message, so there is nothing to build a map from.
    QTest::newRow("a list") << "branches" << QVariant();
    QTest::newRow("nested") << "branches[1].leaves[0]" << QVariant("x");
    // Other spellings of a path, which the notifications would not match.
    QTest::newRow("index with a plus") << "branches[+1]" << QVariant();
    QTest::newRow("index that is not a number") << "branches[x]" << QVariant();
}

void ConfigModelTest::paths()
{
    QFETCH(QString, path);
    QFETCH(QVariant, name);
    MapFixture map(path);
    // One column drives both checks: an invalid name means the model must be invalid and value()
    // must find nothing.
    QCOMPARE(map.model.valid(), name.isValid());
    QCOMPARE(map.value("name"), name);

    // The empty path and a lone slash both stand for the root message.
    for (const QString &rootPath : {QString(), QString("/")}) {
        MapFixture root(rootPath, "iteration: 4 values: 1 scalars { aString: \"s\" }");
        QVERIFY(root.model.valid());
        QCOMPARE(root.value("iteration"), QVariant(4u));
        QCOMPARE(root.value("values"), QVariant(QVariantList{1.0}));
        QCOMPARE(root.value("scalars_aString"), QVariant("s"));
        // branches is a list of messages and so has no key at the root either, unlike the scalar
        // list values above.
        QVERIFY(!root.model.data()->contains("branches"));
    }
}

void ConfigModelTest::lastMapStaysWhenThePathFails()
{
    // The path names the last of three elements, so removing any one of them leaves index 2 past
    // the end.
    MapFixture map("branches[2]");
    QQmlPropertyMap *last = map.model.data();
    // Created after the path was set, so the count covers just the change from valid to invalid.
    QSignalSpy valid(&map.model, &ConfigModel::validChanged);
    map.fixture.modify(Cmd::Remove, "branches[0]");
    QCOMPARE(valid.count(), 1);
    QVERIFY(!map.model.valid());
    // The pointer is neither cleared nor replaced: whoever reads the map keeps seeing c, and valid
    // is what tells that it is out of date.
    QCOMPARE(map.model.data(), last);
    QCOMPARE(map.value("name"), QVariant("c"));
}

void ConfigModelTest::notifications_data()
{
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    // True where the command must publish one new map, false where the old map must stay in place
    // without a signal.
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("own field") << "branches[1]" << int(Cmd::Edit) << "branches[1].name" << QVariant("z") << true;
    // One level down still counts, because leaf.count is shown in this map as leaf_count.
    QTest::newRow("sub-message field") << "branches[1]" << int(Cmd::Edit) << "branches[1].leaf.count" << QVariant(2)
                                       << true;
    // leaves gives no key, so nothing below it can change what the map shows.
    QTest::newRow("too deep") << "branches[1]" << int(Cmd::Edit) << "branches[1].leaves[0].leaf.count" << QVariant(2)
                              << false;
    QTest::newRow("sibling of an element below") << "branches[1].leaves[0]" << int(Cmd::Edit) << "branches[1].name"
                                                 << QVariant("z") << false;
    // The appended branch lands behind branches[1] and moves nothing, yet a change to a list on
    // the model's path is enough for a rebuild.
    QTest::newRow("insertion above") << "branches[1].leaves[0]" << int(Cmd::Append) << "branches"
                                     << QVariant(QVariantMap()) << true;
    QTest::newRow("insertion into its list") << "branches[1].leaves[0]" << int(Cmd::Append) << "branches[1].leaves"
                                             << QVariant(QVariantMap()) << true;
    // Moving branches[1] to index 0 puts the former a at index 1, so the path now leads to leaf w
    // instead of x.
    QTest::newRow("move of an ancestor list") << "branches[1].leaves[0]" << int(Cmd::Move) << "branches[1]"
                                              << QVariant(0) << true;
    // In a list of three, branches[-1] is the model's own branches[2]. The destination has to be
    // resolved before it is compared, since the two spellings differ.
    QTest::newRow("overwrite of itself counted from the end")
        << "branches[2]" << int(Cmd::RecursizeOverwrite) << "branches[0]" << QVariant("branches[-1]") << true;
    // Empty source and destination both name the root, so the element the model shows lies below
    // the overwritten message.
    QTest::newRow("overwrite of the whole message")
        << "branches[1]" << int(Cmd::RecursizeOverwrite) << "" << QVariant(QString()) << true;
    QTest::newRow("another element") << "branches[1]" << int(Cmd::Edit) << "branches[2].name" << QVariant("z") << false;
    QTest::newRow("root: top-level field") << "" << int(Cmd::Edit) << "iteration" << QVariant(9) << true;
    QTest::newRow("root: sub-message field") << "/" << int(Cmd::Edit) << "scalars.aString" << QVariant("z") << true;
    // The root map follows the same depth rule: a field of a sub-message shows, a field inside a
    // list of messages does not.
    QTest::newRow("root: deeper") << "" << int(Cmd::Edit) << "branches[1].leaves[0].name" << QVariant("z") << false;
}

void ConfigModelTest::notifications()
{
    QFETCH(QString, modelPath);
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(bool, rebuilt);
    MapFixture map(modelPath);
    QQmlPropertyMap *before = map.model.data();
    // The spy starts after the fixture has built its first map, so that first publication is not
    // counted.
    QSignalSpy published(&map.model, &ConfigModel::dataChanged);
    map.fixture.modify(Cmd(cmd), path, value);
    QCOMPARE(published.count(), rebuilt ? 1 : 0);
    // A rebuild is seen by identity: the model hands out another map object instead of changing
    // the values of the old one.
    QCOMPARE(map.model.data() != before, rebuilt);
    if (rebuilt)
        QCOMPARE(published.first().first().value<QQmlPropertyMap *>(), map.model.data());
}

void ConfigModelTest::followsItsPathNotTheElement()
{
    MapFixture map("branches[1]");
    // The test expects a at index 1 after the paste, so the copy of c goes in at the front: c, a,
    // b, c. Removing index 0 then restores a, b, c, and the path shows b again.
    map.fixture.modify(Cmd::Copy, "branches[2]");
    map.fixture.modify(Cmd::Paste, "branches[-1]");
    QCOMPARE(map.value("name"), QVariant("a"));
    map.fixture.modify(Cmd::Remove, "branches[0]");
    QCOMPARE(map.value("name"), QVariant("b"));

    // Negative indexes are followed too.
    MapFixture last("branches[-1]");
    // The fourth element takes over the last position, so -1 moves on from c to d.
    last.fixture.modify(Cmd::Append, "branches", QVariantMap{{"name", "d"}});
    QCOMPARE(last.value("name"), QVariant("d"));
}

// A message that does not exist yet (a cell shown before its grid is made) is followed once
// a command makes it.
void ConfigModelTest::pathMadeLater_data()
{
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("name"); // invalid while the model stays unresolved
    // Index 3 is the first one past the end, so a single append makes it exist.
    QTest::newRow("appended element") << "branches[3]" << int(Cmd::Append) << "branches"
                                      << QVariant(QVariantMap{{"name", "d"}}) << QVariant("d");
    // branches[1] starts with one leaf, and growing the list to three makes index 2. Its name is
    // an empty string, which is a valid QVariant and so differs from the unresolved case.
    QTest::newRow("element of a grown list") << "branches[1].leaves[2]" << int(Cmd::Resize) << "branches[1].leaves"
                                             << QVariant(3) << QVariant("");
    // The append creates index 3, which leaves index 4 still missing.
    QTest::newRow("still beyond the list") << "branches[4]" << int(Cmd::Append) << "branches" << QVariant(QVariantMap())
                                           << QVariant();
}

void ConfigModelTest::pathMadeLater()
{
    QFETCH(QString, modelPath);
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QVariant, name);
    MapFixture map(modelPath);
    QVERIFY(!map.model.valid());
    QSignalSpy published(&map.model, &ConfigModel::dataChanged);
    map.fixture.modify(Cmd(cmd), path, value);
    QCOMPARE(map.model.valid(), name.isValid());
    // Becoming resolved publishes one map, while a command that leaves the path unresolved
    // publishes nothing.
    QCOMPARE(published.count(), name.isValid() ? 1 : 0);
    if (name.isValid()) {
        QCOMPARE(map.value("name"), name);
        // A second command shows that the model now follows the new message, and did not merely
        // read it once.
        map.fixture.modify(Cmd::Edit, modelPath + ".name", "z");
        QCOMPARE(map.value("name"), QVariant("z"));
    }
}

// An overwrite replaces the sub-messages below its destination: a model there must let go
// of the one it held, or its next rebuild reads freed memory.
void ConfigModelTest::followsOverwrittenAncestors_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("name"); // the model's after the overwrite
    // In a list of two, branches[-1] is branches[1], the parent of the model's leaf. Copying
    // branches[0] over it turns the leaf's name from B into A.
    QTest::newRow("destination counted from the end")
        << R"(branches { leaf { name: "A" } } branches { leaf { name: "B" } })" << "branches[1].leaf" << "branches[0]"
        << "branches[-1]" << "A";
    // The name is A before and after, so the first comparison cannot tell whether the model took
    // up the new sub-message. The later edit to Z can.
    QTest::newRow("the whole message onto itself") << R"(branch { name: "A" })" << "branch" << "" << "" << "A";
}

void ConfigModelTest::followsOverwrittenAncestors()
{
    QFETCH(QString, configuration);
    QFETCH(QString, modelPath);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, name);
    MapFixture map(modelPath, configuration);
    map.fixture.modify(Cmd::RecursizeOverwrite, source, destination);
    QCOMPARE(map.value("name"), QVariant(name));
    map.fixture.modify(Cmd::Edit, modelPath + ".name", "Z");
    QCOMPARE(map.value("name"), QVariant("Z"));
}

void ConfigModelTest::replacedMapsStayUntilTheEventLoopTurns()
{
    MapFixture map("branches[0]");
    // A QPointer becomes null when its object is deleted, so it can be tested safely where a plain
    // pointer could dangle.
    QPointer<QQmlPropertyMap> first = map.model.data();
    QCOMPARE(first->parent(), &map.model);
    map.fixture.modify(Cmd::Edit, "branches[0].name", "z");
    QVERIFY(map.model.data() != first);
    QCOMPARE(map.value("name"), QVariant("z"));
    // Whoever still holds the replaced map reads what it showed.
    QVERIFY(first);
    QCOMPARE(first->value("name"), QVariant("a"));

    // Once the event loop has turned it serves again, with the values of the moment.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    map.fixture.modify(Cmd::Edit, "branches[0].name", "y");
    // The same object comes back, so the replaced map was kept for reuse and not deleted. Code
    // that holds on to a map beyond one turn may therefore see its values change.
    QCOMPARE(map.model.data(), first.data());
    QCOMPARE(first->value("name"), QVariant("y"));

    // A burst of changes within one turn leaves a few maps, not one per change.
    for (int i = 0; i < 20; ++i)
        map.fixture.modify(Cmd::Edit, "branches[0].name", QString::number(i));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Maps are direct children of the model, so counting the children counts what it still owns:
    // at most three after twenty edits.
    QVERIFY(map.model.findChildren<QQmlPropertyMap *>(Qt::FindDirectChildrenOnly).size() <= 3);
    QCOMPARE(map.value("name"), QVariant("19"));

    // A path of another type gets maps with its own keys.
    map.model.set_path("branches[0].leaves[0]");
    // set_path takes effect at once and shows leaf w.
    QCOMPARE(map.value("name"), QVariant("w"));
    // ids belongs to a branch. A map reused from the old path would still carry that key, so reuse
    // must not cross message types.
    QVERIFY(!map.model.data()->contains("ids"));

    // set_data takes no ownership and releases nothing.
    QQmlPropertyMap own;
    // Taken before set_data replaces it; afterwards the model no longer hands out this pointer.
    QPointer<QQmlPropertyMap> published = map.model.data();
    // The setter returns whether the value changed: true for a new map, false for the same pointer
    // again.
    QVERIFY(map.model.set_data(&own));
    QVERIFY(!map.model.set_data(&own));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(published);
}

QTEST_MAIN(ConfigModelTest)
#include "tst_configmodel.moc"
