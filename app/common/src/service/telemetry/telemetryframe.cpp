#include "service/telemetry/telemetryframe.h"

#include <lz4.h>

#include <limits>

namespace {

// The payload types a sender may use; any other number means "no usable content".
constexpr quint32 plainPayload = 0;
constexpr quint32 lz4BlockPayload = 1;

// The protobuf parser takes an int length.
constexpr qsizetype maxParseSize = std::numeric_limits<int>::max();

// The inflated size comes from the network. LZ4 cannot expand a block by more than
// 255 times (plus a short tail), so a larger figure is a lie, and the cap keeps even a
// large payload from claiming an outsize buffer.
constexpr quint64 lz4MaxExpansion = 255;
constexpr quint64 lz4ExpansionSlack = 16;
constexpr quint32 maxRawSize = 64 * 1024 * 1024;

bool isAnnouncedSizeAcceptable(quint32 rawSize, size_t compressedSize)
{
    return rawSize <= maxRawSize && rawSize <= lz4MaxExpansion * compressedSize + lz4ExpansionSlack;
}

} // namespace

TelemetryFrame::Status TelemetryFrame::unpack(QByteArrayView bytes)
{
    m_content.Clear();
    if (bytes.size() > maxParseSize
        || !m_envelope.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        return Status::EnvelopeUnreadable;
    }
    switch (m_envelope.payloadtype()) {
    case plainPayload:
        return unpackContent(m_envelope.payload());
    case lz4BlockPayload:
        return inflateAndUnpack();
    default:
        return Status::Unpacked;
    }
}

TelemetryFrame::Status TelemetryFrame::unpackContent(const std::string &serialisedContent)
{
    // Both the envelope's payload and the inflate buffer are shorter than INT_MAX bytes.
    if (!m_content.ParseFromArray(serialisedContent.data(),
                                  static_cast<int>(serialisedContent.size()))) {
        m_content.Clear();
        return Status::ContentUnreadable;
    }
    return Status::Unpacked;
}

TelemetryFrame::Status TelemetryFrame::inflateAndUnpack()
{
    const std::string &compressed = m_envelope.payload();
    const quint32 rawSize = m_envelope.payloadrawsize();
    if (!isAnnouncedSizeAcceptable(rawSize, compressed.size()))
        return Status::RawSizeRefused;

    // Every byte is overwritten by the inflate, which must fill the buffer exactly.
    m_inflated.resize(rawSize);
    const int inflatedSize = LZ4_decompress_safe(compressed.data(), m_inflated.data(),
                                                 static_cast<int>(compressed.size()),
                                                 static_cast<int>(rawSize));
    if (inflatedSize != static_cast<int>(rawSize))
        return Status::InflateFailed;
    return unpackContent(m_inflated);
}
