/*
 * Numbers ids from 0 in order of first appearance; an id unchanged at its batch position reuses
 * its slot without a hash lookup.
 */
#include "service/livedata/channelslots.h"

#include <algorithm>

const QList<qsizetype> &ChannelSlots::resolve(const LiveValues &values)
{
    // Taken before the resize, since added positions hold no resolved slot even if their id
    // matches.
    const qsizetype known = std::min(values.size(), m_lastBatchIds.size());
    m_lastBatchIds.resize(values.size());
    m_lastBatchSlots.resize(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        const VardixId id = values.at(i).first;
        if (i < known && m_lastBatchIds.at(i) == id)
            continue;
        m_lastBatchIds[i] = id;
        m_lastBatchSlots[i] = slotOf(id);
    }
    return m_lastBatchSlots;
}

void ChannelSlots::clear()
{
    // A batch kept here would return slots of the old numbering.
    m_slotOf.clear();
    m_ids.clear();
    m_lastBatchIds.clear();
    m_lastBatchSlots.clear();
}

qsizetype ChannelSlots::slotOf(VardixId id)
{
    const auto found = m_slotOf.constFind(id);
    if (found != m_slotOf.cend())
        return *found;
    m_slotOf.insert(id, m_ids.size());
    m_ids.append(id);
    return m_ids.size() - 1;
}
