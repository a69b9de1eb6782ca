/*
 * Exercises the presenter's undo and redo records, mostly through short text scripts that are
 * replayed against a fresh fixture and judged by the configuration left at the end. The table
 * covers separate records per undo tag, groups, and the fate of records when lists are resized or
 * their elements removed or moved. Further tests look at what the final state cannot show: replay
 * order and log lines, how a tag is found from an item's parents, the signals and publications of
 * a replay, and records that belong to different roots.
 */
#include "configfixture.h"
#include "messagelog.h"

#include <QtQuick/QQuickItem>

#include <map>

namespace {

using Cmd = ConfigurationCommand::Cmd;

// Runs steps written as text against a presenter: "edit <path> <value>", "remove <path>",
// "append <path>", "move <path> <to>", "resize <path> <count>", "undo", "redo", "start",
// "end"; a last word "@tag" gives the step a context item with that undo tag.
class UndoScript
{
public:
    // Keeps only a reference, so the fixture must outlive the script.
    explicit UndoScript(PresenterFixture &fixture) : m_fixture(fixture) {}

    // Steps run strictly in order and act on the fixture at once. Words are split at single
    // spaces, so neither a path nor a value can contain one; an unknown verb aborts the test
    // program rather than being skipped.
    void run(const QStringList &steps)
    {
        for (const QString &step : steps) {
            QStringList words = step.split(u' ');
            QQuickItem *context = nullptr;
            // The tag is taken off before the other words are read, so "undo @one" leaves just the
            // verb. Without a tag the context stays null, which means the empty undo tag.
            if (words.last().startsWith(u'@'))
                context = item(words.takeLast().mid(1));
            // QStringList::value() gives an empty string past the end, so short steps such as
            // "undo" need no length check.
            const QString verb = words.value(0);
            const QString path = words.value(1);
            const QString value = words.value(2);
            ConfigurationPresenter &presenter = m_fixture.presenter;
            if (verb == "edit")
                m_fixture.modify(Cmd::Edit, path, value, context);
            else if (verb == "remove")
                m_fixture.modify(Cmd::Remove, path, {}, context);
            else if (verb == "append")
                m_fixture.modify(Cmd::Append, path, QVariantMap(), context);
            else if (verb == "move")
                m_fixture.modify(Cmd::Move, path, value.toInt(), context);
            else if (verb == "resize")
                m_fixture.modify(Cmd::Resize, path, value.toInt(), context);
            else if (verb == "undo")
                presenter.undo(context);
            else if (verb == "redo")
                presenter.redo(context);
            else if (verb == "start")
                presenter.startUndoGroup(context);
            else if (verb == "end")
                presenter.endUndoGroup(context);
            else
                qFatal("unknown step %s", qPrintable(step));
        }
    }

private:
    // Gives the same item for the same tag for as long as the script lives, so "@one" in two steps
    // names one context. The script owns the items; callers must not delete them or keep them
    // longer.
    QQuickItem *item(const QString &tag)
    {
        // std::map::operator[] inserts a null pointer for a new tag, which is what the check below
        // relies on.
        std::unique_ptr<QQuickItem> &found = m_items[tag];
        if (!found) {
            found = std::make_unique<QQuickItem>();
            found->setProperty("undoTag", tag);
        }
        return found.get();
    }

    PresenterFixture &m_fixture;
    std::map<QString, std::unique_ptr<QQuickItem>> m_items;
};

const QString ThreeBranches = R"(branches { name: "a" } branches { name: "b" } branches { name: "c" })";

} // namespace

class ConfigurationUndoTest : public QObject
{
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void groupsReplayInOrder();
    void undoTagFromTheParentChain();
    void replayLogsAndPublishes();
    void recordsOfAnotherRootSurviveShifts();
};

// Each row gives a starting configuration, the steps and the text expected afterwards. Where a row
// ends in one undo, the result tells which record was on top: a record that was dropped or never
// made leaves the step below it, or nothing, to be undone.
void ConfigurationUndoTest::sequences_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("result"); // the configuration without its iteration counter

    const QString start = "scalars { anInt32: 1 }";
    QTest::newRow("two edits, two undos") << start << QStringList{"edit scalars.anInt32 2", "edit scalars.anInt32 3", "undo", "undo"}
                                          << "scalars { anInt32: 1 }";
    QTest::newRow("then two redos") << start
                                    << QStringList{"edit scalars.anInt32 2", "edit scalars.anInt32 3", "undo", "undo",
                                                   "redo", "redo"}
                                    << "scalars { anInt32: 3 }";
    QTest::newRow("undo without records") << start << QStringList{"undo", "redo"} << start;
    // After the undo the value is 1 again; the new edit of aString discards the redo record for 2,
    // so the final redo finds nothing and anInt32 stays 1.
    QTest::newRow("a new edit empties the tag's redo list")
        << start << QStringList{"edit scalars.anInt32 2", "undo", "edit scalars.aString x", "redo"}
        << R"(scalars { anInt32: 1 aString: "x" })";
    // The edit tagged "two" clears only its own redo list, so "redo @one" still brings back the 2.
    QTest::newRow("another tag's redo list stays")
        << start << QStringList{"edit scalars.anInt32 2 @one", "undo @one", "edit scalars.aString x @two", "redo @one"}
        << R"(scalars { anInt32: 2 aString: "x" })";
    QTest::newRow("tags keep their own records")
        << start << QStringList{"edit scalars.anInt32 2 @one", "edit scalars.aString x @two", "undo @one"}
        << R"(scalars { anInt32: 1 aString: "x" })";
    QTest::newRow("an edit to the value present records nothing")
        << start << QStringList{"edit scalars.anInt32 2", "edit scalars.anInt32 2", "undo", "undo"}
        << "scalars { anInt32: 1 }";
    QTest::newRow("a group is one step")
        << start << QStringList{"start", "edit scalars.anInt32 2", "edit scalars.aString x", "end", "undo"}
        << "scalars { anInt32: 1 }";
    // Two closing markers lie on top of the edit. The first undo is used up on them and leaves the
    // value at 2; the second, in the next row, reaches the edit and restores 1.
    QTest::newRow("nested groups: closing markers first")
        << start << QStringList{"start", "start", "edit scalars.anInt32 2", "end", "end", "undo"}
        << "scalars { anInt32: 2 }";
    QTest::newRow("nested groups: then the edit")
        << start << QStringList{"start", "start", "edit scalars.anInt32 2", "end", "end", "undo", "undo"}
        << "scalars { anInt32: 1 }";
    // With no closing marker on top, an undo takes back a single edit: anInt32 returns to 1 while
    // aString keeps its "x".
    QTest::newRow("undo in an open group takes the last edit")
        << start << QStringList{"edit scalars.aString x", "start", "edit scalars.anInt32 2", "undo"}
        << R"(scalars { anInt32: 1 aString: "x" })";
    // The second undo meets the opening marker and goes on through the older edit beneath it, so
    // aString is cleared too although it was set before the group began.
    QTest::newRow("then the opening marker closes a group down to the bottom")
        << start << QStringList{"edit scalars.aString x", "start", "edit scalars.anInt32 2", "undo", "undo"}
        << "scalars { anInt32: 1 }";

    // Records addressing elements that a structural command moved are dropped, so that
    // undo never writes into another element.
    QTest::newRow("removal before the edited element")
        << ThreeBranches << QStringList{"edit branches[1].name B", "remove branches[0]", "undo"}
        << R"(branches { name: "B" } branches { name: "c" })";
    // Index 0 lies before the removed index 2 and keeps its meaning, so the edit's record
    // survives. The undo gives back "a", while the removed "c" stays gone.
    QTest::newRow("removal after the edited element")
        << ThreeBranches << QStringList{"edit branches[0].name A", "remove branches[2]", "undo"}
        << R"(branches { name: "a" } branches { name: "b" })";
    // The append makes branches[1] exist again, but as a new element. Had the record survived the
    // removal, the undo would address that element; instead the 5, now under branches[0], is left
    // alone.
    QTest::newRow("removal of an ancestor element")
        << "branches { leaves { } } branches { leaves { } }"
        << QStringList{"edit branches[1].leaves[0].count 5", "remove branches[0]", "append branches", "undo"}
        << "branches { leaves { count: 5 } } branches { }";
    // The move turns a, b, C into b, C, a. The edited element slides from index 2 to 1, so a kept
    // record would write "c" over "a".
    QTest::newRow("move across the edited element")
        << ThreeBranches << QStringList{"edit branches[2].name C", "move branches[0] 2", "undo"}
        << R"(branches { name: "b" } branches { name: "C" } branches { name: "a" })";
    // Here only indices 0 and 1 change places. Index 2 lies outside the moved range, its record
    // stays valid and the undo restores "c".
    QTest::newRow("move beside the edited element")
        << ThreeBranches << QStringList{"edit branches[2].name C", "move branches[0] 1", "undo"}
        << R"(branches { name: "b" } branches { name: "a" } branches { name: "c" })";
    // The first undo shrinks the list to 1 again, the second brings back "b" and "C". The third
    // finds nothing: the shrink to 1 dropped the record of the edit at index 2, so the name stays
    // "C".
    QTest::newRow("shrink and grow again")
        << ThreeBranches
        << QStringList{"edit branches[2].name C", "resize branches 1", "resize branches 3", "undo", "undo", "undo"}
        << R"(branches { name: "a" } branches { name: "b" } branches { name: "C" })";
    // Index -1 meant the third element when the edit was made and means the appended one
    // afterwards. The record is dropped, so the undo neither renames the new element nor restores
    // "c".
    QTest::newRow("an edit counted from the end, then an append")
        << ThreeBranches << QStringList{"edit branches[-1].name C", "append branches", "undo"}
        << R"(branches { name: "a" } branches { name: "b" } branches { name: "C" } branches { })";
    // The append goes to a nested list and leaves the length of branches at 3, so -1 still names
    // the same element and the undo works.
    QTest::newRow("an edit counted from the end, list unchanged")
        << ThreeBranches << QStringList{"edit branches[-1].name C", "append branches[0].leaves", "undo"}
        << R"(branches { name: "a" leaves { } } branches { name: "b" } branches { name: "c" })";
    QTest::newRow("redo records are dropped too")
        << ThreeBranches << QStringList{"edit branches[1].name B", "undo", "remove branches[0]", "redo"}
        << R"(branches { name: "b" } branches { name: "c" })";
    // A resized list of messages goes back to its length, with the elements it lost.
    QTest::newRow("a grown list shrinks back")
        << ThreeBranches << QStringList{"resize branches 5", "undo"} << ThreeBranches;
    QTest::newRow("and grows again")
        << ThreeBranches << QStringList{"resize branches 5", "undo", "redo"}
        << R"(branches { name: "a" } branches { name: "b" } branches { name: "c" } branches { } branches { })";
    QTest::newRow("a shrunk list gets its elements back")
        << "branches { name: \"a\" leaves { count: 2 } } branches { name: \"b\" leaf { name: \"x\" } } branches { }"
        << QStringList{"resize branches 1", "undo"}
        << "branches { name: \"a\" leaves { count: 2 } } branches { name: \"b\" leaf { name: \"x\" } } branches { }";
    QTest::newRow("and loses them again")
        << ThreeBranches << QStringList{"resize branches 1", "undo", "redo"} << R"(branches { name: "a" })";
    // A resize counts as a step of its own, but inside a group one undo takes back both the four
    // leaves and the name.
    QTest::newRow("an edit with its resize in a group is one step")
        << ThreeBranches
        << QStringList{"start", "edit branches[0].name A", "resize branches[0].leaves 4", "end", "undo"}
        << ThreeBranches;
    // The single undo reaches the edit and restores "a", which shows that the resize from 3 to 3
    // put no record on top of it.
    QTest::newRow("a resize to the length present records nothing")
        << ThreeBranches << QStringList{"edit branches[0].name A", "resize branches 3", "undo"} << ThreeBranches;
    QTest::newRow("edits of another list stay")
        << "branches { leaves { } leaves { } } branches { }"
        << QStringList{"edit branches[1].name X", "remove branches[0].leaves[0]", "undo"}
        << "branches { leaves { } } branches { }";
}

void ConfigurationUndoTest::sequences()
{
    QFETCH(QString, configuration);
    QFETCH(QStringList, steps);
    QFETCH(QString, result);
    PresenterFixture fixture(configuration);
    UndoScript(fixture).run(steps);
    // Commands and replays raise the counter, so it would differ with the number of steps;
    // clearing it lets rows state only the content.
    fixture.config->clear_iteration();
    QCOMPARE(fixture.text(), result);
}

// A group must be undone last edit first and redone first edit first. The final state would be the
// same either way for these two independent fields, so the order is read from the log.
void ConfigurationUndoTest::groupsReplayInOrder()
{
    PresenterFixture fixture("scalars { anInt32: 1 }");
    UndoScript script(fixture);
    script.run({"start", "edit scalars.anInt32 2", "edit scalars.aString x", "end"});
    MessageLog undone;
    script.run({"undo"});
    QCOMPARE(undone.infoMessages(),
             (QStringList{R"(Undo/Redo ConfigurationCommand::Edit "scalars.aString" QVariant(QString, ""))",
                          R"(Undo/Redo ConfigurationCommand::Edit "scalars.anInt32" QVariant(int, 1))"}));
    MessageLog redone;
    script.run({"redo"});
    QCOMPARE(redone.infoMessages(),
             (QStringList{R"(Undo/Redo ConfigurationCommand::Edit "scalars.anInt32" QVariant(int, 2))",
                          R"(Undo/Redo ConfigurationCommand::Edit "scalars.aString" QVariant(QString, "x"))"}));
    QCOMPARE(fixture.config->scalars().anint32(), 2);
    QCOMPARE(fixture.config->scalars().astring(), "x");

    MessageLog markers;
    fixture.presenter.startUndoGroup(nullptr);
    QCOMPARE(markers.infoMessages(), QStringList{R"(Start undo group "")"});
}

void ConfigurationUndoTest::undoTagFromTheParentChain()
{
    // The children are declared after their parents so that they are destroyed first; a parent
    // going first would try to delete items that live on the stack.
    QQuickItem top;
    top.setProperty("undoTag", "top");
    QQuickItem middle(&top);
    QQuickItem leaf(&middle);
    QQuickItem emptyTagged(&top);
    // A tag that is set but empty still ends the search: belowEmpty gets the empty tag instead of
    // "top" from further up.
    emptyTagged.setProperty("undoTag", QString());
    QQuickItem belowEmpty(&emptyTagged);
    QQuickItem alone;

    QCOMPARE(ConfigurationPresenter::undoTagFor(&leaf), QString("top"));
    QCOMPARE(ConfigurationPresenter::undoTagFor(&top), QString("top"));
    QCOMPARE(ConfigurationPresenter::undoTagFor(&belowEmpty), QString());
    QCOMPARE(ConfigurationPresenter::undoTagFor(&alone), QString());
    QCOMPARE(ConfigurationPresenter::undoTagFor(nullptr), QString());

    // Items without a tag on their chain share the empty tag with context-less calls.
    PresenterFixture fixture("scalars { anInt32: 1 }");
    // Two edits go to two records: the leaf's under "top", the other under the empty tag. The undo
    // without context therefore clears aString and leaves the 2, and the undo from middle, which
    // also resolves to "top", then restores the 1.
    fixture.modify(Cmd::Edit, "scalars.anInt32", 2, &leaf);
    fixture.modify(Cmd::Edit, "scalars.aString", "x", &alone);
    fixture.presenter.undo(nullptr);
    QCOMPARE(fixture.config->scalars().astring(), "");
    QCOMPARE(fixture.config->scalars().anint32(), 2);
    fixture.presenter.undo(&middle);
    QCOMPARE(fixture.config->scalars().anint32(), 1);
}

// A replay runs as a command: announced, counted and published, but not recorded again
// and not handed to the derived presenter's operation.
void ConfigurationUndoTest::replayLogsAndPublishes()
{
    PresenterFixture fixture("scalars { anInt32: 1 }");
    fixture.modify(Cmd::Edit, "scalars.anInt32", 2);
    // Attached after the edit, and the published list is cleared next, so that what follows counts
    // the undo alone.
    RootSignals announced(fixture.root());
    fixture.published.clear();
    fixture.presenter.undo(nullptr);
    QCOMPARE(announced.lines, QStringList{"data scalars.anInt32"});
    QCOMPARE(fixture.published.size(), 1);
    // One for the edit and one for the undo.
    QCOMPARE(fixture.config->iteration(), 2u);
    // The undo made no new undo record, so nothing is left to replay and nothing more is
    // published.
    fixture.presenter.undo(nullptr);
    QCOMPARE(fixture.published.size(), 1);

    // A record whose path no longer resolves changes nothing.
    PresenterFixture gone(ThreeBranches);
    gone.modify(Cmd::Edit, "branches[2].leaf.count", 4);
    // Changed directly in the message, past the presenter, so that the record is not dropped as it
    // would be after a Remove command.
    gone.config->mutable_branches()->RemoveLast();
    MessageLog messages;
    gone.presenter.undo(nullptr);
    // Read for the way back, read before the edit, and the edit itself.
    QCOMPARE(messages.infoMessages().filter("Invalid path").size(), 3);
}

// Both roots start with the same content, so the path "branches[1].name" fits either and only the
// root tells the records apart. Removing branches[0] from the client root must not drop the record
// made on the function root, whose undo then restores "b".
void ConfigurationUndoTest::recordsOfAnotherRootSurviveShifts()
{
    PresenterFixture fixture(ThreeBranches, ConfigurationPresenter::Function);
    fixture.presenter.setBinaryClientConfiguration(fromText(ThreeBranches));
    fixture.modify(Cmd::Edit, "branches[1].name", "B");
    fixture.presenter.modify(Cmd::Remove, "branches[0]", {}, ConfigurationPresenter::Client);
    fixture.presenter.undo(nullptr);
    QCOMPARE(fixture.config->branches(1).name(), "b");
}

QTEST_MAIN(ConfigurationUndoTest)
#include "tst_configurationundo.moc"
