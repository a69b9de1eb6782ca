#include "service/telemetry/telemetryframe.h"

#include <QtTest/QTest>

#include <lz4.h>

#include <bit>
#include <limits>

namespace {

struct ChannelValue
{
    quint32 id;
    double value;
};
using ChannelValues = QList<ChannelValue>;

// timestampMs 1000 with the one channel (1, 2.5), as a sender serialises it.
const QByteArray goldenContent = QByteArray::fromHex("08e807120b0801110000000000000440");

// The same content wrapped as a plain frame with an empty vehicle_id.
const QByteArray goldenFrame = QByteArray::fromHex("1a10" "08e807120b0801110000000000000440");

constexpr quint32 plainPayload = 0;
constexpr quint32 lz4BlockPayload = 1;
constexpr quint32 largestAcceptedRawSize = 64 * 1024 * 1024;

QByteArray serialisedContent(quint64 timestampMs, const ChannelValues &values)
{
    api::TelemetryContent content;
    content.set_timestampms(timestampMs);
    for (const ChannelValue &value : values) {
        api::ChannelUpdate *update = content.add_channels();
        update->set_channel_id(value.id);
        update->set_value(value.value);
    }
    return QByteArray::fromStdString(content.SerializeAsString());
}

QByteArray frame(quint32 payloadType, const QByteArray &payload, quint32 rawSize = 0)
{
    api::TelemetryUpdate update;
    update.set_payloadtype(payloadType);
    update.set_payload(payload.toStdString());
    update.set_payloadrawsize(rawSize);
    return QByteArray::fromStdString(update.SerializeAsString());
}

QByteArray lz4Block(const QByteArray &raw)
{
    QByteArray block(LZ4_compressBound(int(raw.size())), Qt::Uninitialized);
    const int size = LZ4_compress_default(raw.constData(), block.data(), int(raw.size()),
                                          int(block.size()));
    Q_ASSERT(size > 0);
    block.truncate(size);
    return block;
}

QByteArray lz4Frame(const QByteArray &content)
{
    return frame(lz4BlockPayload, lz4Block(content), quint32(content.size()));
}

// A frame of the kind a sender sends, larger than any in the table, so a reused
// TelemetryFrame has a full inflate buffer and many channels when the row runs.
QByteArray largeLz4Frame()
{
    ChannelValues values;
    for (quint32 id = 1; id <= 200; ++id)
        values.append({id, id * 0.5});
    return lz4Frame(serialisedContent(99, values));
}

void verifyUnpacked(TelemetryFrame &telemetryFrame)
{
    QFETCH(QByteArray, bytes);
    QFETCH(TelemetryFrame::Status, status);
    QFETCH(quint64, timestampMs);
    QFETCH(ChannelValues, values);

    QCOMPARE(telemetryFrame.unpack(bytes), status);
    const api::TelemetryContent &content = telemetryFrame.content();
    QCOMPARE(content.timestampms(), timestampMs);
    QCOMPARE(content.channels_size(), values.size());
    for (int i = 0; i < content.channels_size(); ++i) {
        QCOMPARE(content.channels(i).channel_id(), values.at(i).id);
        // Bit patterns, so that NaN payloads and the sign of zero count.
        QCOMPARE(std::bit_cast<quint64>(content.channels(i).value()),
                 std::bit_cast<quint64>(values.at(i).value));
    }
}

} // namespace

Q_DECLARE_METATYPE(ChannelValues)

class TstTelemetryFrame : public QObject
{
    Q_OBJECT

private slots:
    void unpack_data();
    void unpack();
    void unpackAfterAnotherFrame_data() { unpack_data(); }
    void unpackAfterAnotherFrame();
};

void TstTelemetryFrame::unpack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TelemetryFrame::Status>("status");
    QTest::addColumn<quint64>("timestampMs");
    QTest::addColumn<ChannelValues>("values");

    using Status = TelemetryFrame::Status;
    const ChannelValues golden{{1, 2.5}};
    const QByteArray goldenBlock = lz4Block(goldenContent);
    const quint32 largestExpansion = 255 * quint32(goldenBlock.size()) + 16;
    const quint64 noTime = 0;
    const ChannelValues none;

    QTest::newRow("golden plain frame") << goldenFrame << Status::Unpacked << quint64(1000) << golden;
    QTest::newRow("golden content as LZ4 block")
        << frame(lz4BlockPayload, goldenBlock, 16) << Status::Unpacked << quint64(1000) << golden;
    QTest::newRow("plain, empty payload")
        << frame(plainPayload, {}) << Status::Unpacked << noTime << none;
    QTest::newRow("unknown type 7 ignores a plain content")
        << frame(7, goldenContent) << Status::Unpacked << noTime << none;
    QTest::newRow("unknown type 2 ignores an LZ4 content")
        << frame(2, goldenBlock, 16) << Status::Unpacked << noTime << none;

    QTest::newRow("announced size 0xFFFFFFFF")
        << frame(lz4BlockPayload, goldenBlock, 0xFFFFFFFF) << Status::RawSizeRefused << noTime << none;
    QTest::newRow("announced size just over LZ4 expansion")
        << frame(lz4BlockPayload, goldenBlock, largestExpansion + 1) << Status::RawSizeRefused
        << noTime << none;
    QTest::newRow("announced size at LZ4 expansion is inflated")
        << frame(lz4BlockPayload, goldenBlock, largestExpansion) << Status::InflateFailed
        << noTime << none;
    const QByteArray largePayload(300000, 'x'); // 255 × its size exceeds the cap
    QTest::newRow("announced size just over 64 MiB")
        << frame(lz4BlockPayload, largePayload, largestAcceptedRawSize + 1) << Status::RawSizeRefused
        << noTime << none;
    QTest::newRow("announced size at 64 MiB is inflated")
        << frame(lz4BlockPayload, largePayload, largestAcceptedRawSize) << Status::InflateFailed
        << noTime << none;

    QTest::newRow("announced size one short")
        << frame(lz4BlockPayload, goldenBlock, 15) << Status::InflateFailed << noTime << none;
    QTest::newRow("announced size one over")
        << frame(lz4BlockPayload, goldenBlock, 17) << Status::InflateFailed << noTime << none;
    QTest::newRow("announced size 0 with a block")
        << frame(lz4BlockPayload, goldenBlock, 0) << Status::InflateFailed << noTime << none;
    QTest::newRow("LZ4, empty payload")
        << frame(lz4BlockPayload, {}, 0) << Status::InflateFailed << noTime << none;
    QTest::newRow("truncated LZ4 block")
        << frame(lz4BlockPayload, goldenBlock.chopped(1), 16) << Status::InflateFailed << noTime
        << none;
    // One literal, then a match 16 bytes back: before the start of the output.
    QTest::newRow("LZ4 match before the output")
        << frame(lz4BlockPayload, QByteArray::fromHex("10781000"), 5) << Status::InflateFailed
        << noTime << none;
    QTest::newRow("uncompressed content announced as LZ4")
        << frame(lz4BlockPayload, goldenContent, 16) << Status::InflateFailed << noTime << none;

    // Tag 0x0F has the undefined wire type 7.
    const QByteArray garbage = QByteArray::fromHex("0f0f0f0f");
    QTest::newRow("LZ4 block of garbage")
        << lz4Frame(garbage) << Status::ContentUnreadable << noTime << none;
    QTest::newRow("plain garbage")
        << frame(plainPayload, garbage) << Status::ContentUnreadable << noTime << none;
    QTest::newRow("plain content cut short")
        << frame(plainPayload, goldenContent.chopped(1)) << Status::ContentUnreadable << noTime
        << none;

    QTest::newRow("vehicle_id byte FF")
        << QByteArray::fromHex("0a01ff") + goldenFrame << Status::EnvelopeUnreadable << noTime
        << none;
    QTest::newRow("envelope cut short")
        << goldenFrame.chopped(1) << Status::EnvelopeUnreadable << noTime << none;

    const ChannelValues highBitId{{0xE0000001, 1.0}};
    QTest::newRow("identifier with high bits")
        << frame(plainPayload, serialisedContent(5, highBitId)) << Status::Unpacked << quint64(5)
        << highBitId;
    const ChannelValues nan{{3, std::bit_cast<double>(quint64(0x7FF8000000000123))}};
    QTest::newRow("NaN with payload bits")
        << frame(plainPayload, serialisedContent(5, nan)) << Status::Unpacked << quint64(5) << nan;
    const ChannelValues negativeZero{{3, -0.0}};
    QTest::newRow("negative zero")
        << frame(plainPayload, serialisedContent(5, negativeZero)) << Status::Unpacked << quint64(5)
        << negativeZero;
    // Timestamp 5, channel 1 without field 2: the value 0.0 is not on the wire.
    QTest::newRow("zero value")
        << frame(plainPayload, QByteArray::fromHex("080512020801")) << Status::Unpacked
        << quint64(5) << ChannelValues{{1, 0.0}};

    const ChannelValues mixed{{0xE0000001, nan.front().value}, {2, -0.0}, {1, 0.0}, {2, 7.5}};
    const quint64 lateTimestamp = 0xFFFFFFFFFFFFull;
    QTest::newRow("several channels keep order through LZ4")
        << lz4Frame(serialisedContent(lateTimestamp, mixed)) << Status::Unpacked << lateTimestamp
        << mixed;
}

void TstTelemetryFrame::unpack()
{
    TelemetryFrame telemetryFrame;
    verifyUnpacked(telemetryFrame);
}

// The hot path reuses one instance: nothing of the previous frame may leak into the next.
void TstTelemetryFrame::unpackAfterAnotherFrame()
{
    TelemetryFrame telemetryFrame;
    QCOMPARE(telemetryFrame.unpack(largeLz4Frame()), TelemetryFrame::Status::Unpacked);
    QCOMPARE(telemetryFrame.content().channels_size(), 200);
    verifyUnpacked(telemetryFrame);
}

QTEST_GUILESS_MAIN(TstTelemetryFrame)
#include "tst_telemetryframe.moc"
