#include "service/chat/textclient.h"

#include "service/chat/chatline.h"
#include "service/chat/refusalbody.h"
#include "service/channels/propertysetter.h"
#include "service/network/connectionerrors.h"
#include "service/network/oversizedmessagefilter.h"

#include <QtCore/QMetaObject>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtWebSockets/QWebSocket>

#include <utility>

namespace {

// Takes what has arrived of a validation answer's body, up to one byte past what a refusal
// may use, so that a longer body shows as cut off; returns whether it is.
bool readBodyStart(QNetworkReply &reply, QByteArray &bodyStart)
{
    constexpr qsizetype wanted = vardix::chat::maxRefusalBodyBytes + 1;
    if (bodyStart.size() < wanted && reply.isOpen())
        bodyStart += reply.read(wanted - bodyStart.size());
    return bodyStart.size() == wanted;
}

// A sender's name as a notice shows it: its start, marked as cut, when it is longer than
// anyone's.
QString shownSenderName(QString name)
{
    if (name.size() <= TextClient::maxShownSenderCharacters)
        return name;
    qsizetype end = TextClient::maxShownSenderCharacters;
    // Never half a surrogate pair.
    if (name.at(end - 1).isHighSurrogate())
        --end;
    name.truncate(end);
    return name + u'\u2026';
}

} // namespace

TextClient::TextClient(QObject *parent)
    : QObject(parent)
    , m_messageHistory(new ChatMessageModel(this))
    , m_webSocket(std::make_unique<QWebSocket>(QString(), QWebSocketProtocol::Version13))
    , m_networkManager(std::make_unique<QNetworkAccessManager>())
{
    // One long paste, echoed to every client, must not end everyone's chat.
    auto *incoming = new OversizedMessageFilter(m_webSocket.get(), vardix::network::maxIncomingMessageBytes,
                                                QStringLiteral("[TextClient]"));
    connect(m_webSocket.get(), &QWebSocket::connected, this, &TextClient::onConnected);
    connect(m_webSocket.get(), &QWebSocket::disconnected, this, &TextClient::onDisconnected);
    connect(incoming, &OversizedMessageFilter::textMessageReceived, this, &TextClient::onTextMessageReceived);
    connect(incoming, &OversizedMessageFilter::textMessageDropped, this, &TextClient::tellOfLineTooLong);
    connect(m_webSocket.get(), qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            &TextClient::onSocketError);
    connect(m_networkManager.get(), &QNetworkAccessManager::finished, this, &TextClient::onValidateFinished);
}

TextClient::~TextClient()
{
    // Neither the manager nor the socket is a child: their last signals must not reach
    // a half-destroyed client.
    m_networkManager->disconnect(this);
    m_webSocket->disconnect(this);
    m_networkManager.reset();
    m_webSocket.reset();
}

bool TextClient::set_textHost(const QString &textHost)
{
    return updateProperty(m_textHost, textHost, this, &TextClient::textHostChanged);
}

bool TextClient::set_textDisplayName(const QString &textDisplayName)
{
    return updateProperty(m_textDisplayName, textDisplayName, this, &TextClient::textDisplayNameChanged);
}

bool TextClient::set_textUsername(const QString &textUsername)
{
    return updateProperty(m_textUsername, textUsername, this, &TextClient::textUsernameChanged);
}

bool TextClient::set_textPassword(const QString &textPassword)
{
    return updateProperty(m_textPassword, textPassword, this, &TextClient::textPasswordChanged);
}

bool TextClient::set_textUseSSL(bool textUseSSL)
{
    return updateProperty(m_textUseSSL, textUseSSL, this, &TextClient::textUseSSLChanged);
}

void TextClient::setConnected(bool connected)
{
    updateProperty(m_connected, connected, this, &TextClient::connectedChanged);
}

QByteArray TextClient::authorization() const
{
    return "Bearer " + (m_textUsername + u':' + m_textPassword).toUtf8();
}

void TextClient::connectToServer()
{
    qDebug() << "[TextClient] connectToServer called with host:" << m_textHost << "username:"
             << m_textUsername << "displayName:" << m_textDisplayName;
    if (m_textHost.isEmpty() || m_textUsername.isEmpty() || m_textPassword.isEmpty()
        || m_textDisplayName.isEmpty()) {
        qWarning() << "[TextClient] Missing connection parameters";
        emit loginError(tr("Missing connection parameters"));
        return;
    }
    // One login at a time: an earlier check or connection would open a second socket over
    // this one's, dropping it unannounced and leaving `connected` true.
    abandonValidations();
    m_webSocket->abort();
    const QString scheme = m_textUseSSL ? QStringLiteral("https") : QStringLiteral("http");
    QNetworkRequest request(QUrl(scheme + QStringLiteral("://") + m_textHost + QStringLiteral("/validate"),
                                 QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("Authorization"), authorization());
    qDebug() << "[TextClient] Validating credentials at:" << request.url().toString();
    QNetworkReply *reply = m_networkManager->get(request);
    m_pendingValidations.insert(reply, {});
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { keepBodyStart(reply); });
}

void TextClient::keepBodyStart(QNetworkReply *reply)
{
    const auto pending = m_pendingValidations.find(reply);
    if (pending == m_pendingValidations.end())
        return;
    // The rest of a body longer than any refusal needs is dropped as it comes and no longer
    // downloaded. (Aborting from within the reply's own signal upsets its error handling.)
    if (pending->size() > vardix::chat::maxRefusalBodyBytes)
        reply->skip(reply->bytesAvailable());
    else if (readBodyStart(*reply, *pending))
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
}

void TextClient::abandonValidations()
{
    const QList<QNetworkReply *> abandoned = std::exchange(m_pendingValidations, {}).keys();
    for (QNetworkReply *reply : abandoned)
        reply->abort();
}

void TextClient::onValidateFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    const auto pending = m_pendingValidations.find(reply);
    // A check the user abandoned by disconnecting ends silently.
    if (pending == m_pendingValidations.end())
        return;
    QByteArray bodyStart = std::move(*pending);
    m_pendingValidations.erase(pending);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qDebug() << "[TextClient] Validate response status:" << status;
    if (status == 200) {
        openWebSocket();
        return;
    }
    const bool cutOff = readBodyStart(*reply, bodyStart);
    bodyStart.truncate(vardix::chat::maxRefusalBodyBytes);
    const QString message = vardix::chat::refusalText(bodyStart, cutOff);
    qWarning() << "[TextClient] Validation failed:" << message;
    emit loginError(message);
}

void TextClient::openWebSocket()
{
    const QString scheme = m_textUseSSL ? QStringLiteral("wss") : QStringLiteral("ws");
    QUrl url(scheme + QStringLiteral("://") + m_textHost + QStringLiteral("/text"), QUrl::TolerantMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("display_name"), m_textDisplayName);
    url.setQuery(query);
    qDebug() << "[TextClient] WebSocket URL:" << url.toString();
    qDebug() << "[TextClient] Encoded URL:" << url.toEncoded();
    // The authorization value carries the password: it is never logged.
    QNetworkRequest request(url);
    request.setRawHeader(QByteArrayLiteral("Authorization"), authorization());
    m_webSocket->open(request);
}

void TextClient::disconnectFromServer()
{
    // The user asked to be offline: a check still under way must not reopen the socket.
    abandonValidations();
    m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void TextClient::onConnected()
{
    qDebug() << "Text client connected";
    m_ownName = m_textDisplayName;
    setConnected(true);
}

void TextClient::onDisconnected()
{
    qDebug() << "Text client disconnected";
    m_ownName.clear();
    setConnected(false);
}

void TextClient::onSocketError(QAbstractSocket::SocketError error)
{
    qWarning() << "Text client error:" << error << m_webSocket->errorString();
    if (m_connected)
        return;
    emit loginError(vardix::network::connectionErrorText(error, m_textHost, m_webSocket->errorString()));
}

void TextClient::onError(const QString &errorString)
{
    qWarning() << "Text client error:" << errorString;
}

void TextClient::onTextMessageReceived(const QString &message)
{
    if (const auto line = vardix::chat::readIncomingLine(message.toUtf8()))
        m_arrivedLines.append({line->senderName, line->messageText, line->senderName == m_ownName});
    else
        qWarning() << "TextClient failed to parse JSON:" << message;
    m_arrivedTexts.append(message);
    // The lines of one turn of the event loop go into the history together: a flood of
    // lines one by one kept the window relaying out its list for minutes.
    if (m_arrivedTexts.size() == 1)
        QMetaObject::invokeMethod(this, &TextClient::takeArrivedLines, Qt::QueuedConnection);
    else if (m_arrivedTexts.size() >= maxLinesAtOnce)
        takeArrivedLines();
}

void TextClient::takeArrivedLines()
{
    const QStringList texts = std::exchange(m_arrivedTexts, {});
    m_messageHistory->addMessages(std::exchange(m_arrivedLines, {}));
    for (const QString &text : texts)
        emit messageReceived(text);
}

void TextClient::tellOfLineTooLong(const QString &message)
{
    // One character past what is shown tells whether the name goes on.
    const auto line = vardix::chat::readCutLine(message, maxShownSenderCharacters + 1);
    const QString sender = shownSenderName(line ? line->senderName : vardix::chat::unknownSender());
    if (m_tooLongNotices.tell(sender))
        emit lineTooLong(sender);
}

void TextClient::sendMessage(const QString &message)
{
    qDebug() << "[TextClient] sendMessage called with:" << message;
    qDebug() << "[TextClient] connected=" << m_connected << "m_webSocket=" << bool(m_webSocket);
    if (!m_connected) {
        qWarning() << "[TextClient] Not connected!";
        return;
    }
    const QByteArray line = vardix::chat::outgoingLine(message, m_textDisplayName);
    qDebug() << "[TextClient] Sending JSON:" << line;
    m_webSocket->sendTextMessage(QString::fromUtf8(line));
}
