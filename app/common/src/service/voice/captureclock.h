#pragma once

#include "service/voice/audioendpoints.h"

#include <QtCore/QtGlobal>

#include <optional>

// How far a capture source has got at an instant, told from what it handed over and when:
// some hand over a few milliseconds at a time as they capture, some capture in blocks of
// 2 s and hand each over once it is full. Between hand-overs the source captures on at the
// pace of the machine's clock, from where its hand-overs put it. A piece the machine was
// too busy to pass on when it was due holds audio said up to its due time, not up to its
// late arrival: so where the stream stands is told from the hand-overs that lagged least
// behind the clock, in the last 5 to 10 s (long enough to see past a few late blocks on
// end, short enough to follow a device clock that drifts or audio the source lost for
// good). A source silent for longer than stoppedAfterMs is taken to have stopped capturing;
// once it hands over audio again, its pace is learnt afresh.
// Times are milliseconds on a clock that never steps back; sizes are bytes of 16 kHz mono
// 16-bit audio.
class CaptureClock
{
public:
    // Hand-overs looked back on: those of the current span and of the one before.
    static constexpr qint64 lagSpanMs = 5000;
    // On a busy machine a block comes late by as much as it lasts: only a longer silence
    // tells of a source that stopped. Taken for one, a late block alone would place the
    // stream, behind where it stands.
    static constexpr qint64 stoppedAfterMs = 2 * AudioEndpoints::longestCaptureHandOverMs;

    // The source started capturing at `startMs`.
    explicit CaptureClock(qint64 startMs);

    // By `atMs` the source had handed over `totalBytes` since it started.
    void handedOver(qint64 atMs, qint64 totalBytes);
    // What the source has captured by `atMs` and not handed over yet, in bytes of whole
    // samples.
    qint64 notHandedOver(qint64 atMs) const;

private:
    qint64 m_startMs;
    qint64 m_handedOverBytes = 0;
    qint64 m_lastHandOverMs;
    // How far the audio handed over lagged behind the clock since the start: the least of
    // the current span, which began at m_spanFromMs, and of the span before.
    std::optional<qint64> m_leastLag;
    std::optional<qint64> m_earlierLeastLag;
    qint64 m_spanFromMs = 0;
};
