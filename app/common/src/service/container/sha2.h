#pragma once

#include <cstddef>
#include <cstdint>

// SHA-224, SHA-256, SHA-384 and SHA-512 with HMAC over each of them. All state lives in
// the caller's storage; whole blocks are compressed straight from the caller's buffer.
// Message lengths are counted in 64 bits, so any message a process can hold hashes right.

struct Sha256State // serves SHA-224 and SHA-256
{
    std::uint64_t totalLength;   // bytes already compressed, a multiple of 64
    std::uint32_t pendingLength; // bytes waiting in pending, 0 to 63
    std::uint8_t pending[128];   // room for the two closing blocks
    std::uint32_t hash[8];
};

struct Sha512State // serves SHA-384 and SHA-512
{
    std::uint64_t totalLength;   // bytes already compressed, a multiple of 128
    std::uint32_t pendingLength; // bytes waiting in pending, 0 to 127
    std::uint8_t pending[256];
    std::uint64_t hash[8];
};

template<typename DigestState, std::size_t BlockSize>
struct HmacSha2State
{
    DigestState inner;      // fed with the inner key block, then the message
    DigestState outer;      // fed with the outer key block
    DigestState innerStart; // both as they were right after the key was set up
    DigestState outerStart;
    std::uint8_t innerKeyBlock[BlockSize];
    std::uint8_t outerKeyBlock[BlockSize];
};

using HmacSha224State = HmacSha2State<Sha256State, 64>;
using HmacSha256State = HmacSha2State<Sha256State, 64>;
using HmacSha384State = HmacSha2State<Sha512State, 128>;
using HmacSha512State = HmacSha2State<Sha512State, 128>;

namespace vardix::crypto {

inline constexpr std::size_t Sha224DigestSize = 28;
inline constexpr std::size_t Sha256DigestSize = 32;
inline constexpr std::size_t Sha384DigestSize = 48;
inline constexpr std::size_t Sha512DigestSize = 64;

// Begin loads the initial hash value; Feed adds bytes; Finish completes the message and
// writes the digest big-endian; Digest does all three.
void sha224Begin(Sha256State &state);
void sha224Feed(Sha256State &state, const std::uint8_t *bytes, std::size_t length);
void sha224Finish(Sha256State &state, std::uint8_t *digest);
void sha224Digest(const std::uint8_t *bytes, std::size_t length, std::uint8_t *digest);

void sha256Begin(Sha256State &state);
void sha256Feed(Sha256State &state, const std::uint8_t *bytes, std::size_t length);
void sha256Finish(Sha256State &state, std::uint8_t *digest);
void sha256Digest(const std::uint8_t *bytes, std::size_t length, std::uint8_t *digest);

void sha384Begin(Sha512State &state);
void sha384Feed(Sha512State &state, const std::uint8_t *bytes, std::size_t length);
void sha384Finish(Sha512State &state, std::uint8_t *digest);
void sha384Digest(const std::uint8_t *bytes, std::size_t length, std::uint8_t *digest);

void sha512Begin(Sha512State &state);
void sha512Feed(Sha512State &state, const std::uint8_t *bytes, std::size_t length);
void sha512Finish(Sha512State &state, std::uint8_t *digest);
void sha512Digest(const std::uint8_t *bytes, std::size_t length, std::uint8_t *digest);

// Begin sets the key up (a key longer than the block is hashed first); Restart brings the
// state back to right after Begin, for a new message under the same key; Finish writes
// the first macLength bytes of the MAC (at most the digest size).
void hmacSha224Begin(HmacSha224State &state, const std::uint8_t *key, std::size_t keyLength);
void hmacSha224Restart(HmacSha224State &state);
void hmacSha224Feed(HmacSha224State &state, const std::uint8_t *bytes, std::size_t length);
void hmacSha224Finish(HmacSha224State &state, std::uint8_t *mac, std::size_t macLength);
void hmacSha224Compute(const std::uint8_t *key, std::size_t keyLength, const std::uint8_t *bytes,
                       std::size_t length, std::uint8_t *mac, std::size_t macLength);

void hmacSha256Begin(HmacSha256State &state, const std::uint8_t *key, std::size_t keyLength);
void hmacSha256Restart(HmacSha256State &state);
void hmacSha256Feed(HmacSha256State &state, const std::uint8_t *bytes, std::size_t length);
void hmacSha256Finish(HmacSha256State &state, std::uint8_t *mac, std::size_t macLength);
void hmacSha256Compute(const std::uint8_t *key, std::size_t keyLength, const std::uint8_t *bytes,
                       std::size_t length, std::uint8_t *mac, std::size_t macLength);

void hmacSha384Begin(HmacSha384State &state, const std::uint8_t *key, std::size_t keyLength);
void hmacSha384Restart(HmacSha384State &state);
void hmacSha384Feed(HmacSha384State &state, const std::uint8_t *bytes, std::size_t length);
void hmacSha384Finish(HmacSha384State &state, std::uint8_t *mac, std::size_t macLength);
void hmacSha384Compute(const std::uint8_t *key, std::size_t keyLength, const std::uint8_t *bytes,
                       std::size_t length, std::uint8_t *mac, std::size_t macLength);

void hmacSha512Begin(HmacSha512State &state, const std::uint8_t *key, std::size_t keyLength);
void hmacSha512Restart(HmacSha512State &state);
void hmacSha512Feed(HmacSha512State &state, const std::uint8_t *bytes, std::size_t length);
void hmacSha512Finish(HmacSha512State &state, std::uint8_t *mac, std::size_t macLength);
void hmacSha512Compute(const std::uint8_t *key, std::size_t keyLength, const std::uint8_t *bytes,
                       std::size_t length, std::uint8_t *mac, std::size_t macLength);

} // namespace vardix::crypto
