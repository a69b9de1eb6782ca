/*
 * Tests how VoiceClient opens, refuses, replaces and ends its connection, and what each of these
 * does to capture, playback, status text and cues. The peer is a real server on a local port, so
 * settings, the handshake and optional TLS are exercised over sockets. The client is given its
 * host and credentials first, then connects, and audio is started once it is connected. Results
 * that depend on the network are awaited, while those checked without a wait must already hold
 * when the client's call returns.
 */
#include "voicerig.h"

#include "closedport.h"
#include "selfsignedcertificate.h"
#include "waitceiling.h"

#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>

using Cue = AudioEndpoints::Cue;

class tst_VoiceConnection : public QObject
{
    Q_OBJECT

private slots:
    void serverUrl_data();
    void serverUrl();
    void openingRequest();
    void missingSettingsStopBeforeConnecting_data();
    void missingSettingsStopBeforeConnecting();
    void failedConnectionsReportWhy_data();
    void failedConnectionsReportWhy();
    void encryptedConnectionCarriesVoice();
    void connectionAndAudioStartInOrder();
    void disconnectingStopsAllAudio();
    void serverCloseStopsCaptureOnly();
    void reconnectingEndsTheCurrentConnection();
    void peerRelaysToOtherSpeakersOnly();
    void peerToneReachesAListenerAlone();
};

// The port column holds what the URL must state outright, defaults included, and the last column
// holds the priority after it has been limited to 0 to 10.
void tst_VoiceConnection::serverUrl_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("useSsl");
    QTest::addColumn<int>("priority");
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("urlHost");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("priorityItem");

    QTest::newRow("host and port") << "car.example:9000" << false << 0 << "ws" << "car.example" << 9000 << "0";
    QTest::newRow("host alone") << "car.example" << false << 0 << "ws" << "car.example" << 80 << "0";
    QTest::newRow("host alone, encrypted") << "car.example" << true << 0 << "wss" << "car.example" << 443 << "0";
    QTest::newRow("port given, encrypted") << "car.example:9000" << true << 0 << "wss" << "car.example" << 9000 << "0";
    // A port that is present but unreadable becomes 0; it does not fall back to 80.
    QTest::newRow("port not a number") << "car.example:http" << false << 0 << "ws" << "car.example" << 0 << "0";
    // The host ends at the first colon and the port starts after the last, so the "x" between them
    // is lost.
    QTest::newRow("port after the last colon") << "car:x:9001" << false << 0 << "ws" << "car" << 9001 << "0";
    QTest::newRow("priority below range") << "car.example:9000" << false << -3 << "ws" << "car.example" << 9000 << "0";
    QTest::newRow("priority above range") << "car.example:9000" << false << 15 << "ws" << "car.example" << 9000 << "10";
    QTest::newRow("priority in range") << "car.example:9000" << false << 7 << "ws" << "car.example" << 9000 << "7";
}

void tst_VoiceConnection::serverUrl()
{
    QFETCH(QString, host);
    QFETCH(bool, useSsl);
    QFETCH(int, priority);
    QFETCH(QString, scheme);
    QFETCH(QString, urlHost);
    QFETCH(int, port);
    QFETCH(QString, priorityItem);

    const QUrl url = vardix::voice::voiceServerUrl(host, useSsl, priority);
    QCOMPARE(url.scheme(), scheme);
    QCOMPARE(url.host(), urlHost);
    // QUrl::port() gives -1 when the URL names no port, so this also checks that 80 and 443 are
    // written into it.
    QCOMPARE(url.port(), port);
    QCOMPARE(url.path(), QStringLiteral("/voice"));
    QCOMPARE(url.query(), QStringLiteral("priority=") + priorityItem);
}

// Captures the client's handshake request as the peer sees it and checks the request line and
// headers. The name has a non-ASCII letter and a space to show how it is encoded.
void tst_VoiceConnection::openingRequest()
{
    PeerSettings settings = voicePeerSettings();
    // The peer must expect the same name the client sends, or it would turn the connection down.
    settings.username = QStringLiteral("Zoë 7");
    VoiceRig rig(settings);
    QList<PeerRequest> requests;
    connect(&rig.peer, &VoiceChatPeer::requestReceived, [&](const PeerRequest &request) { requests << request; });
    QVERIFY(rig.peer.listen());
    rig.client.set_voiceHost(rig.peer.hostAndPort());
    rig.client.set_voiceUsername(QStringLiteral("Zoë 7"));
    rig.client.set_voicePassword(QStringLiteral("s3cret"));
    rig.client.set_voicePriority(12);
    rig.client.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(rig.client.connected(), vardix::testwait::ceilingMs);

    QCOMPARE(requests.size(), 1);
    const PeerRequest &request = requests.first();
    QCOMPARE(request.method, QByteArray("GET"));
    // The 12 set above goes out as 10, so the limit applies on the real path too and not just in
    // voiceServerUrl().
    QCOMPARE(request.target, QByteArray("/voice?priority=10"));
    // The name goes out as UTF-8, where the ë takes the two bytes c3 ab, with the space left as it
    // is.
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer Zo\xc3\xab 7:s3cret"));
    QCOMPARE(request.header("X-Service-Type"), QByteArray("voice"));
    QCOMPARE(request.header("Content-Type"), QByteArray("application/octet-stream"));
    QCOMPARE(request.header("Sec-WebSocket-Version"), QByteArray("13"));
    // QByteArray treats null and empty as equal, so this accepts an absent Origin as well as an
    // empty one.
    QCOMPARE(request.header("Origin"), QByteArray());
}

void tst_VoiceConnection::missingSettingsStopBeforeConnecting_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");

    QTest::newRow("no host") << "" << "car-7" << "s3cret";
    // HOST is replaced by the peer's address in the test, since the port is known only once the
    // peer listens.
    QTest::newRow("no user") << "HOST" << "" << "s3cret";
    QTest::newRow("no password") << "HOST" << "car-7" << "";
}

// Leaves out one setting at a time, with a peer ready to answer, so that a stop can only come from
// the client's own check.
void tst_VoiceConnection::missingSettingsStopBeforeConnecting()
{
    QFETCH(QString, host);
    QFETCH(QString, username);
    QFETCH(QString, password);

    VoiceRig rig;
    QVERIFY(rig.peer.listen());
    QSignalSpy requests(&rig.peer, &VoiceChatPeer::requestReceived);
    QSignalSpy errors(&rig.client, &VoiceClient::errorOccurred);
    rig.client.set_voiceHost(host == QLatin1StringView("HOST") ? rig.peer.hostAndPort() : host);
    rig.client.set_voiceUsername(username);
    rig.client.set_voicePassword(password);
    rig.client.connectToServer();

    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Missing host, username, or password"));
    // No events have run yet, so an empty request list alone would prove little; the socket's
    // state shows that no attempt was begun.
    QCOMPARE(rig.client.findChild<QWebSocket *>()->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(requests.isEmpty());
}

// Several causes share a text: a closed port and a wrong password both read as refused, and both
// TLS failures suggest the SSL setting.
void tst_VoiceConnection::failedConnectionsReportWhy_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("text");

    QTest::newRow("nothing listening") << "closed port"
                                       << "Connection refused — check credentials or server address";
    QTest::newRow("wrong password") << "wrong password"
                                    << "Connection refused — check credentials or server address";
    QTest::newRow("server hangs up") << "dropped" << "Connection rejected — check credentials or server status";
    QTest::newRow("encryption against a plain server") << "ssl to plain"
                                                       << "SSL error — try toggling the SSL setting";
    QTest::newRow("untrusted certificate") << "untrusted" << "SSL error — try toggling the SSL setting";
}

// Arranges the named situation on the peer's or the client's side, connects with otherwise valid
// settings, and checks the first error reported.
void tst_VoiceConnection::failedConnectionsReportWhy()
{
    QFETCH(QString, situation);
    QFETCH(QString, text);

    PeerSettings settings = voicePeerSettings();
    // The peer gets a certificate the client has no reason to trust, so the TLS handshake itself
    // must fail.
    if (situation == QLatin1StringView("untrusted")) {
        const SelfSignedCertificate certificate = makeSelfSignedCertificate();
        QVERIFY(!certificate.certificate.isNull());
        settings.tls = serverConfiguration(certificate);
    }
    VoiceRig rig(settings);
    QVERIFY(rig.peer.listen());
    QString host = rig.peer.hostAndPort();
    QString password = QStringLiteral("s3cret");
    if (situation == QLatin1StringView("closed port"))
        host = QStringLiteral("127.0.0.1:") + QString::number(closedPort());
    else if (situation == QLatin1StringView("wrong password"))
        password = QStringLiteral("guess");
    else if (situation == QLatin1StringView("dropped"))
        rig.peer.setDropRequests(true);
    // TLS is switched on in both rows, but only the untrusted one has a peer that speaks it.
    rig.client.set_voiceUseSSL(situation == QLatin1StringView("ssl to plain")
                               || situation == QLatin1StringView("untrusted"));

    QSignalSpy errors(&rig.client, &VoiceClient::errorOccurred);
    QSignalSpy connectedChanges(&rig.client, &VoiceClient::connectedChanged);
    rig.client.set_voiceHost(host);
    rig.client.set_voiceUsername(QStringLiteral("car-7"));
    rig.client.set_voicePassword(password);
    rig.client.connectToServer();

    // wait() counts only signals emitted from here on, so the failure has to be reported from the
    // event loop, not from within connectToServer().
    QVERIFY(errors.wait(10000));
    QCOMPARE(errors.first().first().toString(), text);
    QVERIFY(!rig.client.connected());
    // A failed attempt must not show as a short connection either.
    QVERIFY(connectedChanges.isEmpty());
}

// Sends one frame to an echoing peer over TLS, so a single captured frame proves both directions.
void tst_VoiceConnection::encryptedConnectionCarriesVoice()
{
    const SelfSignedCertificate certificate = makeSelfSignedCertificate();
    QVERIFY(!certificate.certificate.isNull());
    // Has to come before connecting: the certificate is self-signed, and without this the
    // handshake would end as in the untrusted case.
    trustByDefault(certificate.certificate);
    PeerSettings settings = voicePeerSettings();
    settings.tls = serverConfiguration(certificate);
    settings.echo = true;
    VoiceRig rig(settings);
    QVERIFY(rig.connectClient(true));
    // Needed for receiving as well as sending, since the client discards incoming audio while
    // capture is stopped. Playback may stay closed, as frames are announced anyway.
    rig.client.startAudioCapture();
    QSignalSpy frames(&rig.client, &VoiceClient::audioFrameReceived);

    rig.audio->pushCapture(tone(vardix::voice::frameSamples));

    QTRY_COMPARE_WITH_TIMEOUT(frames.size(), 1, vardix::testwait::ceilingMs);
    QCOMPARE(rig.packets.size(), 1);
    QCOMPARE(rig.packets.first().pcm.size(), vardix::voice::frameBytes);
}

// Records the status texts and signals from the first connection to running audio, to fix their
// order and number.
void tst_VoiceConnection::connectionAndAudioStartInOrder()
{
    VoiceRig rig;
    QStringList statuses;
    connect(&rig.client, &VoiceClient::statusMessageChanged, [&](const QString &status) { statuses << status; });
    QSignalSpy connectedChanges(&rig.client, &VoiceClient::connectedChanged);
    QSignalSpy statusChanges(&rig.client, &VoiceClient::connectionStatusChanged);

    QVERIFY(rig.connectAndStartAudio());

    QCOMPARE(statuses, QStringList({"Connected to voice server", "Audio capture started", "Audio playback started"}));
    QCOMPARE(statusChanges.size(), 3);
    QCOMPARE(connectedChanges.size(), 1);
    QCOMPARE(connectedChanges.first().first().toBool(), true);
    // Starting capture and playback adds no cue of its own.
    QCOMPARE(rig.audio->cues(), QList<Cue>{Cue::Connected});
    // Frames are not held back to be sent together.
    auto *transport = rig.client.findChild<QWebSocket *>()->findChild<QAbstractSocket *>();
    // findChild() returns null when there is no such child, so this guards the call below.
    QVERIFY(transport);
    // The option turns off Nagle's algorithm, which could otherwise hold small voice packets back.
    QCOMPARE(transport->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
}

// Capture and playback must have stopped when disconnectFromServer() returns, while the connection
// itself closes later and is waited for.
void tst_VoiceConnection::disconnectingStopsAllAudio()
{
    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    QSignalSpy connectedChanges(&rig.client, &VoiceClient::connectedChanged);

    rig.client.disconnectFromServer();

    QVERIFY(!rig.audio->capturing());
    QVERIFY(!rig.audio->playing());
    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);
    QCOMPARE(connectedChanges.size(), 1);
    QCOMPARE(rig.client.statusMessage(), QStringLiteral("Disconnected from voice server"));
    QCOMPARE(rig.audio->cues(), (QList<Cue>{Cue::Connected, Cue::TalkStop}));
}

// When the server closes, only capture ends. Playback stays open, unlike after the client's own
// disconnect, and is carried into the next connection.
void tst_VoiceConnection::serverCloseStopsCaptureOnly()
{
    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());

    rig.peer.closeClients();

    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);
    QCOMPARE(rig.client.statusMessage(), QStringLiteral("Disconnected from voice server"));
    QVERIFY(!rig.audio->capturing());
    QVERIFY(rig.audio->playing());
    QCOMPARE(rig.audio->cues().last(), Cue::TalkStop);

    // The open playback carries over: the next connection's start of playback does nothing.
    rig.client.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(rig.client.connected(), vardix::testwait::ceilingMs);
    rig.client.startAudioCapture();
    // Created after capture has started, so any change it records would come from the start of
    // playback.
    QSignalSpy statusChanges(&rig.client, &VoiceClient::statusMessageChanged);
    rig.client.startAudioPlayback();
    QVERIFY(statusChanges.isEmpty());
    QCOMPARE(rig.client.statusMessage(), QStringLiteral("Audio capture started"));
}

// Connects elsewhere while connected, first to a server that never answers and then back, to show
// that each new attempt replaces what was there, finished or not.
void tst_VoiceConnection::reconnectingEndsTheCurrentConnection()
{
    VoiceRig rig;
    QVERIFY(rig.connectAndStartAudio());
    QSignalSpy connectedChanges(&rig.client, &VoiceClient::connectedChanged);

    // A server that takes the connection but never answers the handshake.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    rig.client.set_voiceHost(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()));
    rig.client.connectToServer();

    // The connection left behind is over, and is seen to be: capture stops with it.
    QCOMPARE(connectedChanges.size(), 1);
    QVERIFY(!rig.client.connected());
    QVERIFY(!rig.audio->capturing());
    QCOMPARE(rig.audio->cues().last(), Cue::TalkStop);
    QVERIFY(silent.waitForNewConnection(5000));
    // The old peer has to see the client leave too, but learns of it over the network, hence the
    // wait.
    QTRY_COMPARE_WITH_TIMEOUT(rig.peer.voiceClientCount(), 0, vardix::testwait::ceilingMs);

    // Asked again, the client leaves the silent server for the answering one.
    rig.client.set_voiceHost(rig.peer.hostAndPort());
    rig.client.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(rig.client.connected(), vardix::testwait::ceilingMs);
    // One client, not two: the earlier connection did not linger on the peer.
    QTRY_COMPARE_WITH_TIMEOUT(rig.peer.voiceClientCount(), 1, vardix::testwait::ceilingMs);
}

// Connects two clients to one peer and checks that a speaker's packets reach the other client but
// do not come back to the speaker.
void tst_VoiceConnection::peerRelaysToOtherSpeakersOnly()
{
    VoiceRig speaker;
    QVERIFY(speaker.connectAndStartAudio());
    // A bare client instead of a second rig, which would bring its own peer. Declared after the
    // speaker, so it goes away before the peer it is connected to.
    VoiceClient listener(std::make_unique<ScriptedAudioEndpoints>());
    listener.set_voiceHost(speaker.peer.hostAndPort());
    listener.set_voiceUsername(QStringLiteral("car-7"));
    listener.set_voicePassword(QStringLiteral("s3cret"));
    listener.connectToServer();
    QTRY_VERIFY_WITH_TIMEOUT(listener.connected(), vardix::testwait::ceilingMs);
    // The listener never speaks, but without running capture it would discard what it receives.
    listener.startAudioCapture();
    QSignalSpy heard(&listener, &VoiceClient::audioFrameReceived);
    QSignalSpy heardBySpeaker(&speaker.client, &VoiceClient::audioFrameReceived);

    speaker.audio->pushCapture(tone(2 * vardix::voice::frameSamples));
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 2, vardix::testwait::ceilingMs);

    // A packet from the peer to everyone follows the relayed ones: the speaker gets only that.
    speaker.peer.sendVoicePacket(encodedTone());
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), 3, vardix::testwait::ceilingMs);
    // An echo would have arrived ahead of this packet on the same connection, making the count 3
    // instead of 1.
    QTRY_COMPARE_WITH_TIMEOUT(heardBySpeaker.size(), 1, vardix::testwait::ceilingMs);
}

// With tone set, the peer sends voice by itself, so a single client can be tested for hearing
// without anyone else speaking.
void tst_VoiceConnection::peerToneReachesAListenerAlone()
{
    PeerSettings settings = voicePeerSettings();
    settings.tone = true;
    VoiceRig rig(settings);
    QSignalSpy heard(&rig.client, &VoiceClient::audioFrameReceived);
    QVERIFY(rig.connectAndStartAudio());

    // A frame every 20 ms: three arrive well within a second.
    QTRY_VERIFY_WITH_TIMEOUT(heard.size() >= 3, vardix::testwait::ceilingMs);
    const QByteArray pcm = heard.last().first().toByteArray();
    QCOMPARE(pcm.size(), vardix::voice::frameBytes);
    QVERIFY(vardix::voice::pcmLevel(pcm) > 0.1);
    // The client sent nothing, so what it heard cannot be its own voice returned.
    QVERIFY(rig.packets.isEmpty());
}

QTEST_MAIN(tst_VoiceConnection)
#include "tst_voiceconnection.moc"
