#include "service/telemetry/telemetryframe.h"

#include <lz4.h>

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
    m_content->Clear();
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

TelemetryFrame::Status TelemetryFrame::unpackContent(const std::string &serialisedContent)
{
    if (!m_content->ParseFromArray(serialisedContent.data(), static_cast<int>(serialisedContent.size()))) {
        m_content->Clear();
        return Status::ContentUnreadable;
    }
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
    if (heldBytes() <= maxHeldBytes)
        return;
    // The strings' buffers are not the arena's: they go with the messages' destruction.
    m_arena.Reset();
    createMessages();
    std::string().swap(m_inflated);
}

qsizetype TelemetryFrame::heldBytes() const
{
    return qsizetype(m_arena.SpaceAllocated() + m_inflated.capacity() + m_envelope->payload().capacity()
                     + m_envelope->vehicle_id().capacity());
}
