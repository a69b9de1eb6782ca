#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtNetwork/QTcpServer>

// The device's HTTP log interface on 127.0.0.1, answering from tables the test fills:
// "<base>/logs.json" lists logs, "<base>/logs/<name>" sends one with a chosen status and
// body (optionally in slow chunks, or cut short), "/logs-clear" and "/log-control" answer with a chosen
// status. Every request is recorded. Lives on one thread, whose event loop serves it.
class LogHttpStub : public QObject
{
    Q_OBJECT

public:
    // How a body's end is told: by the length announced before it, by a last empty chunk,
    // or only by the connection closing, when a body cut short looks whole to the receiver;
    // that also with a length announced as -1, which tells nothing.
    enum class Framing { Length, Chunked, ConnectionClose, NegativeLength };

    struct ListedLog
    {
        QString name;
        qint64 size = 0;
        QString xxhash;
    };

    struct Request
    {
        QByteArray method;
        QByteArray target; // path and query exactly as sent
    };

    explicit LogHttpStub(QObject *parent = nullptr);

    bool listen();
    QUrl baseUrl() const; // "http://127.0.0.1:<port>"

    void setLogList(qint64 bytesUsed, qint64 bytesTotal, const QList<ListedLog> &logs);
    // Answers the list with these bytes instead of the table.
    void setLogListBody(const QByteArray &body, int status = 200);
    void setLogFile(const QString &name, const QByteArray &body, int status = 200);
    // A log of the size whose bytes follow syntheticLogBytes(), made as it is sent.
    void setSyntheticLogFile(const QString &name, qint64 size);
    // Sends bodies in chunks of this many bytes, one per interval; 0 bytes sends flat out.
    void setThrottle(qint64 chunkBytes, int intervalMs);
    void setFraming(Framing framing);
    // Closes the connection after this many bytes of a log, whose framing still tells its
    // whole size; -1 sends logs whole.
    void setCutAfter(qint64 bytes);
    void setCommandStatus(int status);

    QList<Request> requests() const { return m_requests; }

    // The bytes of a synthetic log from the offset on.
    static QByteArray syntheticLogBytes(qint64 offset, qint64 length);

signals:
    void requestReceived(const QByteArray &target);

private:
    struct LogFile
    {
        QByteArray body;
        qint64 syntheticSize = -1;
        int status = 200;
    };

    void accept();
    void answer(QTcpSocket *socket, const QByteArray &head);
    QByteArray logListBody() const;

    QTcpServer m_server;
    QList<Request> m_requests;
    QByteArray m_logListBody;
    int m_logListStatus = 200;
    bool m_rawLogList = false;
    qint64 m_bytesUsed = 0;
    qint64 m_bytesTotal = 0;
    QList<ListedLog> m_logs;
    QHash<QString, LogFile> m_files;
    qint64 m_chunkBytes = 0;
    int m_intervalMs = 0;
    Framing m_framing = Framing::Length;
    qint64 m_cutAfter = -1;
    int m_commandStatus = 200;
};
