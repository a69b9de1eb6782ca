#include "service/telemetry/telemetryframe.h"

#include <QtCore/QtEndian>

#include <lz4.h>

#include <bit>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// The payload types a sender may use; any other number means "no usable content".
constexpr quint32 plainPayload = 0;
constexpr quint32 lz4BlockPayload = 1;

// The inflated size comes from the network. LZ4 cannot expand a block by more than
// 255 times (plus a short tail), so a larger figure is a lie.
constexpr quint64 lz4MaxExpansion = 255;
constexpr quint64 lz4ExpansionSlack = 16;

bool isWithinLz4Expansion(quint32 rawSize, size_t compressedSize)
{
    return rawSize <= lz4MaxExpansion * compressedSize + lz4ExpansionSlack;
}

// Every field of a content takes two bytes at the least (a tag and a length or a
// value), so a content this short lists no more values than are taken.
constexpr qsizetype minBytesPerField = 2;

bool listsNoMoreThan(qsizetype values, std::string_view content)
{
    return qsizetype(content.size()) / minBytesPerField <= values;
}

enum WireType : quint8 { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

constexpr quint8 tagOf(quint8 field, WireType wireType)
{
    return quint8(field << 3 | wireType);
}

// A read position in wire data that never passes its end.
class WireCursor
{
public:
    explicit WireCursor(std::string_view data)
        : m_begin(reinterpret_cast<const quint8 *>(data.data()))
        , m_position(m_begin)
        , m_end(m_begin + data.size())
    {
    }

    bool atEnd() const { return m_position == m_end; }
    qsizetype offset() const { return m_position - m_begin; }
    qsizetype left() const { return m_end - m_position; }
    const quint8 *position() const { return m_position; }
    quint8 takeByte() { return *m_position++; }

    // A varint of at most ten bytes; as in the parser, bits beyond 64 are dropped.
    bool readVarint(quint64 &value)
    {
        value = 0;
        for (int shift = 0; shift < 64 && m_position != m_end; shift += 7) {
            const quint8 byte = *m_position++;
            value |= quint64(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return true;
        }
        return false;
    }

    bool advance(quint64 bytes)
    {
        if (bytes > quint64(m_end - m_position))
            return false;
        m_position += bytes;
        return true;
    }

    // The cursor limited to the next `bytes` bytes, which must lie within it.
    WireCursor first(qsizetype bytes) const { return WireCursor(m_begin, m_position, m_position + bytes); }

private:
    WireCursor(const quint8 *begin, const quint8 *position, const quint8 *end)
        : m_begin(begin)
        , m_position(position)
        , m_end(end)
    {
    }

    const quint8 *m_begin;
    const quint8 *m_position;
    const quint8 *m_end;
};

// The top level of a serialised TelemetryContent, read field by field without building
// anything, so that a content listing hundreds of thousands of values is parsed only as
// far as the values that are taken.
class ContentOutline
{
public:
    // nullopt when the top level is no wire data a proto3 message can hold.
    static std::optional<ContentOutline> read(std::string_view content, qsizetype valuesTaken)
    {
        ContentOutline outline(content);
        outline.m_parsedBytes = qsizetype(content.size());
        while (!outline.m_cursor.atEnd()) {
            if (!outline.readField(valuesTaken))
                return std::nullopt;
        }
        return outline;
    }

    // The bytes to parse: every field before the first value beyond those taken.
    qsizetype parsedBytes() const { return m_parsedBytes; }
    qsizetype values() const { return m_values; }
    // A timestamp among the fields not parsed; the last one counts, as in a parse.
    std::optional<quint64> laterTimestamp() const { return m_laterTimestamp; }

private:
    static constexpr quint64 timestampField = 1;
    static constexpr quint64 channelsField = 2;

    explicit ContentOutline(std::string_view content) : m_cursor(content) {}

    bool readField(qsizetype valuesTaken)
    {
        const qsizetype start = m_cursor.offset();
        quint64 tag = 0;
        if (!m_cursor.readVarint(tag) || tag > std::numeric_limits<quint32>::max() || (tag >> 3) == 0)
            return false;
        const quint64 field = tag >> 3;
        const quint64 wireType = tag & 7;
        if (field == channelsField && wireType == LengthDelimited && m_values++ == valuesTaken)
            m_parsedBytes = start;
        if (field == timestampField && wireType == Varint && start >= m_parsedBytes) {
            quint64 timestamp = 0;
            if (!m_cursor.readVarint(timestamp))
                return false;
            m_laterTimestamp = timestamp;
            return true;
        }
        return skip(wireType);
    }

    bool skip(quint64 wireType)
    {
        quint64 length = 0;
        switch (wireType) {
        case Varint:
            return m_cursor.readVarint(length);
        case Fixed64:
            return m_cursor.advance(8);
        case Fixed32:
            return m_cursor.advance(4);
        case LengthDelimited:
            return m_cursor.readVarint(length) && m_cursor.advance(length);
        default: // groups, which proto3 has none of, and invalid types
            return false;
        }
    }

    WireCursor m_cursor;
    qsizetype m_parsedBytes = 0;
    qsizetype m_values = 0;
    std::optional<quint64> m_laterTimestamp;
};

// Reads a serialised TelemetryContent straight into the sample set, to the same result
// as the generated parser, for contents written the way encoders write them: one-byte
// tags and lengths under 16 KiB. Whatever else it meets (a group, a longer tag or length,
// bytes cut short) it leaves to the generated parser, whose reading is the one that
// counts. As in the parser, a known field in another wire type is skipped like an
// unknown one.
class ContentReader
{
public:
    explicit ContentReader(std::string_view content)
        : m_cursor(content)
    {
    }

    // False when the content is left to the generated parser; the sample set is then
    // partly written.
    bool read(quint64 &timestampMs, TelemetrySamples &samples, qsizetype &valuesSent)
    {
        WireCursor &cursor = m_cursor;
        while (!cursor.atEnd()) {
            const quint8 tag = cursor.takeByte();
            if (tag == timestampTag) {
                if (!cursor.readVarint(timestampMs))
                    return false;
            } else if (tag == channelsTag) {
                quint64 length = 0;
                if (!readLength(cursor, length))
                    return false;
                WireCursor entry = cursor.first(qsizetype(length));
                // Values beyond those taken are counted, not read.
                if (valuesSent++ < TelemetryIntake::maxValuesPerUpdate) {
                    TelemetrySample sample;
                    if (!readSample(entry, sample))
                        return false;
                    samples.append(sample);
                }
                cursor.advance(length);
            } else if (!skipOtherField(cursor, tag)) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr quint8 timestampTag = tagOf(1, Varint);
    static constexpr quint8 channelsTag = tagOf(2, LengthDelimited);
    static constexpr quint8 channelIdTag = tagOf(1, Varint);
    static constexpr quint8 valueTag = tagOf(2, Fixed64);

    static bool readSample(WireCursor &entry, TelemetrySample &sample)
    {
        while (!entry.atEnd()) {
            const quint8 tag = entry.takeByte();
            if (tag == channelIdTag) {
                quint64 id = 0;
                if (!entry.readVarint(id))
                    return false;
                sample.channelId = quint32(id); // as the parser reads a uint32: the low 32 bits
            } else if (tag == valueTag) {
                if (entry.left() < qsizetype(sizeof(quint64)))
                    return false;
                sample.value = std::bit_cast<double>(qFromLittleEndian<quint64>(entry.position()));
                entry.advance(sizeof(quint64));
            } else if (!skipOtherField(entry, tag)) {
                return false;
            }
        }
        return true;
    }

    static bool skipOtherField(WireCursor &cursor, quint8 tag)
    {
        if ((tag & 0x80) || (tag >> 3) == 0)
            return false;
        quint64 ignored = 0;
        switch (tag & 7) {
        case Varint:
            return cursor.readVarint(ignored);
        case Fixed64:
            return cursor.advance(8);
        case Fixed32:
            return cursor.advance(4);
        case LengthDelimited:
            return readLength(cursor, ignored) && cursor.advance(ignored);
        default:
            return false;
        }
    }

    // A length of one or two bytes that stays within the cursor.
    static bool readLength(WireCursor &cursor, quint64 &length)
    {
        if (cursor.left() < 1)
            return false;
        const quint8 low = cursor.position()[0];
        length = low;
        if (low & 0x80) {
            if (cursor.left() < 2 || (cursor.position()[1] & 0x80))
                return false;
            length = (low & 0x7F) | quint64(cursor.position()[1]) << 7;
            cursor.advance(2);
        } else {
            cursor.advance(1);
        }
        return length <= quint64(cursor.left());
    }

    WireCursor m_cursor;
};

} // namespace

TelemetryFrame::TelemetryFrame()
{
    createMessages();
}

void TelemetryFrame::createMessages()
{
    m_envelope = google::protobuf::Arena::CreateMessage<api::TelemetryUpdate>(&m_arena);
    m_content = google::protobuf::Arena::CreateMessage<api::TelemetryContent>(&m_arena);
}

TelemetryFrame::Status TelemetryFrame::unpack(QByteArrayView bytes)
{
    m_lastStatus = unpackFrame(bytes);
    return m_lastStatus;
}

TelemetryFrame::Status TelemetryFrame::unpackFrame(QByteArrayView bytes)
{
    clearSampleSet();
    // The bound also keeps the size within the parser's int.
    if (bytes.size() > maxFrameBytes)
        return Status::TooLarge;
    if (!m_envelope->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return Status::EnvelopeUnreadable;
    switch (m_envelope->payloadtype()) {
    case plainPayload:
        if (qsizetype(m_envelope->payload().size()) > maxContentBytes)
            return Status::TooLarge;
        return unpackContent(m_envelope->payload());
    case lz4BlockPayload:
        return inflateAndUnpack();
    default:
        return Status::Unpacked;
    }
}

void TelemetryFrame::clearSampleSet()
{
    m_timestampMs = 0;
    m_samples.clear();
    m_valuesSent = 0;
}

TelemetryFrame::Status TelemetryFrame::unpackContent(const std::string &serialisedContent)
{
    if (ContentReader(serialisedContent).read(m_timestampMs, m_samples, m_valuesSent))
        return Status::Unpacked;
    clearSampleSet();
    return parseContent(serialisedContent);
}

TelemetryFrame::Status TelemetryFrame::parseContent(const std::string &serialisedContent)
{
    m_content->Clear();
    // The usual content lists no more values than are taken: it is parsed whole,
    // without reading its outline first.
    std::optional<ContentOutline> outline;
    if (!listsNoMoreThan(TelemetryIntake::maxValuesPerUpdate, serialisedContent)) {
        outline = ContentOutline::read(serialisedContent, TelemetryIntake::maxValuesPerUpdate);
        if (!outline)
            return Status::ContentUnreadable;
    }
    const qsizetype parsedBytes = outline ? outline->parsedBytes() : qsizetype(serialisedContent.size());
    if (!m_content->ParseFromArray(serialisedContent.data(), static_cast<int>(parsedBytes))) {
        m_content->Clear();
        return Status::ContentUnreadable;
    }
    if (const std::optional<quint64> timestamp = outline ? outline->laterTimestamp() : std::nullopt)
        m_content->set_timestampms(*timestamp);
    m_timestampMs = m_content->timestampms();
    m_samples.reserve(m_content->channels_size());
    for (const api::ChannelUpdate &update : m_content->channels())
        m_samples.append({update.channel_id(), update.value()});
    m_valuesSent = outline ? outline->values() : m_content->channels_size();
    return Status::Unpacked;
}

TelemetryFrame::Status TelemetryFrame::inflateAndUnpack()
{
    const std::string &compressed = m_envelope->payload();
    const quint32 rawSize = m_envelope->payloadrawsize();
    if (rawSize > quint64(maxContentBytes))
        return Status::TooLarge;
    if (!isWithinLz4Expansion(rawSize, compressed.size()))
        return Status::RawSizeRefused;

    // Every byte is overwritten by the inflate, which must fill the buffer exactly.
    m_inflated.resize(rawSize);
    const int inflatedSize = LZ4_decompress_safe(compressed.data(), m_inflated.data(),
                                                 static_cast<int>(compressed.size()), static_cast<int>(rawSize));
    if (inflatedSize != static_cast<int>(rawSize))
        return Status::InflateFailed;
    return unpackContent(m_inflated);
}

void TelemetryFrame::releaseOversizedBuffers()
{
    // A refused frame may be as large as the bounds let it be: it leaves nothing behind either.
    if (m_lastStatus == Status::Unpacked && heldBytes() <= maxHeldBytes)
        return;
    // The strings' buffers are not the arena's: they go with the messages' destruction.
    m_arena.Reset();
    createMessages();
    std::string().swap(m_inflated);
    TelemetrySamples().swap(m_samples);
    m_timestampMs = 0;
}

qsizetype TelemetryFrame::heldBytes() const
{
    return qsizetype(m_arena.SpaceAllocated() + m_inflated.capacity() + m_envelope->payload().capacity()
                     + m_samples.capacity() * sizeof(TelemetrySample)
                     + m_envelope->vehicle_id().capacity());
}
