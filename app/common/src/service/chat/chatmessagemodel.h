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
// history outlives connections and is never cleared. It keeps the newest lines, at most
// maxLines of them and at most maxTextBytes of text (the newest line always): a server
// that floods the chat, with many lines or with long ones, must not take the memory and
// the window with it.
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
    // Some thirty lines as long as a client takes; ordinary lines meet maxLines long before.
    static constexpr qsizetype maxTextBytes = 4 * 1024 * 1024;

    explicit ChatMessageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void addMessage(const ChatMessage &message);
    // Appends the lines in one insertion, letting the oldest go beyond the bounds.
    void addMessages(QList<ChatMessage> messages);

signals:
    // The first time lines are let go, with the number of lines kept then; later ones go
    // without a word.
    void olderLinesDropped(int keptLines);

private:
    // How many of the oldest lines, the stored ones before `arriving`, must go.
    qsizetype linesBeyondBounds(const QList<ChatMessage> &arriving) const;
    void removeOldest(qsizetype count);

    bool m_droppedBefore = false;
    QList<ChatMessage> m_messages;
    qsizetype m_textBytes = 0; // of m_messages
};
