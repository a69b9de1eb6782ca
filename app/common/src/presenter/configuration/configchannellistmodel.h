#pragma once

#include "presenter/configuration/configlistmodel.h"

#include <QtCore/QMap>

// A configuration list of user-defined channels (the channels or events of a Channels
// message) under the role names of the catalogue's own channel lists, so that one QML
// delegate shows catalogue and configured channels alike. Most roles read the element
// field of the same meaning; the identifier's bit fields (base id, instance, version,
// event, string and user flags) are taken from its "id" field; the roles the
// configuration has no field for read invalid.
//
// Besides QAbstractItemModel's dataChanged, which carries the element roles of the base
// list, the class emits a dataChanged of its own in which those roles are translated into
// channel roles.
class ConfigChannelListModel : public ConfigListModel
{
    Q_OBJECT

public:
    explicit ConfigChannelListModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles = QList<int>());

public slots:
    void interceptBaseDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                  const QList<int> &roles = QList<int>());

private:
    // Follows the element type the base list resolved, whenever it resolves again.
    void rebuildRoleMaps();
    quint32 channelId(const QModelIndex &index) const;

    QHash<int, QByteArray> m_elementRoles;
    QMap<int, int> m_channelToElementRole;
    QMap<int, int> m_elementToChannelRole;
};
