#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QObject>

#include <string>

#include "telemetry.pb.h"

// Unpacks received live-telemetry frames (serialised api::TelemetryUpdate) into their
// sample set. Frames arrive at a high rate, so one instance is meant to be reused: the
// message objects and the inflate buffer keep their allocations from frame to frame.
class TelemetryFrame
{
    Q_GADGET

public:
    enum class Status {
        Unpacked,           // content() holds the sample set (empty for an unknown payload type)
        EnvelopeUnreadable, // the bytes are not a TelemetryUpdate
        RawSizeRefused,     // the announced inflated size is impossible or too large
        InflateFailed,      // the LZ4 block is damaged or does not inflate to the announced size
        ContentUnreadable,  // the (inflated) payload is not a TelemetryContent
    };
    Q_ENUM(Status)

    [[nodiscard]] Status unpack(QByteArrayView bytes);

    // The sample set of the last unpacked frame; empty (timestamp 0, no channels) after a
    // failure. The reference stays valid, but its contents change with the next unpack().
    const api::TelemetryContent &content() const { return m_content; }

private:
    Status unpackContent(const std::string &serialisedContent);
    Status inflateAndUnpack();

    api::TelemetryUpdate m_envelope;
    api::TelemetryContent m_content;
    std::string m_inflated;
};
