/*
 * Computes SHA-224, SHA-256, SHA-384 and SHA-512 digests and the HMAC over each from one set of
 * templates. A family type supplies word size, block size and round functions; a digest type adds
 * the starting hash and the output length. Data runs through begin, feed and finish: feed
 * compresses full blocks and holds back the remainder, finish pads it and writes the digest. HMAC
 * drives two such states, inner and outer, and keeps copies of both taken just after the key. A
 * finished state has to be begun or restarted before it is fed again; the exported functions only
 * pick template arguments.
 */
#include "service/container/sha2.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace {

using Byte = std::uint8_t;

// Builds the word by shifting, so neither the host's byte order nor the alignment of the input
// matters: 01 02 03 04 gives 0x01020304.
template<typename Word>
Word loadBigEndian(const Byte *bytes)
{
    Word word = 0;
    for (std::size_t i = 0; i < sizeof(Word); ++i)
        word = Word(word << 8) | bytes[i];
    return word;
}

template<typename Word>
void storeBigEndian(Byte *bytes, Word word)
{
    // The test decrements the unsigned index before the body runs, so a 32-bit word visits 3, 2,
    // 1, 0 and the loop ends without an index below zero. The lowest byte goes last in memory.
    for (std::size_t i = sizeof(Word); i-- > 0; word >>= 8)
        bytes[i] = Byte(word);
}

// One constant per round: compress takes its round count from the length of this array.
constexpr std::array<std::uint32_t, 64> Sha256RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// Eighty entries, hence 80 rounds for the 64-bit family.
constexpr std::array<std::uint64_t, 80> Sha512RoundConstants = {
    0x428a2f98d728ae22, 0x7137449123ef65cd, 0xb5c0fbcfec4d3b2f, 0xe9b5dba58189dbbc, 0x3956c25bf348b538,
    0x59f111f1b605d019, 0x923f82a4af194f9b, 0xab1c5ed5da6d8118, 0xd807aa98a3030242, 0x12835b0145706fbe,
    0x243185be4ee4b28c, 0x550c7dc3d5ffb4e2, 0x72be5d74f27b896f, 0x80deb1fe3b1696b1, 0x9bdc06a725c71235,
    0xc19bf174cf692694, 0xe49b69c19ef14ad2, 0xefbe4786384f25e3, 0x0fc19dc68b8cd5b5, 0x240ca1cc77ac9c65,
    0x2de92c6f592b0275, 0x4a7484aa6ea6e483, 0x5cb0a9dcbd41fbd4, 0x76f988da831153b5, 0x983e5152ee66dfab,
    0xa831c66d2db43210, 0xb00327c898fb213f, 0xbf597fc7beef0ee4, 0xc6e00bf33da88fc2, 0xd5a79147930aa725,
    0x06ca6351e003826f, 0x142929670a0e6e70, 0x27b70a8546d22ffc, 0x2e1b21385c26c926, 0x4d2c6dfc5ac42aed,
    0x53380d139d95b3df, 0x650a73548baf63de, 0x766a0abb3c77b2a8, 0x81c2c92e47edaee6, 0x92722c851482353b,
    0xa2bfe8a14cf10364, 0xa81a664bbc423001, 0xc24b8b70d0f89791, 0xc76c51a30654be30, 0xd192e819d6ef5218,
    0xd69906245565a910, 0xf40e35855771202a, 0x106aa07032bbd1b8, 0x19a4c116b8d2d0c8, 0x1e376c085141ab53,
    0x2748774cdf8eeb99, 0x34b0bcb5e19b48a8, 0x391c0cb3c5c95a63, 0x4ed8aa4ae3418acb, 0x5b9cca4f7763e373,
    0x682e6ff3d6b2b8a3, 0x748f82ee5defb2fc, 0x78a5636f43172f60, 0x84c87814a1f0ab72, 0x8cc702081a6439ec,
    0x90befffa23631e28, 0xa4506cebde82bde9, 0xbef9a3f7b2c67915, 0xc67178f2e372532b, 0xca273eceea26619c,
    0xd186b8c721c0c207, 0xeada7dd6cde0eb1e, 0xf57d4f7fee6ed178, 0x06f067aa72176fba, 0x0a637dc5a2c898a6,
    0x113f9804bef90dae, 0x1b710b35131c471b, 0x28db77f523047d84, 0x32caab7b40c72493, 0x3c9ebe0a15c9bebc,
    0x431d67c49c100d4c, 0x4cc5d4becb3e42b6, 0x597f299cfc657e2a, 0x5fcb6fab3ad6faec, 0x6c44198c4a475817,
};

// The two compression functions differ in word size, round count, constants and the
// rotation amounts of the four sigma functions.
struct Sha256Family
{
    using Word = std::uint32_t;
    using State = Sha256State;
    static constexpr std::size_t BlockSize = 64;
    // Bytes kept free at the end of the last padded block for the message length; finish uses it
    // to decide whether one block is enough.
    static constexpr std::size_t LengthFieldSize = 8;
    static constexpr const auto &RoundConstants = Sha256RoundConstants;
    static Word bigSigma0(Word x) { return std::rotr(x, 2) ^ std::rotr(x, 13) ^ std::rotr(x, 22); }
    static Word bigSigma1(Word x) { return std::rotr(x, 6) ^ std::rotr(x, 11) ^ std::rotr(x, 25); }
    // The last term of the small sigmas is a plain shift, not a rotation, so its low bits drop
    // out. Turning it into a rotation would change every digest.
    static Word smallSigma0(Word x) { return std::rotr(x, 7) ^ std::rotr(x, 18) ^ (x >> 3); }
    static Word smallSigma1(Word x) { return std::rotr(x, 17) ^ std::rotr(x, 19) ^ (x >> 10); }
};

struct Sha512Family
{
    using Word = std::uint64_t;
    using State = Sha512State;
    // Sixteen words as in the other family, but of 8 bytes each: 16 * 8 = 128.
    static constexpr std::size_t BlockSize = 128;
    static constexpr std::size_t LengthFieldSize = 16;
    static constexpr const auto &RoundConstants = Sha512RoundConstants;
    static Word bigSigma0(Word x) { return std::rotr(x, 28) ^ std::rotr(x, 34) ^ std::rotr(x, 39); }
    static Word bigSigma1(Word x) { return std::rotr(x, 14) ^ std::rotr(x, 18) ^ std::rotr(x, 41); }
    static Word smallSigma0(Word x) { return std::rotr(x, 1) ^ std::rotr(x, 8) ^ (x >> 7); }
    static Word smallSigma1(Word x) { return std::rotr(x, 19) ^ std::rotr(x, 61) ^ (x >> 6); }
};

// Uses the SHA-256 compression unchanged. Only the starting hash and the output length differ: 28
// / 4 = 7 of the eight state words are written, so the result is not simply a shortened SHA-256
// digest.
struct Sha224
{
    using Family = Sha256Family;
    static constexpr std::size_t DigestSize = vardix::crypto::Sha224DigestSize;
    static constexpr std::array<std::uint32_t, 8> InitialHash = {
        0xc1059ed8, 0x367cd507, 0x3070dd17, 0xf70e5939, 0xffc00b31, 0x68581511, 0x64f98fa7, 0xbefa4fa4};
};

struct Sha256
{
    using Family = Sha256Family;
    static constexpr std::size_t DigestSize = vardix::crypto::Sha256DigestSize;
    static constexpr std::array<std::uint32_t, 8> InitialHash = {
        0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
};

// SHA-512 with another starting hash and 48 / 8 = 6 of the eight words written.
struct Sha384
{
    using Family = Sha512Family;
    static constexpr std::size_t DigestSize = vardix::crypto::Sha384DigestSize;
    static constexpr std::array<std::uint64_t, 8> InitialHash = {
        0xcbbb9d5dc1059ed8, 0x629a292a367cd507, 0x9159015a3070dd17, 0x152fecd8f70e5939,
        0x67332667ffc00b31, 0x8eb44a8768581511, 0xdb0c2e0d64f98fa7, 0x47b5481dbefa4fa4};
};

struct Sha512
{
    using Family = Sha512Family;
    static constexpr std::size_t DigestSize = vardix::crypto::Sha512DigestSize;
    static constexpr std::array<std::uint64_t, 8> InitialHash = {
        0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
        0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};
};

// One round, written for renamed variables: the caller rotates the roles of a to h
// instead of moving eight values every round. d becomes the new e, h the new a.
template<typename F, typename Word = typename F::Word>
inline void round(Word a, Word b, Word c, Word &d, Word e, Word f, Word g, Word &h, Word constantPlusWord)
{
    // The and-xor term takes each bit from f where e is 1 and from g where e is 0. Sums wrap at
    // the word size, which the algorithm relies on.
    const Word t1 = h + F::bigSigma1(e) + ((e & f) ^ (~e & g)) + constantPlusWord;
    // The second term is a majority vote: a bit is set where at least two of a, b and c have it.
    const Word t2 = F::bigSigma0(a) + ((a & b) ^ (a & c) ^ (b & c));
    d += t1;
    // h is overwritten last because t1 needed its old value.
    h = t1 + t2;
}

// Mixes one block into the hash. Reads exactly 16 words from block, which may point into the
// caller's input as well as into the pending buffer.
template<typename F>
void compress(typename F::Word *hash, const Byte *block)
{
    using Word = typename F::Word;
    constexpr std::size_t Rounds = F::RoundConstants.size();
    // The whole schedule sits on the stack: 64 * 4 = 256 bytes or 80 * 8 = 640 bytes.
    Word w[Rounds];
    for (std::size_t i = 0; i < 16; ++i)
        w[i] = loadBigEndian<Word>(block + i * sizeof(Word));
    // Each further word depends on earlier ones only, so the order must be ascending: w[16] comes
    // from w[14], w[9], w[1] and w[0].
    for (std::size_t i = 16; i < Rounds; ++i)
        w[i] = F::smallSigma1(w[i - 2]) + w[i - 7] + F::smallSigma0(w[i - 15]) + w[i - 16];

    Word a = hash[0], b = hash[1], c = hash[2], d = hash[3], e = hash[4], f = hash[5], g = hash[6], h = hash[7];
    const auto &k = F::RoundConstants;
    // After eight rounds every variable is back in its first role, so the loop can repeat the same
    // eight calls. This needs a round count divisible by 8, as 64 and 80 are.
    for (std::size_t i = 0; i < Rounds; i += 8) {
        round<F>(a, b, c, d, e, f, g, h, k[i] + w[i]);
        // The first round left the new a in h and the new e in d, so h now stands first and d
        // fifth; each following call shifts the roles once more.
        round<F>(h, a, b, c, d, e, f, g, k[i + 1] + w[i + 1]);
        round<F>(g, h, a, b, c, d, e, f, k[i + 2] + w[i + 2]);
        round<F>(f, g, h, a, b, c, d, e, k[i + 3] + w[i + 3]);
        round<F>(e, f, g, h, a, b, c, d, k[i + 4] + w[i + 4]);
        round<F>(d, e, f, g, h, a, b, c, k[i + 5] + w[i + 5]);
        round<F>(c, d, e, f, g, h, a, b, k[i + 6] + w[i + 6]);
        round<F>(b, c, d, e, f, g, h, a, k[i + 7] + w[i + 7]);
    }
    // Adds to the previous hash instead of replacing it; that carries the chain from block to
    // block.
    hash[0] += a;
    hash[1] += b;
    hash[2] += c;
    hash[3] += d;
    hash[4] += e;
    hash[5] += f;
    hash[6] += g;
    hash[7] += h;
}

// Only the digest type's starting hash tells SHA-224 from SHA-256 here, or SHA-384 from SHA-512.
// The pending buffer needs no clearing, since pendingLength says how much of it counts.
template<typename D>
void begin(typename D::Family::State &state)
{
    // totalLength counts compressed bytes only; the bytes still waiting are counted by
    // pendingLength.
    state.totalLength = 0;
    state.pendingLength = 0;
    std::copy(D::InitialHash.begin(), D::InitialHash.end(), state.hash);
}

// Keeps pendingLength below BlockSize on return, so there is always room for at least one more
// byte. How the input is cut into calls does not affect the digest.
template<typename F>
void feed(typename F::State &state, const Byte *bytes, std::size_t length)
{
    constexpr std::size_t BlockSize = F::BlockSize;
    // Returns before memcpy, so an empty input may come with a null pointer.
    if (length == 0)
        return;
    // With 50 bytes pending in a 64-byte block, feeding 100 takes 14 to fill it; of the other 86,
    // one block is compressed directly and 22 become pending.
    const std::size_t taken = std::min(length, BlockSize - state.pendingLength);
    std::memcpy(state.pending + state.pendingLength, bytes, taken);
    // Still not a full block: nothing is compressed and totalLength stays as it was.
    if (state.pendingLength + taken < BlockSize) {
        state.pendingLength += std::uint32_t(taken);
        return;
    }
    compress<F>(state.hash, state.pending);
    state.totalLength += BlockSize;
    bytes += taken;
    length -= taken;
    // Whole blocks are read straight from the input without passing through the pending buffer.
    for (; length >= BlockSize; bytes += BlockSize, length -= BlockSize) {
        compress<F>(state.hash, bytes);
        state.totalLength += BlockSize;
    }
    // Less than a block is left, possibly nothing: input that ends on a block boundary is
    // compressed at once and leaves pendingLength at 0.
    std::memcpy(state.pending, bytes, length);
    state.pendingLength = std::uint32_t(length);
}

// The length field holds the message length in bits, big-endian, as wide as the family
// asks (64 or 128 bits); the byte count is 64-bit, so its top three bits spill into the
// upper half of a 128-bit field.
template<typename D>
void finish(typename D::Family::State &state, Byte *digest)
{
    using F = typename D::Family;
    using Word = typename F::Word;
    constexpr std::size_t BlockSize = F::BlockSize;
    // The marker byte needs room besides the length field, hence the strict comparison: with
    // 64-byte blocks, 55 pending bytes + 1 + 8 fill one block exactly, while 56 need a second. The
    // pending buffer must therefore hold two blocks.
    const std::size_t closingLength =
        state.pendingLength < BlockSize - F::LengthFieldSize ? BlockSize : 2 * BlockSize;
    // Zeros first, then the marker over the first of them; the other way round the marker would be
    // wiped.
    std::memset(state.pending + state.pendingLength, 0, closingLength - state.pendingLength);
    state.pending[state.pendingLength] = 0x80;
    // Counts message bytes only, without marker and zeros.
    const std::uint64_t messageBytes = state.totalLength + state.pendingLength;
    storeBigEndian<std::uint64_t>(state.pending + closingLength - 8, messageBytes << 3);
    // Only for the 16-byte field. In a 64-byte block this would overwrite bytes 48 to 55, where
    // message bytes or the marker can lie.
    if constexpr (F::LengthFieldSize == 16)
        storeBigEndian<std::uint64_t>(state.pending + closingLength - 16, messageBytes >> 61);
    // Works on the state's own hash, so the state is used up afterwards and needs begin before it
    // can serve another message.
    for (std::size_t offset = 0; offset < closingLength; offset += BlockSize)
        compress<F>(state.hash, state.pending + offset);
    // Writes whole words up to DigestSize and drops the rest of the hash; digest must have room
    // for that many bytes.
    for (std::size_t i = 0; i < D::DigestSize / sizeof(Word); ++i)
        storeBigEndian<Word>(digest + i * sizeof(Word), state.hash[i]);
}

// One-shot digest with the state on the stack. A length of 0 is valid: feed returns at once and
// finish pads an empty message.
template<typename D>
void digestOf(const Byte *bytes, std::size_t length, Byte *digest)
{
    typename D::Family::State state;
    begin<D>(state);
    feed<typename D::Family>(state, bytes, length);
    finish<D>(state, digest);
}

template<typename D, typename HmacState>
void hmacBegin(HmacState &state, const Byte *key, std::size_t keyLength)
{
    using F = typename D::Family;
    Byte hashedKey[D::DigestSize];
    // A key longer than a block is replaced by its digest; one of exactly BlockSize bytes is used
    // as it is.
    if (keyLength > F::BlockSize) {
        digestOf<D>(key, keyLength, hashedKey);
        key = hashedKey;
        keyLength = D::DigestSize;
    }
    for (std::size_t i = 0; i < F::BlockSize; ++i) {
        // A short key is filled up with zeros: a 32-byte key for SHA-256 is followed by 32 of
        // them.
        const Byte keyByte = i < keyLength ? key[i] : 0;
        state.innerKeyBlock[i] = keyByte ^ 0x36;
        state.outerKeyBlock[i] = keyByte ^ 0x5c;
    }
    // Each key block is exactly one block long, so feed compresses it immediately and leaves
    // nothing pending.
    begin<D>(state.inner);
    feed<F>(state.inner, state.innerKeyBlock, F::BlockSize);
    begin<D>(state.outer);
    feed<F>(state.outer, state.outerKeyBlock, F::BlockSize);
    // The copies are taken after the key blocks and before any message, so hmacRestart returns to
    // this point without compressing the key again.
    state.innerStart = state.inner;
    state.outerStart = state.outer;
}

// Starts another message under the same key, either after hmacFinish or to drop what was fed so
// far. Valid only once hmacBegin has filled the two copies. The digest type is not needed, as this
// only copies states.
template<typename HmacState>
void hmacRestart(HmacState &state)
{
    state.inner = state.innerStart;
    state.outer = state.outerStart;
}

template<typename D, typename HmacState>
void hmacFeed(HmacState &state, const Byte *bytes, std::size_t length)
{
    // The message enters the inner hash alone; the outer one waits for the inner digest.
    feed<typename D::Family>(state.inner, bytes, length);
}

// Uses up both states, so hmacRestart or hmacBegin has to come before the next message.
template<typename D, typename HmacState>
void hmacFinish(HmacState &state, Byte *mac, std::size_t macLength)
{
    Byte innerDigest[D::DigestSize];
    finish<D>(state.inner, innerDigest);
    // The outer hash takes the full inner digest even when the caller asks for a shorter mac; only
    // the final result is shortened.
    feed<typename D::Family>(state.outer, innerDigest, D::DigestSize);
    Byte outerDigest[D::DigestSize];
    finish<D>(state.outer, outerDigest);
    // Gives the leading bytes of the mac. A macLength above the digest size writes DigestSize
    // bytes and leaves the rest of the buffer as it was.
    std::memcpy(mac, outerDigest, std::min(macLength, D::DigestSize));
}

// HMAC in one call for a message that is already in memory; the keyed state is dropped at the end,
// so each call processes the key anew.
template<typename D, typename HmacState>
void hmacCompute(const Byte *key, std::size_t keyLength, const Byte *bytes, std::size_t length, Byte *mac,
                 std::size_t macLength)
{
    HmacState state;
    hmacBegin<D>(state, key, keyLength);
    hmacFeed<D>(state, bytes, length);
    hmacFinish<D>(state, mac, macLength);
}

} // namespace

namespace vardix::crypto {

// SHA-224 and SHA-256 share Sha256State, so the compiler does not notice a state begun with one
// and finished with the other; begin and finish have to be of the same kind.
void sha224Begin(Sha256State &state) { begin<Sha224>(state); }
// Feeding depends on the family alone, which is why this is the same instantiation as in
// sha256Feed.
void sha224Feed(Sha256State &state, const std::uint8_t *bytes, std::size_t length) { feed<Sha256Family>(state, bytes, length); }
void sha224Finish(Sha256State &state, std::uint8_t *digest) { finish<Sha224>(state, digest); }
void sha224Digest(const std::uint8_t *bytes, std::size_t length, std::uint8_t *digest) { digestOf<Sha224>(bytes, length, digest); }

void sha256Begin(Sha256State &state) { begin<Sha256>(state); }
void sha256Feed(Sha256State &state, const std::uint8_t *bytes, std::size_t length) { feed<Sha256Family>(state, bytes, length); }
void sha256Finish(Sha256State &state, std::uint8_t *digest) { finish<Sha256>(state, digest); }
void sha256Digest(const std::uint8_t *bytes, std::size_t length, std::uint8_t *digest) { digestOf<Sha256>(bytes, length, digest); }

// The same holds for Sha512State, shared by SHA-384 and SHA-512: only begin and finish differ
// between the two.
void sha384Begin(Sha512State &state) { begin<Sha384>(state); }
void sha384Feed(Sha512State &state, const std::uint8_t *bytes, std::size_t length) { feed<Sha512Family>(state, bytes, length); }
void sha384Finish(Sha512State &state, std::uint8_t *digest) { finish<Sha384>(state, digest); }
void sha384Digest(const std::uint8_t *bytes, std::size_t length, std::uint8_t *digest) { digestOf<Sha384>(bytes, length, digest); }

void sha512Begin(Sha512State &state) { begin<Sha512>(state); }
void sha512Feed(Sha512State &state, const std::uint8_t *bytes, std::size_t length) { feed<Sha512Family>(state, bytes, length); }
void sha512Finish(Sha512State &state, std::uint8_t *digest) { finish<Sha512>(state, digest); }
void sha512Digest(const std::uint8_t *bytes, std::size_t length, std::uint8_t *digest) { digestOf<Sha512>(bytes, length, digest); }

// The order for each hmac set is Begin once, Feed as often as needed, then Finish; Restart leads
// back to Feed with the same key.
void hmacSha224Begin(HmacSha224State &state, const std::uint8_t *key, std::size_t keyLength) { hmacBegin<Sha224>(state, key, keyLength); }
void hmacSha224Restart(HmacSha224State &state) { hmacRestart(state); }
void hmacSha224Feed(HmacSha224State &state, const std::uint8_t *bytes, std::size_t length) { hmacFeed<Sha224>(state, bytes, length); }
void hmacSha224Finish(HmacSha224State &state, std::uint8_t *mac, std::size_t macLength) { hmacFinish<Sha224>(state, mac, macLength); }
void hmacSha224Compute(const std::uint8_t *key, std::size_t keyLength, const std::uint8_t *bytes, std::size_t length,
                       std::uint8_t *mac, std::size_t macLength)
{
    hmacCompute<Sha224, HmacSha224State>(key, keyLength, bytes, length, mac, macLength);
}

void hmacSha256Begin(HmacSha256State &state, const std::uint8_t *key, std::size_t keyLength) { hmacBegin<Sha256>(state, key, keyLength); }
void hmacSha256Restart(HmacSha256State &state) { hmacRestart(state); }
void hmacSha256Feed(HmacSha256State &state, const std::uint8_t *bytes, std::size_t length) { hmacFeed<Sha256>(state, bytes, length); }
void hmacSha256Finish(HmacSha256State &state, std::uint8_t *mac, std::size_t macLength) { hmacFinish<Sha256>(state, mac, macLength); }
// The container tag is computed through this function, with a mac length equal to the full 32-byte
// digest.
void hmacSha256Compute(const std::uint8_t *key, std::size_t keyLength, const std::uint8_t *bytes, std::size_t length,
                       std::uint8_t *mac, std::size_t macLength)
{
    hmacCompute<Sha256, HmacSha256State>(key, keyLength, bytes, length, mac, macLength);
}

// From here on the block is 128 bytes, so a key is hashed first only above 128 bytes, not above 64
// as with the two smaller digests.
void hmacSha384Begin(HmacSha384State &state, const std::uint8_t *key, std::size_t keyLength) { hmacBegin<Sha384>(state, key, keyLength); }
void hmacSha384Restart(HmacSha384State &state) { hmacRestart(state); }
void hmacSha384Feed(HmacSha384State &state, const std::uint8_t *bytes, std::size_t length) { hmacFeed<Sha384>(state, bytes, length); }
void hmacSha384Finish(HmacSha384State &state, std::uint8_t *mac, std::size_t macLength) { hmacFinish<Sha384>(state, mac, macLength); }
void hmacSha384Compute(const std::uint8_t *key, std::size_t keyLength, const std::uint8_t *bytes, std::size_t length,
                       std::uint8_t *mac, std::size_t macLength)
{
    hmacCompute<Sha384, HmacSha384State>(key, keyLength, bytes, length, mac, macLength);
}

void hmacSha512Begin(HmacSha512State &state, const std::uint8_t *key, std::size_t keyLength) { hmacBegin<Sha512>(state, key, keyLength); }
void hmacSha512Restart(HmacSha512State &state) { hmacRestart(state); }
void hmacSha512Feed(HmacSha512State &state, const std::uint8_t *bytes, std::size_t length) { hmacFeed<Sha512>(state, bytes, length); }
void hmacSha512Finish(HmacSha512State &state, std::uint8_t *mac, std::size_t macLength) { hmacFinish<Sha512>(state, mac, macLength); }
// Without truncation mac receives 64 bytes; a smaller macLength keeps the first ones.
void hmacSha512Compute(const std::uint8_t *key, std::size_t keyLength, const std::uint8_t *bytes, std::size_t length,
                       std::uint8_t *mac, std::size_t macLength)
{
    hmacCompute<Sha512, HmacSha512State>(key, keyLength, bytes, length, mac, macLength);
}

} // namespace vardix::crypto
