/*
 * Keeps one filter state per channel and passes each sample to it.
 */
#include "service/channels/channelfilter.h"

#include <cmath>

ChannelFilter::ChannelFilter(QObject *parent)
    : QObject(parent)
{
}

double ChannelFilter::filter(const VardixId &id, quint64 timestampMs, double value, double timeConstantSeconds)
{
    // Tested before the lookup, because operator[] would insert a state for the channel.
    if (!std::isfinite(value))
        return value;
    return m_states[id].step(timestampMs, value, timeConstantSeconds);
}

void ChannelFilter::reset()
{
    m_states.clear();
}
