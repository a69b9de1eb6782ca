#pragma once

#include <csignal>

#include <sys/resource.h>

namespace vardix::testfiles {

// While it lives, no file of this process may grow beyond `bytes`, as on a disk that
// fills up, whoever the user is: a write past the limit fails instead of ending the
// process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
        : m_formerHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_former);
        rlimit limited = m_former;
        limited.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_former);
        std::signal(SIGXFSZ, m_formerHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }

private:
    void (*m_formerHandler)(int);
    rlimit m_former{};
    bool m_active = false;
};

} // namespace vardix::testfiles
