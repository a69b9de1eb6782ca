#pragma once

#include "service/channels/vardixid.h"
#include "service/channels/livevalues.h"
#include "service/livedata/channelslots.h"
#include "service/livedata/clocks.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

class ChannelManager;

// The latest live value of every channel seen, when it came and the status last
// recorded for it: what the live value list and the real-time channel data both
// keep. Ages run on a clock of this object's own, never on batch timestamps, and
// the clock stands still while aging is paused, so time spent looking back at a
// recording ages no channel.
class LiveChannelStates
{
public:
    // The numbers QML knows as RealtimeChannelData::ChannelStatus.
    enum Status { Active = 0, Stale = 1, TimedOut = 2 };

    static constexpr qint64 staleAfterMs = 1500;
    static constexpr qint64 timedOutAfterMs = 5000;

    struct Channel
    {
        QVariant value;    // as it came, unconverted
        qint64 timeMs = 0; // status-clock time of the value
        Status status = TimedOut;
    };

    LiveChannelStates(const ChannelManager *channelManager, vardix::livedata::MillisecondClock clock);

    // The status-clock time: the clock's reading, or the moment aging was paused.
    qint64 now() const;

    bool isAgingPaused() const { return m_agingPaused; }
    // Returns true only when this call resumes aging after the clock moved on:
    // every stored time then moves on by the paused span.
    bool setAgingPaused(bool paused);

    // Keeps each value of the batch as its channel's latest, stamped `now`; the
    // channels are then Active. Returns true when any of them was recorded as other
    // than Active before (a channel not seen before by its status at `now`: TimedOut,
    // or Active when it never goes stale).
    bool store(const LiveValues &values, qint64 now);

    // Records every channel's status at `now`; returns the channels whose recorded
    // status that changed.
    QList<VardixId> recordAllStatuses(qint64 now);

    // The status by the rule, computed at `now`: Active for a channel that never
    // goes stale; TimedOut without a value; else by the value's age.
    Status statusAt(VardixId id, qint64 now) const;

    const Channel *find(VardixId id) const;
    // In the order the channels first came.
    const QList<VardixId> &ids() const { return m_slots.ids(); }
    qsizetype size() const { return m_channels.size(); }
    bool isEmpty() const { return m_channels.isEmpty(); }
    void clear();

private:
    Status statusOf(VardixId id, const Channel *channel, qint64 now) const;

    const ChannelManager *m_channelManager;
    vardix::livedata::MillisecondClock m_clock;
    ChannelSlots m_slots;
    QList<Channel> m_channels; // by slot
    bool m_agingPaused = false;
    qint64 m_pauseStartMs = 0;
};
