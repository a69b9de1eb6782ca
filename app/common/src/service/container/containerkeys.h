#pragma once

#include <cstddef>
#include <cstdint>

// The two fixed key texts of the packaged configuration container. They are part of the
// file format: every installation holds the same ones, so a container made by one opens
// in any other. Since they ship inside every binary they make a container
// tamper-evident against editing by hand, not secret or authentic against anyone who
// holds the program. Never log them.
namespace vardix::container {

inline constexpr std::size_t KeyTextLength = 32;

// 32 printable ASCII characters (and a closing zero); the AES-128 key is the first 16.
extern const std::uint8_t CipherKeyText[KeyTextLength + 1];
// 32 printable ASCII characters (and a closing zero), all 32 the HMAC-SHA256 key.
extern const std::uint8_t TagKeyText[KeyTextLength + 1];

} // namespace vardix::container
