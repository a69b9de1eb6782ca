/*
 * Keeps the longest block of the GUI thread and the seconds that held a noticed one, fed by the
 * events the application times and by the lateness of a timer that rearms itself.
 */
#include "guithreadblocks.h"

#include <algorithm>

void BlockRecord::restart()
{
    m_clock.start();
    m_longestNs = 0;
    m_noticedSeconds.clear();
}

void BlockRecord::take(qint64 blockNs)
{
    m_longestNs = std::max(m_longestNs, blockNs);
    // Filed under the second in which the block ended; a further one in that second adds nothing.
    if (blockNs > noticedBlockNs)
        m_noticedSeconds.insert(m_clock.elapsed() / 1000);
}

namespace vardix::guithread {

BlockRecord &blocks()
{
    static BlockRecord record;
    return record;
}

} // namespace vardix::guithread

LatenessProbe::LatenessProbe(BlockRecord &blocks)
    : m_blocks(blocks)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &LatenessProbe::probe);
    m_armed.start();
    m_timer.start(intervalMs);
}

void LatenessProbe::probe()
{
    // The interval comes off first: a probe served 3.5 ms after arming is 2.5 ms late.
    m_blocks.take(m_armed.nsecsElapsed() - qint64(intervalMs) * 1'000'000);
    m_armed.start();
    m_timer.start(intervalMs);
}

BlockWatch::BlockWatch()
    : m_record(vardix::guithread::blocks())
    , m_probe(m_record)
{
    m_record.restart();
}
