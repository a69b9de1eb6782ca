/*
 * Answers HTTP/1.1 requests for device logs over a QTcpServer, one request per connection.
 * accept() gathers a request's head, answer() records it, picks an entry from the tables that the
 * setters fill and hands the body to a ResponseSender, which writes it and closes the socket.
 * Pace, framing and cut are copied into each sender, so a setter changes later answers but not one
 * under way. listen() must succeed before baseUrl() gives a usable port.
 */
#include "loghttpstub.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTimer>
#include <QtNetwork/QTcpSocket>

#include <cstring>
#include <functional>

namespace {

constexpr qint64 FlatOutChunk = 256 * 1024;
constexpr qint64 SocketHighWater = 1024 * 1024;
constexpr qint64 SyntheticBlockBytes = 64 * 1024;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// Writes one answer as the socket drains, so that no body is ever held whole, then closes.
class ResponseSender : public QObject
{
public:
    using Source = std::function<QByteArray(qint64 offset, qint64 length)>;

    struct Pace
    {
        qint64 chunkBytes = 0;
        int intervalMs = 0;
    };

    struct Shape
    {
        LogHttpStub::Framing framing = LogHttpStub::Framing::Length;
        qint64 cutAfter = -1;
    };

    // The socket is the parent, so the sender goes when the socket is deleted and no caller keeps
    // the pointer. With size 1000 and cutAfter 300, m_size is 300 while Content-Length still says
    // 1000; a cut at or beyond the size changes nothing. m_lastChunkDue reads m_chunked and
    // m_size, so those must stay declared before it.
    ResponseSender(QTcpSocket *socket, int status, qint64 size, Source source, Pace pace, Shape shape)
        : QObject(socket)
        , m_socket(socket)
        , m_size(shape.cutAfter >= 0 ? qMin(size, shape.cutAfter) : size)
        , m_source(std::move(source))
        , m_chunkBytes(pace.chunkBytes > 0 ? pace.chunkBytes : FlatOutChunk)
        , m_throttled(pace.chunkBytes > 0)
        , m_chunked(shape.framing == LogHttpStub::Framing::Chunked)
        , m_lastChunkDue(m_chunked && m_size == size)
    {
        QByteArray framing;
        if (shape.framing == LogHttpStub::Framing::Length)
            framing = "Content-Length: " + QByteArray::number(size) + "\r\n";
        else if (m_chunked)
            framing = "Transfer-Encoding: chunked\r\n";
        else if (shape.framing == LogHttpStub::Framing::NegativeLength)
            framing = "Content-Length: -1\r\n";
        socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status)
                      + "\r\nContent-Type: application/octet-stream\r\n" + framing + "Connection: close\r\n\r\n");
        if (m_throttled) {
            connect(&m_timer, &QTimer::timeout, this, &ResponseSender::sendChunk);
            m_timer.start(pace.intervalMs);
            // An empty body ends here at once instead of waiting for the first tick.
            finishIfDone();
        } else {
            connect(socket, &QTcpSocket::bytesWritten, this, &ResponseSender::fill);
            fill();
        }
    }

private:
    // Runs again on each bytesWritten. From an empty queue it adds about four 256 KiB chunks
    // before reaching the 1 MiB mark, so the queue stays bounded whatever the body's size. The
    // closing call covers an empty body, for which the loop never runs.
    void fill()
    {
        while (m_offset < m_size && m_socket->bytesToWrite() < SocketHighWater)
            sendChunk();
        finishIfDone();
    }

    void sendChunk()
    {
        const qint64 length = qMin(m_chunkBytes, m_size - m_offset);
        if (length > 0) {
            const QByteArray bytes = m_source(m_offset, length);
            // Chunked coding gives each length in hexadecimal: 262144 bytes are announced as
            // 40000.
            m_socket->write(m_chunked ? QByteArray::number(length, 16) + "\r\n" + bytes + "\r\n" : bytes);
            m_offset += length;
        }
        finishIfDone();
    }

    // Reached from both sendChunk() and fill(), and again as the last bytes drain, so m_finished
    // keeps the end from being written twice. disconnectFromHost() still sends what is queued
    // before it closes.
    void finishIfDone()
    {
        if (m_offset < m_size || m_finished)
            return;
        m_finished = true;
        m_timer.stop();
        if (m_lastChunkDue)
            m_socket->write("0\r\n\r\n");
        m_socket->disconnectFromHost();
    }

    QTcpSocket *m_socket;
    const qint64 m_size;
    const Source m_source;
    const qint64 m_chunkBytes;
    const bool m_throttled;
    const bool m_chunked;
    const bool m_lastChunkDue; // not for a body cut short
    qint64 m_offset = 0;
    bool m_finished = false;
    QTimer m_timer;
};

} // namespace

LogHttpStub::LogHttpStub(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &LogHttpStub::accept);
}

bool LogHttpStub::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LogHttpStub::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void LogHttpStub::setLogList(qint64 bytesUsed, qint64 bytesTotal, const QList<ListedLog> &logs)
{
    // Undoes an earlier setLogListBody(), its status included.
    m_rawLogList = false;
    m_logListStatus = 200;
    m_bytesUsed = bytesUsed;
    m_bytesTotal = bytesTotal;
    m_logs = logs;
}

void LogHttpStub::setLogListBody(const QByteArray &body, int status)
{
    m_rawLogList = true;
    m_logListBody = body;
    m_logListStatus = status;
}

void LogHttpStub::setLogFile(const QString &name, const QByteArray &body, int status)
{
    // A syntheticSize of -1 marks a stored body; 0 or more marks a generated one.
    m_files.insert(name, {body, -1, status});
}

void LogHttpStub::setSyntheticLogFile(const QString &name, qint64 size)
{
    m_files.insert(name, {{}, size, 200});
}

void LogHttpStub::setThrottle(qint64 chunkBytes, int intervalMs)
{
    m_chunkBytes = chunkBytes;
    m_intervalMs = intervalMs;
}

void LogHttpStub::setFraming(Framing framing)
{
    m_framing = framing;
}

void LogHttpStub::setCutAfter(qint64 bytes)
{
    m_cutAfter = bytes;
}

void LogHttpStub::setCommandStatus(int status)
{
    m_commandStatus = status;
}

// The bytes depend only on their position, so a log reads the same however it is sliced. Offset
// 65000 with length 1000 copies 536 bytes up to the block's end, then 464 from its start.
QByteArray LogHttpStub::syntheticLogBytes(qint64 offset, qint64 length)
{
    // One pseudo-random block, repeated: cheap enough to send at full speed.
    static const QByteArray block = [] {
        QByteArray bytes(SyntheticBlockBytes, Qt::Uninitialized);
        quint32 state = 0x9E3779B9u;
        for (char &byte : bytes) {
            state = state * 1664525u + 1013904223u;
            // The top byte is taken because the low bits of such a generator repeat after short
            // periods.
            byte = char(state >> 24);
        }
        return bytes;
    }();
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 written = 0;
    while (written < length) {
        const qint64 at = (offset + written) % SyntheticBlockBytes;
        const qint64 run = qMin(length - written, SyntheticBlockBytes - at);
        std::memcpy(bytes.data() + written, block.constData() + at, std::size_t(run));
        written += run;
    }
    return bytes;
}

void LogHttpStub::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // Bytes after the first head are ignored, as the connection closes after one answer.
            if (socket->property("answered").toBool())
                return;
            // The head may come in pieces: peek() leaves them in the socket until the blank line
            // is there.
            const QByteArray pending = socket->peek(socket->bytesAvailable());
            const qsizetype end = pending.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            socket->read(end + 4);
            socket->setProperty("answered", true);
            answer(socket, pending.left(end));
        });
    }
}

QByteArray LogHttpStub::logListBody() const
{
    if (m_rawLogList)
        return m_logListBody;
    QJsonArray files;
    for (const ListedLog &log : m_logs)
        files.append(QJsonObject{{"name", log.name}, {"size", log.size}, {"xxhash", log.xxhash}});
    return QJsonDocument(QJsonObject{{"bytesUsed", m_bytesUsed}, {"bytesTotal", m_bytesTotal}, {"fileInfo", files}})
        .toJson(QJsonDocument::Compact);
}

void LogHttpStub::answer(QTcpSocket *socket, const QByteArray &head)
{
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const Request request{requestLine.value(0), requestLine.value(1)};
    m_requests.append(request);
    // Emitted before the tables are read, so a directly connected slot can still set this
    // request's answer and already finds it in requests().
    emit requestReceived(request.target);

    const QByteArray path = request.target.left(request.target.indexOf('?') < 0 ? request.target.size()
                                                                                 : request.target.indexOf('?'));
    const ResponseSender::Pace pace{m_chunkBytes, m_intervalMs};
    const ResponseSender::Shape logShape{m_framing, m_cutAfter};
    const auto sendBytes = [&](int status, const QByteArray &body, ResponseSender::Shape shape) {
        // The inner lambda holds its own copy of body, because the sender may read it long after
        // this call has returned.
        new ResponseSender(
            socket, status, body.size(), [body](qint64 offset, qint64 length) { return body.mid(offset, length); },
            pace, shape);
    };

    if (path.endsWith("/logs.json")) {
        // Only the framing is passed, so cutAfter stays -1: the cut applies to answers under
        // "/logs/" alone, while the pace applies to every answer.
        sendBytes(m_logListStatus, logListBody(), {m_framing});
    } else if (const qsizetype at = path.lastIndexOf("/logs/"); at >= 0) {
        // The 6 is the length of "/logs/"; a path ending in "/logs/a%20b.log" looks up "a b.log".
        const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(path.mid(at + 6)));
        const auto file = m_files.constFind(name);
        if (file == m_files.cend())
            sendBytes(404, "no such log", logShape);
        else if (file->syntheticSize >= 0)
            new ResponseSender(socket, file->status, file->syntheticSize, &LogHttpStub::syntheticLogBytes, pace,
                               logShape);
        else
            sendBytes(file->status, file->body, logShape);
    } else if (path.endsWith("/logs-clear") || path.endsWith("/log-control")) {
        sendBytes(m_commandStatus, {}, {m_framing});
    } else {
        sendBytes(404, "unknown", {m_framing});
    }
}
