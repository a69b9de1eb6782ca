#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QTimer>

#include <functional>

class QIODevice;

// One sound at a time handed to a sound output no faster than the output has room for
// it, in whole frames. An output may take less than it is given (the sinks of some
// systems take their free buffer and no more) and loses what it did not take; here it
// waits. A sound written while part of the last one still waits replaces that part: what
// the output already holds plays out, and then the new sound from its start, so memory
// stays bounded by one sound however often it is asked for.
class PacedSoundWriter
{
public:
    static constexpr int feedIntervalMs = 10;

    // Writes into `output`, which must outlive this writer, at most `room()` bytes at a
    // time, in whole frames of `frameBytes`.
    PacedSoundWriter(QIODevice *output, std::function<qsizetype()> room, qsizetype frameBytes);

    void write(const QByteArray &sound);
    // What waits for room in the output.
    qsizetype waitingBytes() const { return m_end - m_handedOver; }

private:
    void feed();

    QIODevice *m_output;
    std::function<qsizetype()> m_room;
    qsizetype m_frameBytes;
    QByteArray m_sound; // shared with the caller's copy, never detached
    qsizetype m_end = 0; // of its last whole frame
    qsizetype m_handedOver = 0;
    QTimer m_feedTimer;
};
