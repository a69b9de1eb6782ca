#pragma once

#include <cstdint>

// The byte format of the packaged configuration container, over caller-supplied buffers
// (no allocation, no logging):
//
//   offset 0       4 bytes   magic 88150, little-endian
//          4       4 bytes   raw size: length of the input before compression (signed)
//          8      16 bytes   IV: first counter block of AES-128-CTR, fresh for every pack
//         24       n bytes   the input as one LZ4 block, enciphered with AES-128-CTR
//     24 + n      32 bytes   HMAC-SHA256 over bytes 0 to 23 + n
//
// Compress, then encipher, then authenticate: the tag covers the enciphered body.
namespace vardix::container {

inline constexpr std::uint32_t ContainerMagic = 88150;
inline constexpr std::int32_t ContainerOverhead = 56; // 24 in front of the body, 32 behind
inline constexpr std::int32_t ContainerIvSize = 16;
inline constexpr std::int32_t ContainerMagicOffset = 0;
inline constexpr std::int32_t ContainerRawSizeOffset = 4;
inline constexpr std::int32_t ContainerIvOffset = 8;
inline constexpr std::int32_t ContainerBodyOffset = 24;
inline constexpr std::int32_t ContainerTagSize = 32;

// Inputs above this are refused when packing, and stored raw sizes above it when
// unpacking: a raw size is what the reader allocates, so it is checked before that.
inline constexpr std::int32_t MaxContainerRawSize = 64 * 1024 * 1024;

// The output capacity that always suffices for an input of this length: the LZ4 bound
// plus the overhead; just the overhead (too small, so packing refuses) for a length that
// is negative or above MaxContainerRawSize.
std::int32_t packConfigBound(const std::uint8_t *input, std::int32_t length);

// Packs the input with a fresh random IV. Returns the container length (body + 56), or
// -1 when the capacity is 56 or less, the length is out of range or the compressor fails.
std::int32_t packConfig(const std::uint8_t *input, std::int32_t length, std::uint8_t *output,
                        std::uint32_t capacity);

// packConfig with a given IV, for containers that must be reproducible byte for byte.
std::int32_t packConfigWithIv(const std::uint8_t *input, std::int32_t length, const std::uint8_t *iv,
                              std::uint8_t *output, std::uint32_t capacity);

// The stored raw size, or -1 when the length is 56 or less, the magic differs, or the
// size is negative, above MaxContainerRawSize or above what LZ4 can expand the body to.
std::int32_t packedRawSize(const std::uint8_t *container, std::uint32_t length);

// True when the last 32 bytes equal the HMAC-SHA256 of all bytes before them, compared
// in constant time; false for fewer than 57 bytes.
bool verifyPackTag(const std::uint8_t *container, std::int32_t length);

// Deciphers the body in place and decompresses it into the output, never beyond the
// capacity. Returns the decompressed length (0 or more), a negative LZ4 error code, or -1
// for 56 bytes or fewer or a wrong magic. Does not look at the tag: verify it first.
std::int32_t unpackConfig(std::uint8_t *container, std::int32_t length, std::uint8_t *output,
                          std::int32_t capacity);

} // namespace vardix::container
