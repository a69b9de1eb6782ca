#include "heapmeter.h"
#include "service/telemetry/telemetryframe.h"
#include "telemetryframes.h"

#include <QtTest/QTest>

#include <bit>
#include <limits>

using namespace vardix::telemetryframes;

namespace {

// timestampMs 1000 with the one channel (1, 2.5), as a sender serialises it.
const QByteArray goldenContent = QByteArray::fromHex("08e807120b0801110000000000000440");

// The same content wrapped as a plain frame with an empty vehicle_id.
const QByteArray goldenFrame = QByteArray::fromHex("1a10" "08e807120b0801110000000000000440");

constexpr quint32 largestContentBytes = quint32(TelemetryFrame::maxContentBytes);

QByteArray lz4Frame(const QByteArray &content)
{
    return envelope(lz4BlockPayload, lz4Block(content), quint32(content.size()));
}

// A frame of the kind a sender sends, larger than any in the table, so a reused
// TelemetryFrame has a full inflate buffer and many channels when the row runs.
QByteArray largeLz4Frame()
{
    ChannelSamples values;
    for (quint32 id = 1; id <= 200; ++id)
        values.append({id, id * 0.5});
    return frame(99, values, Compression::Lz4);
}

// `count` values as large on the wire as a value can be: identifiers of five varint
// bytes, values other than zero.
ChannelSamples widestSamples(qsizetype count)
{
    ChannelSamples samples;
    for (qsizetype i = 0; i < count; ++i)
        samples.append({0xF0000000u + quint32(i), 1.5});
    return samples;
}

// A timestamp of ten varint bytes.
constexpr quint64 widestTimestamp = 0xFFFFFFFFFFFFFFFFull;

void verifyUnpacked(TelemetryFrame &telemetryFrame)
{
    QFETCH(QByteArray, bytes);
    QFETCH(TelemetryFrame::Status, status);
    QFETCH(quint64, timestampMs);
    QFETCH(ChannelSamples, values);

    QCOMPARE(telemetryFrame.unpack(bytes), status);
    QCOMPARE(telemetryFrame.timestampMs(), timestampMs);
    const TelemetrySamples &samples = telemetryFrame.samples();
    QCOMPARE(samples.size(), values.size());
    for (qsizetype i = 0; i < samples.size(); ++i) {
        QCOMPARE(samples.at(i).channelId, values.at(i).id);
        // Bit patterns, so that NaN payloads and the sign of zero count.
        QCOMPARE(std::bit_cast<quint64>(samples.at(i).value), std::bit_cast<quint64>(values.at(i).value));
    }
}

} // namespace

Q_DECLARE_METATYPE(ChannelSamples)
Q_DECLARE_METATYPE(Compression)

class TstTelemetryFrame : public QObject
{
    Q_OBJECT

private slots:
    void unpack_data();
    void unpack();
    void unpackAfterAnotherFrame_data() { unpack_data(); }
    void unpackAfterAnotherFrame();
    void readsContentsAsTheParserDoes_data();
    void readsContentsAsTheParserDoes();
    void boundIsTheLargestContentOfTheValuesTaken();
    void releasesOnlyOutsizeBuffers_data();
    void releasesOnlyOutsizeBuffers();
    void reusesItsAllocationsForUsualFrames_data();
    void reusesItsAllocationsForUsualFrames();
    void parsesOnlyTheValuesTaken_data();
    void parsesOnlyTheValuesTaken();
};

void TstTelemetryFrame::unpack_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TelemetryFrame::Status>("status");
    QTest::addColumn<quint64>("timestampMs");
    QTest::addColumn<ChannelSamples>("values");

    using Status = TelemetryFrame::Status;
    const ChannelSamples golden{{1, 2.5}};
    const QByteArray goldenBlock = lz4Block(goldenContent);
    const quint32 largestExpansion = 255 * quint32(goldenBlock.size()) + 16;
    const quint64 noTime = 0;
    const ChannelSamples none;

    QTest::newRow("golden plain frame") << goldenFrame << Status::Unpacked << quint64(1000) << golden;
    QTest::newRow("golden content as LZ4 block")
        << envelope(lz4BlockPayload, goldenBlock, 16) << Status::Unpacked << quint64(1000) << golden;
    QTest::newRow("plain, empty payload")
        << envelope(plainPayload, {}) << Status::Unpacked << noTime << none;
    QTest::newRow("unknown type 7 ignores a plain content")
        << envelope(7, goldenContent) << Status::Unpacked << noTime << none;
    QTest::newRow("unknown type 2 ignores an LZ4 content")
        << envelope(2, goldenBlock, 16) << Status::Unpacked << noTime << none;

    QTest::newRow("announced size 0xFFFFFFFF")
        << envelope(lz4BlockPayload, goldenBlock, 0xFFFFFFFF) << Status::TooLarge << noTime << none;
    QTest::newRow("announced size just over LZ4 expansion")
        << envelope(lz4BlockPayload, goldenBlock, largestExpansion + 1) << Status::RawSizeRefused
        << noTime << none;
    QTest::newRow("announced size at LZ4 expansion is inflated")
        << envelope(lz4BlockPayload, goldenBlock, largestExpansion) << Status::InflateFailed
        << noTime << none;
    const QByteArray largePayload(300000, 'x'); // 255 × its size exceeds the bound
    QTest::newRow("announced size just over the content bound")
        << envelope(lz4BlockPayload, largePayload, largestContentBytes + 1) << Status::TooLarge
        << noTime << none;
    QTest::newRow("announced size at the content bound is inflated")
        << envelope(lz4BlockPayload, largePayload, largestContentBytes) << Status::InflateFailed
        << noTime << none;
    QTest::newRow("plain content just over the content bound")
        << envelope(plainPayload, QByteArray(largestContentBytes + 1, '\0')) << Status::TooLarge << noTime
        << none;
    QTest::newRow("frame just over the frame bound")
        << QByteArray(TelemetryFrame::maxFrameBytes + 1, '\0') << Status::TooLarge << noTime << none;

    QTest::newRow("announced size one short")
        << envelope(lz4BlockPayload, goldenBlock, 15) << Status::InflateFailed << noTime << none;
    QTest::newRow("announced size one over")
        << envelope(lz4BlockPayload, goldenBlock, 17) << Status::InflateFailed << noTime << none;
    QTest::newRow("announced size 0 with a block")
        << envelope(lz4BlockPayload, goldenBlock, 0) << Status::InflateFailed << noTime << none;
    QTest::newRow("LZ4, empty payload")
        << envelope(lz4BlockPayload, {}, 0) << Status::InflateFailed << noTime << none;
    QTest::newRow("truncated LZ4 block")
        << envelope(lz4BlockPayload, goldenBlock.chopped(1), 16) << Status::InflateFailed << noTime
        << none;
    // One literal, then a match 16 bytes back: before the start of the output.
    QTest::newRow("LZ4 match before the output")
        << envelope(lz4BlockPayload, QByteArray::fromHex("10781000"), 5) << Status::InflateFailed
        << noTime << none;
    QTest::newRow("uncompressed content announced as LZ4")
        << envelope(lz4BlockPayload, goldenContent, 16) << Status::InflateFailed << noTime << none;

    // Tag 0x0F has the undefined wire type 7.
    const QByteArray garbage = QByteArray::fromHex("0f0f0f0f");
    QTest::newRow("LZ4 block of garbage")
        << lz4Frame(garbage) << Status::ContentUnreadable << noTime << none;
    QTest::newRow("plain garbage")
        << envelope(plainPayload, garbage) << Status::ContentUnreadable << noTime << none;
    QTest::newRow("plain content cut short")
        << envelope(plainPayload, goldenContent.chopped(1)) << Status::ContentUnreadable << noTime
        << none;

    QTest::newRow("vehicle_id byte FF")
        << QByteArray::fromHex("0a01ff") + goldenFrame << Status::EnvelopeUnreadable << noTime
        << none;
    QTest::newRow("envelope cut short")
        << goldenFrame.chopped(1) << Status::EnvelopeUnreadable << noTime << none;

    const ChannelSamples highBitId{{0xE0000001, 1.0}};
    QTest::newRow("identifier with high bits")
        << frame(5, highBitId, Compression::None) << Status::Unpacked << quint64(5)
        << highBitId;
    const ChannelSamples nan{{3, std::bit_cast<double>(quint64(0x7FF8000000000123))}};
    QTest::newRow("NaN with payload bits")
        << frame(5, nan, Compression::None) << Status::Unpacked << quint64(5) << nan;
    const ChannelSamples negativeZero{{3, -0.0}};
    QTest::newRow("negative zero")
        << frame(5, negativeZero, Compression::None) << Status::Unpacked << quint64(5)
        << negativeZero;
    // Timestamp 5, channel 1 without field 2: the value 0.0 is not on the wire.
    QTest::newRow("zero value")
        << envelope(plainPayload, QByteArray::fromHex("080512020801")) << Status::Unpacked
        << quint64(5) << ChannelSamples{{1, 0.0}};

    const ChannelSamples mixed{{0xE0000001, nan.front().value}, {2, -0.0}, {1, 0.0}, {2, 7.5}};
    const quint64 lateTimestamp = 0xFFFFFFFFFFFFull;
    QTest::newRow("several channels keep order through LZ4")
        << frame(lateTimestamp, mixed, Compression::Lz4) << Status::Unpacked << lateTimestamp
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
    QCOMPARE(telemetryFrame.samples().size(), 200);
    verifyUnpacked(telemetryFrame);
}

// The bound must never refuse what a sender writes for the values that are taken.
void TstTelemetryFrame::readsContentsAsTheParserDoes_data()
{
    QTest::addColumn<QByteArray>("content");

    const auto hex = [](const QByteArray &digits) { return QByteArray::fromHex(digits); };
    // A value entry (field 2) around `fields`, its length in one byte.
    const auto entry = [&](const QByteArray &fields) {
        const QByteArray bytes = hex(fields);
        return hex("12") + char(bytes.size()) + bytes;
    };
    const QByteArray id = "0801";                   // field 1, varint: 1
    const QByteArray value = "110000000000000440";  // field 2, fixed64: 2.5
    const QByteArray otherFields = "1805" "210102030405060708" "2a02aabb" "3501020304"; // fields 3 to 6
    QTest::newRow("golden") << goldenContent;
    QTest::newRow("value before identifier") << entry(value + id);
    QTest::newRow("identifier and value twice: the last wins")
        << entry(id + value + "0802" "11000000000000f03f");
    QTest::newRow("timestamp twice: the last wins") << hex("0801") + entry(id + value) + hex("0802");
    QTest::newRow("empty entry") << entry("");
    QTest::newRow("unknown fields of every wire type, both levels")
        << hex(otherFields) + entry(otherFields + id + otherFields + value);
    QTest::newRow("unknown field of a two-byte tag") << hex("800105") + entry(id + value);
    QTest::newRow("unknown group") << hex("1b08011c") + entry(id + value);
    QTest::newRow("unknown group inside an entry") << entry(id + "1b08011c" + value);
    QTest::newRow("timestamp as fixed64") << hex("090102030405060708") + entry(id + value);
    QTest::newRow("channels as a varint") << hex("1005") + entry(id);
    QTest::newRow("identifier as fixed32") << entry("0d01020304" + value);
    QTest::newRow("value as a varint") << entry(id + "1005");
    QTest::newRow("identifier of ten bytes, beyond 32 bits") << entry("08ffffffffffffffffff01" + value);
    QTest::newRow("identifier of ten bytes, beyond 64 bits") << entry("08ffffffffffffffffff7f");
    QTest::newRow("identifier padded to six bytes") << entry("08818080808000");
    QTest::newRow("timestamp of ten bytes") << hex("08ffffffffffffffffff01");
    QTest::newRow("timestamp of ten bytes, beyond 64 bits") << hex("08ffffffffffffffffff7f");
    QTest::newRow("timestamp of eleven bytes") << hex("08ffffffffffffffffffff01");
    QTest::newRow("entry length padded to two bytes") << hex("1282000801");
    QTest::newRow("entry of a three-byte length")
        << hex("12868001" "0801" "2a808001") + QByteArray(16384, '\0');
    QTest::newRow("entry cut short") << hex("12050801");
    QTest::newRow("entry longer than the content") << hex("127f0801");
    QTest::newRow("value cut short") << entry("1100000000000000").chopped(1);
    QTest::newRow("field number 0") << hex("0001");
    QTest::newRow("end of a group never started") << hex("0c");
}

// The content of a frame reads as the generated parser reads it, whatever form the
// sender gave it: the values, their order, the timestamp and whether it is readable.
void TstTelemetryFrame::readsContentsAsTheParserDoes()
{
    QFETCH(QByteArray, content);

    api::TelemetryContent parsed;
    const bool readable = parsed.ParseFromArray(content.constData(), int(content.size()));
    TelemetryFrame telemetryFrame;
    // Nothing of an earlier frame may show through.
    QCOMPARE(telemetryFrame.unpack(largeLz4Frame()), TelemetryFrame::Status::Unpacked);
    QCOMPARE(telemetryFrame.unpack(envelope(plainPayload, content)),
             readable ? TelemetryFrame::Status::Unpacked : TelemetryFrame::Status::ContentUnreadable);
    if (!readable)
        parsed.Clear();
    QCOMPARE(telemetryFrame.timestampMs(), parsed.timestampms());
    const TelemetrySamples &samples = telemetryFrame.samples();
    QCOMPARE(samples.size(), parsed.channels_size());
    for (int i = 0; i < parsed.channels_size(); ++i) {
        QCOMPARE(samples.at(i).channelId, parsed.channels(i).channel_id());
        QCOMPARE(std::bit_cast<quint64>(samples.at(i).value), std::bit_cast<quint64>(parsed.channels(i).value()));
    }
    QCOMPARE(telemetryFrame.valuesSent(), samples.size());
}

void TstTelemetryFrame::boundIsTheLargestContentOfTheValuesTaken()
{
    ChannelSamples samples = widestSamples(TelemetryIntake::maxValuesPerUpdate);
    QCOMPARE(serialisedContent(widestTimestamp, samples).size(), TelemetryFrame::maxContentBytes);
    for (const Compression compression : {Compression::None, Compression::Lz4}) {
        TelemetryFrame telemetryFrame;
        QCOMPARE(telemetryFrame.unpack(frame(widestTimestamp, samples, compression, "car-7")),
                 TelemetryFrame::Status::Unpacked);
        QCOMPARE(telemetryFrame.samples().size(), TelemetryIntake::maxValuesPerUpdate);
    }

    samples.append({1, 1.5});
    for (const Compression compression : {Compression::None, Compression::Lz4}) {
        TelemetryFrame telemetryFrame;
        QCOMPARE(telemetryFrame.unpack(frame(widestTimestamp, samples, compression)), TelemetryFrame::Status::TooLarge);
    }
}

void TstTelemetryFrame::releasesOnlyOutsizeBuffers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("released");

    QTest::newRow("usual frame, plain") << frame(5, widestSamples(500), Compression::None) << false;
    QTest::newRow("usual frame, LZ4") << frame(5, widestSamples(500), Compression::Lz4) << false;
    QTest::newRow("65 536 values, plain") << frame(5, widestSamples(65'536), Compression::None) << true;
    QTest::newRow("65 536 values, LZ4") << frame(5, widestSamples(65'536), Compression::Lz4) << true;
}

// A frame of the usual size keeps its content (and the allocations behind it) for the
// next one; an outsize frame's are given back, which empties the content.
void TstTelemetryFrame::releasesOnlyOutsizeBuffers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, released);

    TelemetryFrame telemetryFrame;
    QCOMPARE(telemetryFrame.unpack(bytes), TelemetryFrame::Status::Unpacked);
    const qsizetype channels = telemetryFrame.samples().size();
    telemetryFrame.releaseOversizedBuffers();
    QCOMPARE(telemetryFrame.samples().size(), released ? 0 : channels);

    // Either way the next frame is read as usual.
    QCOMPARE(telemetryFrame.unpack(goldenFrame), TelemetryFrame::Status::Unpacked);
    QCOMPARE(telemetryFrame.samples().size(), 1);
}

// Frames come at a high rate: once the first has been read, the next of the same kind
// must not allocate again.
void TstTelemetryFrame::reusesItsAllocationsForUsualFrames_data()
{
    QTest::addColumn<qsizetype>("values");
    QTest::addColumn<Compression>("compression");

    QTest::newRow("500 values, plain") << qsizetype(500) << Compression::None;
    QTest::newRow("500 values, LZ4") << qsizetype(500) << Compression::Lz4;
    // The largest vehicle sends a value of each of its channels in every frame.
    QTest::newRow("every channel admitted, plain") << TelemetryIntake::maxChannels << Compression::None;
    QTest::newRow("every channel admitted, LZ4") << TelemetryIntake::maxChannels << Compression::Lz4;
}

void TstTelemetryFrame::reusesItsAllocationsForUsualFrames()
{
    QFETCH(qsizetype, values);
    QFETCH(Compression, compression);

    const QByteArray bytes = frame(5, widestSamples(values), compression, "car-7");
    TelemetryFrame telemetryFrame;
    QCOMPARE(telemetryFrame.unpack(bytes), TelemetryFrame::Status::Unpacked);
    telemetryFrame.releaseOversizedBuffers();

    const HeapMeter meter;
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(telemetryFrame.unpack(bytes), TelemetryFrame::Status::Unpacked);
        telemetryFrame.releaseOversizedBuffers();
    }
    QCOMPARE(meter.peak(), 0);
    QCOMPARE(telemetryFrame.samples().size(), values);
}

void TstTelemetryFrame::parsesOnlyTheValuesTaken_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<TelemetryFrame::Status>("status");
    QTest::addColumn<quint64>("timestampMs");
    QTest::addColumn<qsizetype>("valuesSent");

    constexpr qsizetype taken = TelemetryIntake::maxValuesPerUpdate;
    ChannelSamples samples;
    for (qsizetype i = 0; i < taken + 3; ++i)
        samples.append({1 + quint32(i % 100), 1.5});
    const QByteArray values = serialisedContent(0, samples);
    const QByteArray timestamp = serialisedContent(77, {});
    using Status = TelemetryFrame::Status;

    QTest::newRow("timestamp first") << timestamp + values << Status::Unpacked << quint64(77) << taken + 3;
    QTest::newRow("timestamp after the values") << values + timestamp << Status::Unpacked << quint64(77) << taken + 3;
    QTest::newRow("the last of two timestamps counts")
        << serialisedContent(5, {}) + values + timestamp << Status::Unpacked << quint64(77) << taken + 3;
    QTest::newRow("an unknown field after the values is skipped")
        << values + QByteArray::fromHex("1d01020304") + timestamp << Status::Unpacked << quint64(77) << taken + 3;
    QTest::newRow("damage after the values is seen")
        << timestamp + values + QByteArray::fromHex("0f") << Status::ContentUnreadable << quint64(0) << qsizetype(0);
    QTest::newRow("a value cut short after those taken is seen")
        << timestamp + values.chopped(1) << Status::ContentUnreadable << quint64(0) << qsizetype(0);
    // Where a content is short enough to hold no more values than are taken, and just beyond.
    const QByteArray emptyValue = QByteArray::fromHex("1200");
    QTest::newRow("as many empty values as are taken")
        << emptyValue.repeated(taken) << Status::Unpacked << quint64(0) << taken;
    QTest::newRow("one empty value more than are taken")
        << emptyValue.repeated(taken + 1) << Status::Unpacked << quint64(0) << taken + 1;
    // The most values a content within the bound can list: each two bytes, empty.
    const qsizetype emptyValues = (TelemetryFrame::maxContentBytes - timestamp.size()) / 2;
    QTest::newRow("hundreds of thousands of empty values")
        << timestamp + emptyValue.repeated(emptyValues) << Status::Unpacked << quint64(77)
        << emptyValues;
}

// A content may list far more values than are taken; those beyond are not built at all,
// yet the whole content must be readable and its timestamp counts wherever it stands.
void TstTelemetryFrame::parsesOnlyTheValuesTaken()
{
    QFETCH(QByteArray, content);
    QFETCH(TelemetryFrame::Status, status);
    QFETCH(quint64, timestampMs);
    QFETCH(qsizetype, valuesSent);

    for (const Compression compression : {Compression::None, Compression::Lz4}) {
        const QByteArray bytes = compression == Compression::None
            ? envelope(plainPayload, content)
            : envelope(lz4BlockPayload, lz4Block(content), quint32(content.size()));
        TelemetryFrame telemetryFrame;
        const HeapMeter meter;
        QCOMPARE(telemetryFrame.unpack(bytes), status);
        QCOMPARE(telemetryFrame.timestampMs(), timestampMs);
        QCOMPARE(telemetryFrame.valuesSent(), valuesSent);
        if (status != TelemetryFrame::Status::Unpacked)
            continue;
        QCOMPARE(telemetryFrame.samples().size(), TelemetryIntake::maxValuesPerUpdate);
        // The values taken, the frame and its inflated copy; not a value more.
        QVERIFY2(meter.peak() < 12 * 1024 * 1024, QByteArray::number(meter.peak()));
    }
}

QTEST_GUILESS_MAIN(TstTelemetryFrame)
#include "tst_telemetryframe.moc"
