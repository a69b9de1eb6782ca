#pragma once

#include "service/trackmap/geojsonreader.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QThreadPool>
#include <QtCore/QVariant>

// Reads GeoJSON track maps for the track map view off the GUI thread. Only the
// latest read counts: asking for another, or cancelling, drops the result of a
// read still running, so an older file never replaces the one chosen since.
// A map that does not parse, or is too large, is logged as an error "Error
// parsing GeoJSON:"; a file that cannot be read is dropped silently.
class GeoJsonMapReader : public QObject
{
    Q_OBJECT

public:
    explicit GeoJsonMapReader(QObject *parent = nullptr);
    // Waits for a read still running.
    ~GeoJsonMapReader() override;

    // `fileUrl` is a "file:" URL or a local path.
    Q_INVOKABLE void read(const QString &fileUrl);
    Q_INVOKABLE void cancel();

signals:
    // The map of the latest read, a GeoJsonMap.
    void mapRead(const QString &fileUrl, const QVariant &map);

private:
    void finish(quint64 readNumber, const QString &fileUrl, const vardix::trackmap::GeoJsonReadResult &result);

    QThreadPool m_readers;
    quint64 m_latestRead = 0;
};
