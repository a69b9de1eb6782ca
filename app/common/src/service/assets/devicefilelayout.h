#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// The files of a device's own layout below a root folder: its assets and library folders
// and its configuration. Every path is relative to the root (a relative root follows the
// process's working directory) and is refused with a log line when it would lead out of
// it. Failures are logged, never shown: the layout serves the library, not the user.
class DeviceFileLayout
{
public:
    explicit DeviceFileLayout(QString root);

    static QString assetsFolder();       // "./assets/"
    static QString libraryFolder();      // "./library/"
    static QString configFile();         // "./config/config.json"
    static QString configAssetsFolder(); // "./config/assets"

    // Deletes a file of the assets or library folder; the name may not lead out of it.
    bool removeAsset(const QString &fileName) const;
    bool removeLibraryFile(const QString &fileName) const;
    bool deleteFile(const QString &path) const;
    // Copies the files (not the folders) of `source` into `target`, created when missing.
    // A file already in `target` is kept and counts as a failed copy.
    void copyDirectory(const QString &source, const QString &target) const;
    // The names of the files in the folder, sorted; empty when it does not exist.
    QStringList listFiles(const QString &folder) const;
    // The whole file when it is an ordinary one; empty on failure.
    QByteArray readLocalFile(const QString &path) const;
    // Replaces the file whole, or leaves it as it was when anything fails.
    bool writeLocalFile(const QString &path, const QByteArray &data) const;

private:
    bool removeFrom(const QString &folder, const QString &fileName) const;
    bool copyNewFile(const QString &from, const QString &to) const;
    std::optional<QString> resolve(const QString &path) const;

    const QString m_root;
};
