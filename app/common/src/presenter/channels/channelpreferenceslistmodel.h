#pragma once

#include <QtCore/QIdentityProxyModel>

class ChannelManager;

// The catalogue's value channels with the user's current preferences as extra
// roles, computed from the catalogue on every request.
class ChannelPreferencesListModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    enum PreferenceRole {
        AvailableUnitsRole = Qt::UserRole + 28,
        LowpassFilterHzRole,
        DecimalPlacesRole,
        ExportEnabledRole,
    };

    explicit ChannelPreferencesListModel(const ChannelManager *manager, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void announceExportChange(quint32 channelId);

    const ChannelManager *m_manager;
};
