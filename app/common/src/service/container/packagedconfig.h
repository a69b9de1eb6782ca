#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <optional>

// Packaged configuration containers as byte arrays and files. Three forms: the container
// as a byte array (the configuration clipboard), a file holding one container of the
// caller's bytes, and a file holding one container of a 1024-byte header block followed
// by the caller's payload (exported configuration files). Failures are logged at info
// level; nothing is replaced or returned unless the whole container verified and opened.

struct PackagedFileData
{
    bool ok = false;
    QByteArray data; // empty when not ok
};

struct PackagedConfigFile
{
    QByteArray payload; // empty when not ok
    QString header;     // empty when not ok
    bool ok = false;
};

namespace vardix::container {

inline constexpr qsizetype HeaderBlockSize = 1024;

// The container, or an empty array (logged) when the input cannot be packed.
QByteArray packConfigString(const QByteArray &bytes);

// The bytes that were packed (possibly none), or nothing (logged) when the container is
// tampered with, damaged or not a container at all.
std::optional<QByteArray> unpackConfigString(QByteArray container);

// Packs the bytes and replaces the file with them atomically. True only once the new
// content is committed; on any failure the old file stays as it was, and error (when
// given) receives why, in the system's words where the system refused.
bool writePackagedFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Reads and opens a file written by writePackagedFile. A missing or unreadable file is
// not ok without a log; a file larger than any container is refused unread.
PackagedFileData readPackagedFile(const QString &path);

// Writes a file of the header block (the header text as Latin-1, zero-filled up to 1024
// bytes) followed by the payload. False, writing nothing, for a header above 1024 bytes;
// error as for writePackagedFile.
bool packageConfigFile(const QString &path, const QString &header, const QByteArray &payload,
                       QString *error = nullptr);

// Reads a file written by packageConfigFile: the header is the text before the block's
// first zero byte, the payload everything after the block (empty when the data is
// shorter). Comparing the header with what is expected is the caller's job.
PackagedConfigFile loadPackagedConfigFile(const QString &path);

} // namespace vardix::container
