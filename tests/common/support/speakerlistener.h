#pragma once

#include <QtCore/QObject>
#include <QtCore/QProcess>
#include <QtCore/QString>

// Listens to the speaker of the private sound server of tests/run-isolated.sh audio: records
// what its silent output plays (the output's monitor, through the server's own recorder) as
// it plays, and notes when it last heard a sample louder than a tenth of full scale, and
// how many such samples it heard.
class SpeakerListener : public QObject
{
public:
    static constexpr int sampleRate = 16000; // of what it hears, mono

    SpeakerListener();
    ~SpeakerListener() override;

    // Waits until the recorder hears the output (its silence, while nothing plays), so
    // that nothing played after it is missed; false, with errorString(), when it does not.
    bool start();
    QString errorString() const { return m_error; }

    // When a loud sample last came in (steady clock); 0 before any did.
    qint64 lastLoudAtNs() const { return m_lastLoudAtNs; }
    qint64 loudSamples() const { return m_loudSamples; }

private:
    void takeRecorded();

    QProcess m_recorder;
    QString m_error;
    qint64 m_heardBytes = 0;
    bool m_oddByte = false; // a sample split between two reads: its first byte is skipped
    qint64 m_lastLoudAtNs = 0;
    qint64 m_loudSamples = 0;
};
