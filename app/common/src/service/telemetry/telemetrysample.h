#pragma once

#include <QtCore/QList>

// One value of a telemetry update as the sender listed it.
struct TelemetrySample
{
    quint32 channelId = 0; // the raw VardixId, flags included
    double value = 0.0;
};

using TelemetrySamples = QList<TelemetrySample>;
