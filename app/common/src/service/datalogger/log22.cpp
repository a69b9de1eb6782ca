/*
 * Decompresses a device-log frame once, on first use, then walks its records one by one. Both seek
 * and decodeDataFrame go through decompressOnce, which leaves the data empty for a frame it
 * rejects. They share the read position: seek sets it, and each record decoded moves it on by that
 * record's size. Id mappings apply while a record is decoded, so a mapping affects only records
 * decoded after it is set.
 */
#include "service/datalogger/log22.h"

#include <QtCore/QDebug>
#include <QtCore/QtEndian>

#include <lz4.h>

#include <array>
#include <cstring>

namespace {

constexpr std::array<uint8_t, 4> frameMagic{0xBE, 0xEF, 0xCA, 0xFE};
constexpr std::size_t frameHeaderSize = 9;
constexpr std::size_t decodedSizeOffset = 5;

constexpr uint8_t recordMarker = 0xAA;
constexpr std::size_t recordHeaderSize = 7;
// A record of 3 pairs takes 7 + 12 * 3 = 43 bytes: its ids start at byte 7 and its values at byte
// 19.
constexpr std::size_t bytesPerPair = sizeof(uint32_t) + sizeof(double);

// The decompressed size comes from the frame. LZ4 expands a block at most 255
// times (plus a short tail), and no frame may claim more than the cap.
constexpr uint64_t lz4MaxExpansion = 255;
constexpr uint64_t lz4ExpansionSlack = 16;
constexpr uint32_t maxDecodedSize = 256u * 1024 * 1024;

// Ten compressed bytes may claim at most 255 * 10 + 16 = 2566 bytes.
bool isSizePlausible(uint32_t decodedSize, std::size_t compressedSize)
{
    return decodedSize <= maxDecodedSize && decodedSize <= lz4MaxExpansion * compressedSize + lz4ExpansionSlack;
}

} // namespace

namespace log22 {

Log::Log(const std::string &frame)
    : m_frame(frame.begin(), frame.end())
{
}

Log::Log(std::vector<uint8_t> frame)
    : m_frame(std::move(frame))
{
}

void Log::setIdMapping(uint32_t from, uint32_t to)
{
    m_idMap[from] = to;
}

void Log::seek(int offset)
{
    // Comes first because a negative offset needs the decompressed size.
    decompressOnce();
    // A position outside the data reads as its end.
    m_readPosition = offset < 0 ? m_decoded.size() : std::size_t(offset);
}

void Log::decompressOnce()
{
    if (m_decodeAttempted)
        return;
    // Set before the checks, so that a rejected frame is not tried again on every call.
    m_decodeAttempted = true;
    if (m_frame.size() < frameHeaderSize || !std::equal(frameMagic.begin(), frameMagic.end(), m_frame.begin()))
        return;
    const auto decodedSize = qFromLittleEndian<uint32_t>(m_frame.data() + decodedSizeOffset);
    const std::size_t compressedSize = m_frame.size() - frameHeaderSize;
    if (!isSizePlausible(decodedSize, compressedSize) || compressedSize > std::size_t(INT32_MAX)) {
        qInfo() << "decompression failure";
        return;
    }
    m_decoded.resize(decodedSize);
    const int written = LZ4_decompress_safe(reinterpret_cast<const char *>(m_frame.data() + frameHeaderSize),
                                            reinterpret_cast<char *>(m_decoded.data()), int(compressedSize),
                                            int(decodedSize));
    // LZ4 returns a negative number on an error; a block that yields fewer bytes than claimed is
    // rejected too.
    if (written != int(decodedSize)) {
        qInfo() << "decompression failure";
        m_decoded.clear();
        return;
    }
    m_decodeOk = true;
}

const Record *Log::decodeDataFrame()
{
    decompressOnce();
    // seek does not check its offset against the end; this does, and so keeps the subtraction
    // below from wrapping.
    if (!m_decodeOk || m_readPosition >= m_decoded.size())
        return nullptr;
    const std::size_t remaining = m_decoded.size() - m_readPosition;
    const uint8_t *record = m_decoded.data() + m_readPosition;
    if (remaining < recordHeaderSize || record[0] != recordMarker)
        return nullptr;
    const auto pairs = qFromLittleEndian<uint16_t>(record + 5);
    const std::size_t recordSize = recordHeaderSize + bytesPerPair * pairs;
    if (remaining < recordSize)
        return nullptr;

    m_record.timeMs = qFromLittleEndian<uint32_t>(record + 1);
    m_record.values.resize(pairs);
    const uint8_t *ids = record + recordHeaderSize;
    // All the ids come first, then all the values, not pair by pair.
    const uint8_t *values = ids + sizeof(uint32_t) * pairs;
    for (std::size_t i = 0; i < pairs; ++i) {
        uint32_t id = qFromLittleEndian<uint32_t>(ids + sizeof(uint32_t) * i);
        if (const auto mapped = m_idMap.find(id); mapped != m_idMap.end())
            id = mapped->second;
        const auto bits = qFromLittleEndian<uint64_t>(values + sizeof(double) * i);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        m_record.values[i] = {id, value};
    }
    // Only a whole record moves the position, so after a null the next call stops at the same
    // place.
    m_readPosition += recordSize;
    return &m_record;
}

} // namespace log22
