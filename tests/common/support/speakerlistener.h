#pragma once

#include "serverrecorder.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

// Listens to the speaker of the private sound server of tests/run-isolated.sh audio: records
// what its silent output plays (the output's monitor, through the server's own recorder) as
// it plays, and notes when it last heard a sample louder than a tenth of full scale, and
// how many such samples it heard.
class SpeakerListener
{
public:
    static constexpr int sampleRate = ServerRecorder::sampleRate; // of what it hears, mono

    SpeakerListener();

    // Waits until the recorder hears the output (its silence, while nothing plays), so
    // that nothing played after it is missed; false, with errorString(), when it does not.
    bool start() { return m_recorder.start(); }
    QString errorString() const { return m_recorder.errorString(); }

    // When a loud sample last came in (steady clock); 0 before any did.
    qint64 lastLoudAtNs() const { return m_lastLoudAtNs; }
    qint64 loudSamples() const { return m_loudSamples; }

private:
    void takeRecorded(QByteArray recorded);

    bool m_oddByte = false; // a sample split between two reads: its first byte is skipped
    qint64 m_lastLoudAtNs = 0;
    qint64 m_loudSamples = 0;
    ServerRecorder m_recorder; // last: records into the members above
};
