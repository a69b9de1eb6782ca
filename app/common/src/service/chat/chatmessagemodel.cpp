#include "service/chat/chatmessagemodel.h"

#include <QtCore/QDebug>

#include <algorithm>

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
    };
}

void ChatMessageModel::addMessage(const ChatMessage &message)
{
    addMessages({message});
}

void ChatMessageModel::addMessages(QList<ChatMessage> messages)
{
    const qsizetype excess = m_messages.size() + messages.size() - maxLines;
    if (excess > 0) {
        const qsizetype fromTheseLines = std::max<qsizetype>(0, messages.size() - maxLines);
        messages.remove(0, fromTheseLines);
        removeOldest(excess - fromTheseLines);
        if (!m_droppedBefore) {
            m_droppedBefore = true;
            qInfo() << "The chat keeps its newest" << maxLines << "lines; older ones are let go";
            emit olderLinesDropped(maxLines);
        }
    }
    if (messages.isEmpty())
        return;
    const int first = int(m_messages.size());
    beginInsertRows(QModelIndex(), first, first + int(messages.size()) - 1);
    m_messages.append(std::move(messages));
    endInsertRows();
}

void ChatMessageModel::removeOldest(qsizetype count)
{
    if (count <= 0)
        return;
    beginRemoveRows(QModelIndex(), 0, int(count) - 1);
    m_messages.remove(0, count);
    endRemoveRows();
}
