#pragma once

#include "presenter/shell/qmlmodule.h"

// The program's types in the QML module "Vardix" 1.0: those QML creates, those it only
// names (for their enumerations and as property types; creating one fails with a
// reason), and the singleton ToastManager. Made once, after every service exists and
// before the first window loads its document.
namespace vardix::qmltypes {

inline constexpr const char *uncreatableReason = qmlmodule::UncreatableReason;

void registerQmlTypes();

} // namespace vardix::qmltypes
