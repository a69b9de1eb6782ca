#pragma once

#include <QtCore/QtGlobal>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

// A queue kept in one ring buffer that grows by doubling up to a bound given
// at each push, so that a channel that sends little takes little, and one that
// sends every sample takes no more than the ring it lives in needs. Items are
// addressed from the front: 0 is the oldest.
//
// Rings that fill in step, as those of channels sent in every update do, would all
// double in the same update and copy everything they hold at once: thousands of
// channels held the window for most of a second. Each ring doubles instead at a point
// of its own between half full and full, so that those copies spread over many updates.
template <typename Item>
class GrowingRing
{
public:
    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    qsizetype capacity() const { return m_capacity; }

    const Item &operator[](qsizetype index) const { return m_items[std::size_t(wrapped(m_front + index))]; }
    Item &operator[](qsizetype index) { return m_items[std::size_t(wrapped(m_front + index))]; }
    // The item at `index` and how many follow it in memory before the ring wraps.
    std::pair<const Item *, qsizetype> contiguousFrom(qsizetype index) const
    {
        const qsizetype at = wrapped(m_front + index);
        return {m_items.get() + at, std::min(m_size - index, m_capacity - at)};
    }
    // Where the next push writes, or nothing when the ring must grow first.
    const Item *nextSlot() const
    {
        return m_size < m_capacity ? m_items.get() + wrapped(m_front + m_size) : nullptr;
    }
    const Item &front() const { return (*this)[0]; }
    const Item &back() const { return (*this)[m_size - 1]; }
    Item &back() { return (*this)[m_size - 1]; }

    // `bound` is the most items the ring may ever need to hold at once.
    void push(const Item &item, qsizetype bound)
    {
        if (m_size == m_capacity || (m_size >= growthPoint() && m_capacity < bound))
            grow(std::max<qsizetype>(m_size + 1, std::min(bound, std::max<qsizetype>(initialCapacity, 2 * m_capacity))));
        m_items[std::size_t(wrapped(m_front + m_size))] = item;
        ++m_size;
    }

    void popFront(qsizetype count)
    {
        m_front = wrapped(m_front + count);
        m_size -= count;
    }

    // Makes room for exactly `count` items, all to be written, and gives them up front.
    Item *resetTo(qsizetype count)
    {
        m_items = std::make_unique_for_overwrite<Item[]>(std::size_t(count));
        m_capacity = count;
        m_front = 0;
        m_size = count;
        return m_items.get();
    }

    // Gives the memory back.
    void release() { *this = GrowingRing(); }

    qint64 bytesHeld() const { return qint64(m_capacity) * qint64(sizeof(Item)); }

private:
    static constexpr qsizetype initialCapacity = 4;
    static constexpr unsigned growthPoints = 64;

    // Successive rings take points far apart, whichever of them fill in step.
    static unsigned nextGrowthShare()
    {
        static std::atomic<unsigned> rings{0};
        constexpr unsigned spread = 37; // coprime with growthPoints
        return (rings.fetch_add(1, std::memory_order_relaxed) * spread) % growthPoints;
    }

    // From half the capacity (share growthPoints - 1) to all of it (share 0).
    qsizetype growthPoint() const { return m_capacity - m_capacity * m_growthShare / (2 * growthPoints); }

    qsizetype wrapped(qsizetype index) const { return index >= m_capacity ? index - m_capacity : index; }

    void grow(qsizetype capacity)
    {
        auto items = std::make_unique_for_overwrite<Item[]>(std::size_t(capacity));
        for (qsizetype index = 0; index < m_size; ++index)
            items[std::size_t(index)] = (*this)[index];
        m_items = std::move(items);
        m_capacity = capacity;
        m_front = 0;
    }

    std::unique_ptr<Item[]> m_items;
    qsizetype m_capacity = 0;
    qsizetype m_front = 0;
    qsizetype m_size = 0;
    qsizetype m_growthShare = nextGrowthShare();
};
