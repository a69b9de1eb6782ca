/*
 * Packs bytes into the container layout and opens them again, entirely in buffers the caller
 * supplies. Packing writes magic, raw size and IV, compresses straight into the body slot,
 * enciphers that slot in place and computes the tag last. Opening is split into three calls, meant
 * to run as verifyPackTag, packedRawSize, unpackConfig: the first has to see the body still
 * enciphered, the second yields the size to allocate, and the third deciphers inside the caller's
 * container.
 */
#include "service/container/configcontainer.h"

#include "service/container/aes128.h"
#include "service/container/containerkeys.h"
#include "service/container/sha2.h"

#include <QtCore/QRandomGenerator>

#include <lz4.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace vardix::container;

// LZ4 expands one compressed byte to at most 255 output bytes.
constexpr std::int64_t MaxExpansionRatio = 255;
// Slack on top of the ratio: a one-byte body may claim up to 255 + 16 = 271 raw bytes.
constexpr std::int64_t ExpansionMargin = 16;

// Shifting byte by byte fixes the layout whatever the host's byte order: 88150 is stored as 56 58
// 01 00 (hex).
void storeLittleEndian(std::uint8_t *bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i, value >>= 8)
        bytes[i] = std::uint8_t(value);
}

std::uint32_t loadLittleEndian(const std::uint8_t *bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Reads four bytes unchecked, so callers test the length first.
bool hasMagic(const std::uint8_t *container)
{
    return loadLittleEndian(container + ContainerMagicOffset) == vardix::container::ContainerMagic;
}

void applyKeystream(std::uint8_t *body, std::int32_t length, const std::uint8_t *iv)
{
    Aes128Context cipher;
    vardix::crypto::aes128InitWithIv(cipher, vardix::container::CipherKeyText, iv);
    vardix::crypto::aes128CtrApply(cipher, body, std::size_t(length));
}

void computeTag(const std::uint8_t *bytes, std::int32_t length, std::uint8_t *tag)
{
    vardix::crypto::hmacSha256Compute(vardix::container::TagKeyText, vardix::container::KeyTextLength, bytes,
                                      std::size_t(length), tag, ContainerTagSize);
}

} // namespace

namespace vardix::container {

std::int32_t packConfigBound(const std::uint8_t *, std::int32_t length)
{
    // The same range test as in packConfigWithIv; the bare overhead returned here then fails its
    // capacity check.
    if (length < 0 || length > MaxContainerRawSize)
        return ContainerOverhead;
    return LZ4_compressBound(length) + ContainerOverhead;
}

std::int32_t packConfig(const std::uint8_t *input, std::int32_t length, std::uint8_t *output,
                        std::uint32_t capacity)
{
    std::uint8_t iv[ContainerIvSize];
    QRandomGenerator *random = QRandomGenerator::system();
    // The key is fixed, so the IV alone keeps keystreams apart: two packs sharing one would
    // encipher their bodies with the same bytes.
    for (std::uint8_t &byte : iv)
        byte = std::uint8_t(random->generate() >> 24);
    return packConfigWithIv(input, length, iv, output, capacity);
}

std::int32_t packConfigWithIv(const std::uint8_t *input, std::int32_t length, const std::uint8_t *iv,
                              std::uint8_t *output, std::uint32_t capacity)
{
    // At least one body byte must fit, which also keeps the subtraction below from wrapping.
    if (capacity <= std::uint32_t(ContainerOverhead) || length < 0 || length > MaxContainerRawSize)
        return -1;
    // LZ4 takes its capacity as an int; the clamp keeps the cast from turning negative.
    const std::uint32_t bodyCapacity = std::min<std::uint32_t>(capacity - ContainerOverhead, INT32_MAX);
    storeLittleEndian(output + ContainerMagicOffset, ContainerMagic);
    storeLittleEndian(output + ContainerRawSizeOffset, std::uint32_t(length));
    std::memcpy(output + ContainerIvOffset, iv, ContainerIvSize);
    const int bodyLength = LZ4_compress_default(reinterpret_cast<const char *>(input),
                                                reinterpret_cast<char *>(output + ContainerBodyOffset), length,
                                                int(bodyCapacity));
    // LZ4 reports output that does not fit as 0. Magic, raw size and IV are already in the output
    // by then.
    if (bodyLength <= 0)
        return -1;
    applyKeystream(output + ContainerBodyOffset, bodyLength, iv);
    // With a 100-byte body the tag covers bytes 0 to 123 and lands at 124, giving a container of
    // 156.
    computeTag(output, ContainerBodyOffset + bodyLength, output + ContainerBodyOffset + bodyLength);
    return bodyLength + ContainerOverhead;
}

std::int32_t packedRawSize(const std::uint8_t *container, std::uint32_t length)
{
    if (length <= std::uint32_t(ContainerOverhead) || !hasMagic(container))
        return -1;
    // A stored value of 2^31 or more turns negative here and is refused below.
    const auto rawSize = std::int32_t(loadLittleEndian(container + ContainerRawSizeOffset));
    const std::int64_t bodyLength = std::int64_t(length) - ContainerOverhead;
    if (rawSize < 0 || rawSize > MaxContainerRawSize || rawSize > MaxExpansionRatio * bodyLength + ExpansionMargin)
        return -1;
    return rawSize;
}

bool verifyPackTag(const std::uint8_t *container, std::int32_t length)
{
    if (length <= ContainerOverhead)
        return false;
    std::uint8_t expected[ContainerTagSize];
    computeTag(container, length - ContainerTagSize, expected);
    const std::uint8_t *stored = container + length - ContainerTagSize;
    std::uint8_t difference = 0;
    // Gathers the differences of all 32 bytes instead of stopping at the first, so the time does
    // not tell where they differ.
    for (std::int32_t i = 0; i < ContainerTagSize; ++i)
        difference |= std::uint8_t(expected[i] ^ stored[i]);
    return difference == 0;
}

std::int32_t unpackConfig(std::uint8_t *container, std::int32_t length, std::uint8_t *output,
                          std::int32_t capacity)
{
    if (length <= ContainerOverhead || !hasMagic(container))
        return -1;
    const std::int32_t bodyLength = length - ContainerOverhead;
    // Changes the container: its tag no longer matches afterwards, and a second call would
    // encipher the body again.
    applyKeystream(container + ContainerBodyOffset, bodyLength, container + ContainerIvOffset);
    return LZ4_decompress_safe(reinterpret_cast<const char *>(container + ContainerBodyOffset),
                               reinterpret_cast<char *>(output), bodyLength, capacity);
}

} // namespace vardix::container
