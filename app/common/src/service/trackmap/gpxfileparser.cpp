#include "service/trackmap/gpxfileparser.h"

#include "service/trackmap/gpxreader.h"
#include "service/trackmap/trackfile.h"

#include <QtCore/QDebug>

using namespace vardix::trackmap;

GpxFileParser::GpxFileParser(QObject *parent)
    : QObject(parent)
{
}

QList<QVariant> GpxFileParser::parseGpxFile(const QString &filePath)
{
    m_lastError.clear();
    const TrackFileBytes file = readTrackFile(localFilePath(filePath));
    switch (file.status) {
    case TrackFileBytes::Status::Unreadable:
        return fail(QStringLiteral("Failed to open file: %1").arg(filePath));
    case TrackFileBytes::Status::TooLarge:
        return fail(QStringLiteral("File too large: %1").arg(filePath));
    case TrackFileBytes::Status::Read:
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
    m_lastError = error;
    qWarning().noquote() << error;
    return {};
}
