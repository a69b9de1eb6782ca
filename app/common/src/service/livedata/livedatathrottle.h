#pragma once

#include "service/channels/livevalues.h"
#include "service/livedata/channelslots.h"

#include <QtCore/QList>
#include <QtCore/QObject>

#include <utility>

class QTimer;

// Limits how often the live value list is updated, whatever the telemetry rate:
// batches queue up between the ticks of a timer, and each tick passes on the
// newest one, completed with the channels that only older queued batches carried.
class LiveDataThrottle : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int outputRateHz READ outputRateHz WRITE set_outputRateHz NOTIFY outputRateHzChanged)

public:
    static constexpr int defaultOutputRateHz = 25;

    explicit LiveDataThrottle(QObject *parent = nullptr);

    int outputRateHz() const { return m_outputRateHz; }

public slots:
    // Only positive rates are taken; any other leaves the rate as it is.
    bool set_outputRateHz(int outputRateHz);
    void inputValues(qulonglong monotonicTimestampMs, const LiveValues &data);
    void outputTick();

signals:
    void outputRateHzChanged(int outputRateHz);
    void outputValues(qulonglong monotonicTimestampMs, const LiveValues &data);

private:
    void applyRate(int outputRateHz);
    // Marks the channels of `batch` as taken by this tick, and appends to `output`
    // (unless null) the values of those it had not taken yet.
    void takeNewChannels(const LiveValues &batch, LiveValues *output);

    int m_outputRateHz = defaultOutputRateHz;
    QTimer *m_outputTimer;
    QList<std::pair<qulonglong, LiveValues>> m_pending;
    ChannelSlots m_slots;
    QList<quint64> m_takenAtTick; // by slot: the last tick that took the channel
    quint64 m_tick = 0;
};
