#pragma once

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

// Collects the messages written while it exists, so a test can check both
// which messages were written and that none were. Messages may come from any thread.
class MessageLog
{
public:
    MessageLog() : m_previous(qInstallMessageHandler(&MessageLog::record)) { current() = this; }
    ~MessageLog()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList infoMessages() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_infoMessages;
    }
    // Every message, whatever its type.
    QStringList allMessages() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_allMessages;
    }
    // Info messages, warnings and errors: what the build users run shows in the terminal.
    QStringList messagesAboveDebug() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_messagesAboveDebug;
    }

private:
    static MessageLog *&current()
    {
        static MessageLog *log = nullptr;
        return log;
    }
    static void record(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (!current())
            return;
        const QMutexLocker lock(&current()->m_mutex);
        current()->m_allMessages << message;
        if (type != QtDebugMsg)
            current()->m_messagesAboveDebug << message;
        if (type == QtInfoMsg)
            current()->m_infoMessages << message;
    }

    QtMessageHandler m_previous;
    mutable QMutex m_mutex;
    QStringList m_infoMessages;
    QStringList m_allMessages;
    QStringList m_messagesAboveDebug;
};
