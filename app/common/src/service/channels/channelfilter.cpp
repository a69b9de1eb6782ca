#include "service/channels/channelfilter.h"

#include <cmath>

ChannelFilter::ChannelFilter(QObject *parent)
    : QObject(parent)
{
}

double ChannelFilter::filter(const VardixId &id, quint64 timestampMs, double value, double timeConstantSeconds)
{
    if (!std::isfinite(value))
        return value;

    ChannelFilterState &state = m_states[id];
    double output = value;
    if (state.lastTimestampMs != 0 && timeConstantSeconds > 0 && timestampMs != state.lastTimestampMs) {
        // An earlier timestamp wraps to a huge interval: the output then follows the input.
        const double dtMs = double(timestampMs - state.lastTimestampMs);
        const double alpha = dtMs / (timeConstantSeconds * 1000.0 + dtMs);
        output = (1.0 - alpha) * state.value + alpha * value;
    }
    state.value = output;
    state.lastTimestampMs = timestampMs;
    return output;
}

void ChannelFilter::reset()
{
    m_states.clear();
}
