#pragma once

#include "service/voice/soundstreams.h"

#include <QtCore/QObject>
#include <QtCore/QThread>

#include <functional>
#include <memory>

// Runs jobs on the sound streams on a thread of their own, one after another in the order
// given, so that only that thread waits for the sound server. The thread starts with the
// first job. The streams go when this goes, after the job under way and those given before
// it: that is the one wait for the sound server this leaves to the thread that owns it.
class SoundStreamThread
{
public:
    SoundStreamThread();
    ~SoundStreamThread();
    SoundStreamThread(const SoundStreamThread &) = delete;
    SoundStreamThread &operator=(const SoundStreamThread &) = delete;

    // Runs `job` on the streams' thread, after the jobs given before it; returns at once.
    void run(std::function<void(SoundStreams &)> job);

private:
    QThread m_thread;
    std::unique_ptr<QObject> m_context; // lives on m_thread; the jobs are run as its calls
    std::unique_ptr<SoundStreams> m_streams; // used on m_thread only
};
