#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A compressed device-log frame: the magic bytes BE EF CA FE, one byte not read,
// the little-endian size of the decompressed data, and one raw LZ4 block that
// decompresses to records of a time and (channel id, value) pairs.
namespace log22 {

// One decoded record: a time in milliseconds and its (raw channel id, value) pairs.
struct Record
{
    uint32_t timeMs = 0;
    std::vector<std::pair<uint32_t, double>> values;
};

// Holds one frame, decompresses it on first use and hands out its records one
// at a time. Belongs to one thread at a time.
class Log
{
public:
    explicit Log(const std::string &frame);
    explicit Log(std::vector<uint8_t> frame);

    // Records then carry `to` wherever the frame says `from`.
    void setIdMapping(uint32_t from, uint32_t to);

    // Moves to the record at byte `offset` of the decompressed data.
    void seek(int offset);

    // The record at the read position, which then moves past it; null at the end
    // of the data, at anything that is no record, at a record cut short, and for
    // a frame that does not decompress. The record is reused by the next call.
    const Record *decodeDataFrame();

private:
    void decompressOnce();

    std::vector<uint8_t> m_frame;
    std::vector<uint8_t> m_decoded;
    std::size_t m_readPosition = 0;
    bool m_decodeAttempted = false;
    bool m_decodeOk = false;
    Record m_record;
    std::map<uint32_t, uint32_t> m_idMap;
};

} // namespace log22
