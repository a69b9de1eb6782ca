// What the messages of the device's streams become on the Qt side.

#include "service/device/streamconversions.h"

#include "messages.pb.h"

#include <QtTest/QTest>

// Builds protobuf messages by hand, runs each through its conversion function and compares the Qt
// value that comes out. Live values are appended to a batch the caller already holds, while CAN
// frames, notifications and serial payloads come back as new values. The edge cases lie in what
// has to be cut or wrapped to fit: names, payloads, ids and serial values. The tests share no
// state, so their order does not matter.
class StreamConversionsTest : public QObject
{
    Q_OBJECT

private slots:
    void liveValuesKeepOrderAndPickTextByTheStringBit();
    void emptyLiveMessageGivesEmptyBatch();
    void canFrame_data();
    void canFrame();
    void notificationTypeIsItsNumber();
    void serialBytesAreTheLowEightBits();
};

void StreamConversionsTest::liveValuesKeepOrderAndPickTextByTheStringBit()
{
    // Bit 30 (0x40000000) of the channel id selects the field to read. Of the three ids only
    // 0x40000007 has it, so that entry takes valuestr and the other two take value, even where
    // both fields are set.
    api::SignalValues message;
    message.set_timestamp(123456789012ull);
    auto *first = message.add_livevalue();
    first->set_channelid(0x00010005u);
    first->set_value(1.5);
    auto *second = message.add_livevalue();
    second->set_channelid(0x40000007u);
    second->set_value(99); // ignored: the channel carries text
    second->set_valuestr("gear \xe2\x86\x91");
    auto *third = message.add_livevalue();
    third->set_channelid(0x00000009u);
    third->set_value(-2);
    third->set_valuestr("ignored");

    // The batch starts with one entry, so the final size of 4 (1 + 3) shows that the conversion
    // appends, and the message's values begin at index 1.
    LiveValues values{{VardixId(1), QVariant(0.0)}};
    vardix::device::appendLiveValues(message, values);

    QCOMPARE(values.size(), 4);
    QCOMPARE(values.at(1).first, VardixId(0x00010005u));
    QCOMPARE(values.at(1).second.typeId(), QMetaType::Double);
    QCOMPARE(values.at(1).second.toDouble(), 1.5);
    QCOMPARE(values.at(2).first, VardixId(0x40000007u));
    QCOMPARE(values.at(2).second.typeId(), QMetaType::QString);
    QCOMPARE(values.at(2).second.toString(), QStringLiteral("gear \u2191"));
    QCOMPARE(values.at(3).second.typeId(), QMetaType::Double);
    QCOMPARE(values.at(3).second.toDouble(), -2.0);
}

void StreamConversionsTest::emptyLiveMessageGivesEmptyBatch()
{
    LiveValues values;
    vardix::device::appendLiveValues(api::SignalValues(), values);
    QVERIFY(values.isEmpty());
}

void StreamConversionsTest::canFrame_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<quint32>("id");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("withMessage");
    QTest::addColumn<QString>("expectedDevice");
    QTest::addColumn<int>("expectedAddress");
    QTest::addColumn<QList<uint>>("expectedData");

    // 0xff has to come out as 255, not -1: payload bytes are read as unsigned.
    QTest::newRow("bytes") << QByteArray("can0") << 0x100u << QByteArray("\x01\xff", 2) << true << "can0" << 0x100
                           << QList<uint>{1, 255};
    // The 9 bytes are "can1", a NUL and "junk"; the explicit length keeps the part after the NUL,
    // which the conversion then has to drop.
    QTest::newRow("name ends at NUL") << QByteArray("can1\0junk", 9) << 7u << QByteArray() << true << "can1" << 7
                                      << QList<uint>{};
    // The id is unsigned in the message but an int in the frame, so 0xFFFFFFFF wraps to -1.
    QTest::newRow("top bit wraps") << QByteArray("x") << 0xFFFFFFFFu << QByteArray(9, '\x7f') << true << "x" << -1
                                   << QList<uint>(9, 0x7f);
    QTest::newRow("largest CAN payload") << QByteArray("x") << 1u << QByteArray(64, '\x05') << true << "x" << 1
                                         << QList<uint>(64, 5);
    // 65 bytes go in and the first 64 come out: an oversized payload is cut, not refused.
    QTest::newRow("one byte too many") << QByteArray("x") << 1u << QByteArray(64, '\x05') + '\x06' << true << "x"
                                       << 1 << QList<uint>(64, 5);
    QTest::newRow("a megabyte") << QByteArray("x") << 1u << QByteArray(1 << 20, '\x07') << true << "x" << 1
                                << QList<uint>(64, 7);
    QTest::newRow("longest name") << QByteArray(256, 'n') << 1u << QByteArray() << true << QString(256, u'n') << 1
                                  << QList<uint>{};
    QTest::newRow("name of a megabyte") << QByteArray(1 << 20, 'n') << 1u << QByteArray() << true
                                        << QString(256, u'n') << 1 << QList<uint>{};
    QTest::newRow("no bus message") << QByteArray() << 0u << QByteArray() << false << "" << 0 << QList<uint>{};
}

void StreamConversionsTest::canFrame()
{
    QFETCH(QByteArray, device);
    QFETCH(quint32, id);
    QFETCH(QByteArray, data);
    QFETCH(bool, withMessage);

    api::CANRxMsg message;
    message.set_timestamp(42);
    // Calling mutable_msg() creates the submessage, so the row without one must skip this block to
    // reach the conversion with the field unset.
    if (withMessage) {
        message.mutable_msg()->set_device(device.toStdString());
        message.mutable_msg()->set_id(id);
        message.mutable_msg()->set_data(data.toStdString());
        message.mutable_msg()->set_extendedid(true);
    }
    const vardix::device::CanFrame frame = vardix::device::toCanFrame(message);
    QTEST(frame.device, "expectedDevice");
    QTEST(frame.address, "expectedAddress");
    QTEST(frame.data, "expectedData");
}

void StreamConversionsTest::notificationTypeIsItsNumber()
{
    api::Notification message;
    message.set_type(api::NotificationWarning);
    message.set_message("Oil pressure low");
    message.set_ts(5);
    const vardix::device::DeviceNotification notification = vardix::device::toNotification(message);
    // The type becomes the decimal text of the enum's number, not its name.
    QCOMPARE(notification.type, QStringLiteral("3"));
    QCOMPARE(notification.message, QStringLiteral("Oil pressure low"));
}

void StreamConversionsTest::serialBytesAreTheLowEightBits()
{
    api::Rs232Payload message;
    // 0x142 keeps 0x42, which is B, and 0xFFFFFF00 keeps 0. That NUL belongs to the result, hence
    // the explicit length of 4 in the expected array.
    for (const quint32 value : {0x41u, 0x142u, 0x0Au, 0xFFFFFF00u})
        message.add_data(value);
    QCOMPARE(vardix::device::toSerialBytes(message), QByteArray("AB\n\0", 4));
}

QTEST_GUILESS_MAIN(StreamConversionsTest)
#include "tst_streamconversions.moc"
