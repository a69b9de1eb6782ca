#pragma once

#include "service/channels/vardixid.h"

#include <QtCore/QHash>
#include <QtCore/QObject>

#include <cmath>

// Filter state of one channel: the last output and when it was produced.
struct ChannelFilterState
{
    // One filter step for a sample at `timestampMs`: returns the output and keeps it
    // as the state. Non-finite inputs pass untouched and leave the state as it was.
    // Inline: a loaded recording takes a step per value.
    double step(quint64 timestampMs, double input, double timeConstantSeconds)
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

    // 0 means the channel has no sample yet.
    quint64 lastTimestampMs = 0;
    double value = 0.0;
};

// First-order lowpass filter per channel. The caller passes every sample with
// its channel's time constant, so the filter never looks up the catalogue on
// the hot path and keeps no time constants of its own.
class ChannelFilter : public QObject
{
    Q_OBJECT

public:
    explicit ChannelFilter(QObject *parent = nullptr);

    // Returns the filtered value; non-finite values pass untouched and leave
    // the channel's state as it was. A time constant of 0, below 0 or NaN
    // passes values unchanged while the state follows them.
    double filter(const VardixId &id, quint64 timestampMs, double value, double timeConstantSeconds);

    // Forgets every channel: each channel's next value counts as its first.
    void reset();

private:
    QHash<VardixId, ChannelFilterState> m_states;
};
