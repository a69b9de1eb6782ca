#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QUrlQuery>

#include <optional>
#include <utility>

// The head of one HTTP request as the peer received it.
struct PeerRequest
{
    QByteArray method;
    QString path;      // decoded
    QUrlQuery query;
    QByteArray target; // as sent: path and query, percent-encoded
    QList<std::pair<QByteArray, QByteArray>> headers; // in order, names as sent

    // The first header of that name (compared without case); empty when absent.
    QByteArray header(QByteArrayView name) const;
};
Q_DECLARE_METATYPE(PeerRequest)

// Reads "METHOD target HTTP/1.x" and the header lines of a head that ends with an empty
// line; nullopt when it is not such a head.
std::optional<PeerRequest> parseRequestHead(QByteArrayView head);
