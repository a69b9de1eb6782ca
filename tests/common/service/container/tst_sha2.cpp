/*
 * Runs the same checks over SHA-224, SHA-256, SHA-384 and SHA-512 and their HMACs, first with
 * fixed vectors and then against OpenSSL on random input. Templates wrap the functions under test
 * into QByteArray signatures, and the Digests table joins them with the OpenSSL counterpart. Data
 * rows carry the digest's name, which the test turns back into its table entry through
 * digestNamed. The incremental functions are called in the order begin, feed, finish; an HMAC
 * state can then be restarted for another message under the same key.
 */
#include "service/container/sha2.h"

#include "testbytes.h"

#include <QtCore/QByteArray>
#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

using namespace vardix::crypto;

namespace {

// One digest of the family with its incremental and keyed operations, and the OpenSSL
// counterpart, so that every check runs over all four.
struct Digest
{
    const char *name;
    // In bytes: 28, 32, 48 or 64. The boundary tests also derive the block size from it.
    std::size_t size;
    // The function itself rather than its result, so OpenSSL is first called when a test needs the
    // algorithm and not while the table is being initialized.
    const EVP_MD *(*openSsl)();
    // Feeds the pieces in turn into a fresh state and returns the digest.
    QByteArray (*hashPieces)(const QList<QByteArray> &pieces);
    QByteArray (*hashOnce)(const QByteArray &message);
    // Returns macLength bytes followed by 8 marker bytes, so callers have to cut the result before
    // they compare it.
    QByteArray (*hmac)(const QByteArray &key, const QList<QByteArray> &pieces, std::size_t macLength);
    // A second message under the same key after Restart.
    QByteArray (*hmacAfterRestart)(const QByteArray &key, const QByteArray &first, const QByteArray &second);
};

// The functions are template arguments, so each instantiation is a plain function whose address
// fits the pointers in Digest. The state type is named separately because SHA-224 runs on
// Sha256State and SHA-384 on Sha512State; Begin and Finish make the difference.
template<typename State, void (*Begin)(State &), void (*Feed)(State &, const std::uint8_t *, std::size_t),
         void (*Finish)(State &, std::uint8_t *), std::size_t Size>
QByteArray hashPieces(const QList<QByteArray> &pieces)
{
    State state;
    Begin(state);
    // A list with no pieces, or with empty ones only, gives the digest of the empty message.
    for (const QByteArray &piece : pieces)
        Feed(state, bytes(piece), std::size_t(piece.size()));
    QByteArray digest(Size, '\0');
    Finish(state, bytes(digest));
    return digest;
}

// Wraps the call that takes the whole message at once, so tests can hold it against the piecewise
// path.
template<void (*Compute)(const std::uint8_t *, std::size_t, std::uint8_t *), std::size_t Size>
QByteArray hashOnce(const QByteArray &message)
{
    QByteArray digest(Size, '\0');
    Compute(bytes(message), std::size_t(message.size()), bytes(digest));
    return digest;
}

// The output buffer is larger than asked for, filled with a marker, so that writing past
// the MAC length shows.
template<typename State, void (*Begin)(State &, const std::uint8_t *, std::size_t),
         void (*Feed)(State &, const std::uint8_t *, std::size_t), void (*Finish)(State &, std::uint8_t *, std::size_t)>
QByteArray hmacPieces(const QByteArray &key, const QList<QByteArray> &pieces, std::size_t macLength)
{
    State state;
    Begin(state, bytes(key), std::size_t(key.size()));
    for (const QByteArray &piece : pieces)
        Feed(state, bytes(piece), std::size_t(piece.size()));
    // For a MAC of 32 bytes this is 40 bytes, and the last 8 must still be 0x5a afterwards. If
    // macLength exceeds the digest size, more of the marker stays visible.
    QByteArray mac(qsizetype(macLength) + 8, '\x5a');
    Finish(state, bytes(mac), macLength);
    return mac;
}

// Restart gets no key, so the state has to keep what it derived from the key through Finish. The
// first MAC is overwritten by the second, which alone is returned.
template<typename State, void (*Begin)(State &, const std::uint8_t *, std::size_t), void (*Restart)(State &),
         void (*Feed)(State &, const std::uint8_t *, std::size_t), void (*Finish)(State &, std::uint8_t *, std::size_t),
         std::size_t Size>
QByteArray hmacAfterRestart(const QByteArray &key, const QByteArray &first, const QByteArray &second)
{
    State state;
    Begin(state, bytes(key), std::size_t(key.size()));
    Feed(state, bytes(first), std::size_t(first.size()));
    QByteArray mac(Size, '\0');
    Finish(state, bytes(mac), Size);
    Restart(state);
    Feed(state, bytes(second), std::size_t(second.size()));
    Finish(state, bytes(mac), Size);
    return mac;
}

// The order matters: the tables of known digests and MACs list their expected values as SHA-224,
// SHA-256, SHA-384, SHA-512 and match them to these entries by index. A new entry or another order
// needs the same change there.
const Digest Digests[] = {
    {"SHA-224", Sha224DigestSize, EVP_sha224,
     hashPieces<Sha256State, sha224Begin, sha224Feed, sha224Finish, Sha224DigestSize>,
     hashOnce<sha224Digest, Sha224DigestSize>,
     hmacPieces<HmacSha224State, hmacSha224Begin, hmacSha224Feed, hmacSha224Finish>,
     hmacAfterRestart<HmacSha224State, hmacSha224Begin, hmacSha224Restart, hmacSha224Feed, hmacSha224Finish,
                      Sha224DigestSize>},
    {"SHA-256", Sha256DigestSize, EVP_sha256,
     hashPieces<Sha256State, sha256Begin, sha256Feed, sha256Finish, Sha256DigestSize>,
     hashOnce<sha256Digest, Sha256DigestSize>,
     hmacPieces<HmacSha256State, hmacSha256Begin, hmacSha256Feed, hmacSha256Finish>,
     hmacAfterRestart<HmacSha256State, hmacSha256Begin, hmacSha256Restart, hmacSha256Feed, hmacSha256Finish,
                      Sha256DigestSize>},
    {"SHA-384", Sha384DigestSize, EVP_sha384,
     hashPieces<Sha512State, sha384Begin, sha384Feed, sha384Finish, Sha384DigestSize>,
     hashOnce<sha384Digest, Sha384DigestSize>,
     hmacPieces<HmacSha384State, hmacSha384Begin, hmacSha384Feed, hmacSha384Finish>,
     hmacAfterRestart<HmacSha384State, hmacSha384Begin, hmacSha384Restart, hmacSha384Feed, hmacSha384Finish,
                      Sha384DigestSize>},
    {"SHA-512", Sha512DigestSize, EVP_sha512,
     hashPieces<Sha512State, sha512Begin, sha512Feed, sha512Finish, Sha512DigestSize>,
     hashOnce<sha512Digest, Sha512DigestSize>,
     hmacPieces<HmacSha512State, hmacSha512Begin, hmacSha512Feed, hmacSha512Finish>,
     hmacAfterRestart<HmacSha512State, hmacSha512Begin, hmacSha512Restart, hmacSha512Feed, hmacSha512Finish,
                      Sha512DigestSize>},
};

const Digest &digestNamed(const QByteArray &name)
{
    for (const Digest &digest : Digests) {
        if (name == digest.name)
            return digest;
    }
    // Names come from the data rows, so a miss is a mistake in the test itself. qFatal ends the
    // program, which is why no return follows.
    qFatal("no digest named %s", name.constData());
}

// Feeds OpenSSL the same pieces instead of one joined message, so a very long message need not
// exist in memory as a whole.
QByteArray openSslDigest(const Digest &digest, const QList<QByteArray> &pieces)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), digest.openSsl(), nullptr);
    for (const QByteArray &piece : pieces)
        EVP_DigestUpdate(context.get(), piece.constData(), std::size_t(piece.size()));
    // Room for the largest digest OpenSSL has; the reported length then cuts it down, to 28 bytes
    // for SHA-224.
    QByteArray result(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), bytes(result), &length);
    result.truncate(length);
    return result;
}

// The message comes in one piece here, so a comparison with the piecewise HMAC also shows that the
// cuts do not matter.
QByteArray openSslHmac(const Digest &digest, const QByteArray &key, const QByteArray &message)
{
    QByteArray result(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    HMAC(digest.openSsl(), key.constData(), int(key.size()), bytes(message), std::size_t(message.size()), bytes(result),
         &length);
    result.truncate(length);
    return result;
}

// Random cut points, with empty pieces among them.
QList<QByteArray> randomPieces(const QByteArray &message)
{
    QList<QByteArray> pieces;
    for (qsizetype offset = 0; offset < message.size();) {
        // The upper limit is exclusive, so a piece has any length from 0 to all that is left. A
        // zero moves nothing forward and the loop just draws again: 10 bytes may become 4, 0 and
        // 6.
        const int length = QRandomGenerator::global()->bounded(qsizetype(0), message.size() - offset + 1);
        pieces.append(message.mid(offset, length));
        offset += length;
    }
    // Guarantees at least one empty piece, at the front, between others or at the end. For an
    // empty message it is the only piece.
    pieces.insert(QRandomGenerator::global()->bounded(pieces.size() + 1), QByteArray());
    return pieces;
}

// The messages of the standard's examples.
const QByteArray Message448 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
const QByteArray Message896 = "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu";

} // namespace

// The private slots are the tests, and those ending in _data supply the rows for the slot of the
// same name. addDigestRows is no slot, so Qt Test does not run it as a test.
class Sha2Test : public QObject
{
    Q_OBJECT

private slots:
    void knownDigests_data();
    void knownDigests();
    void knownMacs_data();
    void knownMacs();
    void closingBlockBoundaries_data();
    void closingBlockBoundaries();
    void piecewiseFeedingMatchesOpenSsl_data();
    void piecewiseFeedingMatchesOpenSsl();
    void lengthPastThirtyTwoBits_data();
    void lengthPastThirtyTwoBits();
    void macsMatchOpenSsl_data();
    void macsMatchOpenSsl();
    void restartServesANewMessage_data();
    void restartServesANewMessage();
    void macLengthIsCappedAtTheDigestSize_data();
    void macLengthIsCappedAtTheDigestSize();

private:
    static void addDigestRows();
};

// Fills the table for tests that need nothing but the digest, one row for each entry of Digests.
void Sha2Test::addDigestRows()
{
    QTest::addColumn<QByteArray>("digest");
    for (const Digest &digest : Digests)
        QTest::newRow(digest.name) << QByteArray(digest.name);
}

void Sha2Test::knownDigests_data()
{
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");

    const struct
    {
        const char *messageName;
        QByteArray message;
        const char *sha224, *sha256, *sha384, *sha512;
    } examples[] = {
        {"empty", QByteArray(), "d14a028c2a3a2bc9476102bb288234c415a2b01f828ea62ac5b3e42f",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855",
         "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b",
         "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e"},
        {"abc", "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f"},
        {"448 bits", Message448, "75388b16512776cc5dba5da1fd890150b0c6455cb4f58b1952522525",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1",
         "3391fdddfc8dc7393707a65b1b4709397cf8b1d162af05abfe8f450de5f36bc6b0455a8520bc4e6f5fe95b1fe3c8452b",
         "204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c33596fd15c13b1b07f9aa1d3bea57789ca031ad85c7a71dd70354ec631238ca3445"},
        {"896 bits", Message896, "c97ca9a559850ce97a04a96def6d99a9e0e0e2ab14e6b8df265fc0b3",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1",
         "09330c33f71147e83d192fc782cd1b4753111b173b3b05d22fa08086e3b0f712fcc7c71a557e2db966c3e9fa91746039",
         "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909"},
    };
    for (const auto &example : examples) {
        // In the order of Digests, since the same index picks the algorithm and its expected
        // value.
        const char *expected[] = {example.sha224, example.sha256, example.sha384, example.sha512};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("%s, %s", Digests[i].name, example.messageName)
                << QByteArray(Digests[i].name) << example.message << QByteArray(expected[i]);
        }
    }
}

void Sha2Test::knownDigests()
{
    QFETCH(QByteArray, digest);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    const Digest &kind = digestNamed(digest);
    // The one-shot and the incremental functions both have to reach the known value, so a fault in
    // one path is not hidden by the other.
    QCOMPARE(kind.hashOnce(message).toHex(), expected);
    QCOMPARE(kind.hashPieces({message}).toHex(), expected);
}

void Sha2Test::knownMacs_data()
{
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");

    // The key for the fourth case: the 25 bytes 0x01 to 0x19.
    QByteArray key4;
    for (char byte = 1; byte <= 25; ++byte)
        key4.append(byte);
    // The fifth case lists 16-byte MACs, the others full ones. The keys of the last two are 131
    // bytes, longer than both the 64-byte and the 128-byte block, so HMAC hashes them first.
    const struct
    {
        QByteArray key;
        QByteArray message;
        const char *sha224, *sha256, *sha384, *sha512;
    } cases[] = {
        {QByteArray(20, '\x0b'), "Hi There", "896fb1128abbdf196832107cd49df33f47b4b1169912ba4f53684b22",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7",
         "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6",
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cdedaa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"},
        {"Jefe", "what do ya want for nothing?", "a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843",
         "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649",
         "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea2505549758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
        {QByteArray(20, '\xaa'), QByteArray(50, '\xdd'), "7fb3cb3588c6c1f6ffa9694d7d6ad2649365b0c1f65d69d1ec8333ea",
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe",
         "88062608d3e6ad8a0aa2ace014c8a86f0aa635d947ac9febe83ef4e55966144b2a5ab39dc13814b94e3ab6e101a34f27",
         "fa73b0089d56a284efb0f0756c890be9b1b5dbdd8ee81a3655f83e33b2279d39bf3e848279a722c806b485a47e67c807b946a337bee8942674278859e13292fb"},
        {key4, QByteArray(50, '\xcd'), "6c11506874013cac6a2abc1bb382627cec6a90d86efc012de7afec5a",
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b",
         "3e8a69b7783c25851933ab6290af6ca77a9981480850009cc5577c6e1f573b4e6801dd23c4a7d679ccf8a386c674cffb",
         "b0ba465637458c6990e5a8c5f61d4af7e576d97ff94b872de76f8050361ee3dba91ca5c11aa25eb4d679275cc5788063a5f19741120c4f2de2adebeb10a298dd"},
        // Truncated to 128 bits.
        {QByteArray(20, '\x0c'), "Test With Truncation", "0e2aea68a90c8d37c988bcdb9fca6fa8",
         "a3b6167473100ee06e0c796c2955552b", "3abf34c3503b2a23a46efc619baef897", "415fad6271580a531d4179bc891d87a6"},
        // Keys longer than the block.
        {QByteArray(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "95e9a0db962095adaebe9b2d6f0dbce2d499f112f2d2b7273fa6870e",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54",
         "4ece084485813e9088d2c63a041bc5b44f9ef1012a2b588f3cd11f05033ac4c60c2ef6ab4030fe8296248df163f44952",
         "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f3526b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0aec8b915a985d786598"},
        {QByteArray(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "3a854166ac5d9f023f54d517d0b39dbd946770db9c2b95c9f6f565d1",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2",
         "6617178e941f020d351e2f254e8fd32c602420feb0b8fb9adccebb82461e99c5a678cc31e799176d3860e6110c46523e",
         "e37b6a775dc87dbaa4dfa9f96e5e3ffddebd71f8867289865df5a32d20cdc944b6022cac3c4982b10d5eeb55c3e4de15134676fb6de0446065c97440fa8c6a58"},
    };
    int number = 0;
    for (const auto &testCase : cases) {
        ++number;
        // Again in the order of Digests, as the index picks the algorithm too.
        const char *expected[] = {testCase.sha224, testCase.sha256, testCase.sha384, testCase.sha512};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("HMAC-%s, case %d", Digests[i].name, number)
                << QByteArray(Digests[i].name) << testCase.key << testCase.message << QByteArray(expected[i]);
        }
    }
}

void Sha2Test::knownMacs()
{
    QFETCH(QByteArray, digest);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    const Digest &kind = digestNamed(digest);
    // The expected text sets how much is asked for: two hex digits a byte, so 32 digits request a
    // MAC of 16 bytes.
    const auto macLength = std::size_t(expected.size() / 2);
    // left() drops the marker bytes that follow the MAC in the wrapper's result.
    QCOMPARE(kind.hmac(key, {message}, macLength).left(qsizetype(macLength)).toHex(), expected);
}

void Sha2Test::closingBlockBoundaries_data()
{
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<int>("length");
    // One closing block below 56 (SHA-224, SHA-256) or 112 (SHA-384, SHA-512) pending
    // bytes, two from there on; and the lengths around a whole block.
    for (const Digest &digest : Digests) {
        // SHA-224 and SHA-256 have digests of up to 32 bytes and 64-byte blocks; the two larger
        // ones work on 128 bytes.
        const int block = digest.size <= 32 ? 64 : 128;
        // For 64-byte blocks these are 55, 56, 63, 64, 65 and 120. Padding takes one byte and an
        // 8-byte length, so 55 bytes just fill a block (55 + 1 + 8 = 64) and 56 spill into
        // another. 120 repeats that spill after a full block.
        for (const int length : {block - 9, block - 8, block - 1, block, block + 1, 2 * block - 8})
            QTest::addRow("%s, %d bytes", digest.name, length) << QByteArray(digest.name) << length;
        // With 128-byte blocks the length field takes 16 bytes, so the edge lies at 111 (111 + 1 +
        // 16 = 128) and not at block - 9, which is 119. It needs rows of its own.
        if (block == 128) {
            for (const int length : {111, 112})
                QTest::addRow("%s, %d bytes", digest.name, length) << QByteArray(digest.name) << length;
        }
    }
}

void Sha2Test::closingBlockBoundaries()
{
    QFETCH(QByteArray, digest);
    QFETCH(int, length);
    const Digest &kind = digestNamed(digest);
    // The content is random because only the length decides how the message is closed; OpenSSL
    // gives the expected digest.
    const QByteArray message = randomBytes(length);
    QCOMPARE(kind.hashOnce(message).toHex(), openSslDigest(kind, {message}).toHex());
}

void Sha2Test::piecewiseFeedingMatchesOpenSsl_data()
{
    addDigestRows();
}

void Sha2Test::piecewiseFeedingMatchesOpenSsl()
{
    QFETCH(QByteArray, digest);
    const Digest &kind = digestNamed(digest);
    for (int round = 0; round < 300; ++round) {
        // Lengths from 0 to 699 cover the empty message and up to ten whole 64-byte or five whole
        // 128-byte blocks. Together with the random cuts, pieces end inside blocks, on their edges
        // and beyond several of them.
        const QByteArray message = randomBytes(QRandomGenerator::global()->bounded(700));
        const QByteArray expected = openSslDigest(kind, {message}).toHex();
        QCOMPARE(kind.hashPieces(randomPieces(message)).toHex(), expected);
        // The same message in one call, so a failure shows whether the piecewise feeding or the
        // hashing as such is at fault.
        QCOMPARE(kind.hashOnce(message).toHex(), expected);
    }
}

// One digest for each state type is enough, since SHA-224 and SHA-384 run on the same states. It
// also keeps down the time, as each row hashes more than half a gigabyte twice.
void Sha2Test::lengthPastThirtyTwoBits_data()
{
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("SHA-256") << QByteArray("SHA-256");
    QTest::newRow("SHA-512") << QByteArray("SHA-512");
}

// 2^29 bytes are 2^32 bits: a length counted in 32 bits wraps there.
void Sha2Test::lengthPastThirtyTwoBits()
{
    QFETCH(QByteArray, digest);
    const Digest &kind = digestNamed(digest);
    const QByteArray mebibyte = randomBytes(1 << 20);
    // 512 pieces of 2^20 bytes make 2^29 bytes. The list entries share one array, so memory holds
    // the mebibyte once.
    QList<QByteArray> pieces(512, mebibyte);
    // Takes the total past the edge to 2^32 + 8000 bits, of which a 32-bit count would keep just
    // 8000. The 1000 bytes also leave a partial block to close.
    pieces.append(mebibyte.left(1000));
    QCOMPARE(kind.hashPieces(pieces).toHex(), openSslDigest(kind, pieces).toHex());
}

void Sha2Test::macsMatchOpenSsl_data()
{
    addDigestRows();
}

void Sha2Test::macsMatchOpenSsl()
{
    QFETCH(QByteArray, digest);
    const Digest &kind = digestNamed(digest);
    for (int round = 0; round < 200; ++round) {
        // Keys of 0 to 299 bytes include the empty key and lengths on both sides of the 64-byte
        // and 128-byte blocks, above which HMAC hashes the key before use.
        const QByteArray key = randomBytes(QRandomGenerator::global()->bounded(300));
        const QByteArray message = randomBytes(QRandomGenerator::global()->bounded(500));
        // Asks for the full digest size; the comparison then leaves out the marker bytes.
        const QByteArray mac = kind.hmac(key, randomPieces(message), kind.size);
        QCOMPARE(mac.left(qsizetype(kind.size)).toHex(), openSslHmac(kind, key, message).toHex());
    }
}

void Sha2Test::restartServesANewMessage_data()
{
    addDigestRows();
}

// The MAC after a restart must equal that of a fresh state with the same key, so nothing of the
// first message may linger. With 77 bytes, the first message leaves a partly filled block behind
// for both block sizes.
void Sha2Test::restartServesANewMessage()
{
    QFETCH(QByteArray, digest);
    const Digest &kind = digestNamed(digest);
    const QByteArray key = randomBytes(40);
    const QByteArray second = randomBytes(200);
    QCOMPARE(kind.hmacAfterRestart(key, randomBytes(77), second).toHex(),
             kind.hmac(key, {second}, kind.size).left(qsizetype(kind.size)).toHex());
}

void Sha2Test::macLengthIsCappedAtTheDigestSize_data()
{
    addDigestRows();
}

void Sha2Test::macLengthIsCappedAtTheDigestSize()
{
    QFETCH(QByteArray, digest);
    const Digest &kind = digestNamed(digest);
    // Asks for 20 bytes more than the digest has. For SHA-256 that is 52, in a buffer of 60.
    const QByteArray mac = kind.hmac("key", {"message"}, kind.size + 20);
    QCOMPARE(mac.left(qsizetype(kind.size)).toHex(), openSslHmac(kind, "key", "message").toHex());
    // The 20 bytes asked for in excess and the wrapper's 8 spare ones must all keep the marker:
    // the MAC stops at the digest size and is not padded.
    QCOMPARE(mac.mid(qsizetype(kind.size)), QByteArray(28, '\x5a'));
}

QTEST_APPLESS_MAIN(Sha2Test)
#include "tst_sha2.moc"
