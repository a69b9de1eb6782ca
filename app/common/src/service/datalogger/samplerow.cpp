#include "service/datalogger/samplerow.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// What a new chunk starts as: copied whole, which costs the same as filling it in an
// optimised build and far less in a debug one.
const std::array<LoggedSample, SampleRow::chunkSlots> &unwrittenChunk()
{
    static const std::array<LoggedSample, SampleRow::chunkSlots> chunk = [] {
        std::array<LoggedSample, SampleRow::chunkSlots> slots;
        slots.fill({std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()});
        return slots;
    }();
    return chunk;
}

qsizetype chunkCount(qsizetype slotCount)
{
    return (slotCount + SampleRow::chunkSlots - 1) / SampleRow::chunkSlots;
}

} // namespace

SampleRow::SampleRow(qsizetype slotCount)
    : m_slots(slotCount)
{
}

LoggedSample &SampleRow::writable(qsizetype slot)
{
    allocateChunkOf(slot);
    return m_chunks[std::size_t(slot / chunkSlots)][std::size_t(slot % chunkSlots)];
}

void SampleRow::allocateChunkOf(qsizetype slot)
{
    const auto index = std::size_t(slot / chunkSlots);
    if (index >= m_chunks.size()) {
        // Growing by doubling, but never past the row's chunk count.
        const auto most = std::size_t(chunkCount(m_slots));
        if (index >= m_chunks.capacity())
            m_chunks.reserve(std::min(most, std::max(index + 1, 2 * m_chunks.capacity())));
        m_chunks.resize(index + 1);
    }
    std::unique_ptr<LoggedSample[]> &chunk = m_chunks[index];
    if (chunk)
        return;
    const auto size = std::size_t(chunkSize(qsizetype(index)));
    chunk = std::make_unique_for_overwrite<LoggedSample[]>(size);
    std::memcpy(chunk.get(), unwrittenChunk().data(), size * sizeof(LoggedSample));
}

std::span<LoggedSample> SampleRow::writableChunk(qsizetype first)
{
    const qsizetype chunkEnd = std::min((first / chunkSlots + 1) * chunkSlots, m_slots);
    return {&writable(first), std::size_t(chunkEnd - first)};
}

std::span<const LoggedSample> SampleRow::slotsInChunk(qsizetype first, qsizetype count) const
{
    const auto index = std::size_t(first / chunkSlots);
    if (index >= m_chunks.size() || !m_chunks[index])
        return {};
    return {m_chunks[index].get() + first % chunkSlots, std::size_t(count)};
}

qint64 SampleRow::bytesHeld() const
{
    qint64 bytes = qint64(m_chunks.capacity() * sizeof(m_chunks.front()));
    for (qsizetype index = 0; index < qsizetype(m_chunks.size()); ++index) {
        if (m_chunks[std::size_t(index)])
            bytes += chunkSize(index) * qint64(sizeof(LoggedSample));
    }
    return bytes;
}

qint64 SampleRow::bytesAtMost(qsizetype slotCount)
{
    return chunkCount(slotCount) * qint64(sizeof(std::unique_ptr<LoggedSample[]>))
           + slotCount * qint64(sizeof(LoggedSample));
}
