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
        m_mergedIds.clear();
        m_mergedIds.reserve(newest.size());
        for (const auto &pair : newest)
            m_mergedIds.insert(pair.first);
        // Newest to oldest: the most recent older value of a channel wins, and
        // within one batch its first occurrence.
        for (auto batch = std::next(pending.crbegin()); batch != pending.crend(); ++batch) {
            for (const auto &pair : batch->second) {
                if (!m_mergedIds.contains(pair.first)) {
                    m_mergedIds.insert(pair.first);
                    output.append(pair);
                }
            }
        }
    }
    emit outputValues(timestampMs, output);
}
