#pragma once

#include <QtCore/QString>

namespace vardix {

// The name the user logged in with, as the system's environment gives it; empty when
// it names none.
QString loginName();

} // namespace vardix
