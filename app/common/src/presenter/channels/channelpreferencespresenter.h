#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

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
    // the given channel.
    void overrideChannelUnit(uint channelId, QString newUnitName);
    void overrideUnit(QString oldUnitName, QString newUnitName);
    QStringList conversionsForUnitName(QString unit) const;
    void overrideLowpassFilterHz(uint channelId, double hz);
    void clearLowpassFilterHz(uint channelId);
    void resetAllFilters();
    void overrideDecimalPlaces(uint channelId, int places);
    void resetDecimalPlaces(uint channelId);
    void setExportEnabled(uint channelId, bool enabled);

signals:
    void channelsChanged(QAbstractItemModel *channels);

private:
    ChannelManager *m_manager;
    QAbstractItemModel *m_channels = nullptr;
};
