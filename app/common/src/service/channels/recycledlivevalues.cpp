/*
 * Hands out lists for live batches, reusing one no receiver shares any more.
 */
#include "service/channels/recycledlivevalues.h"

LiveValues &RecycledLiveValues::next(qsizetype size)
{
    for (std::size_t tried = 0; tried < listCount; ++tried) {
        // With m_next 4 and list 4 still held, list 5 is returned and m_next wraps to 0.
        LiveValues &list = m_lists[(m_next + tried) % listCount];
        if (list.isDetached()) {
            m_next = (m_next + tried + 1) % listCount;
            list.resize(size);
            return list;
        }
    }
    // Every list is still held: the oldest is left to its receivers.
    LiveValues &list = m_lists[m_next];
    m_next = (m_next + 1) % listCount;
    // Assigning drops only this slot's reference; resizing would first copy the shared values.
    list = LiveValues(size);
    return list;
}

void RecycledLiveValues::releaseOversized()
{
    for (LiveValues &list : m_lists) {
        if (list.capacity() > maxHeldValues)
            list = LiveValues();
    }
}
