#pragma once

#include <QtCore/QtGlobal>

#include <optional>

namespace vardix {

// The main window's own answers to native window-system messages of the kind
// "windows_generic_MSG": the result for a message it answers itself, nothing where the
// framework's default handling decides. Other systems send no such messages.
std::optional<bool> handleWindowsMessage(void *message, qintptr *result);

} // namespace vardix
