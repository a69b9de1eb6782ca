#pragma once

#include "service/channels/livevalues.h"

#include <QtCore/QHash>
#include <QtCore/QList>

// Numbers the channels a live stage has seen 0, 1, 2… in the order they first came,
// so that the stage keeps its per-channel state in flat lists instead of one hash
// lookup per value. A source lists its channels in the same order from batch to batch:
// where a batch repeats the channel of the one before at the same position, the slot
// is known without hashing.
class ChannelSlots
{
public:
    // The slot of each value of `values`, in order; a channel not seen before takes
    // the next free slot. Valid until the next call.
    const QList<qsizetype> &resolve(const LiveValues &values);

    // -1 for a channel not seen.
    qsizetype find(VardixId id) const { return m_slotOf.value(id, -1); }
    VardixId id(qsizetype slot) const { return m_ids.at(slot); }
    const QList<VardixId> &ids() const { return m_ids; }
    qsizetype size() const { return m_ids.size(); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    void clear();

private:
    qsizetype slotOf(VardixId id);

    QHash<VardixId, qsizetype> m_slotOf;
    QList<VardixId> m_ids;            // by slot
    QList<VardixId> m_lastBatchIds;   // the channels of the last batch resolved, by position
    QList<qsizetype> m_lastBatchSlots; // and their slots
};
