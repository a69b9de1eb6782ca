#pragma once

#include "service/chat/chatmessagemodel.h"
#include "service/chat/toolonglinenotices.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtNetwork/QAbstractSocket>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QWebSocket;

// Connects the user to the text chat server and keeps the lines that arrive. Logging in
// takes two steps: an HTTP check of the credentials ("/validate"), then, when it answers
// 200, a WebSocket ("/text") carrying the display name. Every line the server sends goes
// into the history, marked as the user's own when its sender is the display name the
// connection was opened with; sent lines appear when the server sends them back. A line
// too long to take is dropped, and its sender named in lineTooLong.
class TextClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString textHost READ textHost WRITE set_textHost NOTIFY textHostChanged)
    Q_PROPERTY(QString textDisplayName READ textDisplayName WRITE set_textDisplayName NOTIFY textDisplayNameChanged)
    Q_PROPERTY(QString textUsername READ textUsername WRITE set_textUsername NOTIFY textUsernameChanged)
    Q_PROPERTY(QString textPassword READ textPassword WRITE set_textPassword NOTIFY textPasswordChanged)
    Q_PROPERTY(bool textUseSSL READ textUseSSL WRITE set_textUseSSL NOTIFY textUseSSLChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(ChatMessageModel *messageHistory READ messageHistory NOTIFY messageHistoryChanged)

public:
    static constexpr qsizetype maxShownSenderCharacters = 100;

    explicit TextClient(QObject *parent = nullptr);
    ~TextClient() override;

    QString textHost() const { return m_textHost; }
    QString textDisplayName() const { return m_textDisplayName; }
    QString textUsername() const { return m_textUsername; }
    QString textPassword() const { return m_textPassword; }
    bool textUseSSL() const { return m_textUseSSL; }
    bool connected() const { return m_connected; }
    ChatMessageModel *messageHistory() const { return m_messageHistory; }

    Q_INVOKABLE void connectToServer();
    Q_INVOKABLE void disconnectFromServer();
    Q_INVOKABLE void sendMessage(const QString &message);

signals:
    void textHostChanged(QString textHost);
    void textDisplayNameChanged(QString textDisplayName);
    void textUsernameChanged(QString textUsername);
    void textPasswordChanged(QString textPassword);
    void textUseSSLChanged(bool textUseSSL);
    void connectedChanged(bool connected);
    // Declared for QML; the history object never changes.
    void messageHistoryChanged(ChatMessageModel *messageHistory);
    void messageReceived(QString message);
    void loginError(QString errorMessage);
    // A line from `senderName` was too long to take and is not in the history: told for a
    // sender's first such line, not again while they keep coming, and for a few senders at
    // once (TooLongLineNotices). The name is cut short, marked so, past maxShownSenderCharacters.
    void lineTooLong(QString senderName);

public slots:
    bool set_textHost(const QString &textHost);
    bool set_textDisplayName(const QString &textDisplayName);
    bool set_textUsername(const QString &textUsername);
    bool set_textPassword(const QString &textPassword);
    bool set_textUseSSL(bool textUseSSL);

    void onConnected();
    void onDisconnected();
    void onTextMessageReceived(const QString &message);
    void onError(const QString &errorString);
    void onValidateFinished(QNetworkReply *reply);

private:
    // Lines taken into the history at once, at most: what one turn of the event loop
    // brings of a flood is held in memory up to this.
    static constexpr qsizetype maxLinesAtOnce = 500;

    void takeArrivedLines();
    void tellOfLineTooLong(const QString &message);
    void onSocketError(QAbstractSocket::SocketError error);
    void openWebSocket();
    void keepBodyStart(QNetworkReply *reply);
    void abandonValidations();
    void setConnected(bool connected);
    QByteArray authorization() const;

    QString m_textHost;
    QString m_textDisplayName;
    QString m_textUsername;
    QString m_textPassword;
    bool m_textUseSSL = false;
    bool m_connected = false;
    ChatMessageModel *m_messageHistory;
    // Declared in this order so the manager goes first, then the socket.
    std::unique_ptr<QWebSocket> m_webSocket;
    std::unique_ptr<QNetworkAccessManager> m_networkManager;
    // The checks under way with the start of their answers' bodies; abandoned by a new login
    // or disconnectFromServer.
    QHash<QNetworkReply *, QByteArray> m_pendingValidations;
    QString m_ownName;
    // What arrived since the history last took lines: the lines, and every text received
    // (lines or not) for messageReceived, told after the history has them.
    QList<ChatMessage> m_arrivedLines;
    QStringList m_arrivedTexts;
    TooLongLineNotices m_tooLongNotices;
};
