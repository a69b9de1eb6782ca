#pragma once

#include <QtCore/QString>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Writes beyond the file-size limit, tried in a child process: the limit (and a signal
// that may end the process) stays with the child, the test process goes on.
namespace vardix::testfiles {

struct ChildEnd
{
    bool exited = false;   // else ended by a signal
    int statusOrSignal = 0;

    bool succeeded() const { return exited && statusOrSignal == 0; }
    QString describe() const
    {
        return exited ? QStringLiteral("exited with %1").arg(statusOrSignal)
                      : QStringLiteral("ended by signal %1").arg(statusOrSignal);
    }
};

// Runs `attempt` in a child whose files may not grow beyond `limitBytes`, with SIGXFSZ as
// the system leaves it; the child exits with 0 when `attempt` returns true, else 1.
inline ChildEnd runUnderFileSizeLimit(rlim_t limitBytes, const std::function<bool()> &attempt)
{
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{limitBytes, limitBytes};
        ::_exit(::setrlimit(RLIMIT_FSIZE, &limit) == 0 && attempt() ? 0 : 1);
    }
    int status = 0;
    if (child == -1 || ::waitpid(child, &status, 0) != child)
        return {true, -1};
    if (WIFSIGNALED(status))
        return {false, WTERMSIG(status)};
    return {true, WEXITSTATUS(status)};
}

} // namespace vardix::testfiles
