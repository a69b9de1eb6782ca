#pragma once

#include <QtCore/QString>

// Why a recording file was refused, in the user's words and language. The reader's own
// words say what broke in the encoding; the user needs what that means for the file.
namespace vardix::recording::refusal {

QString emptyFile();
QString beyondMemoryBudget(qint64 memoryBudgetBytes);

// What the Cap'n Proto reader's description of its failure means for the file. A read
// that `stoppedAtMemoryBudget` ran into the data logger's budget, not into what the
// file's size could hold: a message larger than that is a recording too large to load,
// where one larger than its file could be is no recording at all.
QString ofReader(const char *readerText, bool stoppedAtMemoryBudget, qint64 memoryBudgetBytes);

} // namespace vardix::recording::refusal
