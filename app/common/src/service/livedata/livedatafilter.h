#pragma once

#include "service/channels/channelfilter.h"
#include "service/channels/livevalues.h"
#include "service/channels/recycledlivevalues.h"
#include "service/livedata/channelslots.h"
#include "service/livedata/clocks.h"

#include <QtCore/QObject>

class ChannelManager;

// Smooths every numeric live value through its channel's lowpass filter, with
// the time constant the catalogue gives the channel. Texts and non-finite
// numbers pass unchanged. The filter state lives as long as the object.
class LiveDataFilter : public QObject
{
    Q_OBJECT

public:
    // The filter steps run on `clock` (wall-clock milliseconds), read once per batch.
    explicit LiveDataFilter(ChannelManager *channelManager, QObject *parent = nullptr,
                            vardix::livedata::MillisecondClock clock = vardix::livedata::systemClock());

public slots:
    void inputValues(qulonglong monotonicTimestampMs, const LiveValues &data);

signals:
    void outputValues(qulonglong monotonicTimestampMs, const LiveValues &data);

private:
    // Sets `output` to the value passed on: a finite number through the channel's filter, else as it came.
    void smooth(const QVariant &value, qsizetype slot, quint64 nowMs, QVariant &output);
    void learnTimeConstants();

    ChannelSlots m_slots;
    QList<ChannelFilterState> m_states; // by slot
    // By slot, as the catalogue gives them; those from m_timeConstantsKnown on are to be asked for.
    QList<double> m_timeConstants;
    qsizetype m_timeConstantsKnown = 0;
    RecycledLiveValues m_outputs;
    const ChannelManager *m_channelManager;
    vardix::livedata::MillisecondClock m_clock;
};
