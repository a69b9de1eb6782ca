#pragma once

#include "service/assets/devicefilelayout.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

class FileCollection;

// The asset files of display layouts for QML (the views call it "files"): the user's
// library on the PC and a device's asset tree, each a FileCollection that must outlive the
// presenter. Republishes both trees' lists, offers their roots as file URLs, copies files
// between them and from anywhere on disk into them, and copies every newly listed font into
// a private cache folder from which QML loads fonts.
class FilesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList deviceImages READ deviceImages NOTIFY deviceImagesChanged)
    Q_PROPERTY(QStringList deviceMedia READ deviceMedia NOTIFY deviceMediaChanged)
    Q_PROPERTY(QStringList deviceFonts READ deviceFonts NOTIFY deviceFontsChanged)
    Q_PROPERTY(QStringList deviceLapTimings READ deviceLapTimings NOTIFY deviceLapTimingsChanged)
    Q_PROPERTY(QStringList libraryImages READ libraryImages NOTIFY libraryImagesChanged)
    Q_PROPERTY(QStringList libraryMedia READ libraryMedia NOTIFY libraryMediaChanged)
    Q_PROPERTY(QStringList libraryFonts READ libraryFonts NOTIFY libraryFontsChanged)
    Q_PROPERTY(QStringList libraryLapTimings READ libraryLapTimings NOTIFY libraryLapTimingsChanged)
    Q_PROPERTY(QString deviceLapTimingPath READ deviceLapTimingPath NOTIFY deviceLapTimingPathChanged)
    Q_PROPERTY(QString fontCachePath READ fontCachePath NOTIFY fontCachePathChanged)
    Q_PROPERTY(QString deviceAssetsPath READ deviceAssetsPath NOTIFY deviceAssetsPathChanged)
    Q_PROPERTY(QString deviceMediaPath READ deviceMediaPath NOTIFY deviceMediaPathChanged)
    Q_PROPERTY(bool deviceAssetsAvailable READ deviceAssetsAvailable NOTIFY deviceAssetsAvailableChanged)
    Q_PROPERTY(QString libraryAssetsPath READ libraryAssetsPath NOTIFY libraryAssetsPathChanged)
    Q_PROPERTY(QString libraryMediaPath READ libraryMediaPath NOTIFY libraryMediaPathChanged)
    Q_PROPERTY(bool libraryAssetsAvailable READ libraryAssetsAvailable NOTIFY libraryAssetsAvailableChanged)

public:
    FilesPresenter(FileCollection *library, FileCollection *device, QObject *parent = nullptr);

    // For the library's own code, not offered to QML: the device's file layout below the
    // process's working directory, and writes into either tree.
    const DeviceFileLayout &deviceFileLayout() const { return m_deviceFileLayout; }
    bool writeDeviceFile(const QString &relativePath, const QByteArray &data);
    bool writeLibraryFile(const QString &relativePath, const QByteArray &data);

    QStringList deviceImages() const { return m_deviceImages; }
    QStringList deviceMedia() const { return m_deviceMedia; }
    QStringList deviceFonts() const { return m_deviceFonts; }
    QStringList deviceLapTimings() const { return m_deviceLapTimings; }
    QStringList libraryImages() const { return m_libraryImages; }
    QStringList libraryMedia() const { return m_libraryMedia; }
    QStringList libraryFonts() const { return m_libraryFonts; }
    QStringList libraryLapTimings() const { return m_libraryLapTimings; }
    QString deviceLapTimingPath() const { return m_deviceLapTimingPath; }
    QString fontCachePath() const { return m_fontCachePath; }
    QString deviceAssetsPath() const { return m_deviceAssetsPath; }
    QString deviceMediaPath() const { return m_deviceMediaPath; }
    bool deviceAssetsAvailable() const { return m_deviceAssetsAvailable; }
    QString libraryAssetsPath() const { return m_libraryAssetsPath; }
    QString libraryMediaPath() const { return m_libraryMediaPath; }
    bool libraryAssetsAvailable() const { return m_libraryAssetsAvailable; }

signals:
    void deviceImagesChanged(const QStringList &deviceImages);
    void deviceMediaChanged(const QStringList &deviceMedia);
    void deviceFontsChanged(const QStringList &deviceFonts);
    void deviceLapTimingsChanged(const QStringList &deviceLapTimings);
    void libraryImagesChanged(const QStringList &libraryImages);
    void libraryMediaChanged(const QStringList &libraryMedia);
    void libraryFontsChanged(const QStringList &libraryFonts);
    void libraryLapTimingsChanged(const QStringList &libraryLapTimings);
    void deviceLapTimingPathChanged(const QString &deviceLapTimingPath);
    void fontCachePathChanged(const QString &fontCachePath);
    void deviceAssetsPathChanged(const QString &deviceAssetsPath);
    void deviceMediaPathChanged(const QString &deviceMediaPath);
    void deviceAssetsAvailableChanged(bool deviceAssetsAvailable);
    void libraryAssetsPathChanged(const QString &libraryAssetsPath);
    void libraryMediaPathChanged(const QString &libraryMediaPath);
    void libraryAssetsAvailableChanged(bool libraryAssetsAvailable);

public slots:
    void clearLibraryFiles();
    void clearDeviceFiles();
    // Copies a file from disk into the folder of the tree, under its own file name.
    void addFileToLibrary(const QUrl &filePath, const QString &libFolderName);
    void addFileToDevice(const QUrl &filePath, const QString &devFolderName);
    void removeFileFromLibrary(const QString &filePathWithinLib);
    void removeFileFromDevice(const QString &filePathWithinDev);
    // Copies a file between the trees under the same relative path; a source that cannot be
    // read leaves the target as it was.
    void addFileToDeviceFromLibrary(const QString &filePathWithinLib);
    void addFileToLibraryFromDevice(const QString &filePathWithinDev);
    QByteArray readLibraryFile(const QString &filePathWithinLib);
    QByteArray readDeviceFile(const QString &filePathWithinDev);
    void handleDeviceFontsChanged(const QStringList &fonts);
    void handleLibraryFontsChanged(const QStringList &fonts);
    QStringList deviceFiles();
    QStringList libraryFiles();
    QHash<QString, QString> deviceHashes();
    QHash<QString, QString> libraryHashes();
    // The size of an image in the device's images folder; invalid when it cannot be read.
    QSize readImageSize(const QString &fileName);

private:
    void addFileFromDisk(FileCollection &target, const QUrl &filePath, const QString &folderName);
    void cacheFonts(const FileCollection &source, const QStringList &fonts, const char *failureMessage);

    QStringList m_deviceImages;
    QStringList m_deviceMedia;
    QStringList m_deviceFonts;
    QStringList m_deviceLapTimings;
    QStringList m_libraryImages;
    QStringList m_libraryMedia;
    QStringList m_libraryFonts;
    QStringList m_libraryLapTimings;
    QString m_deviceLapTimingPath;
    QString m_fontCachePath;
    QString m_deviceAssetsPath;
    QString m_deviceMediaPath; // nothing sets it
    bool m_deviceAssetsAvailable = false; // nothing sets it
    QString m_libraryAssetsPath;
    QString m_libraryMediaPath; // nothing sets it
    bool m_libraryAssetsAvailable = false;
    FileCollection *m_library;
    FileCollection *m_device;
    QTemporaryDir m_fontCache;
    const DeviceFileLayout m_deviceFileLayout{QStringLiteral(".")};
};
