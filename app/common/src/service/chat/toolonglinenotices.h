#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

// Decides which of the chat lines too long to take the user is told of. A sender's first
// one is; its next ones are not while they keep coming, until the sender has sent none
// for a quiet while; and at most a few senders are told of in that way at once, room for
// another opening only once no sender was turned away for as long. A peer that sends
// too-long lines without end, under one name or under ever new ones, so raises a handful
// of notices, and what is remembered of the senders stays as small.
class TooLongLineNotices
{
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    static constexpr qint64 quietMs = 10000;
    static constexpr qsizetype maxSenders = 3;

    explicit TooLongLineNotices(Clock clock = steadyClock());

    // Whether to tell the user of a too-long line that arrives now from `sender`.
    bool tell(const QString &sender);

    static Clock steadyClock();

private:
    struct Sender
    {
        QString name;
        qint64 lastLineMs;
    };

    Clock m_clock;
    // The senders told of whose too-long lines have kept coming, each less than quietMs
    // after the one before, up to now; oldest told first.
    QList<Sender> m_told;
    // When a sender not told of was last turned away for want of room.
    std::optional<qint64> m_lastTurnedAwayMs;
};
