#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

class ChannelManager;
class QAbstractItemModel;

// The QML-facing front of the user's per-channel preferences: a list of the
// catalogue's value channels with their current preferences, and one slot per
// change, which the catalogue stores and applies. It keeps no preference
// state of its own.
class ChannelPreferencesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel *channels READ channels NOTIFY channelsChanged)

public:
    // Lists the catalogue's fixed value channels.
    explicit ChannelPreferencesPresenter(ChannelManager *manager, QObject *parent = nullptr);

    QAbstractItemModel *channels() const { return m_channels; }

public slots:
    bool set_channels(QAbstractItemModel *channels);

    // The unit and decimal-place choices and the lowpass filter apply to every
    // instance of the channel's base identifier; the export mark to exactly
    // the given channel. Each returns whether the catalogue took the change.
    bool overrideChannelUnit(uint channelId, QString newUnitName);
    bool overrideUnit(QString oldUnitName, QString newUnitName);
    QStringList conversionsForUnitName(QString unit) const;
    bool overrideLowpassFilterHz(uint channelId, double hz);
    bool clearLowpassFilterHz(uint channelId);
    bool resetAllFilters();
    bool overrideDecimalPlaces(uint channelId, int places);
    bool resetDecimalPlaces(uint channelId);
    bool setExportEnabled(uint channelId, bool enabled);

signals:
    void channelsChanged(QAbstractItemModel *channels);

private:
    ChannelManager *m_manager;
    QAbstractItemModel *m_channels = nullptr;
};
