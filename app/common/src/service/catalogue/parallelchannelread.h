#pragma once

#include "service/catalogue/channelrows.h"
#include "service/catalogue/rowidranges.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

class QSqlDatabase;

// Reads the channel query in rowid ranges side by side, each range on a thread
// and a read-only connection of its own.
namespace vardix::parallelchannelread {

// The files behind a catalogue connection, for further connections to open.
struct CatalogueFiles
{
    QString catalogue;
    QString preferences; // attached as schema "prefs"
};

// The files of `database`, or nothing when the catalogue or its preferences
// live only in that connection (in memory).
std::optional<CatalogueFiles> filesOf(const QSqlDatabase &database);

// One run of the query `text` per range, in the order of `ranges`, the range
// bound as ":first" and ":last".
QList<ChannelQueryRun> read(const CatalogueFiles &files, const QString &text,
                            const QList<rowidranges::Range> &ranges);

} // namespace vardix::parallelchannelread
