#pragma once

#include <QtCore/QString>
#include <QtSql/QSqlDatabase>

// A read-only connection of the calling thread to a database file, under a
// name of its own, for reading beside the catalogue's own connection;
// removed with the object.
class ReadOnlyConnection
{
public:
    // Opens `path`, with `preferencesPath` attached as schema "prefs" when given.
    explicit ReadOnlyConnection(const QString &path, const QString &preferencesPath = {});
    ~ReadOnlyConnection();

    ReadOnlyConnection(const ReadOnlyConnection &) = delete;
    ReadOnlyConnection &operator=(const ReadOnlyConnection &) = delete;

    bool isOpen() const { return m_open; }
    QSqlDatabase database() const;

private:
    QString m_name;
    bool m_open = false;
};
