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

// The chat history of the run, oldest line first. Lines are appended at the end; the
// history outlives connections and is never cleared. It keeps the newest maxLines lines:
// a server that floods the chat must not take the memory and the window with it.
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

    static constexpr int maxLines = 1000;

    explicit ChatMessageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addMessage(const ChatMessage &message);
    // Appends the lines in one insertion, letting the oldest go beyond maxLines.
    void addMessages(QList<ChatMessage> messages);

signals:
    // The first time lines are let go; later ones go without a word.
    void olderLinesDropped(int keptLines);

private:
    void removeOldest(qsizetype count);

    bool m_droppedBefore = false;
    QList<ChatMessage> m_messages;
};
