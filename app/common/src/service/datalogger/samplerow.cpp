#include "service/datalogger/samplerow.h"

#include <algorithm>

namespace {

qsizetype chunkCount(qsizetype slotCount)
{
    return (slotCount + SampleRow::chunkSlots - 1) / SampleRow::chunkSlots;
}

} // namespace

SampleRow::SampleRow(qsizetype slotCount)
    : m_slots(slotCount)
    , m_chunks(std::size_t(chunkCount(slotCount)))
{
}

LoggedSample &SampleRow::writable(qsizetype slot)
{
    const qsizetype index = slot / chunkSlots;
    std::unique_ptr<LoggedSample[]> &chunk = m_chunks[std::size_t(index)];
    if (!chunk) {
        const auto size = std::size_t(chunkSize(index));
        chunk = std::make_unique_for_overwrite<LoggedSample[]>(size);
        std::fill_n(chunk.get(), size, unwritten);
    }
    return chunk[std::size_t(slot % chunkSlots)];
}

std::span<const LoggedSample> SampleRow::slotsInChunk(qsizetype first, qsizetype count) const
{
    const std::unique_ptr<LoggedSample[]> &chunk = m_chunks[std::size_t(first / chunkSlots)];
    if (!chunk)
        return {};
    return {chunk.get() + first % chunkSlots, std::size_t(count)};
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
