// Writes the voice client's three cue sounds into a folder:
//   quillarc-generate-voicecues <folder>
// Each cue is a short run of notes, 16-bit stereo at 48 kHz, with soft edges so that no
// note clicks.

#include "service/voice/tone.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr int samplesPerSecond = 48000;
constexpr int channels = 2;
constexpr double amplitude = 0.3;
// At 48000 samples per second this makes a ramp of 240 samples.
constexpr double edgeSeconds = 0.005;

struct Note
{
    double frequencyHz;
    double seconds;
};

// The list does not own its notes. They live as long as the array in main that is initialized with
// them, so a Cue returned from a function would refer to notes that are gone.
struct Cue
{
    const char *fileName;
    std::initializer_list<Note> notes;
};

void appendLittleEndian32(QByteArray &bytes, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
}

void appendLittleEndian16(QByteArray &bytes, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&le), sizeof le);
}

// A note of 0.06 s gives 2880 sample frames of 4 bytes, 11520 bytes in all.
QByteArray noteSamples(const Note &note)
{
    vardix::voice::ToneGenerator tone(note.frequencyHz, amplitude, samplesPerSecond);
    const int count = int(note.seconds * samplesPerSecond);
    const int edge = int(edgeSeconds * samplesPerSecond);
    QByteArray pcm;
    pcm.reserve(count * channels * 2);
    for (int i = 0; i < count; ++i) {
        // The gain is the smallest of full volume, the rise and the fall: 0 at i = 0, 0.5 at 120,
        // 1 from 240 on, and back to 0 at the last sample. The casts to double avoid integer
        // division, which would turn the ramp into a step.
        const double gain = std::min({1.0, double(i) / edge, double(count - 1 - i) / edge});
        // Going through qint16 keeps the bit pattern of negative samples, so -1 becomes 65535.
        // Converting a negative double straight to an unsigned type is undefined.
        const auto sample = quint16(qint16(tone.nextSample() * gain));
        for (int channel = 0; channel < channels; ++channel)
            appendLittleEndian16(pcm, sample);
    }
    return pcm;
}

QByteArray wavFile(const QByteArray &pcm)
{
    QByteArray wav("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's header, then the samples.
    appendLittleEndian32(wav, quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    appendLittleEndian32(wav, 16);
    appendLittleEndian16(wav, 1); // integer PCM
    appendLittleEndian16(wav, channels);
    appendLittleEndian32(wav, samplesPerSecond);
    // Bytes per second, 192000 here, followed by the 4 bytes of one stereo frame.
    appendLittleEndian32(wav, samplesPerSecond * channels * 2);
    appendLittleEndian16(wav, channels * 2);
    appendLittleEndian16(wav, 16);
    wav.append("data");
    appendLittleEndian32(wav, quint32(pcm.size()));
    return wav + pcm;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const Cue cues[] = {
        {"speak-start.wav", {{660.0, 0.06}, {880.0, 0.08}}},
        {"speak-stop.wav", {{880.0, 0.12}, {660.0, 0.12}, {440.0, 0.15}}},
        {"speak-connected.wav", {{523.25, 0.2}, {659.25, 0.2}, {783.99, 0.25}}},
    };
    for (const Cue &cue : cues) {
        QByteArray pcm;
        for (const Note &note : cue.notes)
            pcm += noteSamples(note);
        // QSaveFile puts the finished file in place at commit(), so a failed write leaves an
        // existing cue as it was. Cues written earlier in the loop stay.
        QSaveFile file(folder.filePath(QString::fromLatin1(cue.fileName)));
        if (!file.open(QIODevice::WriteOnly) || file.write(wavFile(pcm)) < 0 || !file.commit()) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file.fileName()),
                         qPrintable(file.errorString()));
            return 1;
        }
    }
    return 0;
}
