// The schema of package "api" is a stored and wire contract: type names, field
// numbers, declaration order (the configuration models number their roles by it),
// reserved numbers and the overall shape. These checks read the generated
// descriptors, so they see exactly what the compiled code carries.

#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_quillarc.pb.h"
#include "serial.pb.h"
#include "telemetry.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/util/json_util.h>

#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtTest/QTest>

#include <array>
#include <functional>
#include <string_view>

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

namespace {

QString qs(const std::string &text)
{
    return QString::fromStdString(text);
}

// One type of each schema file, reached through the generated code so that all
// five files are linked and registered.
const std::array<const FileDescriptor *, 5> &schemaFiles()
{
    // The position in this array is the "index" column of files_data, so a new schema file goes in
    // together with its row there. telemetry.proto imports nothing and no other schema file
    // imports it, so it has to be named here itself.
    static const std::array<const FileDescriptor *, 5> files = {
        api::EnumReflectionAnchor_descriptor()->file(), api::CanBitRate_descriptor()->file(),
        api::Alarm::descriptor()->file(), api::QuillarcClientConfig::descriptor()->file(),
        api::TelemetryUpdate::descriptor()->file()};
    return files;
}

// Walks top-level messages in file order and then declaration order. Nested messages would be
// passed over; usesOnlyPlainProto3 checks that there are none, which is what makes the counts
// taken through this walk complete. A QVERIFY or QCOMPARE that fails inside a visitor returns from
// that one call, so the test is marked failed but the walk goes on.
void forEachMessage(const std::function<void(const Descriptor &)> &visit)
{
    for (const FileDescriptor *file : schemaFiles()) {
        for (int i = 0; i < file->message_type_count(); ++i)
            visit(*file->message_type(i));
    }
}

// Like forEachMessage, this sees file-level enumerations. One declared inside a message would be
// missed, and usesOnlyPlainProto3 checks that no message holds any.
void forEachEnum(const std::function<void(const EnumDescriptor &)> &visit)
{
    for (const FileDescriptor *file : schemaFiles()) {
        for (int i = 0; i < file->enum_type_count(); ++i)
            visit(*file->enum_type(i));
    }
}

void forEachField(const std::function<void(const FieldDescriptor &)> &visit)
{
    forEachMessage([&](const Descriptor &message) {
        for (int i = 0; i < message.field_count(); ++i)
            visit(*message.field(i));
    });
}

// Look-ups by name in this pool need the full name with its package, such as "api.Alarm", and give
// null for an unknown one. files() checks that the pool holds the same file descriptors the walks
// use.
const google::protobuf::DescriptorPool &pool()
{
    return *api::EnumReflectionAnchor_descriptor()->file()->pool();
}

// Descriptor::field(i) counts in the order of the .proto text, not by number, so the list shows
// the declaration order directly. Condition, for example, gives 5, 2, 3, 4.
QList<int> declaredNumbers(const Descriptor &message)
{
    QList<int> numbers;
    for (int i = 0; i < message.field_count(); ++i)
        numbers.append(message.field(i)->number());
    return numbers;
}

// Field numbers are unique within a message, so sorted here means strictly ascending. Gaps do not
// matter: 1, 2, 5 passes, and so does a message with one field or none.
bool inNumberOrder(const QList<int> &numbers)
{
    return std::is_sorted(numbers.cbegin(), numbers.cend());
}

// Messages whose fields are declared in an order other than their numbers.
struct DeclarationOrder
{
    const char *message;
    // The numbers sit in arrays that live as long as the static table, because each list is
    // initialised in place as part of the aggregate. Filling a DeclarationOrder from a temporary
    // list elsewhere would leave this member dangling.
    std::initializer_list<int> numbers;
};

// Each entry lists the complete field numbers of one message in declaration order. Two tests read
// the table: declarationOrder compares every sequence exactly, and
// otherMessagesDeclareInNumberOrder uses the names as the full set of exceptions. A field added to
// one of these messages therefore needs its number added here, at the place where it is declared.
const DeclarationOrder kOutOfNumberOrder[] = {
    {"DynoComponent", {1, 8, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
    {"UiComponent", {1, 8, 2}},
    {"ChannelProperties", {1, 2, 3, 4, 18, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20}},
    {"Condition", {5, 2, 3, 4}},
    {"ConditionSet", {1, 2, 3, 8, 5, 6, 7}},
    {"LoggedChannel", {3, 2}},
    {"SignalValue", {4, 2, 3, 5}},
    {"GaugeConfig",
     {30, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 11, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33}},
    {"SignalConfig", {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}},
    {"CanBus", {1, 2, 3, 4, 5, 9, 10, 6, 7, 8, 11, 12}},
    {"AnalogVoltageConfig", {5, 2, 3, 4, 6}},
    {"AnalogFrequencyConfig", {4, 2, 3, 5, 6}},
    {"ChannelIncrement",
     {12, 1, 14, 13, 2, 15, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 27, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28}},
    {"PIDController",
     {1,  2,  3,  4,  5,  6,  31, 32, 7,  8,  9,  10, 33, 11, 12, 13, 14, 15, 16,
      17, 34, 35, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 36, 37, 30}},
};

using Numbers = QList<int>;

// Expands the reserved ranges into single numbers, in the order the ranges are declared. Message
// ranges are half-open: "reserved 7 to 8" is stored as start 7 and end 9 and yields 7 and 8. How
// the schema groups neighbouring numbers makes no difference to the result.
Numbers reservedNumbersOf(const Descriptor &message)
{
    Numbers numbers;
    for (int i = 0; i < message.reserved_range_count(); ++i) {
        const auto *range = message.reserved_range(i);
        for (int number = range->start; number < range->end; ++number) // end is exclusive here
            numbers.append(number);
    }
    return numbers;
}

// The enumeration counterpart needs its own loop because the bound differs: "reserved 18" is
// stored as start 18 and end 18. With the message loop's "<" the list would come out empty.
Numbers reservedNumbersOf(const EnumDescriptor &enumeration)
{
    Numbers numbers;
    for (int i = 0; i < enumeration.reserved_range_count(); ++i) {
        const auto *range = enumeration.reserved_range(i);
        for (int number = range->start; number <= range->end; ++number) // and inclusive here
            numbers.append(number);
    }
    return numbers;
}

} // namespace

// Qt Test runs the private slots in this order and calls a slot ending in _data first to supply
// the rows of the test it is named after. The tests share no state beyond the constant
// descriptors, so each can be run alone.
class SchemaContractTest : public QObject
{
    Q_OBJECT

private slots:
    void files_data();
    void files();
    void totals();
    void fieldKinds_data();
    void fieldKinds();
    void usesOnlyPlainProto3();
    void typePlacement_data();
    void typePlacement();
    void declarationOrder_data();
    void declarationOrder();
    void otherMessagesDeclareInNumberOrder();
    void reservedNumbers_data();
    void reservedNumbers();
    void nothingElseIsReserved();
    void keywordFieldNames_data();
    void keywordFieldNames();
    void keywordFieldAccessors();
    void fieldNameConventions();
    void enumerationValues();
    void listPositionEnumerationsHaveNoGaps_data();
    void listPositionEnumerationsHaveNoGaps();
};

// The counts add up to the figures in totals(): 59 + 2 = 61 enumerations and 186 + 1 + 3 = 190
// messages. A type added to the schema changes both places.
void SchemaContractTest::files_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("enums");
    QTest::addColumn<int>("messages");
    QTest::addColumn<QStringList>("dependencies");

    QTest::newRow("constants") << 0 << "constants.proto" << 59 << 0 << QStringList();
    QTest::newRow("serial") << 1 << "serial.proto" << 2 << 0 << QStringList();
    QTest::newRow("messages") << 2 << "messages.proto" << 0 << 186
                              << QStringList{"constants.proto", "serial.proto"};
    QTest::newRow("messages_quillarc")
        << 3 << "messages_quillarc.proto" << 0 << 1 << QStringList{"messages.proto"};
    QTest::newRow("telemetry") << 4 << "telemetry.proto" << 0 << 3 << QStringList();
}

void SchemaContractTest::files()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, enums);
    QFETCH(int, messages);
    QFETCH(QStringList, dependencies);

    const FileDescriptor &file = *schemaFiles().at(static_cast<std::size_t>(index));
    QCOMPARE(qs(file.name()), name);
    QCOMPARE(file.package(), "api");
    QCOMPARE(file.syntax(), FileDescriptor::SYNTAX_PROTO3);
    QCOMPARE(file.enum_type_count(), enums);
    QCOMPARE(file.message_type_count(), messages);
    // Dependencies are compared as a list, so the order of the import statements counts as well as
    // their names.
    QStringList actualDependencies;
    for (int i = 0; i < file.dependency_count(); ++i)
        actualDependencies.append(qs(file.dependency(i)->name()));
    QCOMPARE(actualDependencies, dependencies);
    // Comparing addresses shows that the look-ups by name and the walks over schemaFiles() work on
    // the same descriptors, not on equal copies in another pool.
    QVERIFY(pool().FindFileByName(file.name()) == &file);
}

// Sums over the whole schema, so a type or field added or removed anywhere shows up even if no
// other table mentions it. Enumeration values are counted by name, which means two aliases of one
// number count as two.
void SchemaContractTest::totals()
{
    int enums = 0;
    int values = 0;
    forEachEnum([&](const EnumDescriptor &enumeration) {
        ++enums;
        values += enumeration.value_count();
    });
    int messages = 0;
    forEachMessage([&](const Descriptor &) { ++messages; });
    int fields = 0;
    int highestNumber = 0;
    forEachField([&](const FieldDescriptor &field) {
        ++fields;
        highestNumber = std::max(highestNumber, field.number());
    });

    QCOMPARE(enums, 61);
    QCOMPARE(values, 305);
    QCOMPARE(messages, 190);
    QCOMPARE(fields, 854);
    QCOMPARE(highestNumber, 37);
    // The field with the highest number is not the last one declared: in PIDController number 30
    // follows 37, as kOutOfNumberOrder shows.
    QCOMPARE(api::PIDController::descriptor()->FindFieldByNumber(37)->name(), "diagnosticAWGainChannelId");
}

// Splits the 854 fields of totals() by wire-relevant type: the singular column adds up to 744 and
// the repeated column to 110. Changing a field from one type to another keeps the total but moves
// a count between two rows.
void SchemaContractTest::fieldKinds_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("singular");
    QTest::addColumn<int>("repeated");

    QTest::newRow("double") << int(FieldDescriptor::TYPE_DOUBLE) << 111 << 3;
    QTest::newRow("float") << int(FieldDescriptor::TYPE_FLOAT) << 17 << 0;
    QTest::newRow("int32") << int(FieldDescriptor::TYPE_INT32) << 37 << 1;
    QTest::newRow("uint32") << int(FieldDescriptor::TYPE_UINT32) << 209 << 5;
    QTest::newRow("uint64") << int(FieldDescriptor::TYPE_UINT64) << 7 << 0;
    QTest::newRow("bool") << int(FieldDescriptor::TYPE_BOOL) << 73 << 0;
    QTest::newRow("string") << int(FieldDescriptor::TYPE_STRING) << 149 << 12;
    QTest::newRow("bytes") << int(FieldDescriptor::TYPE_BYTES) << 3 << 0;
    QTest::newRow("enumeration") << int(FieldDescriptor::TYPE_ENUM) << 64 << 0;
    QTest::newRow("message") << int(FieldDescriptor::TYPE_MESSAGE) << 74 << 89;
    // These eight types must stay unused. With the ten rows above they cover all 18 protobuf field
    // types, so no field can escape the count. A change from int32 to sint32, for instance, would
    // alter the encoding of stored numbers and fails both rows.
    for (const auto type : {FieldDescriptor::TYPE_INT64, FieldDescriptor::TYPE_SINT32,
                            FieldDescriptor::TYPE_SINT64, FieldDescriptor::TYPE_FIXED32,
                            FieldDescriptor::TYPE_FIXED64, FieldDescriptor::TYPE_SFIXED32,
                            FieldDescriptor::TYPE_SFIXED64, FieldDescriptor::TYPE_GROUP}) {
        QTest::newRow(FieldDescriptor::TypeName(type)) << int(type) << 0 << 0;
    }
}

void SchemaContractTest::fieldKinds()
{
    QFETCH(int, type);
    QFETCH(int, singular);
    QFETCH(int, repeated);

    int actualSingular = 0;
    int actualRepeated = 0;
    forEachField([&](const FieldDescriptor &field) {
        // The conditional expression yields one of the two counters itself, not its value, so the
        // increment lands in the chosen variable.
        if (field.type() == type)
            ++(field.is_repeated() ? actualRepeated : actualSingular);
    });
    QCOMPARE(actualSingular, singular);
    QCOMPARE(actualRepeated, repeated);
}

void SchemaContractTest::usesOnlyPlainProto3()
{
    for (const FileDescriptor *file : schemaFiles()) {
        QCOMPARE(file->service_count(), 0);
        QCOMPARE(file->extension_count(), 0);
        // An option message of zero bytes has nothing set, which rules out every option at once
        // without naming them.
        QCOMPARE(file->options().ByteSizeLong(), 0u);
    }
    forEachMessage([](const Descriptor &message) {
        // The oneof count includes the hidden oneof that protobuf creates for a proto3 "optional"
        // field, so such a field would fail here too.
        QVERIFY2(message.oneof_decl_count() == 0 && message.nested_type_count() == 0
                     && message.enum_type_count() == 0 && message.extension_count() == 0
                     && message.options().ByteSizeLong() == 0,
                 message.full_name().c_str());
    });
    forEachField([](const FieldDescriptor &field) {
        // Empty field options also rule out "packed = false". Repeated numbers therefore use the
        // packed form that proto3 takes by default.
        QVERIFY2(!field.is_map() && !field.has_optional_keyword() && !field.has_json_name()
                     && field.options().ByteSizeLong() == 0,
                 field.full_name().c_str());
        // Presence only where proto3 gives it without asking: on sub-messages.
        QCOMPARE(field.has_presence(), !field.is_repeated() && field.message_type() != nullptr);
    });
    forEachEnum([](const EnumDescriptor &enumeration) {
        // VersionNumber is the one enumeration allowed to give a number two names. Its option
        // takes two bytes, one for the tag and one for the value true, so a size of exactly 2
        // means that allow_alias is set and nothing else is.
        const bool aliases = enumeration.name() == "VersionNumber";
        QVERIFY2(enumeration.options().allow_alias() == aliases, enumeration.full_name().c_str());
        QCOMPARE(enumeration.options().ByteSizeLong(), aliases ? 2u : 0u);
    });
}

// Positions count from zero within the file and separately for messages and enumerations. The last
// ones follow from files_data: 59 enumerations in constants.proto end at 58, and 186 messages in
// messages.proto end at 185. A type inserted in the middle shifts those behind it.
void SchemaContractTest::typePlacement_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("position");

    // First and last of every file, and the types whose place is easy to get wrong.
    QTest::newRow("first enum") << "EnumReflectionAnchor" << "constants.proto" << 0;
    QTest::newRow("alias enum") << "VersionNumber" << "constants.proto" << 1;
    QTest::newRow("last enum") << "LINChecksumType" << "constants.proto" << 58;
    QTest::newRow("serial first") << "CanBitRate" << "serial.proto" << 0;
    QTest::newRow("serial last") << "SerialMessageId" << "serial.proto" << 1;
    QTest::newRow("first message") << "Alarm" << "messages.proto" << 0;
    QTest::newRow("gauge config") << "GaugeConfig" << "messages.proto" << 27;
    QTest::newRow("screen config") << "ScreenConfig" << "messages.proto" << 28;
    QTest::newRow("gauge types") << "GaugeTypes" << "messages.proto" << 29;
    QTest::newRow("screen overlay config") << "ScreenOverlayConfig" << "messages.proto" << 30;
    QTest::newRow("dyno component") << "DynoComponent" << "messages.proto" << 161;
    QTest::newRow("last message") << "EnumAssociations" << "messages.proto" << 185;
    QTest::newRow("client root") << "QuillarcClientConfig" << "messages_quillarc.proto" << 0;
    QTest::newRow("envelope") << "TelemetryUpdate" << "telemetry.proto" << 0;
    QTest::newRow("channel update") << "ChannelUpdate" << "telemetry.proto" << 2;
}

// The table does not say whether a name is a message or an enumeration. Both share one name space
// in the pool, so at most one of the two look-ups can succeed and their order has no effect.
void SchemaContractTest::typePlacement()
{
    QFETCH(QString, type);
    QFETCH(QString, file);
    QFETCH(int, position);

    const std::string fullName = "api." + type.toStdString();
    if (const Descriptor *message = pool().FindMessageTypeByName(fullName)) {
        QCOMPARE(qs(message->file()->name()), file);
        QCOMPARE(message->index(), position);
    } else {
        const EnumDescriptor *enumeration = pool().FindEnumTypeByName(fullName);
        QVERIFY2(enumeration, fullName.c_str());
        QCOMPARE(qs(enumeration->file()->name()), file);
        QCOMPARE(enumeration->index(), position);
    }
}

void SchemaContractTest::declarationOrder_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("numbers");
    for (const DeclarationOrder &order : kOutOfNumberOrder)
        QTest::newRow(order.message) << QString::fromLatin1(order.message) << QList<int>(order.numbers);
}

void SchemaContractTest::declarationOrder()
{
    QFETCH(QString, message);
    QFETCH(QList<int>, numbers);

    const Descriptor *descriptor = pool().FindMessageTypeByName("api." + message.toStdString());
    QVERIFY(descriptor);
    // The whole sequence is compared, so a field that is moved, renumbered, added or removed fails
    // this row.
    QCOMPARE(declaredNumbers(*descriptor), numbers);
}

void SchemaContractTest::otherMessagesDeclareInNumberOrder()
{
    QSet<QString> expected;
    for (const DeclarationOrder &order : kOutOfNumberOrder)
        expected.insert(QString::fromLatin1(order.message));

    QSet<QString> outOfOrder;
    forEachMessage([&](const Descriptor &message) {
        if (!inNumberOrder(declaredNumbers(message)))
            outOfOrder.insert(qs(message.name()));
    });
    // Set equality works in both directions. A message that newly declares its fields out of order
    // must be entered in the table, and a table entry whose message has come into number order
    // must leave it.
    QCOMPARE(outOfOrder, expected);
}

// Six messages and one enumeration, the same numbers that nothingElseIsReserved expects. A new
// reservation needs a row here and a higher count there.
void SchemaContractTest::reservedNumbers_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<Numbers>("numbers");

    QTest::newRow("ConditionSet") << "ConditionSet" << Numbers{4};
    QTest::newRow("ConditionTypes") << "ConditionTypes" << Numbers{2};
    QTest::newRow("LoggerSettings") << "LoggerSettings" << Numbers{2};
    QTest::newRow("LogGroup") << "LogGroup" << Numbers{4, 7, 8};
    QTest::newRow("GaugeConfigText") << "GaugeConfigText" << Numbers{7};
    QTest::newRow("InertialDeviceConfig") << "InertialDeviceConfig" << Numbers{2, 3};
    QTest::newRow("SerialMessageId") << "SerialMessageId" << Numbers{18};
}

void SchemaContractTest::reservedNumbers()
{
    QFETCH(QString, type);
    QFETCH(Numbers, numbers);

    const std::string fullName = "api." + type.toStdString();
    if (const Descriptor *message = pool().FindMessageTypeByName(fullName)) {
        QCOMPARE(reservedNumbersOf(*message), numbers);
        // Each number must be known to the runtime as reserved and have no field. Using it again
        // would make old stored data with that number read as the new field.
        for (const int number : numbers)
            QVERIFY(message->IsReservedNumber(number) && !message->FindFieldByNumber(number));
    } else {
        const EnumDescriptor *enumeration = pool().FindEnumTypeByName(fullName);
        QVERIFY(enumeration);
        QCOMPARE(reservedNumbersOf(*enumeration), numbers);
        for (const int number : numbers)
            QVERIFY(enumeration->IsReservedNumber(number) && !enumeration->FindValueByNumber(number));
    }
}

// Counts the types that reserve anything. Since reservedNumbers confirms each listed type,
// matching counts mean that no unlisted type has a reservation. Reservations by name are not used
// at all, so a removed name is not blocked by the schema.
void SchemaContractTest::nothingElseIsReserved()
{
    // Gaps in the numbering are simply unused unless reserved on purpose.
    int messagesWithReservations = 0;
    forEachMessage([&](const Descriptor &message) {
        QCOMPARE(message.reserved_name_count(), 0);
        if (message.reserved_range_count() > 0)
            ++messagesWithReservations;
    });
    int enumsWithReservations = 0;
    forEachEnum([&](const EnumDescriptor &enumeration) {
        QCOMPARE(enumeration.reserved_name_count(), 0);
        if (enumeration.reserved_range_count() > 0)
            ++enumsWithReservations;
    });
    QCOMPARE(messagesWithReservations, 6);
    QCOMPARE(enumsWithReservations, 1);
}

void SchemaContractTest::keywordFieldNames_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("number");

    QTest::newRow("GeoCoordinate.long") << "GeoCoordinate" << "long" << 2;
    QTest::newRow("Location.long") << "Location" << "long" << 3;
    QTest::newRow("CanOpenDecode.signed") << "CanOpenDecode" << "signed" << 8;
    QTest::newRow("CanOpenEncode.signed") << "CanOpenEncode" << "signed" << 8;
}

void SchemaContractTest::keywordFieldNames()
{
    QFETCH(QString, message);
    QFETCH(QString, field);
    QFETCH(int, number);

    // Only the C++ accessors get a trailing underscore; the stored names stay as declared.
    const Descriptor *descriptor = pool().FindMessageTypeByName("api." + message.toStdString());
    QVERIFY(descriptor);
    const FieldDescriptor *byName = descriptor->FindFieldByName(field.toStdString());
    QVERIFY(byName);
    QCOMPARE(byName->number(), number);
    // Both derived names equal the declared one because it has no underscore to fold into camel
    // case.
    QCOMPARE(qs(byName->json_name()), field);
    QCOMPARE(qs(byName->camelcase_name()), field);
}

// Uses the generated accessors directly, so a change in how the names are escaped already breaks
// compilation. "map" is not a C++ keyword and keeps its plain name; in GaugeConfigDial it is a
// repeated message, not a protobuf map field.
void SchemaContractTest::keywordFieldAccessors()
{
    api::GeoCoordinate coordinate;
    coordinate.set_lat(1.0);
    coordinate.set_long_(-2.5);
    QCOMPARE(coordinate.long_(), -2.5);
    api::CanOpenDecode decode;
    decode.set_signed_(true);
    QVERIFY(decode.signed_());
    api::GaugeConfigDial dial;
    dial.add_map()->set_angle(45.0);
    QCOMPARE(dial.map_size(), 1);

    google::protobuf::util::JsonPrintOptions options;
    // Prints names as the schema declares them instead of their JSON form. The expected text
    // relies on the printer's compact default: no spaces, whole doubles without a fraction, and
    // unset fields left out.
    options.preserve_proto_field_names = true;
    std::string json;
    QVERIFY(google::protobuf::util::MessageToJsonString(coordinate, &json, options).ok());
    QCOMPARE(qs(json), QStringLiteral(R"({"lat":1,"long":-2.5})"));
    // Starts the second result from an empty string, whether the printer replaces its output or
    // appends to it.
    json.clear();
    QVERIFY(google::protobuf::util::MessageToJsonString(decode, &json, options).ok());
    QCOMPARE(qs(json), QStringLiteral(R"({"signed":true})"));
}

void SchemaContractTest::fieldNameConventions()
{
    // Lower camel case, except the two telemetry identifiers and retired fields.
    const QSet<QString> snakeCase{"api.TelemetryUpdate.vehicle_id", "api.ChannelUpdate.channel_id"};
    int retired = 0;
    forEachField([&](const FieldDescriptor &field) {
        const QString name = qs(field.name());
        const QString fullName = qs(field.full_name());
        QVERIFY2(name.at(0).isLower(), qPrintable(fullName));
        if (!name.contains(u'_'))
            return;
        // The endings are compared exactly as the schema spells them, since the spelling is part
        // of the field name. Apart from this ending no other underscore is allowed, so the rest of
        // the name stays in camel case.
        if (name.endsWith(u"_OBSOLETE") || name.endsWith(u"_OBSELETE") || name.endsWith(u"_UNUSED")) {
            ++retired;
            QCOMPARE(name.count(u'_'), 1);
        } else {
            QVERIFY2(snakeCase.contains(fullName), qPrintable(fullName));
        }
    });
    QCOMPARE(retired, 8);
}

void SchemaContractTest::enumerationValues()
{
    // Value names live in the package scope, so they must not repeat across enumerations.
    QMap<QString, QString> owners;
    forEachEnum([&](const EnumDescriptor &enumeration) {
        const QString owner = qs(enumeration.name());
        // The first value is what an unset field reads as, and proto3 requires it to be zero.
        QCOMPARE(enumeration.value(0)->number(), 0);
        for (int i = 0; i < enumeration.value_count(); ++i) {
            const QString name = qs(enumeration.value(i)->name());
            // A negative number would take ten bytes on the wire instead of one or two for small
            // positive ones.
            QVERIFY2(enumeration.value(i)->number() >= 0, qPrintable(name));
            QVERIFY2(!owners.contains(name), qPrintable(name + " in " + owner + " and " + owners.value(name)));
            owners.insert(name, owner);
        }
    });
    // One entry per distinct name. The size equals the value count in totals(), so every declared
    // value was reached and none replaced another.
    QCOMPARE(owners.size(), 305);
}

void SchemaContractTest::listPositionEnumerationsHaveNoGaps_data()
{
    QTest::addColumn<QString>("enumeration");
    // Editors store a list position as the value of these.
    for (const char *name : {"ConditionComparison", "ConditionLogic", "BrightnessMode", "InputType",
                             "MathsEvaluationMode", "TxType", "DataType", "LINMasterDirection",
                             "LINChecksumType"}) {
        QTest::newRow(name) << QString::fromLatin1(name);
    }
}

void SchemaContractTest::listPositionEnumerationsHaveNoGaps()
{
    QFETCH(QString, enumeration);
    const EnumDescriptor *descriptor = pool().FindEnumTypeByName("api." + enumeration.toStdString());
    QVERIFY(descriptor);
    // Requires number and position to agree from the first value on. With numbers 0, 1, 3, a
    // stored list position of 2 would match no declared value and position 3 would not exist in
    // the list.
    for (int i = 0; i < descriptor->value_count(); ++i)
        QCOMPARE(descriptor->value(i)->number(), i);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(SchemaContractTest)
#include "tst_schemacontract.moc"
