#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>

// Builds the binary messages a telemetry service sends: one serialised
// api::TelemetryUpdate each, its content plain or as one LZ4 block. The local
// telemetry peer, the tests and the benchmarks all build their frames here.
namespace vardix::telemetryframes {

struct ChannelSample
{
    quint32 id = 0; // raw VardixId, flags included
    double value = 0.0;

    friend bool operator==(const ChannelSample &, const ChannelSample &) = default;
};
using ChannelSamples = QList<ChannelSample>;

enum class Compression { None, Lz4 };

// The payload types of the envelope.
constexpr quint32 plainPayload = 0;
constexpr quint32 lz4BlockPayload = 1;

// A serialised api::TelemetryContent.
QByteArray serialisedContent(quint64 timestampMs, const ChannelSamples &samples);

// `raw` as one LZ4 block without a frame header.
QByteArray lz4Block(QByteArrayView raw);

// An envelope around `payload` exactly as given, for frames a correct sender
// would not build too.
QByteArray envelope(quint32 payloadType, QByteArrayView payload, quint32 payloadRawSize = 0,
                    QByteArrayView vehicleId = {});

// A frame as a correct sender builds it.
QByteArray frame(quint64 timestampMs, const ChannelSamples &samples, Compression compression,
                 QByteArrayView vehicleId = {});

} // namespace vardix::telemetryframes
