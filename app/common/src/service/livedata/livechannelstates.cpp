/*
 * Keeps one entry per channel in a flat list, indexed by the slot that m_slots hands out, and
 * derives a status from the entry's age. Callers read now() and pass the result to store(),
 * recordAllStatuses() or statusAt(). Storing a value makes its channel Active at once, but a
 * recorded status moves on to Stale or TimedOut only when recordAllStatuses() runs.
 */
#include "service/livedata/livechannelstates.h"

#include "service/catalogue/channelmanager.h"
#include "service/livedata/livevalueassign.h"

LiveChannelStates::LiveChannelStates(const ChannelManager *channelManager,
                                     vardix::livedata::MillisecondClock clock)
    : m_channelManager(channelManager)
    , m_clock(std::move(clock))
{
    Q_ASSERT(m_channelManager);
}

qint64 LiveChannelStates::now() const
{
    return m_agingPaused ? m_pauseStartMs : m_clock();
}

bool LiveChannelStates::setAgingPaused(bool paused)
{
    if (paused == m_agingPaused)
        return false;
    if (paused) {
        m_pauseStartMs = m_clock();
        m_agingPaused = true;
        return false;
    }
    const qint64 pausedSpanMs = m_clock() - m_pauseStartMs;
    m_agingPaused = false;
    if (pausedSpanMs <= 0)
        return false;
    // Shifting the stamps keeps each age as it was at the pause: a value stamped 1000, paused at
    // 1400 and resumed at 9400, becomes 9000 and is still 400 ms old.
    for (Channel &channel : m_channels)
        channel.timeMs += pausedSpanMs;
    return true;
}

bool LiveChannelStates::store(const LiveValues &values, qint64 now)
{
    const QList<qsizetype> &valueSlots = m_slots.resolve(values);
    bool wasInactive = false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const qsizetype slot = valueSlots.at(i);
        // Slots are numbered without gaps in order of first appearance, so a new channel's slot
        // equals the list size just when its entry is due. This holds only while m_slots and
        // m_channels are cleared together.
        if (slot == m_channels.size()) {
            const VardixId id = values.at(i).first;
            m_channels.append({{}, now, statusOf(id, nullptr, now)});
        }
        Channel &channel = m_channels[slot];
        wasInactive |= channel.status != Active;
        vardix::livedata::assignLiveValue(channel.value, values.at(i).second);
        channel.timeMs = now;
        channel.status = Active;
    }
    return wasInactive;
}

QList<VardixId> LiveChannelStates::recordAllStatuses(qint64 now)
{
    QList<VardixId> changed;
    for (qsizetype slot = 0; slot < m_channels.size(); ++slot) {
        Channel &channel = m_channels[slot];
        const VardixId id = m_slots.id(slot);
        const Status status = statusOf(id, &channel, now);
        if (status != channel.status) {
            channel.status = status;
            changed.append(id);
        }
    }
    return changed;
}

void LiveChannelStates::clear()
{
    m_slots.clear();
    m_channels.clear();
}

LiveChannelStates::Status LiveChannelStates::statusAt(VardixId id, qint64 now) const
{
    return statusOf(id, find(id), now);
}

const LiveChannelStates::Channel *LiveChannelStates::find(VardixId id) const
{
    const qsizetype slot = m_slots.find(id);
    return slot < 0 ? nullptr : &m_channels.at(slot);
}

LiveChannelStates::Status LiveChannelStates::statusOf(VardixId id, const Channel *channel, qint64 now) const
{
    if (m_channelManager->neverStale(id))
        return Active;
    if (!channel)
        return TimedOut;
    const qint64 ageMs = now - channel->timeMs;
    // The longer limit is tested first: 5000 ms is TimedOut, 1500 to 4999 Stale, 1499 still
    // Active.
    if (ageMs >= timedOutAfterMs)
        return TimedOut;
    if (ageMs >= staleAfterMs)
        return Stale;
    return Active;
}
