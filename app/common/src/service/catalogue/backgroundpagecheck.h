#pragma once

#include <QtCore/QString>

#include <memory>
#include <optional>

class QSqlDatabase;
class QThread;

// SQLite's quick check of every page of a database file, run on a thread and
// a read-only connection of its own from construction on, so that it costs no
// time beside a read of the same file. SQLite reports a damaged page only
// when a statement reaches it; the check reaches every one.
class BackgroundPageCheck
{
public:
    explicit BackgroundPageCheck(const QString &path);
    // Waits for the check.
    ~BackgroundPageCheck();

    BackgroundPageCheck(const BackgroundPageCheck &) = delete;
    BackgroundPageCheck &operator=(const BackgroundPageCheck &) = delete;

    // What the check found wrong with the file, or nothing when every page
    // reads soundly; waits for the check. When it could not open the file,
    // `fallback`, an open connection to the same file, is checked instead.
    std::optional<QString> damage(const QSqlDatabase &fallback);

private:
    std::unique_ptr<QThread> m_thread;
    bool m_ran = false;          // written by the thread, read after it ends
    std::optional<QString> m_found;
};
