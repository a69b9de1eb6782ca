#pragma once

#include "service/channels/livevalues.h"
#include "service/livedata/clocks.h"
#include "service/livedata/livechannelstates.h"

#include <QtCore/QObject>

class ChannelManager;
class QTimer;

// The latest value and the status of every channel the live views have been fed,
// behind the data grid's gauges and the track map. Every stored batch is announced
// again, and status changes are announced as their ages cross the thresholds.
class RealtimeChannelData : public QObject
{
    Q_OBJECT

public:
    enum ChannelStatus {
        Active = LiveChannelStates::Active,
        Stale = LiveChannelStates::Stale,
        TimedOut = LiveChannelStates::TimedOut,
    };
    Q_ENUM(ChannelStatus)

    // How often recorded statuses are brought up to date.
    static constexpr int statusScanIntervalMs = 250;

    // Ages are measured on `statusClock`.
    explicit RealtimeChannelData(ChannelManager *channelManager, QObject *parent = nullptr,
                                 vardix::livedata::MillisecondClock statusClock = vardix::livedata::monotonicClock());

    // The status now, not the one recorded by the last scan.
    ChannelStatus channelStatus(VardixId id) const;
    ChannelManager *channelManager() const { return m_channelManager; }

public slots:
    void realtimeChannelValuesUpdate(qulonglong monotonicTimestampMs, const LiveValues &newValues);
    // Invalid when the channel was never stored.
    QVariant getChannelValue(VardixId::Raw channelId) const;
    void setStatusAgingPaused(bool paused);
    void scanChannelStatus();

signals:
    void realtimeChannelValuesChanged(qulonglong monotonicTimestampMs, const LiveValues &newValues);
    // At least one channel's recorded status changed; listeners ask for what they show.
    void realtimeChannelStatusChanged();

private:
    ChannelManager *m_channelManager;
    LiveChannelStates m_channels;
    QTimer *m_scanTimer;
};
