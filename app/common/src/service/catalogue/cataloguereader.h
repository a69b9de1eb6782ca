#pragma once

#include "service/catalogue/channelrecord.h"
#include "service/catalogue/enumerationtable.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

#include <optional>

// Reads the fixed enumerations and channels from an open catalogue connection,
// with the user's preferences joined in from its schema "prefs".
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
    // nothing when the catalogue cannot be queried.
    std::optional<QList<ChannelRecord>> readChannels() const;

private:
    struct Columns
    {
        bool accessLevel = false;
        bool lowpassFrequency = false;
        bool neverStale = false;
    };

    std::optional<bool> isTranslated() const;
    std::optional<Columns> probeColumns() const;
    QString channelQuery(bool translated, const Columns &columns) const;

    QSqlDatabase m_database;
    QString m_tablePrefix;
    QString m_language;
};
