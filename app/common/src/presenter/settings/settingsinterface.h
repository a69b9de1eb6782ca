#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

// The whole settings store as one JSON object, written to and read from a file or a
// string. The file operations return whether they wrote or read the file.
class SettingsInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool exportSettingsToFile(const QUrl &filename) = 0;
    virtual bool importSettingsFromFile(const QUrl &filename) = 0;
    virtual QString exportSettingsToString() = 0;
    virtual void importSettingsFromString(const QString &settings) = 0;
};
