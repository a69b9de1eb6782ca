#include "service/livedata/livedatafilter.h"

#include "service/catalogue/channelmanager.h"

#include <cmath>

LiveDataFilter::LiveDataFilter(ChannelManager *channelManager, QObject *parent,
                               vardix::livedata::MillisecondClock clock)
    : QObject(parent)
    , m_channelManager(channelManager)
    , m_clock(std::move(clock))
{
    Q_ASSERT(m_channelManager);
}

void LiveDataFilter::inputValues(qulonglong monotonicTimestampMs, const LiveValues &data)
{
    const auto nowMs = quint64(m_clock());
    const QList<qsizetype> &valueSlots = m_slots.resolve(data);
    m_states.resize(m_slots.size());
    // Built afresh rather than copied and overwritten: each value is made once.
    LiveValues filtered;
    filtered.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto &[id, value] = data.at(i);
        filtered.append({id, smoothed(id, value, m_states[valueSlots.at(i)], nowMs)});
    }
    emit outputValues(monotonicTimestampMs, filtered);
}

QVariant LiveDataFilter::smoothed(VardixId id, const QVariant &value, ChannelFilterState &state, quint64 nowMs) const
{
    if (id.isString())
        return value;
    const double x = value.toDouble();
    if (!std::isfinite(x))
        return value;
    return state.step(nowMs, x, m_channelManager->lowpassTimeConstant(id));
}
