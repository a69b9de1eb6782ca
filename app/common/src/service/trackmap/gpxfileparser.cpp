/*
 * Loads a GPX file, has readGpx() parse it and wraps each point in a QVariant for QML. Failures to
 * read or parse go through fail(), which logs the text and keeps it for lastError().
 */
#include "service/trackmap/gpxfileparser.h"

#include "service/trackmap/gpxreader.h"
#include "service/localfiles/localfile.h"
#include "service/trackmap/trackfile.h"

#include <QtCore/QDebug>

using namespace vardix::trackmap;
namespace localfiles = vardix::localfiles;

GpxFileParser::GpxFileParser(QObject *parent)
    : QObject(parent)
{
}

QList<QVariant> GpxFileParser::parseGpxFile(const QString &filePath)
{
    // Cleared first, so that an empty list with an empty lastError() means a file without usable
    // points.
    m_lastError.clear();
    const localfiles::FileBytes file = localfiles::readRegularFile(localFilePath(filePath), MaxTrackFileBytes);
    switch (file.status) {
    case localfiles::FileBytes::Status::Unreadable:
        return fail(QStringLiteral("Failed to open file: %1").arg(filePath));
    case localfiles::FileBytes::Status::TooLarge:
        return fail(QStringLiteral("File too large: %1").arg(filePath));
    case localfiles::FileBytes::Status::Read:
        break;
    }
    const GpxReadResult result = readGpx(file.bytes, filePath);
    if (!result.error.isEmpty())
        return fail(result.error);
    qInfo() << "GPX Import: Successfully parsed" << result.points.size() << "points";
    QList<QVariant> points;
    points.reserve(result.points.size());
    for (const GpxPoint &point : result.points)
        points.append(QVariant::fromValue(point));
    return points;
}

QList<QVariant> GpxFileParser::fail(const QString &error)
{
    // The empty list returned below lets parseGpxFile() record a failure and leave in one
    // statement.
    m_lastError = error;
    qWarning().noquote() << error;
    return {};
}
