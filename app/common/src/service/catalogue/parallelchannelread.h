#pragma once

#include "service/catalogue/channelrows.h"
#include "service/catalogue/rowidranges.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class QSqlDatabase;

// Reads the channel query in rowid ranges side by side.
namespace vardix::parallelchannelread {

// One run of the query `text` per range, in the order of `ranges`, the range
// bound as ":first" and ":last". The first range is read over `database` on
// the calling thread, every other on a thread and a read-only connection of
// its own to the same files. Nothing when the catalogue or its preferences
// live only in `database` (in memory).
std::optional<QList<ChannelQueryRun>> read(const QSqlDatabase &database, const QString &text,
                                           const QList<rowidranges::Range> &ranges);

} // namespace vardix::parallelchannelread
