/*
 * Tests a list model that presents the elements of a repeated message field under a fixed set of
 * channel roles. Some roles read a field of the element and others decode bits of its id. The
 * model also translates change notifications: the base class signal carries the element's own role
 * numbers, while the signal declared by ConfigChannelListModel carries channel role numbers. Each
 * test mounts a configuration through ModelAt, reads or changes it by path, and compares the model
 * with the expected roles or with the message itself.
 */
#include "presenter/configuration/configchannellistmodel.h"

#include "service/catalogue/channelroles.h"

#include "mountedconfiguration.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>

namespace {

using Cmd = ConfigurationCommand::Cmd;
using namespace ChannelRole;

// Row 0: user event, instance 5, base 291. Row 1: string-valued, version 1. Row 2: a
// reserved bit 31. Row 3: all defaults.
const QString UserChannels = R"(userChannels {
    channels { id: 805634339 name: "Boost" abbreviation: "BST" units: "kPa" quantity: "Pressure" category: "Engine"
               color: "#ff0000" displayMin: -1.5 displayMax: 250 warningMin: 10 warningMax: 200 interpolate: true
               decPlaces: 1 enumerationText: "0=Off" variableName: "boost" type: 3 unitsId: 9 }
    channels { id: 1090519047 name: "Driver" }
    channels { id: 2147614719 name: "Top" }
    channels { } })";

// Path of the repeated field inside the message. Appending "[n]" addresses one element, and "[-1]"
// the last one.
const char *ChannelsPath = "userChannels.channels";

// The class's own dataChanged, with the roles it carries.
using OwnDataChanged = void (ConfigChannelListModel::*)(const QModelIndex &, const QModelIndex &, const QList<int> &);
// Name lookup in the derived class finds its own signal, which hides the one of
// QAbstractItemModel. The two are separate signals, so each can have its own spy.
constexpr OwnDataChanged ownDataChanged = &ConfigChannelListModel::dataChanged;

// Turns the arguments of one dataChanged into "first last [roles]", for example "2 2 [259]" for a
// single role of row 2. An empty role list gives "[]".
QString describe(const QList<QVariant> &arguments)
{
    QStringList roles;
    for (int role : arguments.at(2).value<QList<int>>())
        roles << QString::number(role);
    return QStringLiteral("%1 %2 [%3]").arg(arguments.at(0).toModelIndex().row()).arg(arguments.at(1).toModelIndex().row()).arg(roles.join(','));
}

QStringList describeAll(const QSignalSpy &spy)
{
    QStringList lines;
    for (const QList<QVariant> &arguments : spy)
        lines << describe(arguments);
    return lines;
}

} // namespace

class ConfigChannelListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void channelRoleNames();
    void roleValues_data();
    void roleValues();
    void elementsOfAnotherType();
    void changesInChannelRoles_data();
    void changesInChannelRoles();
    void followsAPathToAnotherType();
    void staysConsistentUnderRealCommands();
};

void ConfigChannelListModelTest::channelRoleNames()
{
    ModelAt<ConfigChannelListModel> list(ChannelsPath, UserChannels);
    // The names come from the channel roles and not from the element's fields: "name" is 261 here,
    // while the element numbers the same field 259.
    QCOMPARE(list.model.roleNames(), ChannelRole::names());
    QCOMPARE(list.model.roleNames().value(261), QByteArray("name"));
    QVERIFY(list.model.valid());
    QCOMPARE(list.model.rowCount(), 4);
    // The base list's own roles stay reachable through it.
    QCOMPARE(list.model.value("name", 1), QVariant("Driver"));
}

void ConfigChannelListModelTest::roleValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");

    // Expected where a role has no value at all, as opposed to a field that is present but empty,
    // which reads as an empty string or 0.
    const QVariant invalid;
    // Row 0 has id 0x30050123: the low 16 bits are 0x123, so base 291, the 5 above them is the
    // instance, and the two bits set at the top make it a user event. Row 1 is 0x41000007, where
    // bit 30 marks a string and bit 24 gives version 1. Row 2 is 0x8001FFFF: base 0xFFFF and
    // instance 1, with bit 31 leaving the decoded values alone.
    const struct
    {
        const char *tag;
        int row;
        int role;
        QVariant value;
    } cases[] = {
        {"channel id", 0, ChannelId, 805634339u},
        {"base id", 0, BaseId, 291u},
        {"instance", 0, InstanceId, 5u},
        {"version clear", 0, Version, 0u},
        {"event", 0, IsEvent, true},
        {"not a string", 0, IsString, false},
        {"user", 0, IsUser, true},
        {"type name", 0, TypeName, QString()},
        {"type id", 0, TypeId, 3u},
        {"name", 0, Name, "Boost"},
        {"abbreviation", 0, Abbreviation, "BST"},
        {"units", 0, Units, "kPa"},
        {"quantity", 0, Quantity, "Pressure"},
        {"category", 0, Category, "Engine"},
        {"colour", 0, Color, "#ff0000"},
        {"decimal places", 0, DecPlaces, 1u},
        {"display minimum", 0, DisplayMin, -1.5f},
        {"display maximum", 0, DisplayMax, 250.0f},
        {"warning minimum", 0, WarningMin, 10.0f},
        {"warning maximum", 0, WarningMax, 200.0f},
        {"interpolate", 0, Interpolate, true},
        {"variable name", 0, VariableName, "boost"},
        {"enumeration text", 0, EnumerationText, "0=Off"},
        {"never persistent", 0, IsPersistent, false},
        {"no base units", 0, BaseUnits, invalid},
        {"no base units id", 0, BaseUnitsId, invalid},
        {"units id is not read", 0, UnitsId, invalid},
        {"no access level", 0, AccessLevel, invalid},
        {"past the channel roles", 0, LastChannelRole + 1, invalid},
        {"display role", 0, Qt::DisplayRole, invalid},
        {"string-valued", 1, IsString, true},
        {"version set", 1, Version, 1u},
        {"not an event", 1, IsEvent, false},
        {"not a user channel", 1, IsUser, false},
        {"reserved bit ignored", 2, BaseId, 0xFFFFu},
        {"reserved bit, instance", 2, InstanceId, 1u},
        {"reserved bit, flags", 2, IsString, false},
        {"empty element", 3, BaseId, 0u},
        {"empty element name", 3, Name, QString()},
        {"row past the end", 4, BaseId, invalid},
    };
    for (const auto &entry : cases)
        QTest::newRow(entry.tag) << entry.row << entry.role << entry.value;
}

void ConfigChannelListModelTest::roleValues()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    ModelAt<ConfigChannelListModel> list(ChannelsPath, UserChannels);
    const QVariant read = list.model.data(list.model.index(row, 0), role);
    QCOMPARE(read, value);
    // Compared separately because QVariant treats numbers of different types as equal: an int 5
    // would pass for the expected unsigned 5, although QML and C++ callers may depend on the type.
    QCOMPARE(read.metaType(), value.metaType());
}

// A list whose elements have no channel fields: the missing ones read invalid, the
// identifier's bits read as those of 0.
void ConfigChannelListModelTest::elementsOfAnotherType()
{
    ModelAt<ConfigChannelListModel> list("branches[0].leaves", R"(branches { leaves { name: "x" count: 4 } })");
    const QModelIndex first = list.model.index(0, 0);
    // A leaf has a name field too, so this role works although the element is no channel.
    QCOMPARE(list.model.data(first, Name), QVariant("x"));
    QCOMPARE(list.model.data(first, Quantity), QVariant());
    QCOMPARE(list.model.data(first, ChannelId), QVariant());
    // The raw id above is invalid, but the roles decoded from it still return typed values, here
    // an unsigned 0 and a false.
    QCOMPARE(list.model.data(first, BaseId), QVariant(0u));
    QCOMPARE(list.model.data(first, IsEvent), QVariant(false));
}

void ConfigChannelListModelTest::changesInChannelRoles_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("value");
    // The same change seen twice: the first list is what the base class signal must carry, the
    // second what the model's own signal must carry.
    QTest::addColumn<QStringList>("baseRoles");
    QTest::addColumn<QStringList>("channelRoles");

    // The element roles of ChannelProperties: 258 id, 259 name, 260 abbreviation, 261 units.
    QTest::newRow("name of row 2") << int(Cmd::Edit) << "userChannels.channels[2].name" << QVariant("Peak")
                                   << QStringList{"2 2 [259]"} << QStringList{"2 2 [261]"};
    // Index -1 resolves to the last of the four rows, so the notification names row 3. The id
    // field, 258 in the element's numbering, becomes channel role 256.
    QTest::newRow("id of the last row") << int(Cmd::Edit) << "userChannels.channels[-1].id" << QVariant(7)
                                        << QStringList{"3 3 [258]"} << QStringList{"3 3 [256]"};
    // Role 262 has no channel counterpart and is handed on with its number unchanged, so the
    // change is still announced.
    QTest::newRow("units id, no channel role") << int(Cmd::Edit) << "userChannels.channels[0].unitsId" << QVariant(2)
                                               << QStringList{"0 0 [262]"} << QStringList{"0 0 [262]"};
    // After an insertion the base announces its path role, which passes unchanged.
    QTest::newRow("insertion") << int(Cmd::Append) << "userChannels.channels" << QVariant(QVariantMap{{"name", "New"}})
                               << QStringList{"0 4 [256]"} << QStringList{"0 4 [256]"};
    // Moving one row announces the whole range of four rows, 0 to 3, with an empty role list, and
    // there is nothing to translate in it.
    QTest::newRow("move") << int(Cmd::Move) << "userChannels.channels[0]" << QVariant(1) << QStringList{"0 3 []"}
                          << QStringList{"0 3 []"};
}

void ConfigChannelListModelTest::changesInChannelRoles()
{
    QFETCH(int, cmd);
    QFETCH(QString, path);
    QFETCH(QVariant, value);
    QFETCH(QStringList, baseRoles);
    QFETCH(QStringList, channelRoles);
    ModelAt<ConfigChannelListModel> list(ChannelsPath, UserChannels);
    // Both spies start after the model has its root and path, so they record nothing of the setup.
    // They listen to the same object and differ only in the class whose signal they name.
    QSignalSpy base(&list.model, &QAbstractItemModel::dataChanged);
    QSignalSpy own(&list.model, ownDataChanged);
    list.fixture.modify(Cmd(cmd), path, value);
    // Comparing whole lists also catches surplus notifications, not just wrong roles.
    QCOMPARE(describeAll(base), baseRoles);
    QCOMPARE(describeAll(own), channelRoles);
}

// The roles follow the element type the list resolves to, without a view asking for
// the role names again.
void ConfigChannelListModelTest::followsAPathToAnotherType()
{
    // Both lists sit in one configuration, so only the path changes between the reads and the root
    // stays the same.
    ModelAt<ConfigChannelListModel> list(ChannelsPath, UserChannels + R"( branches { leaves { name: "leaf" } })");
    // This read makes the model resolve its roles for channel elements first. If it kept that
    // mapping after the path change, the leaf's name would be read from the wrong field.
    QCOMPARE(list.model.data(list.model.index(0, 0), Units), QVariant("kPa"));
    list.model.set_path("branches[0].leaves");
    QCOMPARE(list.model.data(list.model.index(0, 0), Name), QVariant("leaf"));
    QCOMPARE(list.model.data(list.model.index(0, 0), Units), QVariant());
    // Going back has to restore the channel fields as well; row 1 is checked, so a leftover from
    // the single-leaf list would show.
    list.model.set_path(ChannelsPath);
    QCOMPARE(list.model.data(list.model.index(1, 0), Name), QVariant("Driver"));
}

void ConfigChannelListModelTest::staysConsistentUnderRealCommands()
{
    ModelAt<ConfigChannelListModel> list(ChannelsPath, UserChannels);
    // Checks the model's contract on each of its signals and reports violations as test failures.
    // It is declared after the list, so it is destroyed before the model it watches.
    QAbstractItemModelTester tester(&list.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The steps build on each other and their order matters: "[4]" exists only after the append
    // has made a fifth channel, "[5]" only after the duplicate has made a sixth, and the paste
    // needs the copy before it. The last step appends to a sibling list, which must leave the rows
    // of this one as they are.
    const CommandStep steps[] = {
        {Cmd::Append, "userChannels.channels", QVariantMap{{"id", 268435457}}},
        {Cmd::Edit, "userChannels.channels[4].name", "Added"},
        {Cmd::Duplicate, "userChannels.channels[0]", QVariantMap()},
        {Cmd::Move, "userChannels.channels[5]", 0},
        {Cmd::Remove, "userChannels.channels[1]", {}},
        {Cmd::Copy, "userChannels.channels[0]", {}},
        {Cmd::Paste, "userChannels.channels[-1]", {}},
        {Cmd::Resize, "userChannels.channels", 2},
        {Cmd::Append, "userChannels.events", QVariantMap()},
    };
    for (const auto &step : steps) {
        list.fixture.modify(step.cmd, step.path, step.value);
        // Fetched again after every command, so the comparison runs against the message as it now
        // stands and not against expectations written by hand.
        const auto &channels = list.fixture.config->userchannels().channels();
        QCOMPARE(list.model.rowCount(), channels.size());
        for (int row = 0; row < channels.size(); ++row) {
            QCOMPARE(list.model.data(list.model.index(row, 0), Name), QVariant(QString::fromStdString(channels[row].name())));
            // The low 16 bits of the id are the base id: the appended 268435457 is 0x10000001 and
            // reads as 1.
            QCOMPARE(list.model.data(list.model.index(row, 0), BaseId), QVariant(channels[row].id() & 0xFFFFu));
        }
    }
}

QTEST_MAIN(ConfigChannelListModelTest)
#include "tst_configchannellistmodel.moc"
