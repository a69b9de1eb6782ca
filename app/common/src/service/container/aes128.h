#pragma once

#include <cstddef>
#include <cstdint>

// AES-128 with single blocks, cipher block chaining and counter mode. Byte-oriented: the
// only tables are the two S-boxes and the round constants, the state lives in the
// caller's storage and every operation works in place without allocating.

struct Aes128Context
{
    std::uint8_t roundKeys[176]; // 11 round keys of 16 bytes
    std::uint8_t iv[16];         // chaining value (CBC) or next counter block (CTR)
};

namespace vardix::crypto {

inline constexpr std::size_t Aes128BlockSize = 16;

// Expands the 16 key bytes; iv is left as it was. A longer key text contributes its
// first 16 bytes only.
void aes128Init(Aes128Context &context, const std::uint8_t *key);
void aes128InitWithIv(Aes128Context &context, const std::uint8_t *key, const std::uint8_t *iv);
void aes128SetIv(Aes128Context &context, const std::uint8_t *iv);

void aes128EncryptBlock(const Aes128Context &context, std::uint8_t *block);
void aes128DecryptBlock(const Aes128Context &context, std::uint8_t *block);

// CBC over the whole 16-byte blocks of the buffer; a shorter tail is left untouched.
// iv ends as the last ciphertext block, so a further call continues the chain.
void aes128CbcEncrypt(Aes128Context &context, std::uint8_t *buffer, std::size_t length);
void aes128CbcDecrypt(Aes128Context &context, std::uint8_t *buffer, std::size_t length);

// XORs the keystream of the counter blocks iv, iv + 1, ... onto the buffer; the same call
// enciphers and deciphers. Every call starts a fresh keystream block, and iv ends
// advanced by the number of blocks used (a 128-bit big-endian increment that wraps).
void aes128CtrApply(Aes128Context &context, std::uint8_t *buffer, std::size_t length);

} // namespace vardix::crypto
