#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

// One received chat line.
struct ChatMessage
{
    QString senderName;  // as the server sent it ("Unknown" when it gave none)
    QString messageText;
    bool isOwn = false;  // sent under the display name this client connected with
    // When the history took the line, which stamps it: the line carries no time of its own.
    QDateTime arrivedAt = {};
};

// The chat history of the run, oldest line first. Lines are appended at the end; the
// history outlives connections and is never cleared. It keeps the newest lines, at most
// maxLines of them and at most maxTextBytes of text (the newest line always): a server
// that floods the chat, with many lines or with long ones, must not take the memory and
// the window with it. Each line keeps the time it arrived, which is the time it shows
// however often it is drawn.
class ChatMessageModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum MessageRole {
        DisplayRole = Qt::DisplayRole, // "sender: text"
        SenderNameRole = Qt::UserRole + 1,
        TextRole,
        IsOwnRole,
        ArrivedAtRole,
    };
    Q_ENUM(MessageRole)

    // The local wall clock that stamps arriving lines.
    using Clock = std::function<QDateTime()>;

    static constexpr int maxLines = 1000;
    // Some thirty lines as long as a client takes; ordinary lines meet maxLines long before.
    static constexpr qsizetype maxTextBytes = 4 * 1024 * 1024;

    explicit ChatMessageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // For a clock other than the system's, say one a test moves on by minutes at will.
    void setClock(Clock clock);

    // Each line is stamped with the clock's time as it is appended.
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

    Clock m_clock = &QDateTime::currentDateTime;
    bool m_droppedBefore = false;
    QList<ChatMessage> m_messages;
    qsizetype m_textBytes = 0; // of m_messages
};
