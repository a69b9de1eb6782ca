/*
 * Encrypts and decrypts with AES-128, one 16-byte block at a time or over whole buffers in CBC and
 * CTR mode, always in place. The substitution tables are computed at compile time from arithmetic
 * in GF(2^8). aes128Init expands the key into the context's round keys, which every block
 * operation reads, so it has to run first. The CBC and CTR functions also read and advance the
 * context's iv: successive calls continue one stream, and a new message needs aes128SetIv before
 * it.
 */
#include "service/container/aes128.h"

#include <array>
#include <bit>
#include <cstring>

namespace {

using Byte = std::uint8_t;
using Block = std::array<Byte, 16>;

constexpr int Rounds = 10;

// Multiplication by x in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte xtime(Byte value)
{
    // The shift is done in int, so the cast drops bit 8, and the old top bit decides whether 0x1b
    // is folded in: 0x80 gives 0x1b, 0x40 just 0x80.
    return Byte((value << 1) ^ ((value >> 7) * 0x1b));
}

constexpr Byte gfMultiply(Byte a, Byte b)
{
    Byte product = 0;
    // At each step a is the original factor times x once per bit already shifted out of b. For 3
    // times 3 the product goes 3, then 3 ^ 6 = 5.
    for (; b != 0; b >>= 1, a = xtime(a)) {
        if (b & 1)
            product ^= a;
    }
    return product;
}

// The multiplicative inverse, x to the power 254 (0 for 0), by squaring and multiplying:
// few enough steps for every compiler's constant evaluation.
constexpr Byte gfInverse(Byte x)
{
    Byte result = 1;
    Byte power = x;
    // 254 is 11111110 in binary, so the powers 2, 4, 8 up to 128 are multiplied together and x
    // itself is skipped.
    for (int exponent = 254; exponent != 0; exponent >>= 1, power = gfMultiply(power, power)) {
        if (exponent & 1)
            result = gfMultiply(result, power);
    }
    return result;
}

// The S-box as its definition gives it: the multiplicative inverse (0 for 0) followed by
// the affine transformation.
constexpr std::array<Byte, 256> makeSbox()
{
    std::array<Byte, 256> box{};
    // The counter is an int because a Byte would wrap from 255 to 0 and the loop would never end.
    for (int x = 0; x < 256; ++x) {
        const Byte inverse = gfInverse(Byte(x));
        box[x] = Byte(inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3)
                      ^ std::rotl(inverse, 4) ^ 0x63);
    }
    return box;
}

constexpr std::array<Byte, 256> invert(const std::array<Byte, 256> &box)
{
    std::array<Byte, 256> inverse{};
    // Fills every entry only because the box is a permutation: no two inputs share an output.
    for (int x = 0; x < 256; ++x)
        inverse[box[x]] = Byte(x);
    return inverse;
}

constexpr std::array<Byte, 256> Sbox = makeSbox();
constexpr std::array<Byte, 256> InverseSbox = invert(Sbox);
static_assert(Sbox[0x00] == 0x63 && Sbox[0x53] == 0xed && InverseSbox[0x63] == 0x00);

// Round constants of rounds 1 to 10; entry 0 is never read.
constexpr std::array<Byte, 11> RoundConstants = {0x8d, 0x01, 0x02, 0x04, 0x08, 0x10,
                                                 0x20, 0x40, 0x80, 0x1b, 0x36};

// Byte i of a block is row i % 4, column i / 4. Row r rotates left by r columns.
constexpr std::array<Byte, 16> ShiftRowsSource = {0, 5, 10, 15, 4, 9, 14, 3, 8, 13, 2, 7, 12, 1, 6, 11};
// Undoes the table above: there byte 1 comes from 5, so here byte 5 comes from 1.
constexpr std::array<Byte, 16> InverseShiftRowsSource = {0, 13, 10, 7, 4, 1, 14, 11, 8, 5, 2, 15, 12, 9, 6, 3};

void addRoundKey(Block &state, const Byte *roundKey)
{
    for (std::size_t i = 0; i < 16; ++i)
        state[i] ^= roundKey[i];
}

void subBytesShiftRows(Block &state)
{
    // The copy is needed because sources are read after their places were overwritten: byte 13
    // takes old byte 1.
    const Block old = state;
    for (std::size_t i = 0; i < 16; ++i)
        state[i] = Sbox[old[ShiftRowsSource[i]]];
}

void inverseShiftRowsSubBytes(Block &state)
{
    const Block old = state;
    for (std::size_t i = 0; i < 16; ++i)
        state[i] = InverseSbox[old[InverseShiftRowsSource[i]]];
}

void mixColumns(Block &state)
{
    for (std::size_t c = 0; c < 16; c += 4) {
        const Byte a0 = state[c], a1 = state[c + 1], a2 = state[c + 2], a3 = state[c + 3];
        // XORing a byte with the sum of all four leaves the other three, so the first row becomes
        // 2*a0 ^ 3*a1 ^ a2 ^ a3 with a single xtime.
        const Byte all = a0 ^ a1 ^ a2 ^ a3;
        state[c] = a0 ^ all ^ xtime(a0 ^ a1);
        state[c + 1] = a1 ^ all ^ xtime(a1 ^ a2);
        state[c + 2] = a2 ^ all ^ xtime(a2 ^ a3);
        state[c + 3] = a3 ^ all ^ xtime(a3 ^ a0);
    }
}

// The inverse matrix factors into a cheap pre-step followed by the forward one.
void inverseMixColumns(Block &state)
{
    for (std::size_t c = 0; c < 16; c += 4) {
        // The pre-step turns the first byte into 5*s0 ^ 4*s2 and the third into 4*s0 ^ 5*s2;
        // mixColumns then gives s0 the factor 2*5 ^ 4 = 14 in the first row, as the inverse matrix
        // asks.
        const Byte u = xtime(xtime(state[c] ^ state[c + 2]));
        const Byte v = xtime(xtime(state[c + 1] ^ state[c + 3]));
        state[c] ^= u;
        state[c + 1] ^= v;
        state[c + 2] ^= u;
        state[c + 3] ^= v;
    }
    mixColumns(state);
}

void encrypt(const Aes128Context &context, Block &state)
{
    addRoundKey(state, context.roundKeys);
    for (int round = 1; round < Rounds; ++round) {
        subBytesShiftRows(state);
        mixColumns(state);
        addRoundKey(state, context.roundKeys + 16 * round);
    }
    // The last round leaves out mixColumns, which is why decrypt starts without its inverse.
    subBytesShiftRows(state);
    addRoundKey(state, context.roundKeys + 16 * Rounds);
}

void decrypt(const Aes128Context &context, Block &state)
{
    addRoundKey(state, context.roundKeys + 16 * Rounds);
    inverseShiftRowsSubBytes(state);
    for (int round = Rounds - 1; round >= 1; --round) {
        addRoundKey(state, context.roundKeys + 16 * round);
        inverseMixColumns(state);
        inverseShiftRowsSubBytes(state);
    }
    addRoundKey(state, context.roundKeys);
}

Block load(const Byte *bytes)
{
    Block block;
    std::memcpy(block.data(), bytes, block.size());
    return block;
}

void store(const Block &block, Byte *bytes)
{
    std::memcpy(bytes, block.data(), block.size());
}

void xorInto(Byte *target, const Byte *source, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        target[i] ^= source[i];
}

// The counter block as one 128-bit big-endian number: the last byte first, a carry
// moving towards the first, all 0xFF wrapping to all zero.
void incrementCounter(Byte *counter)
{
    // A byte that wraps to 0 passes the carry on: an ending 00 FF becomes 01 00.
    for (int i = 15; i >= 0; --i) {
        if (++counter[i] != 0)
            return;
    }
}

} // namespace

namespace vardix::crypto {

void aes128Init(Aes128Context &context, const std::uint8_t *key)
{
    Byte *words = context.roundKeys;
    std::memcpy(words, key, 16);
    // Words 4 to 43 follow the key's own four, making 11 round keys of 16 bytes, 176 in all.
    for (int i = 4; i < 44; ++i) {
        Byte word[4];
        std::memcpy(word, words + 4 * (i - 1), 4);
        if (i % 4 == 0) {
            // Kept because word[0] is overwritten before the rotation needs it for word[3].
            const Byte first = word[0];
            word[0] = Sbox[word[1]] ^ RoundConstants[i / 4];
            word[1] = Sbox[word[2]];
            word[2] = Sbox[word[3]];
            word[3] = Sbox[first];
        }
        for (int b = 0; b < 4; ++b)
            words[4 * i + b] = words[4 * (i - 4) + b] ^ word[b];
    }
}

void aes128InitWithIv(Aes128Context &context, const std::uint8_t *key, const std::uint8_t *iv)
{
    aes128Init(context, key);
    aes128SetIv(context, iv);
}

void aes128SetIv(Aes128Context &context, const std::uint8_t *iv)
{
    std::memcpy(context.iv, iv, sizeof context.iv);
}

void aes128EncryptBlock(const Aes128Context &context, std::uint8_t *block)
{
    Block state = load(block);
    encrypt(context, state);
    store(state, block);
}

void aes128DecryptBlock(const Aes128Context &context, std::uint8_t *block)
{
    Block state = load(block);
    decrypt(context, state);
    store(state, block);
}

void aes128CbcEncrypt(Aes128Context &context, std::uint8_t *buffer, std::size_t length)
{
    // Only whole blocks are processed: of 20 bytes the last 4 stay as they were, so padding is up
    // to the caller.
    const std::size_t whole = length - length % Aes128BlockSize;
    for (std::size_t offset = 0; offset < whole; offset += Aes128BlockSize) {
        xorInto(buffer + offset, context.iv, Aes128BlockSize);
        aes128EncryptBlock(context, buffer + offset);
        std::memcpy(context.iv, buffer + offset, Aes128BlockSize);
    }
}

void aes128CbcDecrypt(Aes128Context &context, std::uint8_t *buffer, std::size_t length)
{
    const std::size_t whole = length - length % Aes128BlockSize;
    for (std::size_t offset = 0; offset < whole; offset += Aes128BlockSize) {
        // Decrypting overwrites the ciphertext, which the next block still needs as its chaining
        // value.
        const Block ciphertext = load(buffer + offset);
        aes128DecryptBlock(context, buffer + offset);
        xorInto(buffer + offset, context.iv, Aes128BlockSize);
        store(ciphertext, context.iv);
    }
}

void aes128CtrApply(Aes128Context &context, std::uint8_t *buffer, std::size_t length)
{
    for (std::size_t offset = 0; offset < length; offset += Aes128BlockSize) {
        Block keystream = load(context.iv);
        encrypt(context, keystream);
        incrementCounter(context.iv);
        // A short last block uses only the start of its keystream, yet the counter has moved on. A
        // stream split over several calls therefore matches a single call only if each piece but
        // the last is a multiple of 16 bytes.
        const std::size_t count = length - offset < Aes128BlockSize ? length - offset : Aes128BlockSize;
        xorInto(buffer + offset, keystream.data(), count);
    }
}

} // namespace vardix::crypto
