#include "service/livedata/livedatathrottle.h"

#include "service/channels/propertysetter.h"

#include <QtCore/QTimer>

LiveDataThrottle::LiveDataThrottle(QObject *parent)
    : QObject(parent)
    , m_outputTimer(new QTimer(this))
{
    connect(m_outputTimer, &QTimer::timeout, this, &LiveDataThrottle::outputTick);
    connect(this, &LiveDataThrottle::outputRateHzChanged, this, &LiveDataThrottle::applyRate);
    applyRate(m_outputRateHz);
    m_outputTimer->setSingleShot(false);
    m_outputTimer->start();
}

bool LiveDataThrottle::set_outputRateHz(int outputRateHz)
{
    // A rate of zero or below has no interval; 1000 / 0 would reach the timer.
    if (outputRateHz <= 0)
        return false;
    return updateProperty(m_outputRateHz, outputRateHz, this, &LiveDataThrottle::outputRateHzChanged);
}

void LiveDataThrottle::applyRate(int outputRateHz)
{
    m_outputTimer->setInterval(int(1.0 / outputRateHz * 1000.0));
}

void LiveDataThrottle::inputValues(qulonglong monotonicTimestampMs, const LiveValues &data)
{
    m_pending.append({monotonicTimestampMs, data});
}

void LiveDataThrottle::outputTick()
{
    if (m_pending.isEmpty())
        return;

    // Taken out first, so that a batch queued while the output is delivered waits
    // for the next tick instead of being dropped with this one.
    const QList<std::pair<qulonglong, LiveValues>> pending = std::exchange(m_pending, {});
    const auto &[timestampMs, newest] = pending.constLast();
    LiveValues output = newest;
    if (pending.size() > 1) {
        ++m_tick;
        takeNewChannels(newest, nullptr);
        // Newest to oldest: the most recent older value of a channel wins, and
        // within one batch its first occurrence.
        for (auto batch = std::next(pending.crbegin()); batch != pending.crend(); ++batch)
            takeNewChannels(batch->second, &output);
    }
    emit outputValues(timestampMs, output);
}

void LiveDataThrottle::takeNewChannels(const LiveValues &batch, LiveValues *output)
{
    const QList<qsizetype> &valueSlots = m_slots.resolve(batch);
    m_takenAtTick.resize(m_slots.size());
    for (qsizetype i = 0; i < batch.size(); ++i) {
        quint64 &takenAt = m_takenAtTick[valueSlots.at(i)];
        if (takenAt != m_tick) {
            takenAt = m_tick;
            if (output)
                output->append(batch.at(i));
        }
    }
}
