#pragma once

#include "service/datalogger/loggedsample.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <vector>

// One channel's values by slot of the data logger's ring. The slots are kept in
// chunks, each allocated when one of its slots is first written, so that a
// channel takes memory as its samples come instead of a whole ring the moment it
// appears; a slot never written holds no value. A row filled at once, from a
// recording, takes one block for all its chunks.
class SampleRow
{
public:
    // A multiple of BlockRanges::blockSize, so that no block spans two chunks;
    // small, so that thousands of channels appearing at once take little.
    static constexpr qsizetype chunkSlots = 256;

    SampleRow() = default;
    explicit SampleRow(qsizetype slotCount);

    qsizetype size() const { return m_slots; }

    const LoggedSample &operator[](qsizetype slot) const
    {
        const auto index = std::size_t(slot / chunkSlots);
        if (index >= m_chunks.size() || !m_chunks[index])
            return unwritten;
        return m_chunks[index][slot % chunkSlots];
    }
    // The slot to write. Its chunk is allocated on first use, every slot without value.
    LoggedSample &writable(qsizetype slot);
    // Allocates the chunk of `slot` ahead of its first write, when it has none.
    void allocateChunkOf(qsizetype slot);
    // Every slot, to be written whole at once; only for a row without chunks.
    std::span<LoggedSample> writableWhole();
    // The `count` slots from `first` on, which lie in one chunk; nothing when no
    // slot of that chunk was written.
    std::span<const LoggedSample> slotsInChunk(qsizetype first, qsizetype count) const;

    qint64 bytesHeld() const;
    // What a row of `slotCount` slots holds with every slot written.
    static qint64 bytesAtMost(qsizetype slotCount);

private:
    static constexpr LoggedSample unwritten{std::numeric_limits<float>::quiet_NaN(),
                                            std::numeric_limits<float>::quiet_NaN()};

    qsizetype chunkSize(qsizetype chunk) const { return std::min(chunkSlots, m_slots - chunk * chunkSlots); }
    void growChunkList(std::size_t chunks);

    qsizetype m_slots = 0;
    qsizetype m_slotsHeld = 0;
    // The chunks by index, null until allocated, as far as the last one
    // allocated: a row that starts late in the ring needs no room for the chunks
    // before it until the ring comes round.
    std::vector<LoggedSample *> m_chunks;
    // The memory the chunks lie in.
    std::vector<std::unique_ptr<LoggedSample[]>> m_blocks;
};
