/*
 * Runs the telemetry client against servers living in the test process and checks what it sends,
 * what it reports and how much memory it holds. Messages reach the client in two ways: over a real
 * WebSocket, where results arrive through the event loop and are awaited with signal spies, or by
 * calling its slots directly, where the signals have been emitted once the call returns.
 * LoggedInClient pairs a peer and a client with matching credentials for the first way. Spies have
 * to exist before the action they watch, since a spy records nothing from before its creation.
 */
#include "heapmeter.h"
#include "livebatches.h"
#include "messagelog.h"
#include "selfsignedcertificate.h"
#include "service/telemetry/telemetryclient.h"
#include "telemetryframes.h"
#include "telemetrypeer.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtWebSockets/QWebSocket>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace vardix::telemetryframes;

namespace {

// An upper bound and no pause: a wait ends as soon as its signal comes. It is shorter than the
// handshake time-out below, so the test of that time-out needs a longer wait of its own.
constexpr int waitMs = 10000;
// How long a handshake may take before the client gives it up.
constexpr int promisedHandshakeTimeoutMs = 15000;
const QString parseFailure = QStringLiteral("Failed to parse telemetry data");
// Longer than any name DNS carries (255 bytes): the system's resolver refuses it itself,
// so no query leaves the machine and the answer never waits on a server.
const QString unknownHost = QStringLiteral("%1.%1.%1.%1.%1.invalid:7").arg(QString(60, u'n'));

// timestampMs 1000 with the one channel (1, 2.5), as a sender serialises it.
const QByteArray goldenContent = QByteArray::fromHex("08e807120b0801110000000000000440");
const QByteArray goldenFrame = QByteArray::fromHex("1a10") + goldenContent;

// One liveValuesReceived signal reduced to raw ids and plain doubles, so that it compares directly
// with the samples that were sent.
struct Batch
{
    qulonglong timestampMs;
    ChannelSamples values;
};

Batch batchOf(const QList<QVariant> &signalArguments)
{
    Batch batch{signalArguments.at(0).toULongLong(), {}};
    for (const auto &[id, value] : signalArguments.at(1).value<LiveValues>()) {
        if (value.typeId() != QMetaType::Double)
            return {0, {{0, -1}}}; // the test then names the value type as the fault
        batch.values.append({id.raw(), value.toDouble()});
    }
    return batch;
}

// `count` samples, their ids cycling through `idCycle` ids from `firstId` on.
ChannelSamples samplesOf(quint32 firstId, qsizetype count, quint32 idCycle)
{
    ChannelSamples samples;
    samples.reserve(count);
    // Three ids from 100 on give 100, 101, 102, 100, 101 for a count of five, with the values 0 to
    // 4. No two samples share a value, so a lost or misplaced one shows even where ids repeat.
    for (qsizetype i = 0; i < count; ++i)
        samples.append({firstId + quint32(i) % idCycle, double(i)});
    return samples;
}

// A content of `count` copies of one value after the timestamp, as a hostile sender
// makes it: LZ4 packs it about 255 to 1.
QByteArray repeatedValueContent(qsizetype count)
{
    // Serialised protobuf messages may be joined end to end: the reader merges them and their
    // repeated fields grow. The copies therefore form one valid content with `count` values, not a
    // damaged one.
    return serialisedContent(1000, {}) + serialisedContent(0, {{1, 2.5}}).repeated(count);
}

// 259 KB on the wire that inflate to 66 MB: five million values.
QByteArray lz4Bomb()
{
    // A value takes 13 bytes, as in the golden content, where 3 of the 16 bytes are the timestamp:
    // 5,076,923 times 13 is 65,999,999 bytes.
    const QByteArray content = repeatedValueContent(5'076'923);
    // The announced size is the true one, so a refusal can only come from the amount and not from
    // a mismatch between block and announcement.
    return envelope(lz4BlockPayload, lz4Block(content), quint32(content.size()));
}

// The answer a server gives to a WebSocket opening request, proving it read the key.
QByteArray handshakeAccept(const QByteArray &request)
{
    for (const QByteArray &line : request.split('\n')) {
        // Header names are case-insensitive in HTTP, hence the lower-case comparison. The lines
        // still end in a carriage return after the split, which trimmed() takes off the key; left
        // on, it would change the hash.
        if (line.toLower().startsWith("sec-websocket-key:")) {
            const QByteArray key = line.mid(line.indexOf(':') + 1).trimmed();
            // The WebSocket standard's proof: the key with this fixed text appended, hashed with
            // SHA-1 and Base64-encoded. A client drops the connection when the value is not the
            // one it computes itself.
            return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                .toBase64();
        }
    }
    return {};
}

// A peer and a client logged in to it as `username`:`password`.
class LoggedInClient
{
public:
    // The same settings go to both sides, so the login matches by construction. A TLS
    // configuration for the peer also switches the client to SSL; without one both talk plainly.
    explicit LoggedInClient(TelemetryPeerSettings settings = credentials("car-7", "pit-wall"))
        : peer(settings)
    {
        client.set_username(settings.username);
        client.set_password(settings.password);
        client.set_useSSL(settings.tls.has_value());
    }

    static TelemetryPeerSettings credentials(const QString &username, const QString &password)
    {
        TelemetryPeerSettings settings;
        settings.username = username;
        settings.password = password;
        return settings;
    }

    // Listens when not yet listening, and asks the client to connect.
    bool open()
    {
        // A peer that has a port already is kept. A second open() thus leads the client back to
        // the same server, which reopensAnew relies on after pointing it elsewhere.
        if (!peer.port() && !peer.listen())
            return false;
        client.set_host(QStringLiteral("127.0.0.1:%1").arg(peer.port()));
        // Returns before anything is connected: true from open() means that the attempt has begun,
        // not that it succeeded.
        client.loginAndConnect();
        return true;
    }

    // Opens; true once both sides see the connection.
    bool connect()
    {
        // Both spies precede open(), and each count is looked at before waiting: the two ends
        // report in no fixed order, and wait() returns only for a signal that is still to come.
        // Waiting for one that has already fired would run into the time-out.
        QSignalSpy accepted(&peer, &TelemetryPeer::clientAccepted);
        QSignalSpy connected(&client, &TelemetryClient::connectedChanged);
        return open() && (connected.count() > 0 || connected.wait(waitMs))
            && (accepted.count() > 0 || accepted.wait(waitMs)) && client.connected();
    }

    // Declared before the client and so destroyed after it: the server outlives the connection
    // made to it.
    TelemetryPeer peer;
    TelemetryClient client;
};

} // namespace

// Lets the samples be a column type of the test data and be fetched again by QFETCH.
Q_DECLARE_METATYPE(ChannelSamples)

class TstTelemetryClient : public QObject
{
    Q_OBJECT

private slots:
    void logsInWithHeadersAndUrl_data();
    void logsInWithHeadersAndUrl();
    void logsInOverTls();
    void receivesBatches_data();
    void receivesBatches();
    void dropsUnreadableUpdates_data();
    void dropsUnreadableUpdates();
    void ignoresTextMessages();
    void boundsValuesAndChannels();
    void refillsOnlyBatchesLetGo();
    void refusesInflatingBeyondWhatValuesNeed();
    void keepsNothingOfOutsizeUpdates_data();
    void keepsNothingOfOutsizeUpdates();
    void refusesOutsizeMessagesAsTheyArrive_data();
    void refusesOutsizeMessagesAsTheyArrive();
    void logsUnreadableUpdatesOncePerSecond();
    void measuresDataRate();
    void reportsConnectionFailures_data();
    void reportsConnectionFailures();
    void abandonsHandshakeThatDoesNotEnd();
    void peerRefusesOtherRequests_data();
    void peerRefusesOtherRequests();
    void disconnects();
    void reopensAnew();
    void settingsTakeEffectAtNextConnect();
};

void TstTelemetryClient::logsInWithHeadersAndUrl_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("authorization");

    QTest::newRow("plain credentials") << "car-7" << "pit-wall" << QByteArray("Bearer car-7:pit-wall");
    QTest::newRow("empty credentials") << "" << "" << QByteArray("Bearer :");
    // The expected bytes hold ü as its two UTF-8 bytes. The colon after \xbc also ends that
    // escape; a hexadecimal digit in its place would be read as part of it.
    QTest::newRow("UTF-8, colon and percent sign unencoded")
        << QStringLiteral("Wagen ü") << "a:b%20" << QByteArray("Bearer Wagen \xc3\xbc:a:b%20");
}

void TstTelemetryClient::logsInWithHeadersAndUrl()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(QByteArray, authorization);

    LoggedInClient session(LoggedInClient::credentials(username, password));
    QSignalSpy accepted(&session.peer, &TelemetryPeer::clientAccepted);
    QSignalSpy connected(&session.client, &TelemetryClient::connectedChanged);
    QVERIFY(session.connect());

    // Exactly one notification: a successful login is not preceded by a false or followed by a
    // second true.
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), true);
    const auto request = accepted.at(0).at(0).value<QNetworkRequest>();
    QCOMPARE(request.url().path(), QStringLiteral("/subscribe"));
    QCOMPARE(request.url().port(), session.peer.port());
    QCOMPARE(request.rawHeader("X-Service-Type"), QByteArray("telemetry"));
    QCOMPARE(request.rawHeader("Authorization"), authorization);
}

void TstTelemetryClient::logsInOverTls()
{
    const SelfSignedCertificate certificate = makeSelfSignedCertificate();
    QVERIFY(!certificate.certificate.isNull());
    QSslConfiguration serverTls = QSslConfiguration::defaultConfiguration();
    serverTls.setLocalCertificate(certificate.certificate);
    serverTls.setPrivateKey(certificate.privateKey);
    TelemetryPeerSettings settings = LoggedInClient::credentials("car-7", "pit-wall");
    settings.tls = serverTls;

    {
        // The client trusts what the system trusts: the made-up certificate ends the handshake.
        LoggedInClient session(settings);
        // The refusal is the client's own: the peer offers its certificate, and nothing on the
        // client's side vouches for it.
        QSignalSpy errors(&session.client, &TelemetryClient::errorOccurred);
        QVERIFY(session.open());
        QVERIFY(errors.wait(waitMs));
        QVERIFY(!session.client.connected());
        QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("SSL error — try toggling the SSL setting"));
    }

    // Trusted, the same server takes the login, with the port typed into the host.
    const QSslConfiguration systemDefault = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = systemDefault;
    trusting.addCaCertificate(certificate.certificate);
    // The client is given no certificates directly; it is reached through the default
    // configuration, which holds for the whole process.
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Runs on every way out of the function, also when a QVERIFY returns early. Otherwise the
    // later tests would go on trusting the made-up certificate.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(systemDefault); });
    LoggedInClient session(settings);
    QSignalSpy accepted(&session.peer, &TelemetryPeer::clientAccepted);
    QVERIFY(session.connect());
    QCOMPARE(accepted.at(0).at(0).value<QNetworkRequest>().rawHeader("Authorization"),
             QByteArray("Bearer car-7:pit-wall"));

    // A batch after the login shows that data passes the encrypted connection too, not just the
    // handshake.
    QSignalSpy batches(&session.client, &TelemetryClient::liveValuesReceived);
    session.peer.sendToClients(goldenFrame);
    QVERIFY(batches.wait(waitMs));
    QCOMPARE(batchOf(batches.at(0)).timestampMs, 1000u);
}

void TstTelemetryClient::receivesBatches_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<qulonglong>("timestampMs");
    QTest::addColumn<ChannelSamples>("values");

    const ChannelSamples golden{{1, 2.5}};
    QTest::newRow("golden plain update") << goldenFrame << qulonglong(1000) << golden;
    // 16 is the length of goldenContent in bytes, the size the block must inflate to.
    QTest::newRow("golden content as LZ4 block")
        << envelope(lz4BlockPayload, lz4Block(goldenContent), 16) << qulonglong(1000) << golden;

    // Events, text channels and repeated channels pass as sent, in order.
    const ChannelSamples mixed{{0x21000B30, 1}, {0x41000B20, 7}, {0x01000010, 4500}, {0x01000010, 4600}, {0, -0.5}};
    // This timestamp does not fit into 32 bits, so a narrowing anywhere on the way would show.
    QTest::newRow("flags and repeats kept, plain")
        << frame(1'700'000'000'123, mixed, Compression::None) << qulonglong(1'700'000'000'123) << mixed;
    QTest::newRow("flags and repeats kept, LZ4")
        << frame(42, mixed, Compression::Lz4, "vehicle") << qulonglong(42) << mixed;
    // An update without channels is still an update: the batch is delivered empty, with its
    // timestamp.
    QTest::newRow("no channels") << frame(77, {}, Compression::Lz4) << qulonglong(77) << ChannelSamples();
    // Not an error, unlike the messages in dropsUnreadableUpdates_data: the envelope can be read,
    // only its payload is of a kind the client does not know.
    QTest::newRow("unknown payload type: empty batch stamped 0")
        << envelope(2, goldenContent) << qulonglong(0) << ChannelSamples();
}

void TstTelemetryClient::receivesBatches()
{
    QFETCH(QByteArray, message);
    QFETCH(qulonglong, timestampMs);
    QFETCH(ChannelSamples, values);

    LoggedInClient session;
    QVERIFY(session.connect());
    // Created after the login, so the counts below concern this one message alone.
    QSignalSpy batches(&session.client, &TelemetryClient::liveValuesReceived);
    QSignalSpy errors(&session.client, &TelemetryClient::errorOccurred);
    session.peer.sendToClients(message);
    QVERIFY(batches.wait(waitMs));

    QCOMPARE(batches.count(), 1);
    const Batch batch = batchOf(batches.at(0));
    QCOMPARE(batch.timestampMs, timestampMs);
    QCOMPARE(batch.values, values);
    QCOMPARE(errors.count(), 0);
}

void TstTelemetryClient::dropsUnreadableUpdates_data()
{
    QTest::addColumn<QByteArray>("message");

    const QByteArray block = lz4Block(goldenContent);
    QTest::newRow("not an update") << QByteArray::fromHex("0f0f0f0f");
    QTest::newRow("vehicle_id not UTF-8") << QByteArray::fromHex("0a01ff") + goldenFrame;
    QTest::newRow("content not a content") << envelope(plainPayload, QByteArray::fromHex("0f0f"));
    QTest::newRow("LZ4 block cut short") << envelope(lz4BlockPayload, block.chopped(1), 16);
    // The announced size has to match exactly. The content has 16 bytes, so 15 is refused as well
    // as 17 in the next row.
    QTest::newRow("announced size one short") << envelope(lz4BlockPayload, block, 15);
    QTest::newRow("announced size one over") << envelope(lz4BlockPayload, block, 17);
    QTest::newRow("announced size 4 GiB") << envelope(lz4BlockPayload, block, 0xFFFFFFFF);
    // Size and block agree here, 16 less 3 being 13, so inflating succeeds and the failure comes
    // from reading the shortened content.
    QTest::newRow("inflates to a partial content") << envelope(lz4BlockPayload, lz4Block(goldenContent.chopped(3)), 13);
}

void TstTelemetryClient::dropsUnreadableUpdates()
{
    QFETCH(QByteArray, message);

    LoggedInClient session;
    QVERIFY(session.connect());
    QSignalSpy batches(&session.client, &TelemetryClient::liveValuesReceived);
    QSignalSpy errors(&session.client, &TelemetryClient::errorOccurred);
    session.peer.sendToClients(message);
    QVERIFY(errors.wait(waitMs));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), parseFailure);
    // Nothing of the message gets through, not even the values before the damage.
    QCOMPARE(batches.count(), 0);

    // The connection stays, and the next update is read as usual.
    session.peer.sendToClients(goldenFrame);
    QVERIFY(batches.wait(waitMs));
    QCOMPARE(batchOf(batches.at(0)).values, ChannelSamples({{1, 2.5}}));
    QVERIFY(session.client.connected());
}

void TstTelemetryClient::ignoresTextMessages()
{
    LoggedInClient session;
    QVERIFY(session.connect());
    QSignalSpy batches(&session.client, &TelemetryClient::liveValuesReceived);
    QSignalSpy errors(&session.client, &TelemetryClient::errorOccurred);
    // The text goes first on purpose. A WebSocket keeps the order of messages, so once the batch
    // of the second one is there, the first has been dealt with and the counts are final.
    session.peer.sendTextToClients(QString::fromLatin1(goldenFrame.toHex()));
    session.peer.sendToClients(goldenFrame);
    QVERIFY(batches.wait(waitMs));
    QCOMPARE(batches.count(), 1);
    QCOMPARE(errors.count(), 0);
}

void TstTelemetryClient::boundsValuesAndChannels()
{
    constexpr qsizetype maxValues = 65'536;
    constexpr quint32 maxChannels = 16'384;
    TelemetryClient client;
    QSignalSpy batches(&client, &TelemetryClient::liveValuesReceived);
    // Calls the slot without any connection. The signal is emitted during the call, so takeLast()
    // finds the batch at once, and it also empties the spy for the next delivery.
    const auto deliver = [&](const ChannelSamples &samples) {
        client.onBinaryMessageReceived(frame(5, samples, Compression::None));
        return batchOf(batches.takeLast()).values;
    };

    // An overlong update loses its tail, repeats of known channels included.
    const ChannelSamples known = samplesOf(0, maxValues + 3, 100);
    QCOMPARE(deliver(known), known.first(maxValues));

    // Channels up to the cap pass; beyond it only those already seen do.
    const ChannelSamples filling = samplesOf(100, maxChannels - 100, maxChannels);
    QCOMPARE(deliver(filling), filling);
    // 7 and 16,383 have been seen, the two between them are new. Those are left out one by one,
    // while the known ones keep their order and values.
    const ChannelSamples mixed{{7, 1}, {0x01000000, 2}, {0x21000000, 3}, {maxChannels - 1, 4}};
    QCOMPARE(deliver(mixed), ChannelSamples({{7, 1}, {maxChannels - 1, 4}}));

    // A new connection does not reopen the door: the models keep every channel.
    client.onDisconnected();
    client.onConnected();
    QCOMPARE(deliver(mixed), ChannelSamples({{7, 1}, {maxChannels - 1, 4}}));
}

void TstTelemetryClient::refillsOnlyBatchesLetGo()
{
    TelemetryClient client;
    LettingGoReceiver receiver;
    QObject::connect(&client, &TelemetryClient::liveValuesReceived, &client,
                     [&](qulonglong t, const LiveValues &batch) { receiver.receive(t, batch); });

    // Batches that grow and shrink, their channels at other places each time; more
    // of them are held at once than the client keeps lists.
    QList<LiveValues> sent;
    // The batches have 1, 2, 3, 4, 5, 1 and so on values. For i = 4 the ids are 0, 1, 2, 3, 0 with
    // the values 40 to 44, so the fullest batches also repeat a channel.
    for (quint32 i = 0; i < 16; ++i) {
        ChannelSamples samples;
        LiveValues values;
        for (quint32 place = 0; place < 1 + i % 5; ++place) {
            const ChannelSample sample{(i + place) % 4, 10.0 * i + place};
            samples.append(sample);
            values.append({VardixId(sample.id), sample.value});
        }
        client.onBinaryMessageReceived(frame(i, samples, Compression::Lz4));
        sent.append(values);
    }

    // What the receiver read while each batch was being delivered must be right first, before what
    // it held on to is looked at.
    QCOMPARE(receiver.read, sent);
    QCOMPARE(receiver.held.size(), sent.size() / 2);
    // The receiver kept the batches with odd numbers: the held one at 0 is the sent one at 1, the
    // next the one at 3. If the client had refilled a list that was still held, later values would
    // stand in it now.
    for (qsizetype i = 0; i < receiver.held.size(); ++i)
        QCOMPARE(receiver.held.at(i), sent.at(2 * i + 1));
}

void TstTelemetryClient::refusesInflatingBeyondWhatValuesNeed()
{
    TelemetryClient client;
    QSignalSpy batches(&client, &TelemetryClient::liveValuesReceived);
    QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
    const QByteArray bomb = lz4Bomb();
    // Checks the premise: the message itself is small, so its size on the wire gives no reason to
    // refuse it.
    QVERIFY(bomb.size() < 260'000);

    // Started once the message is built, so the memory used for building it does not count towards
    // the peak.
    const HeapMeter meter;
    client.onBinaryMessageReceived(bomb);
    // The envelope is read; nothing of the announced 66 MB is allocated.
    QVERIFY2(meter.peak() < 2 * bomb.size(), QByteArray::number(meter.peak()));
    QCOMPARE(batches.count(), 0);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), parseFailure);
}

void TstTelemetryClient::keepsNothingOfOutsizeUpdates_data()
{
    QTest::addColumn<QByteArray>("message");

    // Channels the run knows already, so that nothing is rightly kept for them.
    const ChannelSamples manyValues = samplesOf(1, 65'536, 100);
    QTest::newRow("65 536 values, plain") << frame(5, manyValues, Compression::None);
    QTest::newRow("65 536 values, LZ4") << frame(5, manyValues, Compression::Lz4);
    QTest::newRow("LZ4 bomb") << lz4Bomb();
    // Just under 63 MiB: at 13 bytes a value, 5,081,560 copies make 66,060,280 bytes. Being plain,
    // it is large on arrival and not only after inflating.
    QTest::newRow("plain update of 63 MiB") << envelope(plainPayload, repeatedValueContent(63 * 1024 * 1024 / 13));
}

void TstTelemetryClient::keepsNothingOfOutsizeUpdates()
{
    QFETCH(QByteArray, message);

    // No signal spy here: it would store the batches it sees, and their memory would be counted as
    // kept by the client.
    TelemetryClient client;
    // A usual update first: what it leaves is the client's for the run.
    client.onBinaryMessageReceived(frame(5, samplesOf(1, 100, 100), Compression::Lz4));

    // Started after the usual update, so the buffers and the channels 1 to 100 that it left behind
    // are not measured.
    const HeapMeter meter;
    client.onBinaryMessageReceived(message);
    // 65,536 values take 512 KiB as doubles alone, so a client holding on to the values of such an
    // update would be far over this bound.
    QVERIFY2(meter.kept() < 64 * 1024, QByteArray::number(meter.kept()));
}

void TstTelemetryClient::refusesOutsizeMessagesAsTheyArrive_data()
{
    QTest::addColumn<QByteArray>("sent"); // after the handshake; the message it starts never ends

    const auto frameHeader = [](quint8 opcode, bool last, quint64 payloadBytes) {
        // The first byte of a WebSocket frame: the top bit marks the last frame of a message, the
        // low bits carry the opcode.
        QByteArray header(1, char((last ? 0x80 : 0x00) | opcode));
        // 127 announces that the length follows in eight bytes. The mask bit stays clear, since a
        // server sends its frames unmasked.
        header += char(127);
        // Most significant byte first, as the protocol asks: 256 KiB, 0x40000, becomes 00 00 00 00
        // 00 04 00 00.
        for (int shift = 56; shift >= 0; shift -= 8)
            header += char((payloadBytes >> shift) & 0xff);
        return header;
    };
    constexpr quint8 binary = 0x2;
    constexpr quint8 continuation = 0x0;
    // Only 64 KiB of the announced 63 MiB are ever sent. A client that waited for the whole frame
    // would wait for good, so it has to judge by the header.
    QTest::newRow("one frame announcing 63 MiB")
        << frameHeader(binary, true, 63 * 1024 * 1024) + QByteArray(64 * 1024, '\0');
    // Sixteen frames of 256 KiB, none marked as the last, add up to 4 MiB of an unfinished
    // message. No header announces an outsize frame here, so the running total has to count.
    QByteArray pieces = frameHeader(binary, false, 256 * 1024) + QByteArray(256 * 1024, '\0');
    for (int i = 0; i < 15; ++i)
        pieces += frameHeader(continuation, false, 256 * 1024) + QByteArray(256 * 1024, '\0');
    QTest::newRow("frames of a message beyond any update") << pieces;
}

// A server that starts a message far larger than any update is cut off while the
// message comes in: the client neither waits for nor holds the rest.
void TstTelemetryClient::refusesOutsizeMessagesAsTheyArrive()
{
    QFETCH(QByteArray, sent);
    // A bare TCP server, because the bytes after the handshake have to be written by hand: a
    // proper WebSocket server would finish its messages.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTcpSocket *peer = nullptr;
    QByteArray request;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        peer = server.nextPendingConnection();
        connect(peer, &QTcpSocket::readyRead, peer, [&] {
            // The request may arrive in pieces, so it is gathered until the empty line that ends
            // an HTTP header.
            request += peer->readAll();
            if (!request.contains("\r\n\r\n"))
                return;
            // The handshake answer and the start of the message leave in one write, so the client
            // may find both in a single read.
            peer->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Accept: " + handshakeAccept(request) + "\r\n\r\n" + sent);
            // Whatever the client sends later, such as a closing frame, must not be appended to a
            // request that is already complete; the answer would go out a second time.
            request.clear();
        });
    });

    TelemetryClient client;
    client.set_host(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    QSignalSpy connected(&client, &TelemetryClient::connectedChanged);
    QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
    // Keeps the expected warning out of the output, and fails the test if it never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Telemetry connection closed: the server sent a message larger than"));
    client.loginAndConnect();

    // Looks through the recorded signals and not at connected(): the client may have been
    // connected and cut off again between two looks.
    QTRY_VERIFY_WITH_TIMEOUT(connected.contains({true}), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(connected.constLast().at(0).toBool(), false, waitMs);
    // In the user's words: nothing was wrong with what the program read.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(),
             QStringLiteral("The server sent a message larger than the program takes (%1), so the connection was "
                            "closed.")
                 .arg(QLocale().formattedDataSize(TelemetryFrame::maxFrameBytes)));
    // The TCP connection must end as well; reporting a disconnection while the server could go on
    // sending would not be enough.
    QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QAbstractSocket::UnconnectedState, waitMs);
}

void TstTelemetryClient::logsUnreadableUpdatesOncePerSecond()
{
    TelemetryClient client;
    QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
    const QByteArray unreadable = QByteArray::fromHex("0f0f0f0f");
    // Fails for another reason than the one above: the envelope can be read, but the size it
    // announces is refused. That gives the two kinds their separate log lines.
    const QByteArray refused = envelope(lz4BlockPayload, lz4Block(goldenContent), 0xFFFFFFFF);
    const MessageLog log;
    for (int i = 0; i < 100; ++i) {
        client.onBinaryMessageReceived(unreadable);
        client.onBinaryMessageReceived(refused);
    }
    // Each failure is told to the user; the log has a line for each kind.
    QCOMPARE(errors.count(), 200);
    const QStringList lines = log.allMessages();
    // 200 failures leave two lines, one for each kind. The loop takes no pauses, so it is expected
    // to end within the second for which repeats are held back.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("Protobuf parse error"));
}

void TstTelemetryClient::measuresDataRate()
{
    TelemetryClient client;
    QSignalSpy rates(&client, &TelemetryClient::dataRateBitPerSecondChanged);
    QSignalSpy errors(&client, &TelemetryClient::errorOccurred);

    // An unreadable message counts as much as a readable one: it crossed the network.
    const QByteArray garbage(100, '\x0f');
    client.onBinaryMessageReceived(garbage);
    QCOMPARE(errors.count(), 1);
    QVERIFY(rates.wait(waitMs));
    // 100 bytes are 800 bits; 1600 bits per second is what they make when counted over half a
    // second.
    QCOMPARE(rates.at(0).at(0).toInt(), 16 * 100);
    QCOMPARE(client.dataRateBitPerSecond(), 1600);

    // The same traffic in the next interval changes nothing; the quiet one after it does.
    client.onBinaryMessageReceived(garbage);
    // The wait spans two intervals: the first measures 1600 again and emits nothing, the second
    // has no traffic and emits 0. Hence two signals in all and not three.
    QVERIFY(rates.wait(waitMs));
    QCOMPARE(rates.count(), 2);
    QCOMPARE(rates.at(1).at(0).toInt(), 0);
}

void TstTelemetryClient::reportsConnectionFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing listens") << "closed port" << "Connection refused — check credentials or server address";
    QTest::newRow("credentials refused") << "wrong password" << "Connection rejected — check credentials or server status";
    QTest::newRow("path refused") << "wrong path" << "Connection rejected — check credentials or server status";
    // Five labels of 60 letters, four dots and ".invalid" make 312 characters, over the limit of
    // 255. The text must repeat the entry as typed, port included.
    QTest::newRow("unknown host, as typed") << "unknown host" << QStringLiteral("Host not found: ") + unknownHost;
}

void TstTelemetryClient::reportsConnectionFailures()
{
    QFETCH(QString, failure);
    QFETCH(QString, text);

    TelemetryPeer peer(LoggedInClient::credentials("car-7", "pit-wall"));
    // The peer listens in all rows, so each failure comes from what the client was told and not
    // from a server that is missing.
    QVERIFY(peer.listen());
    TelemetryClient client;
    client.set_username(QStringLiteral("car-7"));
    client.set_password(failure == "wrong password" ? QStringLiteral("guess") : QStringLiteral("pit-wall"));
    client.set_host(QStringLiteral("127.0.0.1:%1").arg(peer.port()));
    // The host setting is joined into the address as text, so a path can be slipped in with it.
    // The peer then sees a path it does not serve.
    if (failure == "wrong path")
        client.set_host(client.host() + QStringLiteral("/elsewhere"));
    if (failure == "unknown host")
        client.set_host(unknownHost);
    // Listening for a moment makes the system hand out a free port. The server is gone at the end
    // of the block, so nothing answers there when the client connects afterwards.
    if (failure == "closed port") {
        QTcpServer unused;
        QVERIFY(unused.listen(QHostAddress::LocalHost));
        client.set_host(QStringLiteral("127.0.0.1:%1").arg(unused.serverPort()));
    }

    QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
    QSignalSpy connected(&client, &TelemetryClient::connectedChanged);
    client.loginAndConnect();
    QVERIFY(errors.wait(waitMs));
    QCOMPARE(errors.at(0).at(0).toString(), text);
    QVERIFY(!client.connected());
    // Also rules out a short connection that was taken back: true must not have been reported at
    // any time.
    QVERIFY(!connected.contains({true}));
}

// A server that takes the connection and answers the upgrade a byte a second: without a
// time-out of its own the client would stay connecting for as long as the server likes.
void TstTelemetryClient::abandonsHandshakeThatDoesNotEnd()
{
    // Connected before the slow one starts: its handshake ended, so no time-out may end it.
    LoggedInClient answered;
    QVERIFY(answered.connect());

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // 77 bytes, so at one a second the answer would take over a minute, well past the wait below.
    // The handshake cannot end before the client gives up.
    const QByteArray answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n";
    qsizetype sent = 0;
    QTcpSocket *peer = nullptr;
    QTimer trickle;
    trickle.setInterval(1000);
    connect(&server, &QTcpServer::newConnection, &trickle, [&] {
        peer = server.nextPendingConnection();
        trickle.start();
    });
    connect(&trickle, &QTimer::timeout, &trickle, [&] {
        // Each tick sends a single byte. Since data keeps coming, a limit on silence alone would
        // not fire; the client has to limit the handshake as a whole.
        if (peer && sent < answer.size())
            peer->write(answer.mid(sent++, 1));
    });

    TelemetryClient client;
    client.set_host(QStringLiteral("127.0.0.1:%1").arg(server.serverPort()));
    QSignalSpy errors(&client, &TelemetryClient::errorOccurred);
    QSignalSpy connected(&client, &TelemetryClient::connectedChanged);
    QElapsedTimer clock;
    clock.start();
    client.loginAndConnect();

    // Leaves five seconds beyond the promised time for a slow machine.
    QVERIFY(errors.wait(promisedHandshakeTimeoutMs + 5000));
    // The lower bound, with a second of tolerance: giving up much earlier would turn away servers
    // that are merely slow.
    QVERIFY2(clock.elapsed() > promisedHandshakeTimeoutMs - 1000, QByteArray::number(clock.elapsed()));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("Connection timed out"));
    // Shows that the case was the intended one: the server had begun to answer and had not
    // finished.
    QVERIFY(sent > 0 && sent < answer.size());
    QVERIFY(!client.connected());
    QVERIFY(!connected.contains({true}));
    // The client has left the server.
    QTRY_COMPARE_WITH_TIMEOUT(peer->state(), QAbstractSocket::UnconnectedState, waitMs);
    // The time-out belongs to one handshake. Had it gone on running after a successful one, this
    // older connection would have been cut by now.
    QVERIFY(answered.client.connected());
}

// Tests the peer itself: because it refuses each of these, a login accepted in the other tests
// proves that path, service type and credentials were right.
void TstTelemetryClient::peerRefusesOtherRequests_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("serviceType"); // not sent when empty
    QTest::addColumn<QByteArray>("authorization"); // not sent when empty
    QTest::addColumn<QString>("reason");

    QTest::newRow("voice service") << "/subscribe" << QByteArray("voice") << QByteArray("Bearer car-7:pit-wall")
                                   << "service type \"voice\" is not telemetry";
    QTest::newRow("no service type") << "/subscribe" << QByteArray() << QByteArray("Bearer car-7:pit-wall")
                                     << "service type \"\" is not telemetry";
    QTest::newRow("no credentials") << "/subscribe" << QByteArray("telemetry") << QByteArray() << "wrong credentials";
    // The credentials have to come as plain text. The peer does not decode them, so a client that
    // encoded them would fail to log in.
    QTest::newRow("credentials Base64-encoded")
        << "/subscribe" << QByteArray("telemetry") << "Bearer " + QByteArray("car-7:pit-wall").toBase64()
        << "wrong credentials";
    QTest::newRow("another path") << "/voice" << QByteArray("telemetry") << QByteArray("Bearer car-7:pit-wall")
                                  << "unknown path /voice";
}

// What the client never sends, from a socket of the test's own.
void TstTelemetryClient::peerRefusesOtherRequests()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, serviceType);
    QFETCH(QByteArray, authorization);
    QFETCH(QString, reason);

    TelemetryPeer peer(LoggedInClient::credentials("car-7", "pit-wall"));
    QVERIFY(peer.listen());
    QSignalSpy refused(&peer, &TelemetryPeer::requestRefused);
    QSignalSpy accepted(&peer, &TelemetryPeer::clientAccepted);
    QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(peer.port()).arg(path)));
    // An empty value leaves the header out altogether, which is a different request from one
    // carrying an empty header.
    if (!serviceType.isEmpty())
        request.setRawHeader("X-Service-Type", serviceType);
    if (!authorization.isEmpty())
        request.setRawHeader("Authorization", authorization);
    QWebSocket socket;
    // In QWebSocket, error names both a getter and a signal, so the overload has to be picked by
    // its argument.
    QSignalSpy socketErrors(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error));
    socket.open(request);

    QVERIFY(refused.wait(waitMs));
    QCOMPARE(refused.at(0).at(0).toString(), reason);
    // Both ends run in the same event loop, so the socket may have failed while the refusal was
    // being awaited. Waiting without looking at the count first could miss it.
    QVERIFY(socketErrors.count() > 0 || socketErrors.wait(waitMs));
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(peer.clientCount(), 0);
}

void TstTelemetryClient::disconnects()
{
    LoggedInClient session;
    QSignalSpy connected(&session.client, &TelemetryClient::connectedChanged);

    // Without a connection there is nothing to close and nothing to report.
    session.client.disconnect();
    QCOMPARE(connected.count(), 0);

    QVERIFY(session.connect());
    session.client.disconnect();
    // Two signals: true from the login, false from the closing. The closing handshake takes a
    // round trip, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, waitMs);
    QCOMPARE(connected.at(1).at(0).toBool(), false);
    QVERIFY(!session.client.connected());
    QTRY_COMPARE_WITH_TIMEOUT(session.peer.clientCount(), 0, waitMs);

    // A server that goes away is seen too.
    QVERIFY(session.connect());
    session.peer.closeClients();
    // The second login was the third signal, the loss is the fourth.
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 4, waitMs);
    QCOMPARE(connected.constLast().at(0).toBool(), false);

    // Every notification is passed on, also one that changes nothing.
    session.client.onDisconnected();
    QCOMPARE(connected.constLast().at(0).toBool(), false);
    QCOMPARE(connected.count(), 5);
}

void TstTelemetryClient::reopensAnew()
{
    LoggedInClient session;
    QVERIFY(session.connect());
    QSignalSpy connected(&session.client, &TelemetryClient::connectedChanged);

    // A server that takes the connection but never answers the handshake.
    QTcpServer silent;
    // The system completes the TCP connection for a listening server by itself. As nothing here
    // ever reads or writes, the handshake stays open.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    session.client.set_host(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    session.client.loginAndConnect();

    // The connection left behind is over, and is seen to be.
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QVERIFY(!session.client.connected());
    // The client has to have reached the silent server, so that the next open() really interrupts
    // a handshake in progress.
    QVERIFY(silent.waitForNewConnection(waitMs));
    QTRY_COMPARE_WITH_TIMEOUT(session.peer.clientCount(), 0, waitMs);

    // Asked again, the client leaves the silent server for the answering one.
    QVERIFY(session.open());
    QTRY_VERIFY_WITH_TIMEOUT(session.client.connected(), waitMs);
    QCOMPARE(connected.constLast().at(0).toBool(), true);
    // One client and not two: the first connection is gone from the peer and only the new one is
    // counted.
    QTRY_COMPARE_WITH_TIMEOUT(session.peer.clientCount(), 1, waitMs);
}

void TstTelemetryClient::settingsTakeEffectAtNextConnect()
{
    LoggedInClient session;
    QVERIFY(session.connect());
    QSignalSpy hosts(&session.client, &TelemetryClient::hostChanged);

    QVERIFY(session.client.set_host(QStringLiteral("elsewhere:1")));
    // A setter returns whether the value changed. The same value again gives false and emits no
    // hostChanged, so the count below stays at one.
    QVERIFY(!session.client.set_host(QStringLiteral("elsewhere:1")));
    QCOMPARE(hosts.count(), 1);
    QCOMPARE(hosts.at(0).at(0).toString(), QStringLiteral("elsewhere:1"));
    // The session was made without TLS, so useSSL is false already and this changes nothing.
    QVERIFY(!session.client.set_useSSL(false));

    // The open connection is not touched.
    QSignalSpy batches(&session.client, &TelemetryClient::liveValuesReceived);
    // The host now names another server, yet the batch still arrives from the first: the setting
    // is read when connecting and does not redirect what is open.
    session.peer.sendToClients(goldenFrame);
    QVERIFY(batches.wait(waitMs));
    QVERIFY(session.client.connected());
}

QTEST_GUILESS_MAIN(TstTelemetryClient)
#include "tst_telemetryclient.moc"
