/*
 * Parses a map file on a pool thread and posts the result back to this object's thread, where
 * finish decides whether it still counts. Each read and each cancel raises m_latestRead; the
 * worker carries its number by value and never touches the counter.
 */
#include "presenter/trackmap/geojsonmapreader.h"

#include <QtCore/QDebug>

using vardix::trackmap::GeoJsonReadResult;

GeoJsonMapReader::GeoJsonMapReader(QObject *parent)
    : QObject(parent)
{
    // With one thread, reads run in the order asked. If read 2 is asked while 1 runs, 1 still
    // completes, but finish sees 1 against 2 and drops it.
    m_readers.setMaxThreadCount(1);
}

GeoJsonMapReader::~GeoJsonMapReader()
{
    // A finished read posts to this object; once none runs, nothing can.
    m_readers.waitForDone();
}

void GeoJsonMapReader::read(const QString &fileUrl)
{
    const quint64 readNumber = ++m_latestRead;
    m_readers.start([this, readNumber, fileUrl] {
        GeoJsonReadResult result = vardix::trackmap::readGeoJsonFile(fileUrl);
        QMetaObject::invokeMethod(
            this, [this, readNumber, fileUrl, result = std::move(result)] { finish(readNumber, fileUrl, result); },
            Qt::QueuedConnection);
    });
}

void GeoJsonMapReader::cancel()
{
    ++m_latestRead;
}

void GeoJsonMapReader::finish(quint64 readNumber, const QString &fileUrl, const GeoJsonReadResult &result)
{
    if (readNumber != m_latestRead)
        return;
    if (result.map)
        emit mapRead(fileUrl, QVariant::fromValue(*result.map));
    else if (!result.error.isEmpty())
        qCritical().noquote() << "Error parsing GeoJSON:" << result.error;
}
