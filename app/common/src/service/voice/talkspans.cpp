/*
 * Keeps key presses as byte ranges and matches them with audio as it is read. Presses and releases
 * change only the last range while cutting consumes from the front, so only the first can be on
 * air already.
 */
#include "service/voice/talkspans.h"

#include <algorithm>

void TalkSpans::press(qint64 position)
{
    const qint64 from = position - prerollBytes;
    if (!m_spans.isEmpty()) {
        Span &last = m_spans.last();
        if (last.to == stillHeld)
            return;
        // With a stretch released at 10000, a press at 14000 reaches back to 9520 and makes it
        // held again.
        if (from <= last.to) {
            last.to = stillHeld;
            return;
        }
    }
    m_spans.append({from, stillHeld});
}

void TalkSpans::release(qint64 position)
{
    if (!m_spans.isEmpty() && m_spans.last().to == stillHeld)
        m_spans.last().to = std::max(position, m_spans.last().from);
}

QList<TalkSpans::Piece> TalkSpans::cut(qint64 from, qint64 to)
{
    QList<Piece> pieces;
    while (!m_spans.isEmpty()) {
        Span &span = m_spans.first();
        // What an opened stretch had before `from` is on air already.
        const qint64 pieceFrom = span.opened ? std::max(span.from, from) : span.from;
        if (pieceFrom >= to && span.to > to)
            break;
        const bool ends = span.to <= to;
        // An opened stretch released at 5000 when reading is already at 6400 gives the empty piece
        // 6400 to 6400, which still ends the burst.
        pieces.append({pieceFrom, std::max(std::min(span.to, to), pieceFrom), !span.opened, ends});
        if (!ends) {
            span.opened = true;
            break;
        }
        m_spans.removeFirst();
    }
    return pieces;
}

bool TalkSpans::awaitingRelease() const
{
    return std::any_of(m_spans.cbegin(), m_spans.cend(), [](const Span &span) { return span.to != stillHeld; });
}

bool TalkSpans::dropReleased()
{
    // Must be worked out before the removal, which takes that stretch away.
    const bool onAir = !m_spans.isEmpty() && m_spans.first().opened && m_spans.first().to != stillHeld;
    m_spans.removeIf([](const Span &span) { return span.to != stillHeld; });
    return onAir;
}
