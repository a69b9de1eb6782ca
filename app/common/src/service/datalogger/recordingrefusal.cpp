#include "service/datalogger/recordingrefusal.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLatin1StringView>

#include <algorithm>
#include <initializer_list>

namespace {

enum class Meaning { CutShort, NotARecording, Damaged, TooLarge };

bool saysAnyOf(QLatin1StringView text, std::initializer_list<const char *> phrases)
{
    return std::any_of(phrases.begin(), phrases.end(),
                       [text](const char *phrase) { return text.contains(QLatin1StringView(phrase)); });
}

// The reader's descriptions are fixed English texts of the library. One it does not
// give today falls to "damaged", which is never wrong for a file that does not read.
Meaning meaningOf(QLatin1StringView text, bool stoppedAtMemoryBudget)
{
    // The stream ended before the message did.
    if (saysAnyOf(text, {"Premature EOF", "ended prematurely", "ends prematurely"}))
        return Meaning::CutShort;
    // The segment table, the file's first words, claims what no recording has.
    if (saysAnyOf(text, {"too many segments", "Message is too large", "segment is too large"}))
        return stoppedAtMemoryBudget ? Meaning::TooLarge : Meaning::NotARecording;
    // A sound frame around pointers that refer again and again to the same data.
    if (saysAnyOf(text, {"traversal limit", "amplified"}))
        return stoppedAtMemoryBudget ? Meaning::TooLarge : Meaning::Damaged;
    // A message of another layout: other things where the times or the channels belong.
    if (saysAnyOf(text, {"incompatible element type", "pointer where", "Schema mismatch"}))
        return Meaning::NotARecording;
    return Meaning::Damaged;
}

} // namespace

namespace vardix::recording::refusal {

QString emptyFile()
{
    return QCoreApplication::translate("DataLogger", "the file is empty");
}

QString beyondMemoryBudget(qint64 memoryBudgetBytes)
{
    return QCoreApplication::translate("DataLogger",
                                       "the recording needs more than the %1 MiB the data logger may hold")
        .arg(memoryBudgetBytes >> 20);
}

QString ofReader(const char *readerText, bool stoppedAtMemoryBudget, qint64 memoryBudgetBytes)
{
    switch (meaningOf(QLatin1StringView(readerText), stoppedAtMemoryBudget)) {
    case Meaning::CutShort:
        return QCoreApplication::translate("DataLogger", "the file is cut short");
    case Meaning::NotARecording:
        return QCoreApplication::translate("DataLogger", "the file is not a recording");
    case Meaning::TooLarge:
        return beyondMemoryBudget(memoryBudgetBytes);
    case Meaning::Damaged:
        break;
    }
    return QCoreApplication::translate("DataLogger", "the file is damaged");
}

} // namespace vardix::recording::refusal
