/*
 * Puts Qt arrays and files around the buffer-level container functions. Everything written goes
 * through pack and everything read through unpack, with replaceWhole and readRegularFile at the
 * outer end for the file forms. The form with a header merely places a fixed-size block in front
 * of the payload before packing, so the header is compressed, enciphered and tagged along with it.
 */
#include "service/container/packagedconfig.h"

#include "service/container/configcontainer.h"
#include "service/localfiles/localfile.h"

#include <QtCore/QDebug>

namespace {

using namespace vardix::container;

// Two overloads: constData() reads without detaching, while data() in the other one first gives
// the array its own copy if it is shared, so writing through it cannot alter another QByteArray.
const std::uint8_t *bytesOf(const QByteArray &array)
{
    return reinterpret_cast<const std::uint8_t *>(array.constData());
}

std::uint8_t *bytesOf(QByteArray &array)
{
    return reinterpret_cast<std::uint8_t *>(array.data());
}

// The largest container packConfig can produce: nothing longer needs to be read.
qint64 largestContainer()
{
    // packConfigBound ignores its input pointer, so null will do.
    return packConfigBound(nullptr, MaxContainerRawSize);
}

// One output allocation of the bound size, shrunk once to the result.
std::optional<QByteArray> pack(const QByteArray &bytes)
{
    // Has to come before the narrowing: a size beyond 32 bits could otherwise wrap to a small,
    // plausible length.
    if (bytes.size() > MaxContainerRawSize)
        return std::nullopt;
    const auto length = std::int32_t(bytes.size());
    // The bytes may start uninitialized because truncate below keeps only what packConfig wrote.
    QByteArray container(packConfigBound(bytesOf(bytes), length), Qt::Uninitialized);
    const std::int32_t packed = packConfig(bytesOf(bytes), length, bytesOf(container), std::uint32_t(container.size()));
    if (packed <= 0)
        return std::nullopt;
    container.truncate(packed);
    return container;
}

// Selects the log texts only; both forms are opened alike.
enum class Form { String, File };

// Tag first, then the raw size (checked before it is allocated), then the body.
std::optional<QByteArray> unpack(QByteArray container, Form form)
{
    const char *tamperedText = form == Form::String ? "Attemping to open a tampered with string"
                                                    : "Attemping to open a tampered with file";
    const char *unpackText = form == Form::String ? "Failed to unpack string" : "Failed to unpack file";
    // The size test goes first: it keeps the cast to 32 bits in range and spares hashing an
    // oversized array.
    if (container.size() > largestContainer() || !verifyPackTag(bytesOf(container), std::int32_t(container.size()))) {
        qInfo() << tamperedText;
        return std::nullopt;
    }
    const auto length = std::int32_t(container.size());
    const std::int32_t rawSize = packedRawSize(bytesOf(container), std::uint32_t(length));
    if (rawSize < 0) {
        qInfo() << unpackText << rawSize;
        return std::nullopt;
    }
    QByteArray output(rawSize, '\0');
    // Deciphers this function's own array, not the caller's. Passing rawSize as the capacity stops
    // the block from growing past the allocation.
    const std::int32_t unpacked = unpackConfig(bytesOf(container), length, bytesOf(output), rawSize);
    // An empty input packs to a one-byte block that opens to nothing: that is success.
    if (unpacked < 0 || (unpacked == 0 && rawSize != 0)) {
        qInfo() << unpackText << unpacked;
        return std::nullopt;
    }
    output.truncate(unpacked);
    return output;
}

} // namespace

namespace vardix::container {

// An empty result is unambiguous, since even an empty input packs to 57 bytes.
QByteArray packConfigString(const QByteArray &bytes)
{
    std::optional<QByteArray> container = pack(bytes);
    if (!container) {
        qInfo() << "Failed to package as string";
        return {};
    }
    return *container;
}

std::optional<QByteArray> unpackConfigString(QByteArray container)
{
    return unpack(std::move(container), Form::String);
}

bool writePackagedFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // Lets each failing branch set the optional error text and return false in one statement.
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const std::optional<QByteArray> container = pack(bytes);
    if (!container) {
        qInfo() << "Failed to package config";
        return fail(QStringLiteral("too much to package"));
    }
    const localfiles::WriteOutcome outcome = localfiles::replaceWhole(path, *container);
    switch (outcome.status) {
    case localfiles::WriteOutcome::Status::Written:
        break;
    case localfiles::WriteOutcome::Status::NotOpened:
        qInfo() << "Failed to open packaged file" << path << outcome.reason;
        return fail(outcome.reason);
    case localfiles::WriteOutcome::Status::NotWritten:
        qInfo() << "Failed to write packaged file" << path << outcome.reason;
        return fail(outcome.reason);
    }
    // Clears text left by an earlier call, so error is empty after success.
    if (error)
        error->clear();
    return true;
}

PackagedFileData readPackagedFile(const QString &path)
{
    // The limit is the largest size pack can yield, so a file refused as too large cannot be one
    // of ours.
    localfiles::FileBytes file = localfiles::readRegularFile(path, largestContainer());
    switch (file.status) {
    case localfiles::FileBytes::Status::Unreadable:
        return {};
    case localfiles::FileBytes::Status::TooLarge:
        qInfo() << "Attemping to open a tampered with file";
        return {};
    case localfiles::FileBytes::Status::Read:
        break;
    }
    std::optional<QByteArray> data = unpack(std::move(file.bytes), Form::File);
    if (!data)
        return {};
    return {true, std::move(*data)};
}

bool packageConfigFile(const QString &path, const QString &header, const QByteArray &payload, QString *error)
{
    // Characters outside Latin-1 are lost here, so such a header would not read back equal. The
    // limit applies to the converted bytes.
    const QByteArray headerBytes = header.toLatin1();
    if (headerBytes.size() > HeaderBlockSize) {
        qInfo() << "Header too big";
        if (error)
            *error = QStringLiteral("header too big");
        return false;
    }
    QByteArray buffer(HeaderBlockSize, '\0');
    // Overwrites as many bytes as it inserts, so the block keeps its size: for "abc", bytes 3 to
    // 1023 stay zero and the payload starts at 1024.
    buffer.replace(0, headerBytes.size(), headerBytes);
    buffer.append(payload);
    return writePackagedFile(path, buffer, error);
}

PackagedConfigFile loadPackagedConfigFile(const QString &path)
{
    // Nothing in the container tells the two file forms apart: a file from writePackagedFile opens
    // here too, its first 1024 bytes taken as the header block.
    const PackagedFileData file = readPackagedFile(path);
    if (!file.ok)
        return {};
    const QByteArray headerBlock = file.data.left(HeaderBlockSize);
    // A header that fills all 1024 bytes leaves no zero; indexOf then gives -1 and the whole block
    // is the header.
    const qsizetype headerEnd = headerBlock.indexOf('\0');
    PackagedConfigFile result;
    result.header = QString::fromLatin1(headerEnd < 0 ? headerBlock : headerBlock.left(headerEnd));
    result.payload = file.data.mid(HeaderBlockSize);
    result.ok = true;
    return result;
}

} // namespace vardix::container
