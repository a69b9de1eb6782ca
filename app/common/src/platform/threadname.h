#pragma once

#include <QtCore/QString>

namespace vardix {

// Gives the calling thread a description that debuggers, crash reports and process
// tools show. Where the system limits its length, the text is cut at a character
// boundary: Linux keeps 15 bytes of UTF-8.
void describeCurrentThread(const QString &description);

} // namespace vardix
