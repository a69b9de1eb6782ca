/*
 * Keeps chat lines oldest first for a list view, within one bound on their number and one on their
 * text bytes. An arriving batch is measured together with the stored lines, the excess is dropped
 * from the oldest end, and the rest is stamped and appended. The running byte total must change
 * with every insertion and removal, since the next measurement starts from it.
 */
#include "service/chat/chatmessagemodel.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <utility>

namespace {

qsizetype textBytes(const ChatMessage &message)
{
    return (message.senderName.size() + message.messageText.size()) * qsizetype(sizeof(QChar));
}

} // namespace

ChatMessageModel::ChatMessageModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ChatMessageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant ChatMessageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_messages.size())
        return {};
    const ChatMessage &message = m_messages.at(index.row());
    switch (role) {
    case DisplayRole:
        return QString(message.senderName + QStringLiteral(": ") + message.messageText);
    case SenderNameRole:
        return message.senderName;
    case TextRole:
        return message.messageText;
    case IsOwnRole:
        return message.isOwn;
    case ArrivedAtRole:
        return message.arrivedAt;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMessageModel::roleNames() const
{
    return {
        {DisplayRole, QByteArrayLiteral("display")},
        {SenderNameRole, QByteArrayLiteral("senderName")},
        {TextRole, QByteArrayLiteral("messageText")},
        {IsOwnRole, QByteArrayLiteral("isOwn")},
        {ArrivedAtRole, QByteArrayLiteral("arrivedAt")},
    };
}

void ChatMessageModel::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void ChatMessageModel::addMessage(const ChatMessage &message)
{
    addMessages({message});
}

void ChatMessageModel::addMessages(QList<ChatMessage> messages)
{
    const qsizetype excess = linesBeyondBounds(messages);
    if (excess > 0) {
        // Stored lines are older than arriving ones and go first: with 3 stored and an excess of
        // 5, all 3 go and the batch loses its first 2.
        const qsizetype fromStored = std::min(excess, m_messages.size());
        removeOldest(fromStored);
        messages.remove(0, excess - fromStored);
        if (!m_droppedBefore) {
            m_droppedBefore = true;
            // The batch is not inserted yet, so its remaining lines are added to the count; the
            // model itself still holds fewer when the signal goes out.
            const int kept = int(m_messages.size() + messages.size());
            qInfo() << "The chat keeps its newest" << kept << "lines; older ones are let go";
            emit olderLinesDropped(kept);
        }
    }
    // An empty batch would give beginInsertRows() a last row before its first.
    if (messages.isEmpty())
        return;
    // One reading serves the whole batch and replaces any arrival time the messages brought along.
    const QDateTime now = m_clock();
    const int first = int(m_messages.size());
    beginInsertRows(QModelIndex(), first, first + int(messages.size()) - 1);
    for (ChatMessage &message : messages) {
        message.arrivedAt = now;
        m_textBytes += textBytes(message);
    }
    m_messages.append(std::move(messages));
    endInsertRows();
}

qsizetype ChatMessageModel::linesBeyondBounds(const QList<ChatMessage> &arriving) const
{
    const qsizetype lines = m_messages.size() + arriving.size();
    qsizetype bytes = m_textBytes;
    for (const ChatMessage &message : arriving)
        bytes += textBytes(message);
    const auto oldest = [&](qsizetype line) -> const ChatMessage & {
        return line < m_messages.size() ? m_messages.at(line) : arriving.at(line - m_messages.size());
    };
    qsizetype dropped = 0;
    // The newest line stays even when it alone exceeds the byte bound.
    while (lines - dropped > 1 && (lines - dropped > maxLines || bytes > maxTextBytes))
        bytes -= textBytes(oldest(dropped++));
    return dropped;
}

void ChatMessageModel::removeOldest(qsizetype count)
{
    if (count <= 0)
        return;
    beginRemoveRows(QModelIndex(), 0, int(count) - 1);
    // The sizes must be subtracted while the lines are still in the list.
    for (qsizetype line = 0; line < count; ++line)
        m_textBytes -= textBytes(m_messages.at(line));
    m_messages.remove(0, count);
    endRemoveRows();
}
