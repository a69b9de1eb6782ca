// Wire behaviour of the generated "api" messages that stored files and peers rely
// on: exact encodings, the parse rules (unknown fields, last value wins, open
// enumerations, UTF-8), merging, and the descriptor look-ups of the configuration
// editor. Messages are filled through text format so that one table covers them all.

#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_quillarc.pb.h"
#include "serial.pb.h"
#include "telemetry.pb.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <QtCore/QHash>
#include <QtTest/QTest>

#include <cmath>
#include <memory>

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::Message;

namespace {

// The pool of generated types, reached through an enumeration descriptor. Both messages and
// enumerations of the schema are looked up here by full name.
const DescriptorPool &anchorPool()
{
    return *api::EnumReflectionAnchor_descriptor()->file()->pool();
}

// Every file is referenced here so that all five are linked into the test.
const Descriptor &messageType(const QString &name)
{
    // The calls matter for the linker, not for their result: a generated file taken from a static
    // library registers its types only if something refers to it. Q_UNUSED keeps the compiler
    // quiet about the variable.
    static const bool linked = api::QuillarcClientConfig::descriptor() && api::TelemetryUpdate::descriptor()
                               && api::CanBitRate_descriptor();
    Q_UNUSED(linked);
    const Descriptor *descriptor = anchorPool().FindMessageTypeByName("api." + name.toStdString());
    // A wrong name is an error in a test table, and this function has to return a reference, so it
    // stops the program instead of reporting a failed check.
    if (!descriptor)
        qFatal("no message type api.%s", qPrintable(name));
    return *descriptor;
}

// The prototype belongs to the factory, while New() hands a fresh object to the caller, hence the
// unique_ptr. The generated factory gives the compiled class, so the tests run the same parse and
// serialise code as a program that names the class directly.
std::unique_ptr<Message> newMessage(const QString &type)
{
    return std::unique_ptr<Message>(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(&messageType(type))->New());
}

// Builds a message from protobuf text format. Fields can be set to zero explicitly there, which
// the rows about zero values need, and an enumeration can be given by name or by number.
std::unique_ptr<Message> fromText(const QString &type, const QString &text)
{
    auto message = newMessage(type);
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), message.get()))
        qFatal("bad text for api.%s: %s", qPrintable(type), qPrintable(text));
    return message;
}

QByteArray encode(const Message &message)
{
    std::string bytes;
    // An empty array is a valid encoding, so a failure must look different. This marker matches
    // none of the expected byte strings.
    if (!message.SerializeToString(&bytes))
        return QByteArrayLiteral("<serialisation failed>");
    return QByteArray::fromStdString(bytes);
}

// fromHex skips characters that are not hex digits, so the tables can separate bytes with spaces.
// An empty string gives an empty array.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Collects what the protobuf runtime logs while it is alive.
class RuntimeLogCapture
{
public:
    // SetLogHandler installs the new handler and returns the old one, so a single call both starts
    // the capture and saves what the destructor has to put back.
    RuntimeLogCapture() : m_previous(google::protobuf::SetLogHandler(&RuntimeLogCapture::collect))
    {
        // The list is static and outlives each capture. Without this, a check could pass on a
        // message logged during an earlier one.
        lines().clear();
    }
    ~RuntimeLogCapture() { google::protobuf::SetLogHandler(m_previous); }
    // A copy would put the previous handler back when it is destroyed, while the original still
    // expects to be collecting.
    RuntimeLogCapture(const RuntimeLogCapture &) = delete;
    RuntimeLogCapture &operator=(const RuntimeLogCapture &) = delete;

    QString text() const { return lines().join(u'\n'); }

private:
    // Shared by all captures because the runtime takes a plain function pointer as its handler and
    // passes no object to it, so collect() cannot reach an instance.
    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }
    static void collect(google::protobuf::LogLevel, const char *, int, const std::string &message)
    {
        lines().append(QString::fromStdString(message));
    }

    google::protobuf::LogHandler *m_previous;
};

using ValidityTest = bool (*)(int);

// Connects the enumeration names of the test table to the generated validity functions, which
// cannot be looked up by name. An enumeration used in enumerationValidity_data needs an entry
// here.
const QHash<QString, ValidityTest> &validityTests()
{
    static const QHash<QString, ValidityTest> tests{
        {"VersionNumber", &api::VersionNumber_IsValid},
        {"EventAction", &api::EventAction_IsValid},
        {"ServicePortNums", &api::ServicePortNums_IsValid},
        {"LEDMode", &api::LEDMode_IsValid},
        {"TxCanTriggerType", &api::TxCanTriggerType_IsValid},
        {"SectorLineType", &api::SectorLineType_IsValid},
        {"SerialMessageId", &api::SerialMessageId_IsValid},
        {"CanTpmsType", &api::CanTpmsType_IsValid},
        {"DynoComponentType", &api::DynoComponentType_IsValid},
        {"GaugeType", &api::GaugeType_IsValid},
    };
    return tests;
}

} // namespace

// The tables name message types as strings, and the helpers above turn them into objects. Tests
// that need typed access use the generated classes directly.
class SchemaWireTest : public QObject
{
    Q_OBJECT

private slots:
    void encodes_data();
    void encodes();
    void defaultMessagesEncodeToNothing();
    void parses_data();
    void parses();
    void unknownFieldsLeaveOnlyByDiscardOrClear();
    void invalidUtf8NamesTheField_data();
    void invalidUtf8NamesTheField();
    void mergeTakesOnlySetValues();
    void copyFromItselfChangesNothing();
    void componentKeepsInactiveSettings();
    void enumerationValidity_data();
    void enumerationValidity();
    void defaultsAreTheFirstValues();
    void anchorReachesTheSchema_data();
    void anchorReachesTheSchema();
    void aliasedNumberNamesTheFirstValue();
};

// Each row gives a message in text format and its exact bytes. A field starts with a tag, number
// << 3 | wire type: 08 is field 1 as a varint, 11 is field 2 as eight fixed bytes, and 12 is field
// 2 with a length. Numbers above 15 need a tag of two bytes or more.
void SchemaWireTest::encodes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    const auto row = [](const char *name, const char *type, const char *text, const char *bytes) {
        QTest::newRow(name) << QString::fromLatin1(type) << QString::fromLatin1(text) << hex(bytes);
    };
    // Zero scalars stay off the wire; only an all-zero bit pattern counts as zero.
    row("positive zero is not written", "ChannelUpdate", "channel_id: 1 value: 0", "08 01");
    // Doubles are stored with the low byte first, so the sign bit ends up in the final byte as 80.
    // A comparison with 0.0 could not tell this value from positive zero.
    row("negative zero is written", "ChannelUpdate", "channel_id: 1 value: -0.0",
        "08 01 11 00 00 00 00 00 00 00 80");
    row("NaN is written", "ChannelUpdate", "value: nan", "11 00 00 00 00 00 00 F8 7F");
    // A varint carries seven bits per byte, lowest first. The 32 bits of 0xE0000001 fill four
    // bytes with 28 bits, 81 80 80 80, and the remaining top four bits give 0E.
    row("high identifier bits take five bytes", "ChannelUpdate", "channel_id: 0xE0000001",
        "08 81 80 80 80 0E");
    row("GeoCoordinate negative zero longitude", "GeoCoordinate", "lat: 0 long: -0.0",
        "11 00 00 00 00 00 00 00 80");
    // Negative int32 and enumeration numbers are sign-extended to ten bytes.
    row("negative int32", "TimestampAdjust", "adj: -1", "08 FF FF FF FF FF FF FF FF FF 01");
    row("negative region id", "GeoRegion", "regionId: -1", "20 FF FF FF FF FF FF FF FF FF 01");
    row("negative enumeration number", "DynoComponent", "type: -1", "08 FF FF FF FF FF FF FF FF FF 01");
    // The length 0A counts the ten bytes of the single element, not the number of elements.
    row("negative element of a packed list", "AnalogSettings", "signalMidpointsDACValue: -1",
        "12 0A FF FF FF FF FF FF FF FF FF 01");
    // Repeated numbers are packed; repeated strings and messages are one record each.
    row("packed doubles", "TableRow", "columns: [1, 2]",
        "0A 10 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40");
    row("packed uint32 keeps order and repeats", "TelemetryProviderConfig", "slowChannels: [3, 3, 1]",
        "2A 03 03 03 01");
    row("packed analog values", "AnalogMsg", "val: [1, 2, 3]", "0A 03 01 02 03");
    // 300 is 2 * 128 + 44, which encodes as AC 02, and 65 fits in one byte as 41. The two values
    // take three bytes together, hence the length 03.
    row("serial bytes above 255 stay whole", "Rs232Payload", "data: [300, 65]", "0A 03 AC 02 41");
    row("empty repeated element", "TelemetryContent", "channels {}", "12 00");
    row("empty grid group", "QuillarcClientConfig", "gridGroups {}", "0A 00");
    // Singular messages have presence: present but empty is still written.
    row("present empty sub-message", "DynoComponent", "numericalConfig {}", "12 00");
    row("absent sub-message", "DynoComponent", "", "");
    row("waypoint with an all-zero centre", "GeoWaypoint", "center { lat: 0 long: 0 }", "0A 00");
    // Known fields go out in number order, whatever their declaration order.
    row("telemetry content", "TelemetryContent", "timestampMs: 1000 channels { channel_id: 1 value: 2.5 }",
        "08 E8 07 12 0B 08 01 11 00 00 00 00 00 00 04 40");
    // The payload is the previous row's encoding written with octal escapes, 16 bytes (10 in hex)
    // in all. The frame carries it as opaque bytes in field 3 and adds only its own tag and
    // length.
    row("telemetry frame", "TelemetryUpdate",
        R"(payload: "\010\350\007\022\013\010\001\021\000\000\000\000\000\000\004@")",
        "1A 10 08 E8 07 12 0B 08 01 11 00 00 00 00 00 00 04 40");
    // channelId is declared first but has number 4, so it comes out last, as tag 20.
    row("signal value", "SignalValue", "channelId: 4 value: 1.5 ts: 7",
        "11 00 00 00 00 00 00 F8 3F 18 07 20 04");
    row("condition", "Condition", "channelId: 1 comparison: GreaterThan", "10 01 28 01");
    row("logged channel", "LoggedChannel", "channelId: 5 rate: Log10Hz", "10 01 18 05");
    // The channel has number 30, and 30 << 3 is 240, which no longer fits in seven bits and
    // becomes the tag F0 01. The opacity has number 1 and leads, as a four-byte float.
    row("gauge opacity before channel", "GaugeConfig", "channelId: 1 opacity: 100",
        "0D 00 00 C8 42 F0 01 01");
    row("CAN bus groups after bit rate", "CanBus", "receiveGroups {} bitRate: BitRate500kbps", "30 03 4A 00");
    row("analog voltage channel", "AnalogVoltageConfig", "channelId: 7", "28 07");
    row("analog voltage in number order", "AnalogVoltageConfig",
        "channelId: 7 calTable {} hwConfig {} typeConfig {} filterStrength: 1",
        "12 00 1A 00 22 00 28 07 30 01");
    // The last tag, A8 02, stands for 2 * 128 + 40 = 296, which is 37 << 3. The text lists that
    // field first, which shows that the order of setting has no influence.
    row("PID controller high numbers", "PIDController",
        "diagnosticAWGainChannelId: 1 saturationMinChannelId: 1 derivativeOfMeasurement: true",
        "F0 01 01 F8 01 01 A8 02 01");
    row("counter persistent", "ChannelIncrement", "persistent: true", "E0 01 01");
    row("counter forced value", "ChannelIncrement", "forcedValue: 1", "D1 01 00 00 00 00 00 00 F0 3F");
    row("factory settings", "FactorySettings", R"(magic: "m" has2v5adcReference: true)", "52 01 6D 58 01");
    row("signed flag", "CanOpenDecode", "signed: true", "40 01");
    row("custom line", "GeoLine", "lineType: CustomLine", "40 64");
    // ActiveLow has number zero and is left off the wire. The hysteresis is written all the same,
    // because no field depends on the value of another.
    row("hysteresis kept in any mode", "SwitchInput", "type: ActiveLow rangeHysteresis: 0.5",
        "41 00 00 00 00 00 00 E0 3F");
    row("no static screen", "StaticScreen", "type: ScreenNone", "");
}

// Checks a row in both directions: text to bytes, then bytes to a message and back to the same
// bytes. The hex form with spaces makes a mismatch readable.
void SchemaWireTest::encodes()
{
    QFETCH(QString, type);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    const auto message = fromText(type, text);
    QCOMPARE(encode(*message).toHex(' '), bytes.toHex(' '));
    // The runtime uses this computed size for length prefixes and buffers, so it has to agree with
    // what is really written.
    QCOMPARE(message->ByteSizeLong(), std::size_t(bytes.size()));

    auto reread = newMessage(type);
    QVERIFY(reread->ParseFromArray(bytes.constData(), int(bytes.size())));
    QCOMPARE(encode(*reread).toHex(' '), bytes.toHex(' '));
}

// Follows from the rule that zero scalars and absent sub-messages are not written. The reverse
// also holds: parsing zero bytes succeeds and gives a message equal to a new one, so an empty
// stored message is valid input.
void SchemaWireTest::defaultMessagesEncodeToNothing()
{
    const DescriptorPool &pool = anchorPool();
    int checked = 0;
    for (const char *fileName :
         {"constants.proto", "serial.proto", "messages.proto", "messages_quillarc.proto", "telemetry.proto"}) {
        const auto *file = pool.FindFileByName(fileName);
        QVERIFY2(file, fileName);
        for (int i = 0; i < file->message_type_count(); ++i) {
            const QString type = QString::fromStdString(file->message_type(i)->name());
            const auto message = newMessage(type);
            QVERIFY2(encode(*message).isEmpty(), qPrintable(type));
            auto parsed = newMessage(type);
            QVERIFY2(parsed->ParseFromString(std::string()), qPrintable(type));
            QVERIFY2(google::protobuf::util::MessageDifferencer::Equals(*parsed, *message), qPrintable(type));
            ++checked;
        }
    }
    // Guards against a loop that passes because it visited too little. 186 messages in
    // messages.proto, 1 in messages_quillarc.proto and 3 in telemetry.proto make 190.
    QCOMPARE(checked, 190);
}

// Each row gives input bytes, whether they parse, and how the result is written again. For
// rejected input the last column stays empty and is not looked at.
void SchemaWireTest::parses_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<QByteArray>("reencoded");

    const auto row = [](const char *name, const char *type, const char *input, bool parses, const char *out) {
        QTest::newRow(name) << QString::fromLatin1(type) << hex(input) << parses << hex(out);
    };
    // 28 is field 5 as a varint, which ChannelUpdate does not declare. It is kept so that an older
    // program can pass on data from a newer one.
    row("unknown field kept", "ChannelUpdate", "08 01 28 07", true, "08 01 28 07");
    row("last value wins", "ChannelUpdate", "08 01 08 02", true, "08 02");
    row("rewritten in number order", "ChannelUpdate", "11 00 00 00 00 00 00 F0 3F 08 02", true,
        "08 02 11 00 00 00 00 00 00 F0 3F");
    // The input repeats the tag 09 before each double, while the output gathers both under one
    // length. Data from a writer that does not pack is therefore readable but changes its bytes
    // when saved again.
    row("unpacked list accepted", "TableRow", "09 00 00 00 00 00 00 F0 3F 09 00 00 00 00 00 00 00 40", true,
        "0A 10 00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 40");
    // Unlike scalars, a singular sub-message that occurs twice is combined: the contents 08 05 and
    // 10 06 end up in one record of four bytes.
    row("repeated sub-message merges", "DynoComponent", "12 02 08 05 12 02 10 06", true, "12 04 08 05 10 06");
    // Enumerations are open in proto3: 100, and 20 and 50 in the next two rows, survive a load and
    // save even though enumerationValidity expects the validity functions to refuse them. Code
    // that switches on such a field has to cope with undeclared numbers.
    row("undeclared component type kept", "DynoComponent", "08 64", true, "08 64");
    row("undeclared gauge type kept", "GaugeConfig", "10 14", true, "10 14");
    row("undeclared line type kept", "GeoLine", "40 32", true, "40 32");
    // To the parser a reserved number is just an unknown field. Reserving stops the schema from
    // using it again but does not drop it from old data.
    row("reserved logger field kept", "LoggerSettings", "10 01", true, "10 01");
    row("reserved log group field kept", "LogGroup", "20 01", true, "20 01");
    // Unknown fields are written after the known ones, so field 2 moves behind field 1 here only
    // because 1 is declared and 2 is not.
    row("reserved inertial field after known", "InertialDeviceConfig", "10 05 09 00 00 00 00 00 00 F0 3F", true,
        "09 00 00 00 00 00 00 F0 3F 10 05");
    row("unused factory number kept", "FactorySettings", "40 01", true, "40 01");
    row("bytes are not checked as text", "TelemetryUpdate", "1A 01 FF", true, "1A 01 FF");
    row("invalid UTF-8 string", "TelemetryUpdate", "0A 01 FF", false, "");
    // One bad string deep inside is enough to reject the whole outer message.
    row("invalid UTF-8 in a nested string", "QuillarcClientConfig", "0A 03 0A 01 FF", false, "");
    row("truncated varint", "ChannelUpdate", "08", false, "");
    row("truncated double", "ChannelUpdate", "11 00 00", false, "");
    row("length past the end", "TelemetryUpdate", "1A 05 61", false, "");
    // Field number 0 is not allowed in the format, so a zero tag is an error and not an unknown
    // field to be kept.
    row("tag zero", "ChannelUpdate", "00 01", false, "");
    // The low three bits of 0E are 6 and those of 0F in the next row are 7. Neither is a defined
    // wire type, so the parser cannot tell how long the value is and has to give up.
    row("wire type 6", "ChannelUpdate", "0E 01", false, "");
    row("wire type 7", "ChannelUpdate", "0F 01", false, "");
}

void SchemaWireTest::parses()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, input);
    QFETCH(bool, parses);
    QFETCH(QByteArray, reencoded);

    const RuntimeLogCapture quiet; // invalid UTF-8 is logged; that is checked elsewhere
    auto message = newMessage(type);
    QCOMPARE(message->ParseFromArray(input.constData(), int(input.size())), parses);
    if (parses)
        QCOMPARE(encode(*message).toHex(' '), reencoded.toHex(' '));
}

void SchemaWireTest::unknownFieldsLeaveOnlyByDiscardOrClear()
{
    const QByteArray withUnknown = hex("08 01 28 07");
    api::ChannelUpdate update;
    QVERIFY(update.ParseFromArray(withUnknown.constData(), int(withUnknown.size())));
    QCOMPARE(update.channel_id(), 1u);

    // Copying and merging both carry unknown fields along with the known ones.
    api::ChannelUpdate copy(update);
    QCOMPARE(encode(copy), withUnknown);
    api::ChannelUpdate merged;
    merged.MergeFrom(update);
    QCOMPARE(encode(merged), withUnknown);

    copy.DiscardUnknownFields();
    QCOMPARE(encode(copy), hex("08 01"));
    merged.Clear();
    QCOMPARE(encode(merged), QByteArray());

    // Discarding reaches into sub-messages.
    const QByteArray nested = hex("0A 02 18 01");
    api::QuillarcClientConfig config;
    QVERIFY(config.ParseFromArray(nested.constData(), int(nested.size())));
    QCOMPARE(encode(config), nested);
    config.DiscardUnknownFields();
    QCOMPARE(encode(config), hex("0A 00"));
}

void SchemaWireTest::invalidUtf8NamesTheField_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");

    QTest::newRow("telemetry vehicle") << "TelemetryUpdate" << "vehicle_id";
    QTest::newRow("maths expression") << "MathExpression" << "expression";
    QTest::newRow("grid group name") << "GridViewGroup" << "name";
}

void SchemaWireTest::invalidUtf8NamesTheField()
{
    QFETCH(QString, type);
    QFETCH(QString, field);

    const QString fullName = "api." + type + '.' + field;
    const auto *descriptor = messageType(type).FindFieldByName(field.toStdString());
    QVERIFY(descriptor);
    // 0xFF cannot occur anywhere in valid UTF-8, so the string is invalid whatever stands around
    // it.
    const std::string invalid("a\xFF", 2);
    QByteArray written;
    {
        // Writing succeeds with the bytes unchanged; the check only reports.
        const RuntimeLogCapture log;
        auto message = newMessage(type);
        // Reflection sets the field through its descriptor, so one test body serves every row
        // whatever the message class.
        message->GetReflection()->SetString(message.get(), descriptor, invalid);
        written = encode(*message);
        // Builds the expected record by hand: the tag with wire type 2, the length 2 and the two
        // raw bytes. The tag is put in a single byte, so a field added to the table must have a
        // number no higher than 15.
        QCOMPARE(written, QByteArray(1, char(descriptor->number() << 3 | 2)) + '\x02' + "a\xFF");
        QVERIFY2(log.text().contains(fullName), qPrintable(log.text()));
    }
    {
        // Reading the same bytes back fails as a whole.
        const RuntimeLogCapture log;
        // The inner scopes matter: the first capture has ended and the new one started empty, so
        // the field name found below comes from reading and not from the earlier write.
        auto message = newMessage(type);
        QVERIFY(!message->ParseFromArray(written.constData(), int(written.size())));
        QVERIFY2(log.text().contains(fullName), qPrintable(log.text()));
    }
}

// Merging follows the same rule as writing: a scalar is taken over if its bits are not all zero. A
// merge therefore cannot reset a number to zero.
void SchemaWireTest::mergeTakesOnlySetValues()
{
    api::DynoComponent target;
    target.set_splitratio(5.0);
    target.mutable_numericalconfig()->set_channelid(7);

    api::DynoComponent negativeZero;
    negativeZero.set_splitratio(-0.0);
    negativeZero.mutable_numericalconfig()->set_syncchannelid(8);
    api::DynoComponent merged(target);
    merged.MergeFrom(negativeZero);
    QCOMPARE(merged.splitratio(), 0.0);
    // The comparison above treats both zeros as equal and would pass for either, so the sign has
    // to be checked separately to show that -0.0 replaced 5.0.
    QVERIFY(std::signbit(merged.splitratio()));
    // The two sub-messages are merged field by field: 7 comes from the target and 8 from the
    // source.
    QCOMPARE(merged.numericalconfig().channelid(), 7u);
    QCOMPARE(merged.numericalconfig().syncchannelid(), 8u);

    api::DynoComponent positiveZero;
    positiveZero.set_splitratio(0.0);
    merged = target;
    merged.MergeFrom(positiveZero);
    QCOMPARE(merged.splitratio(), 5.0);
    QVERIFY(!merged.has_timeplot());

    api::TableRow row;
    row.add_columns(1.0);
    api::TableRow more;
    more.add_columns(2.0);
    more.add_columns(3.0);
    row.MergeFrom(more);
    // Repeated fields are appended, not replaced. The extra parentheses keep the commas of the
    // braced list from being read as separate macro arguments.
    QCOMPARE(QList<double>(row.columns().begin(), row.columns().end()), (QList<double>{1.0, 2.0, 3.0}));
}

// Copying is defined as clearing the target and then merging the source. For a message copied onto
// itself that would lose everything unless the case is recognised first. The text includes an
// empty component, which must survive as an element.
void SchemaWireTest::copyFromItselfChangesNothing()
{
    auto message = fromText("GridView", R"(name: "g" columns: 2 rows: 1 components {} components { type: TimePlot })");
    const QByteArray before = encode(*message);
    message->CopyFrom(*message);
    QCOMPARE(encode(*message), before);
}

void SchemaWireTest::componentKeepsInactiveSettings()
{
    // Several settings may be present at once; a type change keeps the others.
    api::DynoComponent component;
    // The two channel numbers differ, so settings that were mixed up on reloading would be
    // noticed.
    component.mutable_numericalconfig()->set_channelid(0x10000001);
    component.mutable_timeplot()->set_channelid1(0x10000002);
    component.set_type(api::TimePlot);
    api::DynoComponent reloaded;
    QVERIFY(reloaded.ParseFromString(component.SerializeAsString()));
    QVERIFY(google::protobuf::util::MessageDifferencer::Equals(reloaded, component));
    QCOMPARE(reloaded.numericalconfig().channelid(), 0x10000001u);
    QCOMPARE(reloaded.timeplot().channelid1(), 0x10000002u);

    // An absent settings message reads as its defaults.
    api::DynoComponent bare;
    bare.set_type(api::TimePlot);
    // Checked before the getters below are used. They return a shared default object for an absent
    // sub-message, so a reader that must tell "absent" from "all defaults" has to ask
    // has_timeplot().
    QVERIFY(!bare.has_timeplot());
    QCOMPARE(bare.timeplot().channelid1(), 0u);
    QCOMPARE(bare.timeplot().yaxismaximum(), 0.0);
    QCOMPARE(bare.timeplot().autoscalechannelindex(), 0);
}

void SchemaWireTest::enumerationValidity_data()
{
    QTest::addColumn<QString>("enumeration");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("valid");

    const auto rows = [](const char *enumeration, std::initializer_list<int> numbers, bool valid) {
        for (const int number : numbers) {
            // Builds a distinct row name from both values, such as "EventAction 21", so a failure
            // shows the number at once.
            QTest::addRow("%s %d", enumeration, number) << QString::fromLatin1(enumeration) << number << valid;
        }
    };
    // The numbers are chosen around gaps and ends: a declared value next to an undeclared one. For
    // SerialMessageId, 18 is a hole between the valid 17 and 19.
    rows("VersionNumber", {0, 2, 4}, true);
    rows("VersionNumber", {-1, 1, 3, 5}, false);
    rows("EventAction", {0, 4, 5, 20, 37, 43}, true);
    rows("EventAction", {-1, 21, 36, 44}, false);
    rows("ServicePortNums", {0, 7766, 7776, 7786, 7777, 7778, 7779, 7780, 7781, 8081, 6060}, true);
    rows("ServicePortNums", {1, 7782, 7785, 8080}, false);
    rows("LEDMode", {0, 50, 250}, true);
    rows("LEDMode", {1, 100}, false);
    rows("TxCanTriggerType", {5, 10}, true);
    rows("TxCanTriggerType", {6, 9, 11}, false);
    rows("SectorLineType", {3, 100}, true);
    rows("SectorLineType", {4, 50, 99}, false);
    rows("SerialMessageId", {17, 19, 24}, true);
    rows("SerialMessageId", {18, 25}, false);
    rows("CanTpmsType", {0}, true);
    rows("CanTpmsType", {1}, false);
    rows("DynoComponentType", {0, 7, 8}, true);
    rows("DynoComponentType", {9, 100}, false);
    rows("GaugeType", {13}, true);
    rows("GaugeType", {14, 20}, false);
}

void SchemaWireTest::enumerationValidity()
{
    QFETCH(QString, enumeration);
    QFETCH(int, number);
    QFETCH(bool, valid);

    // value() gives a null function pointer for a name without an entry, which the next line
    // reports instead of calling it.
    const ValidityTest isValid = validityTests().value(enumeration);
    QVERIFY(isValid);
    QCOMPARE(isValid(number), valid);
    const auto *descriptor = anchorPool().FindEnumTypeByName("api." + enumeration.toStdString());
    QVERIFY(descriptor);
    // The generated function and the descriptor are separate sources for the same fact.
    // FindValueByNumber gives null for an undeclared number, so both must agree with the table.
    QCOMPARE(descriptor->FindValueByNumber(number) != nullptr, valid);
}

// proto3 has no custom defaults: an unset enumeration reads as number zero. Giving that number to
// another value would change the meaning of stored messages, because zero is not written and
// cannot be recognised later.
void SchemaWireTest::defaultsAreTheFirstValues()
{
    QCOMPARE(api::DynoComponent().type(), api::Numerical);
    QCOMPARE(api::Condition().comparison(), api::AlwaysFalse);
    QCOMPARE(api::GaugeConfig().type(), api::NoGauge);
    const api::TelemetryProviderConfig provider;
    QCOMPARE(provider.slowtxrate(), api::SlowRate1Hz);
    QCOMPARE(provider.fasttxrate(), api::FastRate1Hz);
    QCOMPARE(provider.datamode(), api::RawData);
    QCOMPARE(api::LoggedChannel().rate(), api::Off);
    const api::SignalConfig signal;
    QCOMPARE(signal.endianness(), api::LittleEndian);
    QCOMPARE(signal.txtype(), api::Channel);
    QCOMPARE(signal.datatype(), api::IntegerData);

    // The view loader compares the same field against both numberings.
    const auto *components = api::ComponentType_descriptor();
    const auto *dynoComponents = api::DynoComponentType_descriptor();
    QCOMPARE(components->value_count(), 8);
    // Goes by the smaller enumeration. DynoComponentType also declares 8, which has no counterpart
    // in ComponentType, whose eight values end at the same number as the eighth value on the other
    // side.
    for (int i = 0; i < components->value_count(); ++i) {
        QCOMPARE(components->value(i)->number(), dynoComponents->value(i)->number());
        QCOMPARE(components->value(i)->name(), dynoComponents->value(i)->name() + "Component");
    }
    // The casts are needed because the constants belong to two different enumeration types.
    QCOMPARE(int(api::NumericalComponent), int(api::Numerical));
    QCOMPARE(int(api::TimePlotComponent), int(api::TimePlot));
}

// The negative rows show the limits of the look-up: the package prefix is required, and a message
// is not found as an enumeration although its name exists in the pool.
void SchemaWireTest::anchorReachesTheSchema_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    QTest::newRow("constants enumeration") << "api.BrightnessMode" << true;
    QTest::newRow("another constants enumeration") << "api.TxCanTriggerType" << true;
    QTest::newRow("serial bit rate") << "api.CanBitRate" << true;
    QTest::newRow("serial message id") << "api.SerialMessageId" << true;
    QTest::newRow("short name") << "BrightnessMode" << false;
    QTest::newRow("message is not an enumeration") << "api.GridViewGroup" << false;
    QTest::newRow("unknown") << "api.NoSuchEnum" << false;
}

void SchemaWireTest::anchorReachesTheSchema()
{
    QFETCH(QString, name);
    QFETCH(bool, found);

    const auto *anchor = api::EnumReflectionAnchor_descriptor();
    QCOMPARE(anchor->file()->package(), "api");
    // Identity with the global generated pool means that types reached through the anchor and
    // through the message factory are the same objects.
    QVERIFY(anchor->file()->pool() == DescriptorPool::generated_pool());
    QCOMPARE(anchorPool().FindEnumTypeByName(name.toStdString()) != nullptr, found);
}

// Unknown and Major share the number 0. Both names can be looked up, but going from number to name
// gives the one declared first, so a value set as Major is named Unknown when it is looked up by
// number.
void SchemaWireTest::aliasedNumberNamesTheFirstValue()
{
    const auto *version = api::VersionNumber_descriptor();
    QCOMPARE(version->FindValueByNumber(0)->name(), "Unknown");
    QCOMPARE(version->FindValueByName("Major")->number(), 0);
    QCOMPARE(version->FindValueByName("Unknown")->number(), 0);
    QCOMPARE(api::GridViewGroup().GetTypeName(), "api.GridViewGroup");
}

QTEST_GUILESS_MAIN(SchemaWireTest)
#include "tst_schemawire.moc"
