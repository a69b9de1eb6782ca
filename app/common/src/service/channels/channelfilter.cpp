#include "service/channels/channelfilter.h"

#include <cmath>

ChannelFilter::ChannelFilter(QObject *parent)
    : QObject(parent)
{
}

double ChannelFilterState::step(quint64 timestampMs, double input, double timeConstantSeconds)
{
    if (!std::isfinite(input))
        return input;

    double output = input;
    if (lastTimestampMs != 0 && timeConstantSeconds > 0 && timestampMs != lastTimestampMs) {
        // An earlier timestamp wraps to a huge interval: the output then follows the input.
        const double dtMs = double(timestampMs - lastTimestampMs);
        const double alpha = dtMs / (timeConstantSeconds * 1000.0 + dtMs);
        output = (1.0 - alpha) * value + alpha * input;
    }
    value = output;
    lastTimestampMs = timestampMs;
    return output;
}

double ChannelFilter::filter(const VardixId &id, quint64 timestampMs, double value, double timeConstantSeconds)
{
    if (!std::isfinite(value))
        return value;
    return m_states[id].step(timestampMs, value, timeConstantSeconds);
}

void ChannelFilter::reset()
{
    m_states.clear();
}
