/*
 * Starts from the system locale, lets a stored one that names a language replace it, and lets the
 * command line override both.
 */
#include "service/shell/workinglocale.h"

#include <QtCore/QDebug>

namespace vardix::workinglocale {

Choice choose(const QLocale &systemLocale, const QString &storedLocale, const std::optional<QLocale> &commandLine)
{
    Choice choice{systemLocale, std::nullopt};
    if (storedLocale.isEmpty()) {
        qInfo() << "Cfg locale empty. Initializing with " << systemLocale.name();
        choice.settingToStore = systemLocale.name();
    } else if (const QLocale stored(storedLocale); stored.name() == QLatin1StringView("C")) {
        // QLocale reads an unknown name as the C locale, so such a name lands here, as does a
        // stored "C".
        qInfo() << "Cfg locale " << storedLocale << " invalid. Re-initializing with " << systemLocale.name();
        choice.settingToStore = systemLocale.name();
    } else {
        qInfo() << "Cfg locale " << stored.name();
        choice.locale = stored;
    }
    // Leaves settingToStore alone: with system de_DE, nothing stored and fr_FR given, fr_FR runs
    // and de_DE is stored.
    if (commandLine) {
        qInfo() << "Arg locale " << commandLine->name();
        choice.locale = *commandLine;
    }
    return choice;
}

} // namespace vardix::workinglocale
