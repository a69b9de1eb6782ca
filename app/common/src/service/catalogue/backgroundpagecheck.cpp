/*
 * Checks the file on a thread started by the constructor; damage and the destructor both wait for
 * it, so the members it writes are neither read nor destroyed early.
 */
#include "service/catalogue/backgroundpagecheck.h"

#include "service/catalogue/readonlyconnection.h"
#include "service/channels/sqlrows.h"

#include <QtCore/QThread>
#include <QtSql/QSqlDatabase>

BackgroundPageCheck::BackgroundPageCheck(const QString &path)
    : m_thread(QThread::create([this, path] {
        const ReadOnlyConnection connection(path);
        m_ran = connection.isOpen();
        if (m_ran)
            m_found = vardix::sql::damage(connection.database(), QStringLiteral("main"));
    }))
{
    // Started only here because m_ran and m_found are initialised after m_thread.
    m_thread->start();
}

BackgroundPageCheck::~BackgroundPageCheck()
{
    m_thread->wait();
}

std::optional<QString> BackgroundPageCheck::damage(const QSqlDatabase &fallback)
{
    m_thread->wait();
    return m_ran ? m_found : vardix::sql::damage(fallback, QStringLiteral("main"));
}
