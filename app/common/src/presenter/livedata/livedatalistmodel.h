#pragma once

#include "service/channels/livevalues.h"
#include "service/livedata/clocks.h"
#include "service/livedata/livechannelstates.h"

#include <QtCore/QAbstractListModel>

class ChannelManager;
class QTimer;

// Every channel that has come in live, one row each, ordered by base identifier
// and then by whole identifier, with its latest value as the catalogue displays
// it and its status (RealtimeChannelData::ChannelStatus numbers). Rows are only
// added; a channel that stops coming ages to Stale and TimedOut.
class LiveDataListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole,
        ValueRole,
        UnitsRole,
        ChannelIdRole,
        AccessLevelRole,
        StatusRole,
    };

    static constexpr int statusScanIntervalMs = 250;

    // Ages are measured on `statusClock`.
    explicit LiveDataListModel(ChannelManager *channelManager, QObject *parent = nullptr,
                               vardix::livedata::MillisecondClock statusClock = vardix::livedata::monotonicClock());

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The channel's status at the status-clock time `now`.
    int channelStatus(VardixId id, qint64 now) const;

public slots:
    // The batch's timestamp plays no part: ages run on the status clock.
    void updateValues(qulonglong monotonicTimestampMs, const LiveValues &values);
    void setStatusAgingPaused(bool paused);
    void clear();
    QList<VardixId> allChannelIds() const;
    void scanChannelStatus();

private:
    void refreshAllRows(const QList<int> &roles);
    void refreshUnits(VardixId id);
    // -1 for a channel without a row.
    int rowOf(VardixId id) const;

    ChannelManager *m_channelManager;
    LiveChannelStates m_channels;
    QList<VardixId> m_channelIds; // the rows, in display order
    QTimer *m_scanTimer;
};
