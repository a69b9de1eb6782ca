#pragma once

#include "service/catalogue/channelrecord.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlError>

#include <utility>

class QSqlDatabase;
class QSqlQuery;

// One row of the channel query as the catalogue gives it. What may log while
// it is read (enumeration texts, the user's stored preferences) is kept raw,
// so that rows read on several threads are finished in catalogue order.
struct ChannelRow
{
    ChannelRecord record;
    QString enumerationText; // trimmed
    QVariant storedDecPlacesOffset;
    QVariant storedLowpassFrequencyOverride;
};
Q_DECLARE_TYPEINFO(ChannelRow, Q_RELOCATABLE_TYPE);

// One run of the channel query over one connection.
struct ChannelQueryRun
{
    enum class Outcome {
        Read,         // every row of the result is in `rows`
        NotRun,       // the query could not be prepared or run
        BrokenOff,    // stepping failed part-way (a damaged page, a lost file)
        NoConnection, // the connection for the run could not be opened
        Undecodable,  // a text read as bytes might not read as SQLite decodes it
    };

    Outcome outcome = Outcome::NoConnection;
    QList<ChannelRow> rows;
    QSqlError error;
};

namespace vardix::channelrows {

using Binding = std::pair<QString, QVariant>;

// How the channel query hands out its text cells.
enum class Texts {
    AsText, // SQLite decodes them into UTF-16 for the driver
    // As their UTF-8 bytes, decoded by Qt: SQLite's decoding allocates through
    // a lock that every connection of the process shares, so that
    // connections reading side by side mostly wait for each other.
    AsBytes,
};

// Whether the texts of the channel query's `table` read as bytes are exactly
// the texts SQLite would decode: the database stores texts in UTF-8, and every
// text column of `table` has text affinity, so it holds texts, blobs or NULL
// but no numbers (which SQLite and Qt write out differently).
bool readExactlyAsBytes(const QSqlDatabase &database, const QString &table);

// The expression of the query's column `column` of `table`, as `texts` hands it out.
QString column(const QString &table, const char *column, Texts texts);

// Runs the channel query `text` on `query` with `bindings` and reads every row.
ChannelQueryRun run(QSqlQuery &query, const QString &text, const QList<Binding> &bindings, Texts texts);

// The name of the placeholder record of identifier 0, "NO CHANNEL" in the
// translations loaded now.
QString noChannelName();

// The records of `parts` read one after the other, after the "NO CHANNEL"
// placeholder, without the rows of identifier 0; the stored preferences that
// the setters would have refused are left out, each logged once.
QList<ChannelRecord> records(QList<ChannelQueryRun> &parts);

} // namespace vardix::channelrows
