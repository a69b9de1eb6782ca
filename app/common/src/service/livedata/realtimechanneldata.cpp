/*
 * Stores incoming batches in m_channels, announces them, and runs a repeating timer that notices
 * channels falling silent. A stored batch can only turn channels Active, so it takes the timer's
 * scan to report the way to Stale and TimedOut. The timer starts with the first stored channel,
 * not at construction.
 */
#include "service/livedata/realtimechanneldata.h"

#include <QtCore/QTimer>

RealtimeChannelData::RealtimeChannelData(ChannelManager *channelManager, QObject *parent,
                                         vardix::livedata::MillisecondClock statusClock)
    : QObject(parent)
    , m_channelManager(channelManager)
    , m_channels(channelManager, std::move(statusClock))
    , m_scanTimer(new QTimer(this))
{
    m_scanTimer->setInterval(statusScanIntervalMs);
    m_scanTimer->setSingleShot(false);
    connect(m_scanTimer, &QTimer::timeout, this, &RealtimeChannelData::scanChannelStatus);
}

RealtimeChannelData::ChannelStatus RealtimeChannelData::channelStatus(VardixId id) const
{
    return ChannelStatus(m_channels.statusAt(id, m_channels.now()));
}

void RealtimeChannelData::realtimeChannelValuesUpdate(qulonglong monotonicTimestampMs, const LiveValues &newValues)
{
    const bool statusChanged = m_channels.store(newValues, m_channels.now());

    if (!m_scanTimer->isActive() && !m_channels.isEmpty())
        m_scanTimer->start();
    // Both signals follow the store, so a listener that asks back from either one already reads
    // the new values.
    if (statusChanged)
        emit realtimeChannelStatusChanged();
    emit realtimeChannelValuesChanged(monotonicTimestampMs, newValues);
}

QVariant RealtimeChannelData::getChannelValue(VardixId::Raw channelId) const
{
    const LiveChannelStates::Channel *channel = m_channels.find(VardixId(channelId));
    return channel ? channel->value : QVariant();
}

void RealtimeChannelData::setStatusAgingPaused(bool paused)
{
    // The next scan reports what the resume changed.
    m_channels.setAgingPaused(paused);
}

void RealtimeChannelData::scanChannelStatus()
{
    // The clock stands still while paused, so no age can grow. The timer keeps running, ready for
    // the scan after a resume.
    if (m_channels.isAgingPaused())
        return;
    if (m_channels.isEmpty()) {
        m_scanTimer->stop();
        return;
    }
    if (!m_channels.recordAllStatuses(m_channels.now()).isEmpty())
        emit realtimeChannelStatusChanged();
}
