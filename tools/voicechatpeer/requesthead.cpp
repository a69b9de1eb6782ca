/*
 * Turns the raw bytes of an HTTP request head into its method, target, path, query and headers,
 * giving up on the whole head at the first malformed line.
 */
#include "requesthead.h"

#include <QtCore/QUrl>

QByteArray PeerRequest::header(QByteArrayView name) const
{
    for (const auto &[headerName, value] : headers) {
        if (QByteArrayView(headerName).compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

std::optional<PeerRequest> parseRequestHead(QByteArrayView head)
{
    if (!head.endsWith("\r\n\r\n"))
        return std::nullopt;
    // Cutting off the final four bytes keeps split from adding empty lines, which the colon check
    // would refuse. The carriage return left on each line goes with trimmed().
    const QList<QByteArray> lines = head.chopped(4).toByteArray().split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")
        || !requestLine.at(1).startsWith('/'))
        return std::nullopt;
    PeerRequest request;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    const QUrl url = QUrl::fromEncoded(request.target, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    request.path = url.path();
    request.query = QUrlQuery(url);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        // Refuses a line without a colon (-1) and one with an empty name (0).
        if (colon <= 0)
            return std::nullopt;
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return request;
}
