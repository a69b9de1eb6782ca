#include "platform/filewrites.h"

#include <QtCore/QtGlobal>

#include <cerrno>
#include <csignal>

namespace vardix {

void prepareFileWrites()
{
    // Linux ends a process that writes beyond RLIMIT_FSIZE with SIGXFSZ; ignored, the
    // write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
}

QString lastFileErrorText()
{
    return qt_error_string(errno);
}

} // namespace vardix
