#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <optional>

namespace vardix::workinglocale {

struct Choice
{
    // The locale the translations load for at start.
    QLocale locale;
    // The system locale's name, to store as the locale setting when the stored one was
    // empty or named no language.
    std::optional<QString> settingToStore;
};

// Settles the locale of this run from the system locale, the stored setting and the
// command line, writing each finding as an info message. The command line's locale
// applies to this run only, unchecked; a stored one that names no language is replaced.
Choice choose(const QLocale &systemLocale, const QString &storedLocale, const std::optional<QLocale> &commandLine);

} // namespace vardix::workinglocale
