/*
 * Checks the AES-128 single-block, CBC and CTR functions against fixed vectors, against OpenSSL on
 * random input, and for the state that Aes128Context keeps between calls. A test puts a key, and
 * usually an IV, into a context, transforms a buffer in place and compares the buffer, the
 * context's IV or both. The mode functions advance the IV held in the context, so using that
 * context to decrypt what it has just encrypted needs the IV set again first.
 */
#include "service/container/aes128.h"

#include "testbytes.h"

#include <QtCore/QByteArray>
#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <openssl/evp.h>

#include <memory>

using namespace vardix::crypto;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Plaintext, key and IVs of the block cipher modes' published examples.
const QByteArray ModesKey = hex("2b7e151628aed2a6abf7158809cf4f3c");
const QByteArray ModesPlaintext = hex("6bc1bee22e409f96e93d7e117393172a"
                                      "ae2d8a571e03ac9c9eb76fac45af8e51"
                                      "30c81c46a35ce411e5fbc1191a0a52ef"
                                      "f69f2445df4f9b17ad2b417be66c3710");

// CTR needs no direction of its own, so the tests pair this with a separate encrypt flag that
// matters only for CBC.
enum class Mode { Cbc, Ctr };

// The same operation through OpenSSL, without padding.
QByteArray openSslApply(Mode mode, bool encrypt, const QByteArray &key, const QByteArray &iv, const QByteArray &input)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const EVP_CIPHER *cipher = mode == Mode::Cbc ? EVP_aes_128_cbc() : EVP_aes_128_ctr();
    EVP_CipherInit_ex(context.get(), cipher, nullptr, bytes(key), bytes(iv), encrypt ? 1 : 0);
    // Without padding, whole CBC blocks come out with the length they went in, so no final call is
    // needed. CBC input must be a multiple of 16 bytes, as a partial block would stay inside the
    // OpenSSL context and be missing from the output.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    // The update call may write up to a block more than its input length, hence the 16 spare
    // bytes, which are cut off by the count it reports.
    QByteArray output(input.size() + 16, '\0');
    int written = 0;
    EVP_CipherUpdate(context.get(), bytes(output), &written, bytes(input), int(input.size()));
    output.truncate(written);
    return output;
}

// Copies the context's current IV, which after a CTR call is the next counter and after a CBC call
// the last ciphertext block.
QByteArray ivOf(const Aes128Context &context)
{
    return QByteArray(reinterpret_cast<const char *>(context.iv), sizeof context.iv);
}

} // namespace

// Lets Mode be stored in a test data column. The macro specializes a Qt template, so it has to
// stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Mode)

class Aes128Test : public QObject
{
    Q_OBJECT

private slots:
    void singleBlockKnownAnswer();
    void modesKnownAnswers_data();
    void modesKnownAnswers();
    void counterAdvance_data();
    void counterAdvance();
    void everyCounterCallStartsAFreshBlock();
    void cbcChainContinuesAcrossCalls();
    void cbcLeavesAPartialTailUntouched();
    void matchesOpenSsl_data();
    void matchesOpenSsl();
};

// Encrypts a block in place and decrypts it again with the same context, so a single aes128Init
// has to serve both directions.
void Aes128Test::singleBlockKnownAnswer()
{
    const QByteArray key = hex("000102030405060708090a0b0c0d0e0f");
    QByteArray block = hex("00112233445566778899aabbccddeeff");
    Aes128Context context;
    aes128Init(context, bytes(key));
    aes128EncryptBlock(context, bytes(block));
    QCOMPARE(block.toHex(), QByteArray("69c4e0d86a7b0430d8cdb78070b4c55a"));
    aes128DecryptBlock(context, bytes(block));
    QCOMPARE(block.toHex(), QByteArray("00112233445566778899aabbccddeeff"));
}

// The decrypt rows swap the input and output of the encrypt rows, so each vector is checked in
// both directions.
void Aes128Test::modesKnownAnswers_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QByteArray>("iv");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    const QByteArray cbcIv = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray cbcCiphertext = hex("7649abac8119b246cee98e9b12e9197d"
                                         "5086cb9b507219ee95db113a917678b2"
                                         "73bed6b8e3c1743b7116e69e22229516"
                                         "3ff1caa1681fac09120eca307586e1a7");
    const QByteArray ctrIv = hex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
    const QByteArray ctrCiphertext = hex("874d6191b620e3261bef6864990db6ce"
                                         "9806f66b7970fdff8617187bb9fffdff"
                                         "5ae4df3edbd5d35e5b4f09020db03eab"
                                         "1e031dda2fbe03d1792170a0f3009cee");
    QTest::newRow("CBC encrypt (F.2.1)") << Mode::Cbc << true << cbcIv << ModesPlaintext << cbcCiphertext;
    QTest::newRow("CBC decrypt (F.2.2)") << Mode::Cbc << false << cbcIv << cbcCiphertext << ModesPlaintext;
    QTest::newRow("CTR encrypt (F.5.1)") << Mode::Ctr << true << ctrIv << ModesPlaintext << ctrCiphertext;
    QTest::newRow("CTR decrypt (F.5.2)") << Mode::Ctr << false << ctrIv << ctrCiphertext << ModesPlaintext;
}

void Aes128Test::modesKnownAnswers()
{
    QFETCH(Mode, mode);
    QFETCH(bool, encrypt);
    QFETCH(QByteArray, iv);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);

    Aes128Context context;
    aes128InitWithIv(context, bytes(ModesKey), bytes(iv));
    QByteArray buffer = input;
    // CTR XORs the same keystream in both directions, so a single function serves the encrypt and
    // decrypt rows.
    if (mode == Mode::Ctr)
        aes128CtrApply(context, bytes(buffer), std::size_t(buffer.size()));
    else if (encrypt)
        aes128CbcEncrypt(context, bytes(buffer), std::size_t(buffer.size()));
    else
        aes128CbcDecrypt(context, bytes(buffer), std::size_t(buffer.size()));
    QCOMPARE(buffer.toHex(), output.toHex());
}

// The whole IV counts as one 128-bit big-endian number that grows by the number of blocks begun,
// with a partial block counted as a whole one: 17 bytes add 2.
void Aes128Test::counterAdvance_data()
{
    QTest::addColumn<QByteArray>("ivBefore");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("ivAfter");

    const QByteArray zero(16, '\0');
    QTest::newRow("nothing") << hex("000102030405060708090a0b0c0d0e0f") << 0 << hex("000102030405060708090a0b0c0d0e0f");
    QTest::newRow("one byte, one block") << zero << 1 << hex("00000000000000000000000000000001");
    QTest::newRow("17 bytes, two blocks") << zero << 17 << hex("00000000000000000000000000000002");
    QTest::newRow("carry through bytes") << hex("000000000000000000000000000000ff") << 16
                                         << hex("00000000000000000000000000000100");
    // Fifteen 0xff bytes roll over and the carry reaches byte 0. A counter confined to the last 4
    // or 8 bytes would fail here.
    QTest::newRow("carry to the first byte") << hex("00ffffffffffffffffffffffffffffff") << 16
                                             << hex("01000000000000000000000000000000");
    QTest::newRow("all ones wrap to zero") << QByteArray(16, '\xff') << 16 << zero;
}

void Aes128Test::counterAdvance()
{
    QFETCH(QByteArray, ivBefore);
    QFETCH(int, length);
    QFETCH(QByteArray, ivAfter);

    Aes128Context context;
    aes128InitWithIv(context, bytes(ModesKey), bytes(ivBefore));
    // For length 0 this is an empty array, and the call must then leave both the counter and the
    // buffer as they were.
    QByteArray buffer = ModesPlaintext.left(length);
    aes128CtrApply(context, bytes(buffer), std::size_t(length));
    QCOMPARE(ivOf(context).toHex(), ivAfter.toHex());
    if (length == 0)
        QCOMPARE(buffer, QByteArray());
}

// A call that ends inside a block drops the rest of that block's keystream. After 10 bytes the
// second call starts with the next counter value, so bytes 0 to 9 agree with the single call and
// bytes 10 to 15 do not. Data handed over in parts therefore matches a single call only if every
// part but the last is a multiple of 16 bytes. Key, IV and text are fixed, so the inequality
// cannot fail by chance.
void Aes128Test::everyCounterCallStartsAFreshBlock()
{
    const QByteArray iv(16, '\x01');
    Aes128Context whole;
    aes128InitWithIv(whole, bytes(ModesKey), bytes(iv));
    QByteArray once = ModesPlaintext.left(16);
    aes128CtrApply(whole, bytes(once), 16);

    Aes128Context split;
    aes128InitWithIv(split, bytes(ModesKey), bytes(iv));
    QByteArray pieces = ModesPlaintext.left(16);
    aes128CtrApply(split, bytes(pieces), 10);
    aes128CtrApply(split, bytes(pieces) + 10, 6);

    QCOMPARE(pieces.left(10), once.left(10));
    QVERIFY(pieces.mid(10) != once.mid(10));
}

void Aes128Test::cbcChainContinuesAcrossCalls()
{
    const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
    for (const bool encrypt : {true, false}) {
        Aes128Context once;
        aes128InitWithIv(once, bytes(ModesKey), bytes(iv));
        // Both contexts start from the same key and IV, so a difference at the end can come only
        // from how the calls are split.
        Aes128Context twice = once;
        QByteArray a = ModesPlaintext.left(32);
        QByteArray b = a;
        if (encrypt) {
            aes128CbcEncrypt(once, bytes(a), 32);
            aes128CbcEncrypt(twice, bytes(b), 16);
            aes128CbcEncrypt(twice, bytes(b) + 16, 16);
        } else {
            // Any 16-byte block is valid input for decryption, so the plaintext can stand in for
            // ciphertext here.
            aes128CbcDecrypt(once, bytes(a), 32);
            aes128CbcDecrypt(twice, bytes(b), 16);
            aes128CbcDecrypt(twice, bytes(b) + 16, 16);
        }
        QCOMPARE(b.toHex(), a.toHex());
        // Equal IVs show that a further call would also continue the chain identically.
        QCOMPARE(ivOf(twice), ivOf(once));
    }
}

// The 20 bytes are one whole block and a tail of 4. The block is processed as if it were alone,
// the tail keeps its bytes, and the chain moves on by that one block.
void Aes128Test::cbcLeavesAPartialTailUntouched()
{
    const QByteArray iv(16, '\x07');
    for (const bool encrypt : {true, false}) {
        Aes128Context context;
        aes128InitWithIv(context, bytes(ModesKey), bytes(iv));
        QByteArray buffer = ModesPlaintext.left(20);
        if (encrypt)
            aes128CbcEncrypt(context, bytes(buffer), 20);
        else
            aes128CbcDecrypt(context, bytes(buffer), 20);
        QCOMPARE(buffer.mid(16), ModesPlaintext.mid(16, 4));
        QCOMPARE(buffer.left(16), openSslApply(Mode::Cbc, encrypt, ModesKey, iv, ModesPlaintext.left(16)));
        // CBC chains on ciphertext, which is the output when encrypting but the input when
        // decrypting. Since decryption works in place, the input block has to be kept before it is
        // overwritten.
        QCOMPARE(ivOf(context), encrypt ? buffer.left(16) : ModesPlaintext.left(16));
    }
}

void Aes128Test::matchesOpenSsl_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QByteArray>("ivPrefix");
    QTest::newRow("CTR, random counters") << Mode::Ctr << QByteArray();
    // The counter crosses all-ones within the message and wraps to zero.
    QTest::newRow("CTR, counter wrap") << Mode::Ctr << QByteArray(15, '\xff');
    QTest::newRow("CBC") << Mode::Cbc << QByteArray();
}

void Aes128Test::matchesOpenSsl()
{
    QFETCH(Mode, mode);
    QFETCH(QByteArray, ivPrefix);

    for (int round = 0; round < 200; ++round) {
        const QByteArray key = randomBytes(16);
        QByteArray iv = ivPrefix + randomBytes(16 - ivPrefix.size());
        // With 15 bytes of 0xff before it, a last byte of 0xf0 to 0xff leaves at most 16 blocks
        // before the counter is zero again. A message longer than 256 bytes is thus sure to cross
        // the wrap.
        if (!ivPrefix.isEmpty())
            iv[15] = char(0xf0 | QRandomGenerator::global()->bounded(16));
        // Lengths run from 0 to 1000. CBC rounds down to whole blocks, so 1000 becomes 992.
        int length = QRandomGenerator::global()->bounded(1001);
        if (mode == Mode::Cbc)
            length -= length % 16;
        const QByteArray plaintext = randomBytes(length);

        Aes128Context context;
        aes128InitWithIv(context, bytes(key), bytes(iv));
        // The copy shares its data with plaintext until bytes() asks for a mutable pointer and
        // detaches it, so plaintext stays intact for the comparisons.
        QByteArray buffer = plaintext;
        if (mode == Mode::Ctr)
            aes128CtrApply(context, bytes(buffer), std::size_t(length));
        else
            aes128CbcEncrypt(context, bytes(buffer), std::size_t(length));
        QCOMPARE(buffer.toHex(), openSslApply(mode, true, key, iv, plaintext).toHex());

        // The first call moved the IV on, so it is put back before the way back; the key set up
        // earlier stays in use.
        aes128SetIv(context, bytes(iv));
        if (mode == Mode::Ctr)
            aes128CtrApply(context, bytes(buffer), std::size_t(length));
        else
            aes128CbcDecrypt(context, bytes(buffer), std::size_t(length));
        QCOMPARE(buffer, plaintext);
    }
}

// The tests need no application object. The moc include has to follow because the Q_OBJECT class
// is defined in a source file.
QTEST_APPLESS_MAIN(Aes128Test)
#include "tst_aes128.moc"
