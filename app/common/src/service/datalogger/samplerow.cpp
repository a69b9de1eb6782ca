/*
 * Keeps a row's samples in blocks that m_blocks owns, while m_chunks points into them by chunk
 * index. Single writes go through allocateChunkOf(), which adds a block for each new chunk;
 * writableWhole() takes one block and points every chunk into it. Reading a chunk that has no
 * pointer allocates nothing.
 */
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
        std::array<LoggedSample, SampleRow::chunkSlots> filled;
        filled.fill({std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN()});
        return filled;
    }();
    return chunk;
}

qsizetype chunkCount(qsizetype slotCount)
{
    // Rounded up: 600 slots need 3 chunks, the last holding 88.
    return (slotCount + SampleRow::chunkSlots - 1) / SampleRow::chunkSlots;
}

} // namespace

SampleRow::SampleRow(qsizetype slotCount)
    : m_slots(slotCount)
{
}

// The reference outlasts later allocations: growing the lists moves pointers, not samples.
LoggedSample &SampleRow::writable(qsizetype slot)
{
    allocateChunkOf(slot);
    return m_chunks[std::size_t(slot / chunkSlots)][slot % chunkSlots];
}

void SampleRow::allocateChunkOf(qsizetype slot)
{
    const auto index = std::size_t(slot / chunkSlots);
    if (index >= m_chunks.size())
        growChunkList(index + 1);
    if (m_chunks[index])
        return;
    const qsizetype size = chunkSize(qsizetype(index));
    // Doubling stops at the row's chunk count: for 3 chunks, room is asked for 1, 2, then 3.
    if (m_blocks.size() == m_blocks.capacity())
        m_blocks.reserve(std::min(std::size_t(chunkCount(m_slots)), std::max<std::size_t>(1, 2 * m_blocks.size())));
    m_blocks.push_back(std::make_unique_for_overwrite<LoggedSample[]>(std::size_t(size)));
    m_chunks[index] = m_blocks.back().get();
    std::memcpy(m_chunks[index], unwrittenChunk().data(), std::size_t(size) * sizeof(LoggedSample));
    m_slotsHeld += size;
}

void SampleRow::growChunkList(std::size_t chunks)
{
    // By doubling, but never past the row's chunk count.
    if (chunks > m_chunks.capacity())
        m_chunks.reserve(std::min(std::size_t(chunkCount(m_slots)), std::max(chunks, 2 * m_chunks.capacity())));
    // Chunks skipped on the way stay null and read as unwritten.
    m_chunks.resize(chunks, nullptr);
}

std::span<LoggedSample> SampleRow::writableWhole()
{
    Q_ASSERT(m_blocks.empty());
    // Left uninitialised, so the caller must write every slot before any is read.
    m_blocks.push_back(std::make_unique_for_overwrite<LoggedSample[]>(std::size_t(m_slots)));
    growChunkList(std::size_t(chunkCount(m_slots)));
    for (std::size_t index = 0; index < m_chunks.size(); ++index)
        m_chunks[index] = m_blocks.front().get() + qsizetype(index) * chunkSlots;
    m_slotsHeld = m_slots;
    return {m_blocks.front().get(), std::size_t(m_slots)};
}

std::span<const LoggedSample> SampleRow::slotsInChunk(qsizetype first, qsizetype count) const
{
    const auto index = std::size_t(first / chunkSlots);
    if (index >= m_chunks.size() || !m_chunks[index])
        return {};
    // The caller keeps the stretch within the chunk; only the chunk's presence is checked here.
    return {m_chunks[index] + first % chunkSlots, std::size_t(count)};
}

qint64 SampleRow::bytesHeld() const
{
    return qint64((m_chunks.capacity() + m_blocks.capacity()) * sizeof(void *))
           + m_slotsHeld * qint64(sizeof(LoggedSample));
}

qint64 SampleRow::bytesAtMost(qsizetype slotCount)
{
    // Two pointers a chunk, one in each list; a row filled whole has a single block and needs
    // fewer.
    return chunkCount(slotCount) * qint64(2 * sizeof(void *)) + slotCount * qint64(sizeof(LoggedSample));
}
