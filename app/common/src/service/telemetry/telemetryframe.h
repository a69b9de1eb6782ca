#pragma once

#include "service/telemetry/telemetryintake.h"
#include "service/telemetry/telemetrysample.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QObject>

#include <google/protobuf/arena.h>

#include <string>

#include "telemetry.pb.h"

// Unpacks received live-telemetry frames (serialised api::TelemetryUpdate) into their
// sample set. Frames arrive at a high rate, so one instance is meant to be reused: the
// messages and the inflate buffer keep their allocations from frame to frame, as long
// as they stay within what a usual frame needs (see releaseOversizedBuffers()).
//
// Nothing larger than TelemetryIntake::maxValuesPerUpdate values can need is inflated
// or parsed: a frame, a plain content or an announced inflated size beyond that is
// refused before anything of its size is allocated. Within that size a content can
// still list far more (empty) values; only the first maxValuesPerUpdate are parsed.
class TelemetryFrame
{
    Q_GADGET

public:
    // The most bytes one value takes in a TelemetryContent as an encoder writes it: the
    // entry's tag (1) and length (1: an entry is shorter than 128 bytes), then
    // channel_id (tag 1, a uint32 varint at most 5) and value (tag 1, a double 8).
    static constexpr qsizetype maxBytesPerValue = 1 + 1 + (1 + 5) + (1 + 8);
    // timestampMs: tag 1, a uint64 varint at most 10.
    static constexpr qsizetype maxTimestampBytes = 1 + 10;
    // The largest content worth reading: every value beyond the intake's count is dropped anyway.
    static constexpr qsizetype maxContentBytes =
        TelemetryIntake::maxValuesPerUpdate * maxBytesPerValue + maxTimestampBytes;
    // A frame holds one content and a few short fields; the allowance is far above what the
    // tags, the sizes, the type and any vehicle name take.
    static constexpr qsizetype maxFrameBytes = maxContentBytes + 64 * 1024;
    // What the messages and buffers may keep between frames: what a frame of a value of
    // every channel a run admits needs, each value at its widest (under 90 bytes: the
    // parsed entry, its place in the list, its bytes as sent and inflated).
    static constexpr qsizetype maxHeldBytes = TelemetryIntake::maxChannels * 96;

    enum class Status {
        Unpacked,           // samples() holds the sample set (empty for an unknown payload type)
        EnvelopeUnreadable, // the bytes are not a TelemetryUpdate
        TooLarge,           // the frame, its plain content or the announced inflated size exceeds the bounds above
        RawSizeRefused,     // the announced inflated size is more than LZ4 can make of the payload
        InflateFailed,      // the LZ4 block is damaged or does not inflate to the announced size
        ContentUnreadable,  // the (inflated) payload is not a TelemetryContent
    };
    Q_ENUM(Status)

    TelemetryFrame();

    [[nodiscard]] Status unpack(QByteArrayView bytes);

    // The sample set of the last unpacked frame, its first maxValuesPerUpdate values at
    // most; empty (timestamp 0, no samples) after a failure. Valid until the next
    // unpack() or releaseOversizedBuffers().
    quint64 timestampMs() const { return m_timestampMs; }
    const TelemetrySamples &samples() const { return m_samples; }
    // How many values the last unpacked frame listed, those beyond samples() included.
    qsizetype valuesSent() const { return m_valuesSent; }

    // Gives back the memory a frame larger than usual (beyond maxHeldBytes), or one not
    // unpacked, left in the messages and buffers; the sample set is empty afterwards if it did.
    // To be called once a frame's content has been taken, so an outsize frame does not
    // stay resident.
    void releaseOversizedBuffers();

private:
    void createMessages();
    qsizetype heldBytes() const;
    Status unpackFrame(QByteArrayView bytes);
    Status unpackContent(const std::string &serialisedContent);
    Status parseContent(const std::string &serialisedContent);
    void clearSampleSet();
    Status inflateAndUnpack();

    // Both messages live in the arena: a content of many values is parsed without an
    // allocation per value and given back at once. The content message serves only the
    // contents the sample set is not read from directly.
    google::protobuf::Arena m_arena;
    api::TelemetryUpdate *m_envelope = nullptr;
    api::TelemetryContent *m_content = nullptr;
    quint64 m_timestampMs = 0;
    TelemetrySamples m_samples;
    qsizetype m_valuesSent = 0;
    Status m_lastStatus = Status::Unpacked;
    std::string m_inflated;
};
