#pragma once

#include "service/catalogue/channelmanager.h"

#include <QtCore/QAbstractListModel>

// Shows one of the catalogue's record lists, fixed or user, without copying
// it: a reload of that list is a model reset, a preference change of one
// record is a change of its row.
class ChannelListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    ChannelListModel(const ChannelManager *manager, ChannelManager::ChannelList list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const QList<ChannelRecord> &records() const;

    const ChannelManager *m_manager;
    ChannelManager::ChannelList m_list;
};
