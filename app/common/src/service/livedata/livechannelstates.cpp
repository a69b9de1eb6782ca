#include "service/livedata/livechannelstates.h"

#include "service/catalogue/channelmanager.h"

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
    for (Channel &channel : m_channels)
        channel.timeMs += pausedSpanMs;
    return true;
}

LiveChannelStates::Status LiveChannelStates::store(VardixId id, const QVariant &value, qint64 now)
{
    const auto found = m_channels.find(id);
    if (found != m_channels.end()) {
        const Status before = found->status;
        *found = {value, now, Active};
        return before;
    }
    const Status before = statusOf(id, nullptr, now);
    m_channels.insert(id, {value, now, Active});
    return before;
}

bool LiveChannelStates::recordStatus(VardixId id, qint64 now)
{
    const auto found = m_channels.find(id);
    if (found == m_channels.end())
        return false;
    const Status status = statusOf(id, &*found, now);
    if (status == found->status)
        return false;
    found->status = status;
    return true;
}

bool LiveChannelStates::recordAllStatuses(qint64 now)
{
    bool changed = false;
    for (auto channel = m_channels.begin(); channel != m_channels.end(); ++channel) {
        const Status status = statusOf(channel.key(), &channel.value(), now);
        changed |= status != channel->status;
        channel->status = status;
    }
    return changed;
}

LiveChannelStates::Status LiveChannelStates::statusAt(VardixId id, qint64 now) const
{
    return statusOf(id, find(id), now);
}

const LiveChannelStates::Channel *LiveChannelStates::find(VardixId id) const
{
    const auto found = m_channels.constFind(id);
    return found == m_channels.cend() ? nullptr : &*found;
}

LiveChannelStates::Status LiveChannelStates::statusOf(VardixId id, const Channel *channel, qint64 now) const
{
    if (m_channelManager->neverStale(id))
        return Active;
    if (!channel)
        return TimedOut;
    const qint64 ageMs = now - channel->timeMs;
    if (ageMs >= timedOutAfterMs)
        return TimedOut;
    if (ageMs >= staleAfterMs)
        return Stale;
    return Active;
}
