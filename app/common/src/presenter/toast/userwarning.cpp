/*
 * Reports one event twice, first as a warning in the log, then as a toast with its own text.
 */
#include "presenter/toast/userwarning.h"

#include "presenter/toast/toastmanager.h"

#include <QtCore/QDebug>

namespace vardix::toast {

void warnUser(const QString &logLine, const QString &toastText)
{
    qWarning().noquote() << logLine;
    ToastManager::instance().show(toastText, ToastManager::Warning);
}

} // namespace vardix::toast
