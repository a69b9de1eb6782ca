#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>

// One received chat line.
struct ChatMessage
{
    QString senderName;  // as the server sent it ("Unknown" when it gave none)
    QString messageText;
    bool isOwn = false;  // sent under the display name this client connected with
};

// The chat history of the run, oldest line first. Lines are only ever appended: the
// history outlives connections and is never cleared.
class ChatMessageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum MessageRole {
        DisplayRole = Qt::DisplayRole, // "sender: text"
        SenderNameRole = Qt::UserRole + 1,
        TextRole,
        IsOwnRole,
    };
    Q_ENUM(MessageRole)

    explicit ChatMessageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addMessage(const ChatMessage &message);

private:
    QList<ChatMessage> m_messages;
};
