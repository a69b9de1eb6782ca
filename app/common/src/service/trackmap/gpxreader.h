#pragma once

#include "service/trackmap/gpxpoint.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace vardix::trackmap {

struct GpxReadResult
{
    QList<GpxPoint> points; // empty on failure
    QString error;          // empty on success
};

// Reads the waypoints, route points and track points of a GPX document, in
// document order. The encoding is the one the document declares or its
// byte-order mark shows, else UTF-8. External entities are never fetched.
// Every accepted point is logged at info level. `source` names the document in
// the "Too many points" error.
GpxReadResult readGpx(const QByteArray &document, const QString &source);

} // namespace vardix::trackmap
