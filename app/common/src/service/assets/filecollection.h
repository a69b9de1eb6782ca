#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

// One asset folder tree on disk: a root with the subfolders images, media, fonts and
// laptiming, whose file lists it keeps sorted and announces on every change. Files are
// addressed by their path relative to the root ("images/logo.png"); a path that is absolute
// or leads out of the root, also through a symbolic link, is refused.
class FileCollection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList images READ images NOTIFY imagesChanged)
    Q_PROPERTY(QStringList media READ media NOTIFY mediaChanged)
    Q_PROPERTY(QStringList fonts READ fonts NOTIFY fontsChanged)
    Q_PROPERTY(QStringList laptiming READ laptiming NOTIFY laptimingChanged)

public:
    // Largest file taken in whole, from the collection or from anywhere on disk.
    static constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;

    // Creates the root and its four subfolders where missing, then reads the lists.
    explicit FileCollection(const QString &root, QObject *parent = nullptr);

    QStringList images() const { return m_images; }
    QStringList media() const { return m_media; }
    QStringList fonts() const { return m_fonts; }
    QStringList laptiming() const { return m_laptiming; }

    QString rootPath() const { return m_rootPath; }
    QString imagesPath() const;
    QString mediaPath() const;
    QString fontsPath() const;
    QString laptimingPath() const;

    // Reads the four lists again; a subfolder that has gone keeps its last list.
    void refresh();
    // Every listed file as a relative path: images, media, fonts, then lap timing.
    QStringList allFiles() const;
    // The SHA-1 of every listed file in lower-case hex, by relative path; a file that cannot
    // be read counts as empty.
    QHash<QString, QString> hashes() const;

    // The whole file; empty when it cannot be read.
    QByteArray readFile(const QString &relativePath) const;
    // The whole file, or nothing when it cannot be read, so that an empty file and a
    // failure differ.
    std::optional<QByteArray> tryReadFile(const QString &relativePath) const;
    // Replaces the file whole, or leaves it as it was when anything fails.
    bool writeFile(const QString &relativePath, const QByteArray &data);
    void removeFile(const QString &relativePath);
    // Deletes every listed file.
    void clear();

signals:
    void imagesChanged(const QStringList &images);
    void mediaChanged(const QStringList &media);
    void fontsChanged(const QStringList &fonts);
    void laptimingChanged(const QStringList &laptiming);

private:
    struct Subfolder;
    static const Subfolder s_subfolders[];

    QString subfolderPath(const Subfolder &subfolder) const;
    std::optional<QString> resolve(const QString &relativePath) const;

    QStringList m_images;
    QStringList m_media;
    QStringList m_fonts;
    QStringList m_laptiming;
    const QString m_rootPath;
};
