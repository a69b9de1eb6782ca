/*
 * Builds a frame from the inside out: the samples become a serialised content message, which is
 * compressed if asked for and then wrapped in the envelope. Each step is open to callers by
 * itself, and frame() is the one that keeps payload type, payload and raw size in agreement.
 */
#include "telemetryframes.h"

#include "telemetry.pb.h"

#include <lz4.h>

namespace vardix::telemetryframes {

QByteArray serialisedContent(quint64 timestampMs, const ChannelSamples &samples)
{
    api::TelemetryContent content;
    content.set_timestampms(timestampMs);
    content.mutable_channels()->Reserve(int(samples.size()));
    for (const ChannelSample &sample : samples) {
        api::ChannelUpdate *update = content.add_channels();
        update->set_channel_id(sample.id);
        update->set_value(sample.value);
    }
    return QByteArray::fromStdString(content.SerializeAsString());
}

QByteArray lz4Block(QByteArrayView raw)
{
    // The bound covers data that does not shrink, so the output always has room; the surplus is
    // cut off below.
    QByteArray block(LZ4_compressBound(int(raw.size())), Qt::Uninitialized);
    const int size = LZ4_compress_default(raw.data(), block.data(), int(raw.size()), int(block.size()));
    block.truncate(size);
    return block;
}

QByteArray envelope(quint32 payloadType, QByteArrayView payload, quint32 payloadRawSize, QByteArrayView vehicleId)
{
    api::TelemetryUpdate update;
    update.set_vehicle_id(vehicleId.data(), size_t(vehicleId.size()));
    update.set_payloadtype(payloadType);
    update.set_payload(payload.data(), size_t(payload.size()));
    update.set_payloadrawsize(payloadRawSize);
    return QByteArray::fromStdString(update.SerializeAsString());
}

QByteArray frame(quint64 timestampMs, const ChannelSamples &samples, Compression compression,
                 QByteArrayView vehicleId)
{
    const QByteArray content = serialisedContent(timestampMs, samples);
    // A bare block does not tell its unpacked size, so the envelope carries it. Plain content
    // sends 0 there.
    if (compression == Compression::Lz4)
        return envelope(lz4BlockPayload, lz4Block(content), quint32(content.size()), vehicleId);
    return envelope(plainPayload, content, 0, vehicleId);
}

} // namespace vardix::telemetryframes
