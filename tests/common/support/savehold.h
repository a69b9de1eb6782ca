#pragma once

#include "service/datalogger/recordingfile.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace vardix::testrecordings {

// Holds a recording save part-way, on the save's own thread, from the first share of it
// told at or past `share` until released: the file is not written meanwhile. Hand pace() to
// DataLogger::setSavePace before the save starts. A hold forgotten, or destroyed, lets
// the save go on; so does the ceiling, so that a test that failed cannot keep the save's
// thread, and the program waiting for it, forever.
class SaveHold
{
public:
    explicit SaveHold(double share = 0, std::chrono::milliseconds ceiling = std::chrono::minutes(10))
        : m_state(std::make_shared<State>())
        , m_share(share)
        , m_ceiling(ceiling)
    {
    }
    ~SaveHold() { release(); }

    SaveHold(const SaveHold &) = delete;
    SaveHold &operator=(const SaveHold &) = delete;

    vardix::recording::SaveObserver pace() const
    {
        return [state = m_state, heldFrom = m_share, ceiling = m_ceiling](double shareDone) {
            std::unique_lock lock(state->mutex);
            if (shareDone >= heldFrom && !state->released) {
                state->holding = true;
                state->changed.notify_all();
                state->changed.wait_for(lock, ceiling, [&] { return state->released; });
                state->holding = false;
            }
            return true;
        };
    }

    // A save is held now.
    bool holding() const
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->holding;
    }

    // The save goes on, and every later one passes.
    void release()
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->released = true;
        m_state->changed.notify_all();
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable changed;
        bool holding = false;
        bool released = false;
    };

    std::shared_ptr<State> m_state;
    double m_share;
    std::chrono::milliseconds m_ceiling;
};

} // namespace vardix::testrecordings
