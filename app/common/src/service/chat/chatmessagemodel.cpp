#include "service/chat/chatmessagemodel.h"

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
    const int row = int(m_messages.size());
    beginInsertRows(QModelIndex(), row, row);
    m_messages.append(message);
    endInsertRows();
}
