#pragma once

#include "service/voice/wavepcm.h"

#include <QtCore/QString>

#include <memory>
#include <optional>

class PacedSoundWriter;
class QAudioSink;

// A short sound from a WAVE file of the program's own resources, played on the default
// output. It is read and played on the calling thread, when first asked for: nothing
// loads in the background, so nothing is left running whenever the program ends.
class CueSound
{
public:
    explicit CueSound(QString path);
    ~CueSound();
    CueSound(const CueSound &) = delete;
    CueSound &operator=(const CueSound &) = delete;

    // Plays the sound. Asked for again before the output has taken all of it, it starts
    // over once the output has played what it took. A sound that cannot be read plays
    // nothing and is said once in the log.
    void play();

private:
    bool read();
    bool startOutput();

    const QString m_path;
    bool m_readTried = false;
    std::optional<vardix::voice::WavePcm> m_pcm;
    std::unique_ptr<QAudioSink> m_sink;
    std::unique_ptr<PacedSoundWriter> m_writer; // into m_sink's device
};
