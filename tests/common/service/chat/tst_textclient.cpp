/*
 * Runs the chat client against a peer listening on this machine and compares what each side sees.
 * Each test builds a ChatRig, which gives the client the peer's address and login and records the
 * requests and chat lines that reach the peer. A login takes two steps: an HTTP check at
 * /validate, then a WebSocket opened at /text. After that, lines travel both ways and end up in
 * the client's message history, which the tests read back as strings. Client and peer make
 * progress only while events are processed, so a test waits for a result, up to a ceiling, before
 * it compares.
 */
#include "closedport.h"
#include "messagelog.h"
#include "selfsignedcertificate.h"
#include "voicechatpeer.h"
#include "waitceiling.h"

#include "service/chat/chatline.h"
#include "service/chat/textclient.h"
#include "service/logging/ratelimitedlog.h"
#include "service/network/oversizedmessagefilter.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>

namespace {

// These must match the user name and password the ChatRig constructor gives the client. If only
// one of the two places changes, the peer no longer accepts the login.
PeerSettings chatPeerSettings()
{
    return PeerSettings::withCredentials(QStringLiteral("car-7"), QStringLiteral("s3cret"));
}

// A chat client pointed at a local peer with the peer's credentials.
class ChatRig
{
public:
    explicit ChatRig(PeerSettings settings = chatPeerSettings())
        : peer(std::move(settings))
    {
        // Both recorders are connected before the peer listens, so the lists hold its traffic from
        // the first request on.
        QObject::connect(&peer, &VoiceChatPeer::requestReceived,
                         [this](const PeerRequest &request) { requests << request; });
        QObject::connect(&peer, &VoiceChatPeer::chatLineReceived, [this](const QString &line) { lines << line; });
        // The address is read only after listening has begun. If listen() fails, the client's host
        // is left as it was, and a test notices when its login does not succeed.
        if (peer.listen())
            client.set_textHost(peer.hostAndPort());
        client.set_textUsername(QStringLiteral("car-7"));
        client.set_textPassword(QStringLiteral("s3cret"));
        client.set_textDisplayName(QStringLiteral("Car 7"));
    }

    // Starts a login and processes events until the client reports being connected, returning as
    // soon as it does. False means the ceiling passed first, so callers wrap the call in QVERIFY.
    bool connectClient()
    {
        client.connectToServer();
        return QTest::qWaitFor([this] { return client.connected(); }, vardix::testwait::ceilingMs);
    }

    // The rows of the history as "sender|text|own".
    QStringList history() const
    {
        QStringList rows;
        const ChatMessageModel *model = client.messageHistory();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            // The last field is 1 for a row the client counts as its own and 0 otherwise, so a
            // line "Box" from someone else reads "Pit wall|Box|0".
            rows << model->data(index, ChatMessageModel::SenderNameRole).toString() + u'|'
                        + model->data(index, ChatMessageModel::TextRole).toString() + u'|'
                        + (model->data(index, ChatMessageModel::IsOwnRole).toBool() ? u'1' : u'0');
        }
        return rows;
    }

    VoiceChatPeer peer;
    // Declared after the peer, so it is destroyed first and its server still exists while the
    // client shuts down.
    TextClient client;
    QList<PeerRequest> requests;
    QStringList lines;
};

} // namespace

// Every test function makes its own ChatRig for each data row, so no history, request or
// connection carries over from one row to the next.
class tst_TextClient : public QObject
{
    Q_OBJECT

private slots:
    void loginRequests();
    void encryptedLogin();
    void missingSettingsStopBeforeAsking_data();
    void missingSettingsStopBeforeAsking();
    void refusedLogins_data();
    void refusedLogins();
    void sentLineIsCompactJson_data();
    void sentLineIsCompactJson();
    void receivedLines_data();
    void receivedLines();
    void ownLinesFollowTheNameOfTheConnection();
    void oversizedLinesAreDroppedAndTheChatGoesOn_data();
    void oversizedLinesAreDroppedAndTheChatGoesOn();
    void tooLongLineNamesItsSender_data();
    void tooLongLineNamesItsSender();
    void tooLongLinesAreToldOncePerSender();
    void floodIsTakenInBatchesAndKeepsTheNewestLines();
    void disconnectWhileValidatingStaysDisconnected();
    void connectingAgainStartsOver();
    void errorsOfAnEstablishedChatAreOnlyLogged();
    void sendingWhileDisconnectedSendsNothing();
    void loginLogsNoPassword();
    void whatTheUserTypesIsDebugDetail();
};

void tst_TextClient::loginRequests()
{
    ChatRig rig;
    // A non-ASCII letter and a space, to show how the name is encoded in the address: Ä is the
    // UTF-8 bytes C3 84, and the space becomes %20 rather than a plus sign.
    rig.client.set_textDisplayName(QStringLiteral("Ä B"));
    QSignalSpy connectedChanges(&rig.client, &TextClient::connectedChanged);
    QVERIFY(rig.connectClient());

    // Exactly two requests, in this order: the check of the credentials, then the opening of the
    // chat socket. A retry or a repeated check would change the count.
    QCOMPARE(rig.requests.size(), 2);
    const PeerRequest &validation = rig.requests.at(0);
    QCOMPARE(validation.method, QByteArray("GET"));
    QCOMPARE(validation.target, QByteArray("/validate"));
    QCOMPARE(validation.header("Authorization"), QByteArray("Bearer car-7:s3cret"));
    QCOMPARE(validation.header("Content-Type"), QByteArray("application/json"));
    const PeerRequest &upgrade = rig.requests.at(1);
    QCOMPARE(upgrade.target, QByteArray("/text?display_name=%C3%84%20B"));
    QCOMPARE(upgrade.header("Authorization"), QByteArray("Bearer car-7:s3cret"));
    // An empty value here means the upgrade carries no content type, unlike the check before it.
    QCOMPARE(upgrade.header("Content-Type"), QByteArray());
    QCOMPARE(upgrade.header("Sec-WebSocket-Version"), QByteArray("13"));
    QCOMPARE(connectedChanges.size(), 1);
}

void tst_TextClient::encryptedLogin()
{
    const SelfSignedCertificate certificate = makeSelfSignedCertificate();
    QVERIFY(!certificate.certificate.isNull());
    // The certificate is signed by itself, so no authority vouches for it. It has to be trusted
    // before the client connects, or the TLS handshake fails and the login with it.
    trustByDefault(certificate.certificate);
    PeerSettings settings = chatPeerSettings();
    settings.tls = serverConfiguration(certificate);
    ChatRig rig(settings);
    rig.client.set_textUseSSL(true);

    QVERIFY(rig.connectClient());
    rig.client.sendMessage(QStringLiteral("over TLS"));

    QTRY_COMPARE_WITH_TIMEOUT(rig.history(), QStringList{"Car 7|over TLS|1"}, vardix::testwait::ceilingMs);
    // Still two requests: over TLS the login takes the same two steps as without it.
    QCOMPARE(rig.requests.size(), 2);
}

void tst_TextClient::missingSettingsStopBeforeAsking_data()
{
    // Each row names a property of the client that the test empties, while the other three keep
    // the values from the rig.
    QTest::addColumn<QByteArray>("emptied");
    QTest::newRow("host") << QByteArray("textHost");
    QTest::newRow("user") << QByteArray("textUsername");
    QTest::newRow("password") << QByteArray("textPassword");
    QTest::newRow("display name") << QByteArray("textDisplayName");
}

void tst_TextClient::missingSettingsStopBeforeAsking()
{
    QFETCH(QByteArray, emptied);

    ChatRig rig;
    // Set by name, so the string must match a declared property. For an unknown name, QObject
    // would quietly add a dynamic property and leave the real setting filled.
    rig.client.setProperty(emptied.constData(), QString());
    QSignalSpy errors(&rig.client, &TextClient::loginError);
    // Must be announced before the call that logs it. The test also fails if the warning never
    // comes.
    QTest::ignoreMessage(QtWarningMsg, "[TextClient] Missing connection parameters");

    rig.client.connectToServer();

    // Compared without processing events in between, so the error has to be emitted within
    // connectToServer() itself.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Missing connection parameters"));
}

void tst_TextClient::refusedLogins_data()
{
    QTest::addColumn<QString>("situation");
    // A status of 0 means that the peer is given no fixed answer and judges the credentials
    // itself.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");

    QTest::newRow("401 with an error text") << "answer" << 401 << QByteArray(R"({"error":"Bad creds"})") << "Bad creds";
    // An empty error text counts as none, so the user gets the general message instead of a blank
    // one.
    QTest::newRow("401 with an empty error") << "answer" << 401 << QByteArray(R"({"error":""})")
                                             << "Connection failed";
    QTest::newRow("401 without error") << "answer" << 401 << QByteArray(R"({"message":"no"})") << "Connection failed";
    QTest::newRow("error that is no text") << "answer" << 403 << QByteArray(R"({"error":42})") << "Connection failed";
    QTest::newRow("500, not JSON") << "answer" << 500 << QByteArray("<html>oops</html>") << "Connection failed";
    // Only the start of a long body is read; its error text counts when it ends there.
    const QByteArray longValue(200 * 1024, 'x');
    QTest::newRow("long body, error first") << "answer" << 401
                                            << R"({"error":"Bad creds","detail":")" + longValue + R"("})"
                                            << "Bad creds";
    QTest::newRow("long body, error last") << "answer" << 401
                                           << R"({"detail":")" + longValue + R"(","error":"Bad creds"})"
                                           << "Connection failed";
    QTest::newRow("wrong password") << "wrong password" << 0 << QByteArray() << "Invalid credentials";
    QTest::newRow("nothing listening") << "closed port" << 0 << QByteArray() << "Connection failed";
    // The check is made to answer 200 whatever the password, while the client's password is wrong.
    // The login therefore gets past the first step and fails at the socket, which has a message of
    // its own.
    QTest::newRow("validated, but the chat socket is refused")
        << "socket refused" << 200 << QByteArray("{}") << "Connection refused — check credentials or server address";
}

void tst_TextClient::refusedLogins()
{
    QFETCH(QString, situation);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, text);

    ChatRig rig;
    if (status != 0)
        rig.peer.answerValidationWith(status, body);
    // For "wrong password" the peer's own check refuses this password. For "socket refused" the
    // fixed answer hides it until the socket is opened.
    if (situation == QLatin1StringView("wrong password") || situation == QLatin1StringView("socket refused"))
        rig.client.set_textPassword(QStringLiteral("guess"));
    // Replaces the peer's address with a port where nothing listens, so no HTTP answer comes back
    // at all.
    if (situation == QLatin1StringView("closed port"))
        rig.client.set_textHost(QStringLiteral("127.0.0.1:") + QString::number(closedPort()));
    QSignalSpy errors(&rig.client, &TextClient::loginError);
    QSignalSpy connectedChanges(&rig.client, &TextClient::connectedChanged);

    rig.client.connectToServer();

    // The wait counts only signals that arrive while it runs, so a refusal has to be reported
    // later from the event loop, not from within connectToServer().
    QVERIFY(errors.wait(10000));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(), text);
    // A refused login never counts as connected, not even for a moment: a brief change to
    // connected and back would leave two entries here.
    QVERIFY(connectedChanges.isEmpty());
}

void tst_TextClient::sentLineIsCompactJson_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");

    // Whole lines are compared, so an added space or another order of the members would fail.
    // Quotes are escaped, non-ASCII characters are sent as they are, and an empty text is still
    // sent.
    QTest::newRow("plain") << "hi" << R"({"msg":"hi","name":"Car 7"})";
    QTest::newRow("quotes and non-ASCII") << "say \"ok\" ✓" << R"({"msg":"say \"ok\" ✓","name":"Car 7"})";
    QTest::newRow("empty") << "" << R"({"msg":"","name":"Car 7"})";
}

void tst_TextClient::sentLineIsCompactJson()
{
    QFETCH(QString, text);
    QFETCH(QString, line);

    ChatRig rig;
    QVERIFY(rig.connectClient());
    rig.client.sendMessage(text);
    QTRY_COMPARE_WITH_TIMEOUT(rig.lines, QStringList{line}, vardix::testwait::ceilingMs);
}

void tst_TextClient::receivedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("history");

    QTest::newRow("someone else") << R"({"name":"Pit wall","msg":"Box"})" << QStringList{"Pit wall|Box|0"};
    QTest::newRow("own name") << R"({"name":"Car 7","msg":"Copy"})" << QStringList{"Car 7|Copy|1"};
    // Names are compared with regard to case, so "car 7" is somebody else to "Car 7".
    QTest::newRow("own name in other case") << R"({"name":"car 7","msg":"x"})" << QStringList{"car 7|x|0"};
    QTest::newRow("no name") << R"({"msg":"who?"})" << QStringList{"Unknown|who?|0"};
    // A member of the wrong type is treated as missing: the name falls back to "Unknown" and the
    // text to an empty string, but the row is still added.
    QTest::newRow("members that are no text") << R"({"name":7,"msg":["a"]})" << QStringList{"Unknown||0"};
    QTest::newRow("extra members") << R"({"name":"Pit wall","msg":"Box","ts":1})" << QStringList{"Pit wall|Box|0"};
    // Valid JSON, yet not an object, so it gets the same parse warning as plain text and adds no
    // row.
    QTest::newRow("an array") << "[1,2]" << QStringList{};
    QTest::newRow("not JSON") << "hello" << QStringList{};
}

void tst_TextClient::receivedLines()
{
    QFETCH(QString, line);
    QFETCH(QStringList, history);

    ChatRig rig;
    QVERIFY(rig.connectClient());
    QSignalSpy received(&rig.client, &TextClient::messageReceived);
    // An empty expected history marks the rows whose line cannot be read, and only those log this
    // warning.
    if (history.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable("TextClient failed to parse JSON: \"" + line + '"'));

    rig.peer.sendChatText(line);

    QVERIFY(received.wait(vardix::testwait::ceilingMs));
    // The signal carries the raw line even when it cannot be parsed and leaves no trace in the
    // history.
    QCOMPARE(received.first().first().toString(), line);
    QCOMPARE(rig.history(), history);
}

void tst_TextClient::ownLinesFollowTheNameOfTheConnection()
{
    ChatRig rig;
    QVERIFY(rig.connectClient());
    // Renamed while connected: the connection keeps its name.
    rig.client.set_textDisplayName(QStringLiteral("Car 7B"));
    // The line bears the old name and is still the client's own, since this connection was opened
    // as "Car 7".
    rig.peer.sendChatText(R"({"name":"Car 7","msg":"one"})");
    QTRY_COMPARE_WITH_TIMEOUT(rig.history().size(), 1, vardix::testwait::ceilingMs);

    rig.client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);
    // The new name takes effect with this login. From here "Car 7" is a stranger and "Car 7B" is
    // the client itself.
    QVERIFY(rig.connectClient());
    rig.peer.sendChatText(R"({"name":"Car 7","msg":"two"})");
    rig.peer.sendChatText(R"({"name":"Car 7B","msg":"three"})");

    // The first row survives the reconnect and keeps its mark as own: a later change of name does
    // not recolour older lines. The extra parentheses keep the macro from splitting the list at
    // its commas.
    QTRY_COMPARE_WITH_TIMEOUT(rig.history(), (QStringList{"Car 7|one|1", "Car 7|two|0", "Car 7B|three|1"}), vardix::testwait::ceilingMs);
}

void tst_TextClient::oversizedLinesAreDroppedAndTheChatGoesOn_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<bool>("kept");
    // The limit counts the bytes of the whole line, not just of its text, so the rows subtract the
    // 28 bytes of JSON around the text. At the limit that leaves 65536 - 28 = 65508 characters.
    const qsizetype limit = 64 * 1024;
    const auto line = [](const QString &text) { return R"({"name":"Pit wall","msg":")" + text + R"("})"; };
    const qsizetype overhead = line(QString()).size();
    QTest::newRow("at the limit") << line(QString(limit - overhead, u'x')) << true;
    QTest::newRow("one byte over") << line(QString(limit + 1 - overhead, u'x')) << false;
    // Each é takes two bytes in UTF-8: 32768 of them make 65536 bytes, 65564 with the JSON around
    // them, although the line has only 32796 characters. Counting characters would let it through.
    QTest::newRow("over in UTF-8 only") << line(QString(limit / 2, u'é')) << false;
    QTest::newRow("a long paste in many frames") << line(QString(3 * 1024 * 1024, u'x')) << false;
}

void tst_TextClient::oversizedLinesAreDroppedAndTheChatGoesOn()
{
    QFETCH(QString, first);
    QFETCH(bool, kept);
    ChatRig rig;
    QVERIFY(rig.connectClient());
    QSignalSpy received(&rig.client, &TextClient::messageReceived);
    QSignalSpy connectedChanges(&rig.client, &TextClient::connectedChanged);
    const MessageLog log;

    // Sent twice: a flood of them must not flood the log either. The log tells of one a
    // second; on a busy machine a long paste may take longer than that to come in.
    QElapsedTimer sending;
    sending.start();
    rig.peer.sendChatText(first);
    rig.peer.sendChatText(first);
    // A short line sent last shows that the chat goes on. Lines keep their order on one
    // connection, so once this one is in the history the two before it have been dealt with.
    rig.peer.sendChatText(R"({"name":"Pit wall","msg":"Box"})");

    QTRY_COMPARE_WITH_TIMEOUT(rig.history().size(), kept ? 3 : 1, vardix::testwait::ceilingMs);
    QCOMPARE(rig.history().last(), QStringLiteral("Pit wall|Box|0"));
    // A dropped line is not announced by messageReceived either, so only the short one is counted.
    QCOMPARE(received.size(), kept ? 3 : 1);
    QVERIFY(rig.client.connected());
    QVERIFY(connectedChanges.isEmpty());
    const QRegularExpression dropped(QStringLiteral("^\\[TextClient\\] dropped a text message of \\d+ bytes"));
    const qsizetype told = log.allMessages().filter(dropped).size();
    // The number of log lines allowed grows with the time taken: one at the start and one more for
    // each full interval. With an interval of 1000 ms and 2500 ms elapsed, up to 1 + 2 = 3 would
    // pass.
    if (kept)
        QCOMPARE(told, 0);
    else
        QVERIFY2(told >= 1 && told <= 1 + sending.elapsed() / RateLimitedLog::defaultIntervalMs,
                 qPrintable(QStringLiteral("%1 lines in %2 ms").arg(told).arg(sending.elapsed())));
}

namespace {

// Chinese, three bytes a character in UTF-8: far past what the chat takes.
const QString chineseParagraph = QStringLiteral("进站换胎").repeated(15000);

// Builds the line with the function from the chat code, which puts the text before the name. The
// sender of a long line thus stands at its very end, behind 180000 bytes of text by default.
QString lineFrom(const QString &sender, const QString &text = chineseParagraph)
{
    return QString::fromUtf8(vardix::chat::outgoingLine(text, sender));
}

} // namespace

void tst_TextClient::tooLongLineNamesItsSender_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("told");
    const QString emoji = QStringLiteral("\U0001F600");
    const QString escapedEmoji = QStringLiteral("\\ud83d\\ude00");

    QTest::newRow("name after the text") << lineFrom(QStringLiteral("Pit wall")) << "Pit wall";
    QTest::newRow("name first") << R"({"name":"Pit wall","msg":")" + chineseParagraph + R"("})" << "Pit wall";
    QTest::newRow("escaped name") << R"({"msg":")" + chineseParagraph + R"(","name":"Pit \u0077all"})" << "Pit wall";
    // The text is cut within an escaped surrogate pair.
    QTest::newRow("escaped emoji across the cut")
        << R"({"msg":")" + escapedEmoji.repeated(20000) + R"(","name":"Pit wall"})" << "Pit wall";
    // The text is an array within an object here, so finding the name takes skipping nested
    // values, not just one string.
    QTest::newRow("text in nested values")
        << R"({"msg":{"a":[")" + chineseParagraph + R"(",1]},"name":"Pit wall"})" << "Pit wall";
    QTest::newRow("no name") << R"({"msg":")" + chineseParagraph + R"("})" << "Unknown";
    QTest::newRow("not an object") << R"([")" + chineseParagraph + R"("])" << "Unknown";
    // The name alone exceeds the limit while the text is empty. It is told as its first 100
    // characters and an ellipsis.
    QTest::newRow("name as long as a line")
        << lineFrom(QString(70000, u'x'), QString()) << QString(100, u'x') + QStringLiteral("\u2026");
    // An emoji takes two UTF-16 units. After 99 letters, a cut at 100 would keep half of the first
    // emoji, so the name ends at 99 instead.
    QTest::newRow("emoji across the end of the name")
        << lineFrom(QString(99, u'x') + emoji.repeated(1000)) << QString(99, u'x') + QStringLiteral("\u2026");
}

// A line too long to take is dropped, and the client names who sent it, cut short where
// the name is longer than anyone's.
void tst_TextClient::tooLongLineNamesItsSender()
{
    QFETCH(QString, line);
    QFETCH(QString, told);
    ChatRig rig;
    QVERIFY(rig.connectClient());
    QSignalSpy tooLong(&rig.client, &TextClient::lineTooLong);

    rig.peer.sendChatText(line);
    rig.peer.sendChatText(R"({"name":"Pit wall","msg":"Box"})");

    // The long line came first on the same connection, so by the time the short one shows up the
    // notice about it must have been given.
    QTRY_COMPARE_WITH_TIMEOUT(rig.history(), QStringList{QStringLiteral("Pit wall|Box|0")}, vardix::testwait::ceilingMs);
    QCOMPARE(tooLong.size(), 1);
    QCOMPARE(tooLong.first().first().toString(), told);
}

// A teammate pasting a line too long to take again and again is named once, however many
// come; a peer sending them under ever new names gets a few named at most; the chat goes on.
void tst_TextClient::tooLongLinesAreToldOncePerSender()
{
    ChatRig rig;
    QVERIFY(rig.connectClient());
    QSignalSpy tooLong(&rig.client, &TextClient::lineTooLong);

    // The hundred pastes under one name take up a single notice. That leaves room for two more
    // senders out of the hundred names that follow, hence "Car 0" and "Car 1" below.
    for (int paste = 0; paste < 100; ++paste)
        rig.peer.sendChatText(lineFrom(QStringLiteral("Pit wall")));
    for (int name = 0; name < 100; ++name)
        rig.peer.sendChatText(lineFrom(QStringLiteral("Car %1").arg(name)));
    rig.peer.sendChatText(R"({"name":"Pit wall","msg":"Box"})");

    QTRY_COMPARE_WITH_TIMEOUT(rig.history(), QStringList{QStringLiteral("Pit wall|Box|0")}, vardix::testwait::ceilingMs);
    QStringList told;
    for (const QList<QVariant> &signal : std::as_const(tooLong))
        told << signal.first().toString();
    QCOMPARE(told, (QStringList{QStringLiteral("Pit wall"), QStringLiteral("Car 0"), QStringLiteral("Car 1")}));
    QVERIFY(rig.client.connected());
}

// A server pouring out lines gets every one told, the newest kept, and the history
// grows by batches, not by a relayout of the view per line.
void tst_TextClient::floodIsTakenInBatchesAndKeepsTheNewestLines()
{
    ChatRig rig;
    QVERIFY(rig.connectClient());
    QSignalSpy received(&rig.client, &TextClient::messageReceived);
    QSignalSpy insertions(rig.client.messageHistory(), &QAbstractItemModel::rowsInserted);
    // Tied to the model's own capacity, so the history overflows whatever that capacity is, and
    // the oldest four fifths of the lines have to go.
    constexpr int flood = 5 * ChatMessageModel::maxLines;

    for (int i = 0; i < flood; ++i)
        rig.peer.sendChatText(QStringLiteral(R"({"name":"Pit wall","msg":"%1"})").arg(i));

    // Every line is signalled, including those the history no longer holds.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), flood, 60000);
    QCOMPARE(received.last().first().toString(), QStringLiteral(R"({"name":"Pit wall","msg":"%1"})").arg(flood - 1));
    const QStringList history = rig.history();
    QCOMPARE(history.size(), ChatMessageModel::maxLines);
    // The lines are numbered from 0, so the oldest one kept is the flood's size less the capacity:
    // with a capacity of 100 it would be number 400 of 500.
    QCOMPARE(history.first(), QStringLiteral("Pit wall|%1|0").arg(flood - ChatMessageModel::maxLines));
    QCOMPARE(history.last(), QStringLiteral("Pit wall|%1|0").arg(flood - 1));
    // Allows one insertion for every ten lines on average, far fewer than one per line.
    QVERIFY2(insertions.size() <= flood / 10, qPrintable(QString::number(insertions.size())));
}

void tst_TextClient::disconnectWhileValidatingStaysDisconnected()
{
    ChatRig rig;
    QSignalSpy errors(&rig.client, &TextClient::loginError);
    // The user disconnects while the server is answering the check with its approval.
    connect(&rig.peer, &VoiceChatPeer::validationAnswered, &rig.client, &TextClient::disconnectFromServer);

    rig.client.connectToServer();

    QTRY_COMPARE_WITH_TIMEOUT(rig.requests.size(), 1, vardix::testwait::ceilingMs);
    // A reopened socket would be a second request at the peer; there is no event to await.
    QTest::qWait(200);
    // The one request is the check. The approval that arrives after the disconnect must not lead
    // on to the socket.
    QCOMPARE(rig.requests.size(), 1);
    QVERIFY(!rig.client.connected());
    // Leaving by choice is not a failed login, so no error is shown.
    QVERIFY(errors.isEmpty());
}

void tst_TextClient::connectingAgainStartsOver()
{
    ChatRig rig;
    QSignalSpy errors(&rig.client, &TextClient::loginError);
    // Counts only the openings of the chat. The checks are left out, as starting over may well
    // send a second one.
    const auto chatOpenings = [&rig] {
        return std::count_if(rig.requests.cbegin(), rig.requests.cend(),
                             [](const PeerRequest &request) { return request.target.startsWith("/text"); });
    };

    // Connect, asked again while the server answers the first check, opens one chat.
    connect(&rig.peer, &VoiceChatPeer::validationAnswered, &rig.client, &TextClient::connectToServer,
            Qt::SingleShotConnection);
    // The single-shot connection above matters: the restarted login is answered too, and a lasting
    // connection would restart it again each time.
    QVERIFY(rig.connectClient());
    // A second opening would be one more request at the peer; there is no event to await.
    QTest::qWait(200);
    QCOMPARE(chatOpenings(), 1);

    // Asked while connected, the client leaves the chat at once and logs in anew.
    QSignalSpy connectedChanges(&rig.client, &TextClient::connectedChanged);
    rig.client.connectToServer();
    // No events are processed between the call and these checks, so the client must report the
    // loss of the old chat before connectToServer() returns.
    QCOMPARE(connectedChanges.size(), 1);
    QVERIFY(!rig.client.connected());
    QTRY_VERIFY_WITH_TIMEOUT(rig.client.connected(), vardix::testwait::ceilingMs);
    // The peer may notice the old socket closing a little later, so this waits until just the new
    // one is left.
    QTRY_COMPARE_WITH_TIMEOUT(rig.peer.chatClientCount(), 1, vardix::testwait::ceilingMs);
    QCOMPARE(chatOpenings(), 2);
    QVERIFY(errors.isEmpty());
}

void tst_TextClient::errorsOfAnEstablishedChatAreOnlyLogged()
{
    ChatRig rig;
    QVERIFY(rig.connectClient());
    QSignalSpy errors(&rig.client, &TextClient::loginError);

    // More than the socket holds for one message: it gives up on the connection.
    rig.peer.sendChatText(QString(OversizedMessageFilter::SocketCeilingBytes + 1, u'x'));

    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);
    // loginError is for logins that fail. Once the chat is established, a broken connection shows
    // only as a change of the connected state.
    QVERIFY(errors.isEmpty());
    QVERIFY(rig.history().isEmpty());
}

void tst_TextClient::sendingWhileDisconnectedSendsNothing()
{
    ChatRig rig;
    QVERIFY(rig.connectClient());
    rig.client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);
    // The expected warning shows that the client noticed the missing connection instead of passing
    // the line on.
    QTest::ignoreMessage(QtWarningMsg, "[TextClient] Not connected!");

    rig.client.sendMessage(QStringLiteral("lost"));

    QVERIFY(rig.lines.isEmpty());
}

void tst_TextClient::loginLogsNoPassword()
{
    ChatRig rig;
    // Created before the login, so that the messages about the credentials, if there are any, are
    // captured.
    MessageLog log;
    QVERIFY(rig.connectClient());
    rig.client.sendMessage(QStringLiteral("hi"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.history().size(), 1, vardix::testwait::ceilingMs);
    rig.client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);

    // Without this check the loop below would pass on an empty log and prove nothing.
    QVERIFY(!log.allMessages().isEmpty());
    for (const QString &message : log.allMessages()) {
        QVERIFY2(!message.contains(QLatin1StringView("s3cret")), qPrintable(message));
        // The word stands for the whole Authorization header, which would give away the login even
        // if the password were written in another form.
        QVERIFY2(!message.contains(QLatin1StringView("Bearer")), qPrintable(message));
    }
}

// The lines a user sends are told in debug messages only, which the build users run leaves
// out of the terminal: none of a higher level carries them.
void tst_TextClient::whatTheUserTypesIsDebugDetail()
{
    ChatRig rig;
    QVERIFY(rig.connectClient());
    const MessageLog log;
    const QString typed = QStringLiteral("Box this lap, tyres ready");

    rig.client.sendMessage(typed);
    QTRY_COMPARE_WITH_TIMEOUT(rig.history().size(), 1, vardix::testwait::ceilingMs);
    rig.client.disconnectFromServer();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.client.connected(), vardix::testwait::ceilingMs);

    // The text must turn up at debug level first. Otherwise the comparison after it would hold
    // simply because nothing was logged.
    QVERIFY(!log.allMessages().filter(typed).isEmpty());
    QCOMPARE(log.messagesAboveDebug().filter(typed), QStringList());
}

QTEST_GUILESS_MAIN(tst_TextClient)
#include "tst_textclient.moc"
