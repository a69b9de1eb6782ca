#pragma once

#include "service/catalogue/channelrecord.h"
#include "service/catalogue/channelrows.h"
#include "service/catalogue/enumerationtable.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <optional>

// Reads the fixed enumerations and channels from an open catalogue connection,
// with the user's preferences joined in from its schema "prefs". A query that
// breaks off part-way counts as failed: no part of a table is handed out.
class CatalogueReader
{
public:
    // `tablePrefix` names the catalogue's views; `language` picks the rows of a
    // translated catalogue.
    CatalogueReader(QSqlDatabase database, QString tablePrefix, QString language);

    // The catalogue's own enumerations, or nothing when it has none or they
    // cannot be read.
    std::optional<EnumerationTable> readEnumerations() const;

    // Every channel and event, after the "NO CHANNEL" placeholder in row 0, or
    // nothing when the catalogue cannot be queried. Stored preferences that
    // the setters would have refused are left out, each logged once.
    std::optional<QList<ChannelRecord>> readChannels() const;

    // Why the last read failed, in the database's words.
    QString errorString() const { return m_error; }

private:
    struct Columns
    {
        bool accessLevel = false;
        bool lowpassFrequency = false;
        bool neverStale = false;
    };

    std::optional<bool> isTranslated() const;
    std::optional<Columns> probeColumns() const;
    QString channelQuery(bool translated, const Columns &columns, vardix::channelrows::Texts texts) const;
    // The channel query `text` read in rowid ranges on threads of their own
    // through `bytesText`, the same query handing out its texts as bytes; or
    // nothing when that is not worth it or any part of it failed.
    QList<ChannelQueryRun> readInRanges(const QString &text, const QString &bytesText) const;
    // Keeps the query's error for errorString().
    void failed(const QSqlQuery &query) const;

    QSqlDatabase m_database;
    QString m_tablePrefix;
    QString m_language;
    mutable QString m_error;
};
