#pragma once

#include <QtCore/QList>

#include <limits>

// The stretches of the captured stream that the push-to-talk key puts on air, placed by
// capture position (bytes of the captured stream since capture started). Capture hands
// audio over later than it is said, seconds later where a source captures in blocks, so a
// press or a release counts from where capture had got to at that instant, whenever that
// audio arrives: a stretch runs from the pre-roll before the press up to the release.
class TalkSpans
{
public:
    static constexpr qint64 prerollBytes = 4480; // 140 ms

    // A stretch of what was just read, to go on air. One that opens a burst may begin
    // before what was read: that part was captured earlier.
    struct Piece
    {
        qint64 from;
        qint64 to;
        bool opensBurst;
        bool endsBurst;
    };

    // The key went down, with capture at `position`. A press while held changes nothing; a
    // press whose pre-roll reaches back into a stretch still waiting for its audio carries
    // that on.
    void press(qint64 position);
    // The key went up, with capture at `position`.
    void release(qint64 position);

    // Cuts what was read, from `from` up to `to` (nothing, when equal), into the pieces
    // that go on air, in order, and forgets the stretches that end there.
    QList<Piece> cut(qint64 from, qint64 to);

    // A released stretch waits for audio said before its release.
    bool awaitingRelease() const;
    // Forgets the released stretches; true when one of them had begun on air.
    bool dropReleased();
    void clear() { m_spans.clear(); }

private:
    static constexpr qint64 stillHeld = std::numeric_limits<qint64>::max();

    struct Span
    {
        qint64 from;
        qint64 to; // stillHeld until released
        bool opened = false;
    };

    QList<Span> m_spans; // in capture order, the last one possibly held
};
