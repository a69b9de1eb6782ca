#include "platform/loginname.h"

#include <QtCore/QtGlobal>

#include <array>

namespace vardix {

QString loginName()
{
    // USERNAME where it is set, as on Windows; otherwise the login shell's USER or LOGNAME.
    constexpr std::array variables{"USERNAME", "USER", "LOGNAME"};
    for (const char *variable : variables) {
        if (const QString name = qEnvironmentVariable(variable); !name.isEmpty())
            return name;
    }
    return {};
}

} // namespace vardix
