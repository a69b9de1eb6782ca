/*
 * Issues editing commands to a mounted configuration and checks the resulting text, the root's
 * signals, the log and what gets published. Most cases are rows of one table: commands_data()
 * supplies them, and commands() mounts the row's text in a fresh fixture, attaches the recorders
 * and then sends a single command. The recorders come after the fixture, so they hear of the
 * command and not of the mounting. The remaining slots cover what a row cannot express: ownership
 * of the published message, the hook for derived presenters, roots without a message, the wrapping
 * iteration counter, and the reading calls that use the same paths.
 */
#include "configfixture.h"
#include "messagelog.h"

#include <limits>

namespace {

using Cmd = ConfigurationCommand::Cmd;

// Three distinct names let a result show which element was removed, moved or copied, and give the
// list a middle besides its two ends.
const QString ThreeBranches = R"(branches { name: "a" } branches { name: "b" } branches { name: "c" })";

// Counts the calls of the operation a derived presenter overrides after changes.
class CountingPresenter : public ConfigurationPresenter
{
public:
    CountingPresenter() : ConfigurationPresenter(nullptr, QStringLiteral("api"), api::reflectionEntry()) {}
    // Keeps the pointers and not just a count, so that a test can tell the mounted message from a
    // copy of it.
    QList<MessagePointer> clientUpdates;

protected:
    // Reached on mounting a client configuration as well as after commands on it.
    void clientConfigUpdated(MessagePointer config) override { clientUpdates.append(config); }
};

} // namespace

class ConfigurationCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void publishedMessageIsACopy();
    void derivedPresenterHearsOfChangesOnly();
    void emptyOrUnknownRoots();
    void iterationCounter();
    void readAndSize_data();
    void readAndSize();
};

// An Edit row is followed when the value really changed. The rows for Append, Remove, Resize,
// Duplicate and Move are followed even where they achieve nothing, so their results carry
// "iteration: 1" beside an otherwise unchanged text.
void ConfigurationCommandsTest::commands_data()
{
    QTest::addColumn<QString>("configuration");
    // Kept as an int so that a row can hold 99, which is no command; commands() casts it back.
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    // An invalid QVariant stands for a command sent without a value.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("result");     // the configuration afterwards
    // Structural lines name the list, then the first and last index, both inclusive: growing four
    // values to six gives "insert values 4 5".
    QTest::addColumn<QStringList>("announcements"); // the root's signals
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("followed"); // iteration step and configChanged

    const QStringList none;

    // Edit
    QTest::newRow("edit a scalar") << "" << int(Cmd::Edit) << "scalars.aString" << QVariant("x")
                                   << R"(iteration: 1 scalars { aString: "x" })" << QStringList{"data scalars.aString"}
                                   << none << true;
    // A changed element is announced under its own path, index included, while insertions and
    // removals are announced under the path of the list.
    QTest::newRow("edit an element") << "values: 1 values: 2" << int(Cmd::Edit) << "values[1]" << QVariant(5)
                                     << "iteration: 1 values: 1 values: 5" << QStringList{"data values[1]"} << none
                                     << true;
    // The text "5" counts as equal to the stored number 5, so there is no signal, no iteration
    // step and nothing published.
    QTest::newRow("edit to the value present")
        << "scalars { anInt32: 5 }" << int(Cmd::Edit) << "scalars.anInt32" << QVariant("5")
        << "scalars { anInt32: 5 }" << none << none << false;
    // NaN is unequal to itself, so a plain comparison would take these edits for changes and step
    // the iteration each time. The next three rows check this for a double, a float and a list
    // element.
    const QVariant nan(std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("edit a double NaN to NaN") << "scalars { aDouble: nan }" << int(Cmd::Edit) << "scalars.aDouble" << nan
                                              << "scalars { aDouble: nan }" << none << none << false;
    QTest::newRow("edit a float NaN to NaN") << "scalars { aFloat: nan }" << int(Cmd::Edit) << "scalars.aFloat" << nan
                                             << "scalars { aFloat: nan }" << none << none << false;
    QTest::newRow("edit a NaN element to NaN") << "values: nan" << int(Cmd::Edit) << "values[0]" << nan
                                               << "values: nan" << none << none << false;
    // The counterpart: treating two NaNs as equal must not hide an edit that replaces a NaN with a
    // number.
    QTest::newRow("edit a NaN to a number") << "scalars { aDouble: nan }" << int(Cmd::Edit) << "scalars.aDouble"
                                            << QVariant(1.5) << "iteration: 1 scalars { aDouble: 1.5 }"
                                            << QStringList{"data scalars.aDouble"} << none << true;
    // A map does not overwrite a message field. The name stays "x", and nothing is logged.
    QTest::newRow("edit a message field") << R"(leaf { name: "x" })" << int(Cmd::Edit) << "leaf"
                                          << QVariant(QVariantMap{{"name", "y"}}) << R"(leaf { name: "x" })" << none
                                          << none << false;
    // A list given as the value does not replace the field either; the elements have to be edited
    // one by one.
    QTest::newRow("edit a whole list") << "values: 1" << int(Cmd::Edit) << "values" << QVariant(QVariantList{2.0})
                                       << "values: 1" << none << none << false;
    // Edit does not grow a list: index 3 with one element present is ignored without a log line.
    QTest::newRow("edit past the end") << "values: 1" << int(Cmd::Edit) << "values[3]" << QVariant(5) << "values: 1"
                                       << none << none << false;
    // A negative index is no shorthand for the last element, so the 1 at index 0 stays.
    QTest::newRow("edit counted from the end") << "values: 1" << int(Cmd::Edit) << "values[-1]" << QVariant(5)
                                               << "values: 1" << none << none << false;
    // One edit logs the failure twice, and the log is compared in full, so a change in how often
    // an edit looks up its path shows up here.
    QTest::newRow("edit an unknown field")
        << "" << int(Cmd::Edit) << "nosuch" << QVariant(1) << "" << none
        << QStringList{R"(Invalid field "nosuch")", R"(Invalid field "nosuch")"} << false;
    // A failure before the last component is reported as an invalid path with the full text,
    // whereas an unknown last component, as in the row above, is reported as an invalid field.
    QTest::newRow("edit through an index on a singular message")
        << "" << int(Cmd::Edit) << "branch[0].name" << QVariant("x") << "" << none
        << QStringList{R"(Invalid path "branch[0].name")", R"(Invalid path "branch[0].name")"} << false;
    // The iteration is a number and has no fields beneath it, so the path cannot be followed to
    // its end.
    QTest::newRow("edit through a scalar")
        << "" << int(Cmd::Edit) << "iteration.name" << QVariant("x") << "" << none
        << QStringList{R"(Invalid path "iteration.name")", R"(Invalid path "iteration.name")"} << false;

    // Append
    QTest::newRow("append a message with fields")
        << "" << int(Cmd::Append) << "branches" << QVariant(QVariantMap{{"name", "A"}, {"bogus", 1}})
        << R"(iteration: 1 branches { name: "A" })" << QStringList{"insert branches 0 0", "inserted branches"}
        << QStringList{R"(Invalid field "bogus")"} << true;
    // The parent element has to exist already, because a missing one is not created; see the row
    // "invalid parent path" below. The announcement carries the full path of the nested list.
    QTest::newRow("append into a nested list")
        << "branches { }" << int(Cmd::Append) << "branches[0].leaves" << QVariant(QVariantMap{{"count", 3}})
        << "iteration: 1 branches { leaves { count: 3 } }"
        << QStringList{"insert branches[0].leaves 0 0", "inserted branches[0].leaves"} << none << true;
    // The new index equals the old size: with one value present, the second goes to index 1.
    QTest::newRow("append a double") << "values: 1" << int(Cmd::Append) << "values" << QVariant(2.5)
                                     << "iteration: 1 values: 1 values: 2.5"
                                     << QStringList{"insert values 1 1", "inserted values"} << none << true;
    // Appending supports uint32, although growing such a list by Resize does not; see "grow a
    // uint32 list".
    QTest::newRow("append a uint32") << "" << int(Cmd::Append) << "counts" << QVariant(7) << "iteration: 1 counts: 7"
                                     << QStringList{"insert counts 0 0", "inserted counts"} << none << true;
    // The number in the log is protobuf's own number for the field type: 5 for int32 here, 13 for
    // uint32 and 1 for double further down. The iteration steps although nothing was appended.
    QTest::newRow("append an int32") << "" << int(Cmd::Append) << "levels" << QVariant(3) << "iteration: 1" << none
                                     << QStringList{"Unsupported field type for append 5"} << true;
    // The log lines are compared whole, so the two blanks after the colon are part of the
    // expectation.
    QTest::newRow("append to a singular field")
        << "" << int(Cmd::Append) << "branch" << QVariant() << "iteration: 1" << none
        << QStringList{R"(Illegal append on non-repeated field :  "branch")"} << true;

    // Remove
    QTest::newRow("remove from the middle")
        << ThreeBranches << int(Cmd::Remove) << "branches[1]" << QVariant()
        << R"(iteration: 1 branches { name: "a" } branches { name: "c" })"
        << QStringList{"remove branches 1 1", "removed branches"} << none << true;
    // A single removal is announced as a range whose first and last index are the same.
    QTest::newRow("remove a scalar element") << "values: 1 values: 2" << int(Cmd::Remove) << "values[0]" << QVariant()
                                             << "iteration: 1 values: 2"
                                             << QStringList{"remove values 0 0", "removed values"} << none << true;
    // Index 5 in a list of three removes nothing and logs nothing, yet the command still steps the
    // iteration and publishes.
    QTest::newRow("remove past the end") << ThreeBranches << int(Cmd::Remove) << "branches[5]" << QVariant()
                                         << "iteration: 1 " + ThreeBranches.simplified() << none << none << true;
    // As with Edit, -1 does not mean the last element, so "c" stays.
    QTest::newRow("remove counted from the end") << ThreeBranches << int(Cmd::Remove) << "branches[-1]" << QVariant()
                                                 << "iteration: 1 " + ThreeBranches.simplified() << none << none
                                                 << true;
    // Without an index the path names the whole list. That must not be read as a request to clear
    // it or to drop its first element.
    QTest::newRow("remove without index") << ThreeBranches << int(Cmd::Remove) << "branches" << QVariant()
                                          << "iteration: 1 " + ThreeBranches.simplified() << none << none << true;
    // An index on a singular field in the last component gets as far as the command, which refuses
    // it in its own words. In an earlier component, as in "branch[0].name", it makes the path
    // invalid.
    QTest::newRow("remove from a singular field")
        << "" << int(Cmd::Remove) << "iteration[0]" << QVariant() << "iteration: 1" << none
        << QStringList{R"(Illegal remove on non-repeated field :  "iteration[0]")"} << true;

    // Resize
    const QString fourValues = "values: 1 values: 2 values: 3 values: 4";
    // The new elements at indexes 4 and 5 are filled with zero and announced as one range.
    QTest::newRow("grow a double list") << fourValues << int(Cmd::Resize) << "values" << QVariant(6)
                                        << "iteration: 1 " + fourValues + " values: 0 values: 0"
                                        << QStringList{"insert values 4 5", "inserted values"} << none << true;
    // Going from four values to one removes indexes 1 to 3, announced once as a range and not once
    // per element.
    QTest::newRow("shrink a double list") << fourValues << int(Cmd::Resize) << "values" << QVariant(1)
                                          << "iteration: 1 values: 1"
                                          << QStringList{"remove values 1 3", "removed values"} << none << true;
    // New message elements are present but empty; the list may start out empty too.
    QTest::newRow("grow a message list") << "" << int(Cmd::Resize) << "branches" << QVariant(2)
                                         << "iteration: 1 branches { } branches { }"
                                         << QStringList{"insert branches 0 1", "inserted branches"} << none << true;
    // A negative count is ignored, not clamped to 0, which would empty the list.
    QTest::newRow("resize to a negative count") << fourValues << int(Cmd::Resize) << "values" << QVariant(-1)
                                                << "iteration: 1 " + fourValues << none << none << true;
    // A count in text is converted, so "2" keeps indexes 0 and 1 and removes 2 to 3.
    QTest::newRow("resize to a count in text") << fourValues << int(Cmd::Resize) << "values" << QVariant("2")
                                               << "iteration: 1 values: 1 values: 2"
                                               << QStringList{"remove values 2 3", "removed values"} << none << true;
    // A failed conversion yields 0 in Qt. Using that number without checking for success would
    // wipe the list.
    QTest::newRow("resize to a text that is no number") << fourValues << int(Cmd::Resize) << "values" << QVariant("abc")
                                                        << "iteration: 1 " + fourValues << none << none << true;
    // The same holds for a missing value: it must not pass for a count of 0.
    QTest::newRow("resize without a count") << fourValues << int(Cmd::Resize) << "values" << QVariant()
                                            << "iteration: 1 " + fourValues << none << none << true;
    // Growing has to create elements of the field's type, which is not supported for uint32; the
    // list keeps its one element.
    QTest::newRow("grow a uint32 list") << "counts: 1" << int(Cmd::Resize) << "counts" << QVariant(3)
                                        << "iteration: 1 counts: 1" << none
                                        << QStringList{"Unsupported field type for resize 13"} << true;
    // A count above the limit is refused outright and not cut down to the limit, so the list stays
    // empty.
    QTest::newRow("grow beyond reason") << "" << int(Cmd::Resize) << "values" << QVariant(100000) << "iteration: 1"
                                        << none << QStringList{"Resize count too large 100000"} << true;
    // Resize reports a singular field as an invalid field, where Append and Remove speak of an
    // illegal operation.
    QTest::newRow("resize a singular field") << "" << int(Cmd::Resize) << "iteration" << QVariant(2)
                                             << "iteration: 1" << none << QStringList{R"(Invalid field "iteration")"}
                                             << true;
    // Resize passes over an unknown field without a log line, while Edit logs one.
    QTest::newRow("resize an unknown field") << "" << int(Cmd::Resize) << "nosuch" << QVariant(2) << "iteration: 1"
                                             << none << none << true;

    // Duplicate
    QTest::newRow("duplicate with an override")
        << R"(branches { name: "a" } branches { name: "b" leaf { count: 2 } })" << int(Cmd::Duplicate)
        << "branches[1]" << QVariant(QVariantMap{{"name", "copy"}})
        << R"(iteration: 1 branches { name: "a" } branches { name: "b" leaf { count: 2 } } branches { name: "copy" leaf { count: 2 } })"
        << QStringList{"insert branches 2 2", "inserted branches"} << none << true;
    // There is no source element at index 5, so nothing is inserted and nothing is logged.
    QTest::newRow("duplicate past the end") << ThreeBranches << int(Cmd::Duplicate) << "branches[5]" << QVariant()
                                            << "iteration: 1 " + ThreeBranches.simplified() << none << none << true;
    // Duplicate works on message elements; for a double element it logs the type number and leaves
    // the list alone.
    QTest::newRow("duplicate a scalar element")
        << "values: 1" << int(Cmd::Duplicate) << "values[0]" << QVariant() << "iteration: 1 values: 1" << none
        << QStringList{"Unsupported field type for duplicate 1"} << true;
    // The singular field is refused by Duplicate itself, in the same form of words as for Remove
    // and Move.
    QTest::newRow("duplicate a singular field")
        << "" << int(Cmd::Duplicate) << "branch[0]" << QVariant() << "iteration: 1" << none
        << QStringList{R"(Illegal duplicate on non-repeated field :  "branch[0]")"} << true;

    // Move
    QTest::newRow("move forward") << ThreeBranches << int(Cmd::Move) << "branches[0]" << QVariant(2)
                                  << R"(iteration: 1 branches { name: "b" } branches { name: "c" } branches { name: "a" })"
                                  << QStringList{"data branches"} << none << true;
    // The value is the index at which the element ends up: moving 2 to 0 puts "c" first and shifts
    // "a" and "b" back by one. Since the size stays the same, the list is announced as changed
    // data and not as a removal with an insertion.
    QTest::newRow("move back") << ThreeBranches << int(Cmd::Move) << "branches[2]" << QVariant(0)
                               << R"(iteration: 1 branches { name: "c" } branches { name: "a" } branches { name: "b" })"
                               << QStringList{"data branches"} << none << true;
    // A target that is no number leaves the order alone and announces nothing.
    QTest::newRow("move to a text") << ThreeBranches << int(Cmd::Move) << "branches[0]" << QVariant("x")
                                    << "iteration: 1 " + ThreeBranches.simplified() << none << none << true;
    // The last valid target in a list of three is 2. The size itself, 3, is not taken to mean the
    // end of the list.
    QTest::newRow("move past the end") << ThreeBranches << int(Cmd::Move) << "branches[0]" << QVariant(3)
                                       << "iteration: 1 " + ThreeBranches.simplified() << none << none << true;
    // Here too the index reaches the command, and Move refuses the singular field.
    QTest::newRow("move a singular field")
        << "" << int(Cmd::Move) << "branch[0]" << QVariant(1) << "iteration: 1" << none
        << QStringList{R"(Illegal move on non-repeated field :  "branch[0]")"} << true;

    // No commands
    QTest::newRow("None") << "" << int(Cmd::None) << "values" << QVariant(1) << "" << none
                          << QStringList{"Unknown command 0"} << false;
    // An unknown command is turned away before the iteration steps, unlike a known command that
    // finds nothing to do.
    QTest::newRow("beyond the last command") << "" << 99 << "values" << QVariant(1) << "" << none
                                             << QStringList{"Unknown command 99"} << false;

    // Paths no command can use
    QTest::newRow("invalid parent path") << "" << int(Cmd::Append) << "branches[0].leaves" << QVariant() << "iteration: 1"
                                         << none << QStringList{R"(Invalid path "branches[0].leaves")"} << true;
    // Two dots in a row leave an empty component, which makes the path invalid instead of being
    // skipped.
    QTest::newRow("empty components") << ThreeBranches << int(Cmd::Remove) << "branches[0]..leaves[0]" << QVariant()
                                      << "iteration: 1 " + ThreeBranches.simplified() << none
                                      << QStringList{R"(Invalid path "branches[0]..leaves[0]")"} << true;
    // Another spelling of a path that resolves: the models would not recognise the change.
    QTest::newRow("index with a leading zero")
        << ThreeBranches << int(Cmd::Edit) << "branches[01].name" << QVariant("x") << ThreeBranches.simplified() << none
        << QStringList{R"(Invalid path "branches[01].name")"} << false;
    // With the dot tolerated, a resize to 0 would empty the list, so the three branches in the
    // result prove the refusal.
    QTest::newRow("leading dot") << ThreeBranches << int(Cmd::Resize) << ".branches" << QVariant(0)
                                 << "iteration: 1 " + ThreeBranches.simplified() << none
                                 << QStringList{R"(Invalid path ".branches")"} << true;
    // Had "x" been converted to 0 without a check, "a" would be gone from the result.
    QTest::newRow("index that is not a number")
        << ThreeBranches << int(Cmd::Remove) << "branches[x]" << QVariant() << "iteration: 1 " + ThreeBranches.simplified()
        << none << QStringList{R"(Invalid path "branches[x]")"} << true;
}

// Runs one row. The fixture's list of published messages holds nothing from the mounting, so its
// size is the number of times the command itself published.
void ConfigurationCommandsTest::commands()
{
    QFETCH(QString, configuration);
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QString, result);
    QFETCH(QStringList, announcements);
    QFETCH(QStringList, log);
    QFETCH(bool, followed);

    PresenterFixture fixture(configuration);
    RootSignals announced(fixture.root());
    // Started after the fixture is built, so that lines logged while mounting do not enter the
    // comparison.
    MessageLog messages;
    fixture.modify(Cmd(cmd), path, value);
    // Blanks are collapsed on the expected side, so rows may be written without regard to spacing.
    QCOMPARE(fixture.text(), result.simplified());
    QCOMPARE(announced.lines, announcements);
    QCOMPARE(messages.infoMessages(), log);
    // A followed command publishes exactly once, even when it changed nothing but the iteration.
    QCOMPARE(fixture.published.size(), followed ? 1 : 0);
}

void ConfigurationCommandsTest::publishedMessageIsACopy()
{
    PresenterFixture fixture(ThreeBranches);
    fixture.modify(Cmd::Remove, "branches[0]");
    QCOMPARE(fixture.published.size(), 1);
    // Another object with the same content: a receiver may keep it while later commands go on
    // altering the mounted message.
    QVERIFY(fixture.published.first().get() != fixture.config.get());
    QCOMPARE(toText(*fixture.published.first()), fixture.text());
}

// Follows the hook through mounting, an edit without effect, a real edit and a Copy, counting the
// calls after each step.
void ConfigurationCommandsTest::derivedPresenterHearsOfChangesOnly()
{
    CountingPresenter presenter;
    const auto config = fromText(ThreeBranches);
    presenter.setBinaryClientConfiguration(config);
    QCOMPARE(presenter.clientUpdates.size(), 1);
    // Mounting hands over the mounted message itself; after a command the hook gets a copy, as
    // checked further down.
    QCOMPARE(presenter.clientUpdates.first().get(), config.get());

    // The name is "a" already, so the edit changes nothing and the hook stays quiet.
    presenter.modify(Cmd::Edit, "branches[0].name", "a", ConfigurationPresenter::Client);
    QCOMPARE(presenter.clientUpdates.size(), 1);
    presenter.modify(Cmd::Edit, "branches[0].name", "z", ConfigurationPresenter::Client);
    QCOMPARE(presenter.clientUpdates.size(), 2);
    QVERIFY(presenter.clientUpdates.last().get() != config.get());
    // The presenter works on the caller's message, so config already holds the new name "z" and
    // the stepped iteration when the two texts are compared.
    QCOMPARE(toText(*presenter.clientUpdates.last()), toText(*config));
    // Copy is not compared with a present value as Edit is, so it reaches the hook although no new
    // value is given.
    presenter.modify(Cmd::Copy, "branches[0]", {}, ConfigurationPresenter::Client);
    QCOMPARE(presenter.clientUpdates.size(), 3);
}

// Sends commands to a presenter with nothing mounted; they must be dropped without a crash and
// without publishing.
void ConfigurationCommandsTest::emptyOrUnknownRoots()
{
    ConfigurationPresenter presenter(nullptr, "api", api::reflectionEntry());
    QList<ConfigurationPresenter::MessagePointer> published;
    connect(&presenter, &ConfigurationPresenter::configChanged, this,
            [&](const ConfigurationPresenter::MessagePointer &message) { published.append(message); });
    MessageLog messages;
    presenter.modify(Cmd::Edit, "values[0]", 1, ConfigurationPresenter::Client);
    presenter.modify(Cmd::Edit, "values[0]", 1, ConfigurationPresenter::Volatile);
    presenter.modify(Cmd::Edit, "values[0]", 1);
    presenter.modify(Cmd::Edit, "values[0]", 1, ConfigurationPresenter::ConfigType(7));
    // Four commands leave three lines: the volatile root has its own wording, and a type that
    // matches no root is passed over in silence.
    QCOMPARE(messages.infoMessages(), (QStringList{"No config", "No rt config", "No config"}));
    QVERIFY(published.isEmpty());
}

void ConfigurationCommandsTest::iterationCounter()
{
    // Starts at the largest 32-bit value, 4294967295, so that the next step overflows.
    PresenterFixture fixture(QString("iteration: %1").arg(std::numeric_limits<quint32>::max()),
                             ConfigurationPresenter::Device);
    bool hasCount = false;
    QCOMPARE(fixture.presenter.deviceIterationCount(&hasCount), std::numeric_limits<quint32>::max());
    QVERIFY(hasCount);
    // Copy leaves the other fields alone, so the counter is the one thing that moves.
    fixture.modify(Cmd::Copy, "");
    // 4294967295 plus 1 wraps around to 0; the counter neither sticks at its maximum nor raises an
    // error.
    QCOMPARE(fixture.presenter.deviceIterationCount(&hasCount), 0u);
    // A counter of 0 is not printed, so the text is empty again.
    QCOMPARE(fixture.text(), QString());

    // A counter of another kind is not counted.
    ConfigurationPresenter presenter(nullptr, "api", api::reflectionEntry());
    // This message type has a signed iteration field, which the presenter does not accept as a
    // counter.
    presenter.setBinaryVolatileConfiguration(fromText<cfgtest::SignedIteration>("iteration: -3"));
    presenter.modify(Cmd::Append, "leaves", {}, ConfigurationPresenter::Volatile);
    // The append itself works; the signed field keeps its -3.
    QCOMPARE(toText(*presenter.volatileMessage()), QString("iteration: -3 leaves { }"));
    // The count is 0 both here and after a wrap, so a caller has to look at the flag to tell a
    // missing counter from one that stands at 0.
    QCOMPARE(presenter.volatileIterationCount(&hasCount), 0u);
    QVERIFY(!hasCount);
    // A root without a message gives the same answer as one without a usable counter.
    QCOMPARE(presenter.functionIterationCount(&hasCount), 0u);
    QVERIFY(!hasCount);
}

void ConfigurationCommandsTest::readAndSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("read");
    QTest::addColumn<int>("size");
    // Holds the lines of read() first and then those of size(), in the order in which
    // readAndSize() calls them.
    QTest::addColumn<QStringList>("log");
    // Reading works, but a name is no list, so size() answers 0 and logs the last component alone.
    QTest::newRow("element field") << "branches[1].name" << QVariant("b") << 0
                                   << QStringList{R"(Invalid field or field not repeated "name")"};
    // Message elements are read as hashes holding the fields that are set; the unset leaf and
    // leaves do not appear.
    QTest::newRow("list") << "branches"
                          << QVariant(QVariantList{QVariantHash{{"name", "a"}}, QVariantHash{{"name", "b"}},
                                                   QVariantHash{{"name", "c"}}})
                          << 3 << QStringList();
    // An element picked by index is not a list, even though its field is repeated.
    QTest::newRow("element") << "branches[1]" << QVariant(QVariantHash{{"name", "b"}}) << 0
                             << QStringList{R"(Invalid field or field not repeated "branches[1]")"};
    // Both calls fail, each with its own wording. The invalid QVariant is how read() reports that
    // there is no value.
    QTest::newRow("unknown field") << "twigs" << QVariant() << 0
                                   << QStringList{R"(Invalid field "twigs")", R"(Invalid field or field not repeated "twigs")"};
    // Index 9 fails before the last component is reached, so both calls report the full path as
    // invalid.
    QTest::newRow("invalid path") << "branches[9].name" << QVariant() << 0
                                  << QStringList{R"(Invalid path "branches[9].name")", R"(Invalid path "branches[9].name")"};
}

void ConfigurationCommandsTest::readAndSize()
{
    QFETCH(QString, path);
    QFETCH(QVariant, read);
    QFETCH(int, size);
    QFETCH(QStringList, log);
    // Mounted as Function, the root that read() and size() use when no type is given.
    PresenterFixture fixture(ThreeBranches, ConfigurationPresenter::Function);
    MessageLog messages;
    QCOMPARE(fixture.presenter.read(path), read);
    QCOMPARE(fixture.presenter.size(path), size);
    QCOMPARE(messages.infoMessages(), log);

    MessageLog silent;
    // A type that matches no root gives empty answers and no log line.
    QCOMPARE(fixture.presenter.read(path, ConfigurationPresenter::ConfigType(9)), QVariant());
    QCOMPARE(fixture.presenter.size(path, ConfigurationPresenter::ConfigType(9)), 0);
    QCOMPARE(silent.infoMessages(), QStringList());
    // The device root exists but holds no message, which is logged, in contrast to the unknown
    // type above.
    QCOMPARE(fixture.presenter.read(path, ConfigurationPresenter::Device), QVariant());
    QCOMPARE(silent.infoMessages(), QStringList{"No config"});
}

QTEST_MAIN(ConfigurationCommandsTest)
#include "tst_configurationcommands.moc"
