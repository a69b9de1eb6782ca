// The packaged container's cipher and digests over 1 MiB, and packing and unpacking a
// serialized client configuration of about 1 MiB, each beside OpenSSL doing the same
// steps over the same bytes in the same run. Reported: MB/s of ours and of OpenSSL, and
// ours as a ratio of OpenSSL's.

#include "service/container/aes128.h"
#include "service/container/configcontainer.h"
#include "service/container/containerkeys.h"
#include "service/container/packagedconfig.h"
#include "service/container/sha2.h"

#include "benchclientconfig.h"

#include <QtCore/QByteArray>
#include <QtCore/QRandomGenerator>

#include <benchmark/benchmark.h>

#include <lz4.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;
using namespace vardix::container;

// The MiB is binary here, 1,048,576 bytes, while the rates in timeBeside divide by a decimal 1e6.
constexpr qsizetype MiB = 1 << 20;

// The non-const data() detaches an array that shares its bytes, so writes through this pointer do
// not reach another QByteArray. The pointer holds only until the array is reallocated.
std::uint8_t *bytesOf(QByteArray &array)
{
    return reinterpret_cast<std::uint8_t *>(array.data());
}

// Chosen for const arrays: constData() never detaches, so reading an input costs no copy.
const std::uint8_t *bytesOf(const QByteArray &array)
{
    return reinterpret_cast<const std::uint8_t *>(array.constData());
}

const QByteArray &randomMiB()
{
    // Filled once, on first use, and then shared by the cipher and digest benchmarks. The array
    // may start uninitialized because MiB / 4 = 262,144 words of four bytes overwrite all of it.
    static const QByteArray bytes = [] {
        QByteArray random(MiB, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(random.data()), MiB / 4);
        return random;
    }();
    return bytes;
}

// 82 grid groups of 8 views of 54 components, serialized: 1 MiB.
const QByteArray &configuration()
{
    // Building and serializing the message happens once, on the first call. The benchmarks make
    // that call before their timed loops, so it does not enter a measurement.
    static const QByteArray bytes =
        QByteArray::fromStdString(vardix::benchconfig::clientConfig({82, 8, 54, 0, 0, 0}).SerializeAsString());
    return bytes;
}

// Times ours once an iteration, and OpenSSL's counterpart right after it.
template<typename Ours, typename Theirs>
void timeBeside(benchmark::State &state, qsizetype bytes, Ours ours, Theirs theirs)
{
    std::chrono::duration<double> oursTotal{};
    std::chrono::duration<double> theirsTotal{};
    for (auto _ : state) {
        // One reading of the clock, between, ends our interval and starts OpenSSL's, so both run
        // back to back under the same conditions in every iteration.
        const Clock::time_point start = Clock::now();
        ours();
        const Clock::time_point between = Clock::now();
        theirs();
        const std::chrono::duration<double> oursElapsed = between - start;
        oursTotal += oursElapsed;
        theirsTotal += Clock::now() - between;
        // Only our time goes to the library as the iteration's time, and OpenSSL's shows up in the
        // counters alone. This is why the registrations below ask for manual time.
        state.SetIterationTime(oursElapsed.count());
    }
    const double megabytes = double(bytes) * double(state.iterations()) / 1e6;
    state.counters["MB/s"] = megabytes / oursTotal.count();
    state.counters["OpenSSL_MB/s"] = megabytes / theirsTotal.count();
    // Both sides handle the same bytes, so the ratio of speeds is the inverse ratio of times: 2 ms
    // for ours against 1 ms for OpenSSL gives 0.5, and a figure above 1 means ours is faster.
    state.counters["ratio_to_OpenSSL"] = theirsTotal.count() / oursTotal.count();
    state.counters["bytes"] = double(bytes);
}

void BM_Aes128Ctr(benchmark::State &state)
{
    // The copy shares its bytes with the static input until the first non-const access detaches
    // it, so enciphering in place leaves randomMiB() unchanged for the digests.
    QByteArray buffer = randomMiB();
    const std::uint8_t iv[16] = {0xf0, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7,
                                 0xf8, 0xf9, 0xfa, 0xfb, 0xfc, 0xfd, 0xfe, 0xff};
    // The context is allocated once, outside the timed part, and freed by the unique_ptr's deleter
    // however the benchmark ends.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    timeBeside(
        state, buffer.size(),
        [&] {
            // A new context each time puts the key and IV setup inside our timing, as
            // EVP_EncryptInit_ex does on the other side.
            Aes128Context context;
            vardix::crypto::aes128InitWithIv(context, CipherKeyText, iv);
            vardix::crypto::aes128CtrApply(context, bytesOf(buffer), std::size_t(buffer.size()));
            // The buffer is not read afterwards, so this makes the compiler treat the writes to it
            // as observed and keep them.
            benchmark::ClobberMemory();
        },
        [&] {
            int written = 0;
            EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, CipherKeyText, iv);
            // Output goes over the input. Counter mode is a stream cipher, so the output is as
            // long as the input and no final padding block has to be fetched.
            EVP_EncryptUpdate(cipher.get(), bytesOf(buffer), &written, bytesOf(buffer), int(buffer.size()));
            benchmark::ClobberMemory();
        });
}

// Both digests are template arguments, so one body serves each pair of functions and the calls are
// bound at compile time.
template<void (*Digest)(const std::uint8_t *, std::size_t, std::uint8_t *), const EVP_MD *(*OpenSslDigest)()>
void BM_Digest(benchmark::State &state)
{
    const QByteArray &input = randomMiB();
    // Room for the longest digest used, the 64 bytes of SHA-512. SHA-256 fills only the first 32.
    std::uint8_t ours[64];
    std::uint8_t theirs[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    timeBeside(
        state, input.size(),
        [&] {
            Digest(bytesOf(input), std::size_t(input.size()), ours);
            benchmark::DoNotOptimize(ours);
        },
        [&] {
            EVP_Digest(input.constData(), std::size_t(input.size()), theirs, &length, OpenSslDigest(), nullptr);
            benchmark::DoNotOptimize(theirs);
        });
    // Checks the digests of the last iteration, outside the timing. EVP_Digest has set length to
    // 32 or 64, so the unfilled rest of the arrays is never compared.
    if (std::memcmp(ours, theirs, length) != 0)
        state.SkipWithError("the digests differ");
}

void BM_Sha256(benchmark::State &state)
{
    BM_Digest<vardix::crypto::sha256Digest, EVP_sha256>(state);
}

void BM_Sha512(benchmark::State &state)
{
    BM_Digest<vardix::crypto::sha512Digest, EVP_sha512>(state);
}

void storeLittleEndian(std::uint8_t *bytes, std::uint32_t value)
{
    // The lowest byte goes first whatever the host's byte order: 0x00100000 is stored as 00 00 10
    // 00.
    for (int i = 0; i < 4; ++i, value >>= 8)
        bytes[i] = std::uint8_t(value);
}

std::uint32_t loadLittleEndian(const std::uint8_t *bytes)
{
    // Each byte is widened to 32 unsigned bits before its shift. A plain byte would be promoted to
    // a signed int, and one of 0x80 or more shifted by 24 would reach the sign bit.
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16
           | std::uint32_t(bytes[3]) << 24;
}

// Works in place and in both directions: counter mode XORs the data with a keystream, so the same
// call enciphers in openSslPack and deciphers in openSslUnpack. Passing cipher, key and IV again
// restarts the reused context for each container.
void openSslCounterMode(EVP_CIPHER_CTX *cipher, std::uint8_t *body, int length, const std::uint8_t *iv)
{
    int written = 0;
    EVP_EncryptInit_ex(cipher, EVP_aes_128_ctr(), nullptr, CipherKeyText, iv);
    EVP_EncryptUpdate(cipher, body, &written, body, length);
}

// HMAC with SHA-256 writes 32 bytes, so tag must have that much room. The caller chooses the
// range, which has to end before the tag itself.
void openSslTag(const std::uint8_t *bytes, int length, std::uint8_t *tag)
{
    unsigned int tagLength = 0;
    HMAC(EVP_sha256(), TagKeyText, int(KeyTextLength), bytes, std::size_t(length), tag, &tagLength);
}

// The container's steps with LZ4 and OpenSSL: one allocation of the bound, compress,
// encipher, tag, shrink.
QByteArray openSslPack(EVP_CIPHER_CTX *cipher, const QByteArray &input)
{
    // LZ4_compressBound is the largest size the compressed data can take, so neither the body nor
    // the tag needs a reallocation and the bytes pointer stays valid throughout.
    QByteArray container(LZ4_compressBound(int(input.size())) + ContainerOverhead, Qt::Uninitialized);
    std::uint8_t *bytes = bytesOf(container);
    storeLittleEndian(bytes + ContainerMagicOffset, ContainerMagic);
    storeLittleEndian(bytes + ContainerRawSizeOffset, std::uint32_t(input.size()));
    // A new random IV for each container, because counter mode would repeat its keystream if an IV
    // came back under the same key.
    RAND_bytes(bytes + ContainerIvOffset, ContainerIvSize);
    // The capacity passed is exactly the compression bound, so LZ4 has enough room even for input
    // that does not shrink. Compression must precede enciphering, since enciphered bytes no longer
    // compress.
    const int body = LZ4_compress_default(input.constData(), container.data() + ContainerBodyOffset, int(input.size()),
                                          int(container.size()) - ContainerOverhead);
    openSslCounterMode(cipher, bytes + ContainerBodyOffset, body, bytes + ContainerIvOffset);
    // The tag comes last because it covers everything before it, header and IV included, with the
    // body already enciphered.
    openSslTag(bytes, ContainerBodyOffset + body, bytes + ContainerBodyOffset + body);
    container.truncate(body + ContainerOverhead);
    return container;
}

// And back: check the tag, allocate the raw size, decipher in place, decompress.
std::optional<QByteArray> openSslUnpack(EVP_CIPHER_CTX *cipher, QByteArray container)
{
    // The container arrives by value and shares the caller's bytes, and this access detaches it.
    // Deciphering in place therefore spoils only a private copy, and the benchmark can open the
    // same container in each iteration.
    std::uint8_t *bytes = bytesOf(container);
    const int length = int(container.size());
    std::uint8_t tag[ContainerTagSize];
    openSslTag(bytes, length - ContainerTagSize, tag);
    // The tag is compared in constant time and before anything else is used, so a mismatch returns
    // nullopt without deciphering or allocating the output.
    if (CRYPTO_memcmp(tag, bytes + length - ContainerTagSize, ContainerTagSize) != 0)
        return std::nullopt;
    // The raw size stands in the header, which the tag covers, and tells how much to allocate
    // before decompression.
    QByteArray output(qsizetype(loadLittleEndian(bytes + ContainerRawSizeOffset)), '\0');
    const int body = length - ContainerOverhead;
    openSslCounterMode(cipher, bytes + ContainerBodyOffset, body, bytes + ContainerIvOffset);
    // LZ4 writes no more than output.size() bytes and returns the count written, or a negative
    // number for a malformed body.
    const int unpacked = LZ4_decompress_safe(container.constData() + ContainerBodyOffset, output.data(), body, int(output.size()));
    if (unpacked < 0)
        return std::nullopt;
    output.truncate(unpacked);
    return output;
}

void BM_ContainerPack(benchmark::State &state)
{
    const QByteArray &input = configuration();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray ours;
    QByteArray theirs;
    timeBeside(
        state, input.size(), [&] { ours = packConfigString(input); },
        [&] { theirs = openSslPack(cipher.get(), input); });
    // Only the last containers are checked, after the timing. Our unpacking opens both, which also
    // shows that openSslPack writes the same format as packConfigString.
    if (unpackConfigString(ours) != input || unpackConfigString(theirs) != input)
        state.SkipWithError("a container did not open to the input");
    state.counters["container_bytes"] = double(ours.size());
}

void BM_ContainerUnpack(benchmark::State &state)
{
    const QByteArray &input = configuration();
    const QByteArray container = packConfigString(input);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::optional<QByteArray> ours;
    std::optional<QByteArray> theirs;
    timeBeside(
        state, input.size(), [&] { ours = unpackConfigString(container); },
        [&] { theirs = openSslUnpack(cipher.get(), container); });
    // An empty optional compares unequal to any array, so a container that failed to open is
    // reported here just like one with wrong contents.
    if (ours != input || theirs != input)
        state.SkipWithError("the container did not open to the input");
    state.counters["container_bytes"] = double(container.size());
}

} // namespace

// Without manual time the library would time the whole loop body and count OpenSSL's half as ours.
BENCHMARK(BM_Aes128Ctr)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sha256)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sha512)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainerPack)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainerUnpack)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
