// Packaged containers come from the clipboard and from files, so any bytes may arrive.
// The first byte chooses how the rest reaches the reader:
//   0: as they are (almost always refused by the tag);
//   1: sealed under a valid tag, with the magic in place, so that the raw size and the
//      deciphered body are read;
//   2: the same, with the body enciphered first, so that the block LZ4 decompresses is
//      the input's own.
// The reader must never crash nor overrun, and with a valid tag it must open exactly what
// LZ4 makes of the block within the raw size, or refuse a raw size it cannot trust.

#include "service/container/aes128.h"
#include "service/container/configcontainer.h"
#include "service/container/containerkeys.h"
#include "service/container/packagedconfig.h"
#include "service/container/sha2.h"

#include <QtCore/QByteArray>

#include <lz4.h>

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Every refused container is logged; keep the run quiet.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

namespace {

using namespace vardix::container;


std::uint8_t *bytesOf(QByteArray &array)
{
    return reinterpret_cast<std::uint8_t *>(array.data());
}

std::int32_t rawSizeOf(const QByteArray &container)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(container.constData()) + ContainerRawSizeOffset;
    return std::int32_t(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
                        | std::uint32_t(bytes[3]) << 24);
}

// The front (magic, raw size, IV) and body of the input, with the magic set and a valid
// tag behind; the body enciphered first when asked.
QByteArray sealed(QByteArray front, bool encipherBody)
{
    for (int i = 0; i < 4; ++i)
        front[i] = char(ContainerMagic >> (8 * i));
    if (encipherBody) {
        Aes128Context cipher;
        vardix::crypto::aes128InitWithIv(cipher, CipherKeyText, bytesOf(front) + ContainerIvOffset);
        vardix::crypto::aes128CtrApply(cipher, bytesOf(front) + ContainerBodyOffset, std::size_t(front.size() - ContainerBodyOffset));
    }
    QByteArray tag(ContainerTagSize, '\0');
    vardix::crypto::hmacSha256Compute(TagKeyText, KeyTextLength, bytesOf(front), std::size_t(front.size()),
                                      bytesOf(tag), ContainerTagSize);
    return front + tag;
}

// What the reader must give for a sealed container whose deciphered body is block.
std::optional<QByteArray> expectedOpening(const QByteArray &block, std::int32_t rawSize)
{
    const qint64 bound = 255 * qint64(block.size()) + 16;
    if (rawSize < 0 || rawSize > MaxContainerRawSize || rawSize > bound)
        return std::nullopt;
    QByteArray output(rawSize, '\0');
    const int opened = LZ4_decompress_safe(block.constData(), output.data(), int(block.size()), rawSize);
    if (opened < 0 || (opened == 0 && rawSize != 0))
        return std::nullopt;
    output.truncate(opened);
    return output;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 3;
    const QByteArray input(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    if (mode == 0 || input.size() <= ContainerBodyOffset) {
        if (unpackConfigString(input) && (input.size() <= ContainerOverhead))
            __builtin_trap();
        return 0;
    }

    const QByteArray container = sealed(input, mode == 2);
    const std::optional<QByteArray> opened = unpackConfigString(container);
    if (mode == 2 && opened != expectedOpening(input.mid(ContainerBodyOffset), rawSizeOf(input)))
        __builtin_trap();
    if (opened && opened->size() > rawSizeOf(input))
        __builtin_trap();
    // What opened packs again and opens to itself.
    if (opened && unpackConfigString(packConfigString(*opened)) != opened)
        __builtin_trap();
    return 0;
}
