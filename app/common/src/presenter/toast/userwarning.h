#pragma once

#include <QtCore/QString>

namespace vardix::toast {

// For content the program leaves out or refuses on the user's behalf: one warning line in
// the log, in English for whoever reads it later, and one warning toast in the user's
// language, so that nothing is dropped without a word.
void warnUser(const QString &logLine, const QString &toastText);

} // namespace vardix::toast
