/*
 * Tests the container that wraps a configuration as a string or a file: round trips, the exact
 * byte layout, refusal of damaged or forged input, and what file errors leave behind. The layout
 * is 4 bytes holding 88150, 4 bytes of raw size, a 16-byte IV, the enciphered LZ4 body and a
 * 32-byte tag, which makes 56 bytes besides the body. A second builder, made from LZ4 and OpenSSL,
 * supplies the expected bytes and can put a false raw size under a valid tag. File tests share one
 * temporary folder.
 */
#include "service/container/configcontainer.h"
#include "service/container/containerkeys.h"
#include "service/container/packagedconfig.h"

#include "messagelog.h"
#include "testbytes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <lz4.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <functional>
#include <memory>

using namespace vardix::container;

namespace {

// Text-like input that LZ4 shrinks, as a serialized configuration does.
QByteArray compressibleBytes(qsizetype count)
{
    QByteArray result;
    // The text repeats after 140 entries, where i % 20 and i % 7 fall into step again, so longer
    // inputs hold long matches for LZ4.
    for (int i = 0; result.size() < count; ++i)
        result += "gridGroups[" + QByteArray::number(i % 20) + "].name=Group " + QByteArray::number(i % 7) + ";";
    // The loop stops at the first entry that reaches the count, so the surplus is cut off to give
    // the exact length.
    result.truncate(count);
    return result;
}

// Lowest byte first, whatever the host's byte order: 88150 is 0x00015856 and gives 56 58 01 00.
QByteArray littleEndian(std::uint32_t value)
{
    QByteArray result(4, '\0');
    for (int i = 0; i < 4; ++i, value >>= 8)
        result[i] = char(value);
    return result;
}

// The tag has its own key, TagKeyText, apart from the CipherKeyText that enciphers the body.
QByteArray openSslHmacSha256(const QByteArray &message)
{
    QByteArray tag(32, '\0');
    unsigned int length = 0;
    HMAC(EVP_sha256(), TagKeyText, int(KeyTextLength), bytes(message), std::size_t(message.size()), bytes(tag),
         &length);
    return tag;
}

// A container assembled from the format's description with LZ4 and OpenSSL alone.
QByteArray referenceContainer(const QByteArray &input, const QByteArray &iv, std::optional<std::uint32_t> rawSize = {})
{
    // The bound is LZ4's worst case, so compression cannot run out of room. Empty input still
    // gives a body of one byte.
    QByteArray body(LZ4_compressBound(int(input.size())), '\0');
    body.truncate(LZ4_compress_default(input.constData(), body.data(), int(input.size()), int(body.size())));

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_EncryptInit_ex(cipher.get(), EVP_aes_128_ctr(), nullptr, CipherKeyText, bytes(iv));
    // CTR output is as long as its input, so the buffer needs no room for padding and no final
    // call is required.
    QByteArray enciphered(body.size(), '\0');
    int written = 0;
    EVP_EncryptUpdate(cipher.get(), bytes(enciphered), &written, bytes(body), int(body.size()));

    // A given rawSize replaces only the size field; the body still holds the real input. The tag
    // is computed afterwards over the front and the enciphered body, so a forged size still
    // carries a valid tag.
    const QByteArray front = littleEndian(88150) + littleEndian(rawSize.value_or(std::uint32_t(input.size()))) + iv;
    return front + enciphered + openSslHmacSha256(front + enciphered);
}

// The three ways through the API that roundTrip covers: a container in memory, a file with data
// only, and a file with a header text before the payload.
enum class Form { String, BareFile, HeaderFile };

} // namespace

Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(std::function<qint64(qint64)>)

class ConfigContainerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void roundTrip_data();
    void roundTrip();
    void equalsTheFormatBuiltFromLz4AndOpenSsl();
    void everyPackHasAFreshIv();
    void anyFlippedBitIsRefusedAsTampered();
    void shortInputsAreRefusedAsTampered();
    void forgedRawSizesAreRefusedBeforeAllocating_data();
    void forgedRawSizesAreRefusedBeforeAllocating();
    void byteLayerRefusesWhatItCannotServe();
    void unpackingStaysWithinTheCapacity();

    void headerBlockHoldsUpTo1024Bytes();
    void shortDataGivesEmptyPayloadAndTextBeforeFirstZero();
    void missingFileIsNotOkWithoutLog();
    void oversizedFileIsRefusedUnread();
    void failedWriteKeepsTheOldFile();
    void failedWriteTellsWhy_data();
    void failedWriteTellsWhy();

private:
    // One folder serves the whole run and is removed with the test object. Files outlive the test
    // that wrote them, so tests use their own names, and nothing may create the names that stand
    // for missing files and folders.
    QTemporaryDir m_folder;
};

// Qt Test calls this before each test, and a failure here keeps that test from running, so no test
// works with an unusable folder.
void ConfigContainerTest::init()
{
    QVERIFY(m_folder.isValid());
}

void ConfigContainerTest::roundTrip_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QByteArray>("input");
    // Empty input is the smallest body, random bytes do not shrink, and the repetitive mebibyte
    // shrinks a great deal.
    const struct
    {
        const char *name;
        QByteArray input;
    } inputs[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("x")},
        {"random", randomBytes(100000)},
        {"compressible", compressibleBytes(1 << 20)},
    };
    // Each input is crossed with each form, which makes 12 rows.
    for (const auto &input : inputs) {
        QTest::addRow("string, %s", input.name) << Form::String << input.input;
        QTest::addRow("bare file, %s", input.name) << Form::BareFile << input.input;
        QTest::addRow("header file, %s", input.name) << Form::HeaderFile << input.input;
    }
}

void ConfigContainerTest::roundTrip()
{
    QFETCH(Form, form);
    QFETCH(QByteArray, input);
    MessageLog log;
    const QString path = m_folder.filePath("container.bin");
    switch (form) {
    case Form::String: {
        const QByteArray container = packConfigString(input);
        // 56 bytes surround the body, and LZ4 gives at least one body byte even for empty input.
        QVERIFY(container.size() >= 57);
        const std::optional<QByteArray> unpacked = unpackConfigString(container);
        QVERIFY(unpacked);
        QCOMPARE(*unpacked, input);
        break;
    }
    case Form::BareFile: {
        QVERIFY(writePackagedFile(path, input));
        const PackagedFileData file = readPackagedFile(path);
        QVERIFY(file.ok);
        QCOMPARE(file.data, input);
        break;
    }
    case Form::HeaderFile: {
        QVERIFY(packageConfigFile(path, "api.GridViewGroup 1", input));
        const PackagedConfigFile file = loadPackagedConfigFile(path);
        QVERIFY(file.ok);
        QCOMPARE(file.header, QString("api.GridViewGroup 1"));
        QCOMPARE(file.payload, input);
        break;
    }
    }
    // Success has to be silent in each form.
    QCOMPARE(log.infoMessages(), QStringList());
}

// The IV is fixed here because packConfigString picks a new one for each call, which would rule
// out a comparison of bytes. Each input is also unpacked from the reference container, so reading
// is checked on bytes that the packer under test did not make.
void ConfigContainerTest::equalsTheFormatBuiltFromLz4AndOpenSsl()
{
    const QByteArray iv = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    for (const QByteArray &input : {QByteArray(), compressibleBytes(5000), randomBytes(3000)}) {
        const QByteArray expected = referenceContainer(input, iv);
        QByteArray ours(packConfigBound(bytes(input), int(input.size())), '\0');
        const int length = packConfigWithIv(bytes(input), int(input.size()), bytes(iv), bytes(ours),
                                            std::uint32_t(ours.size()));
        // The array was sized by the upper bound; the returned length is what was really written.
        ours.truncate(length);
        QCOMPARE(ours.toHex(), expected.toHex());
        QCOMPARE(unpackConfigString(expected), std::optional<QByteArray>(input));
    }
    // 24 bytes in front, one byte of body and 32 bytes of tag.
    QCOMPARE(referenceContainer({}, iv).size(), 57);
}

void ConfigContainerTest::everyPackHasAFreshIv()
{
    const QByteArray input = compressibleBytes(300);
    const QByteArray first = packConfigString(input);
    const QByteArray second = packConfigString(input);
    // Bytes 8 to 23 are the IV. A different IV changes the keystream, so the body and tag from
    // byte 24 on differ too, although the input is the same.
    QVERIFY(first.mid(8, 16) != second.mid(8, 16));
    QVERIFY(first.mid(24) != second.mid(24));
    QCOMPARE(unpackConfigString(first), std::optional<QByteArray>(input));
    QCOMPARE(unpackConfigString(second), std::optional<QByteArray>(input));
}

void ConfigContainerTest::anyFlippedBitIsRefusedAsTampered()
{
    const QByteArray container = packConfigString("client layout");
    // Walks through every bit of the container, the front and the tag included. Bit 19, for
    // example, is bit 3 of byte 2.
    for (qsizetype bit = 0; bit < container.size() * 8; ++bit) {
        QByteArray damaged = container;
        damaged[bit / 8] = char(damaged[bit / 8] ^ (1 << (bit % 8)));
        // A new log for each bit lets the check demand exactly one message per refusal.
        MessageLog log;
        QCOMPARE(unpackConfigString(damaged), std::nullopt);
        QCOMPARE(log.infoMessages(), QStringList{"Attemping to open a tampered with string"});
    }
}

// Packing empty input gives the shortest container, 57 bytes. Each shorter prefix must be refused
// with the same message as a damaged one, including length 0 and length 56, which would leave no
// body.
void ConfigContainerTest::shortInputsAreRefusedAsTampered()
{
    const QByteArray container = packConfigString({});
    QCOMPARE(container.size(), 57);
    for (int length = 0; length <= 56; ++length) {
        MessageLog log;
        QCOMPARE(unpackConfigString(container.left(length)), std::nullopt);
        QCOMPARE(log.infoMessages(), QStringList{"Attemping to open a tampered with string"});
    }
}

void ConfigContainerTest::forgedRawSizesAreRefusedBeforeAllocating_data()
{
    // The raw size as a function of the body length; the pattern the log line matches.
    QTest::addColumn<std::function<qint64(qint64)>>("rawSize");
    QTest::addColumn<QString>("logged");
    const QString refused = "^Failed to unpack string -1$";
    // The cast to 32 bits unsigned turns this into ff ff ff ff in the size field.
    QTest::newRow("negative") << std::function([](qint64) { return qint64(-1); }) << refused;
    QTest::newRow("largest signed") << std::function([](qint64) { return qint64(INT32_MAX); }) << refused;
    QTest::newRow("above the cap") << std::function([](qint64) { return qint64(MaxContainerRawSize) + 1; }) << refused;
    // LZ4 cannot expand a body by more than about 255 to 1. For a body of 100 bytes this asks for
    // 25517, which no valid body of that length can reach.
    QTest::newRow("beyond LZ4's expansion") << std::function([](qint64 body) { return 255 * body + 17; }) << refused;
    // 10 is a believable size, so the refusal can come from the decompressor when 1000 bytes do
    // not fit. Its negative code depends on the data, hence a pattern that takes any number.
    QTest::newRow("smaller than the content")
        << std::function([](qint64) { return qint64(10); }) << "^Failed to unpack string -[0-9]+$";
}

void ConfigContainerTest::forgedRawSizesAreRefusedBeforeAllocating()
{
    QFETCH(std::function<qint64(qint64)>, rawSize);
    QFETCH(QString, logged);
    const QByteArray iv(16, '\x42');
    const QByteArray input = compressibleBytes(1000);
    // The builder is run once with the true size just to learn the body length, which is the total
    // less the 56 bytes around it.
    const qint64 body = referenceContainer(input, iv).size() - 56;
    // The tag matches the forged size, so the refusal has to come from the size itself, and the
    // message differs from the one for tampering.
    const QByteArray container = referenceContainer(input, iv, std::uint32_t(rawSize(body)));
    MessageLog log;
    QCOMPARE(unpackConfigString(container), std::nullopt);
    QCOMPARE(log.infoMessages().size(), 1);
    QVERIFY2(QRegularExpression(logged).match(log.infoMessages().first()).hasMatch(),
             qPrintable(log.infoMessages().first()));
}

void ConfigContainerTest::byteLayerRefusesWhatItCannotServe()
{
    // Serves as container and as output: the container for 4 input bytes ends well before byte
    // 100, where the unpack calls are told to write.
    std::uint8_t buffer[200] = {};
    const std::uint8_t input[4] = {1, 2, 3, 4};
    // 56 bytes of capacity leave no room for a body, and the next two sizes are out of range. All
    // of them give -1, while the bound for a refused size falls back to the bare 56.
    QCOMPARE(packConfig(input, 4, buffer, 56), -1);
    QCOMPARE(packConfig(input, -1, buffer, sizeof buffer), -1);
    QCOMPARE(packConfig(input, MaxContainerRawSize + 1, buffer, sizeof buffer), -1);
    QCOMPARE(packConfigBound(input, MaxContainerRawSize + 1), 56);
    QCOMPARE(packConfigBound(input, -5), 56);
    // A capacity above the overhead but too small for the body: the compressor fails.
    const QByteArray incompressible = randomBytes(100);
    // Capacity 60 leaves 4 bytes for a body that needs more than 100.
    QCOMPARE(packConfig(bytes(incompressible), 100, buffer, 60), -1);

    const int length = packConfig(input, 4, buffer, sizeof buffer);
    QVERIFY(length > 56);
    QCOMPARE(packedRawSize(buffer, std::uint32_t(length)), 4);
    // 56 bytes cannot hold a body, so the size query, the unpacking and the tag check each have to
    // refuse that length by themselves.
    QCOMPARE(packedRawSize(buffer, 56), -1);
    QCOMPARE(unpackConfig(buffer, 56, buffer + 100, 50), -1);
    QVERIFY(!verifyPackTag(buffer, 56));
    QVERIFY(verifyPackTag(buffer, length));
    // Turns the first byte from 0x56 into 0x57, so the leading number is no longer 88150.
    buffer[0] ^= 1;
    QCOMPARE(packedRawSize(buffer, std::uint32_t(length)), -1);
    QCOMPARE(unpackConfig(buffer, length, buffer + 100, 50), -1);
}

// The container is genuine, but the caller offers 1000 bytes for 4000. Unpacking has to fail, and
// the marker bytes from 1000 on show that nothing was written past the capacity; what the first
// 1000 bytes hold is left open.
void ConfigContainerTest::unpackingStaysWithinTheCapacity()
{
    const QByteArray input = compressibleBytes(4000);
    QByteArray container = packConfigString(input);
    QByteArray output(4000 + 64, '\x77');
    const int result = unpackConfig(bytes(container), int(container.size()), bytes(output), 1000);
    QVERIFY(result < 0);
    QCOMPARE(output.mid(1000), QByteArray(output.size() - 1000, '\x77'));
}

void ConfigContainerTest::headerBlockHoldsUpTo1024Bytes()
{
    const QString path = m_folder.filePath("header.bin");
    const QString fullHeader(1024, QChar(0xe9)); // one Latin-1 byte each
    QVERIFY(packageConfigFile(path, fullHeader, "payload"));
    const PackagedConfigFile file = loadPackagedConfigFile(path);
    QVERIFY(file.ok);
    QCOMPARE(file.header, fullHeader);
    QCOMPARE(file.payload, QByteArray("payload"));

    const QString tooLongPath = m_folder.filePath("too-long.bin");
    MessageLog log;
    // One character more makes 1025 bytes. The header is refused rather than shortened, and no
    // file is created.
    QVERIFY(!packageConfigFile(tooLongPath, fullHeader + "x", "payload"));
    QCOMPARE(log.infoMessages(), QStringList{"Header too big"});
    QVERIFY(!QFile::exists(tooLongPath));
}

void ConfigContainerTest::shortDataGivesEmptyPayloadAndTextBeforeFirstZero()
{
    const QString path = m_folder.filePath("short.bin");
    // The explicit length is needed because the text holds a zero byte, where a plain C string
    // would end: 11 characters, the zero and 4 more make 16. That is less than the 1024-byte
    // header block, so nothing is left for the payload, and "rest" is dropped because the header
    // ends at the zero.
    QVERIFY(writePackagedFile(path, QByteArray("api.Short 1\0rest", 16)));
    const PackagedConfigFile file = loadPackagedConfigFile(path);
    QVERIFY(file.ok);
    QCOMPARE(file.header, QString("api.Short 1"));
    QCOMPARE(file.payload, QByteArray());
}

// A missing file is an ordinary case that the caller sees from ok alone, unlike an oversized or
// damaged file, which is also logged.
void ConfigContainerTest::missingFileIsNotOkWithoutLog()
{
    MessageLog log;
    QVERIFY(!readPackagedFile(m_folder.filePath("missing.bin")).ok);
    QVERIFY(!loadPackagedConfigFile(m_folder.filePath("missing.bin")).ok);
    QCOMPARE(log.infoMessages(), QStringList());
}

void ConfigContainerTest::oversizedFileIsRefusedUnread()
{
    const QString path = m_folder.filePath("huge.bin");
    QFile huge(path);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte more than the largest container that packing can need. Only the size is set, so the
    // test writes no such amount of data.
    QVERIFY(huge.resize(qint64(packConfigBound(nullptr, MaxContainerRawSize)) + 1)); // sparse
    huge.close();
    MessageLog log;
    const PackagedFileData file = readPackagedFile(path);
    QVERIFY(!file.ok);
    QCOMPARE(file.data, QByteArray());
    QCOMPARE(log.infoMessages(), QStringList{"Attemping to open a tampered with file"});
}

// The reason is the system's own text, which the user is shown; a write that works leaves
// no reason behind.
void ConfigContainerTest::failedWriteTellsWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that does not exist") << "missing/layout.datagrid" << "No such file or directory";
    QTest::newRow("a folder in the way") << "folder.datagrid" << "Filename refers to a directory";
    // An empty reason also stands for success, as the test takes the expected return value from
    // it.
    QTest::newRow("written") << "fine.datagrid" << "";
}

void ConfigContainerTest::failedWriteTellsWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Puts a folder where the second row wants to write its file. mkpath also succeeds if the
    // folder is already there, so each row can repeat it.
    QVERIFY(QDir(m_folder.path()).mkpath("folder.datagrid"));
    // The text set beforehand shows that a successful write clears the reason instead of leaving
    // it alone.
    QString error = QStringLiteral("left over");
    QCOMPARE(packageConfigFile(m_folder.filePath(name), "api.GridView 1", "payload", &error), reason.isEmpty());
    QCOMPARE(error, reason);
}

void ConfigContainerTest::failedWriteKeepsTheOldFile()
{
    const QString path = m_folder.filePath("kept.bin");
    QVERIFY(writePackagedFile(path, "old content"));
    {
        MessageLog log;
        // One byte above the largest raw size, so packing fails and the file written before must
        // survive with its content.
        QVERIFY(!writePackagedFile(path, QByteArray(MaxContainerRawSize + 1, 'x')));
        QCOMPARE(log.infoMessages(), QStringList{"Failed to package config"});
    }
    QCOMPARE(readPackagedFile(path).data, QByteArray("old content"));
    // Here packing works and opening the file fails, as the folder does not exist. The log above
    // is out of scope by now, so messages are not compared.
    QVERIFY(!writePackagedFile(m_folder.filePath("no/such/folder/file.bin"), "content"));
}

QTEST_APPLESS_MAIN(ConfigContainerTest)
#include "tst_configcontainer.moc"
