#pragma once

#include <QtCore/QtGlobal>

#include <chrono>

// One clock for the peer, the scripted audio and the latency measurements that compare
// their time stamps, also across threads.
inline qint64 steadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
