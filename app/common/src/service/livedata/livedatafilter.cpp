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
    LiveValues filtered = data;
    for (qsizetype i = 0; i < filtered.size(); ++i) {
        auto &[id, value] = filtered[i];
        if (id.isString())
            continue;
        const double x = value.toDouble();
        if (!std::isfinite(x))
            continue;
        value = m_states[valueSlots.at(i)].step(nowMs, x, m_channelManager->lowpassTimeConstant(id));
    }
    emit outputValues(monotonicTimestampMs, filtered);
}
