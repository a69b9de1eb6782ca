#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVariant>

// Reads a GPX file for the track map, synchronously, as a flat list of points.
// It keeps nothing between calls but the text of the last failure.
class GpxFileParser : public QObject
{
    Q_OBJECT

public:
    explicit GpxFileParser(QObject *parent = nullptr);

    // Every accepted point in document order, each a GpxPoint in a QVariant.
    // `filePath` is a "file:" URL or a local path. An empty list is a failure
    // or a file without usable points; lastError() tells which.
    Q_INVOKABLE QList<QVariant> parseGpxFile(const QString &filePath);
    Q_INVOKABLE QString lastError() const { return m_lastError; }

private:
    QList<QVariant> fail(const QString &error);

    QString m_lastError;
};
