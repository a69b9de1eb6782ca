#pragma once

#include "service/channels/livevalues.h"
#include "service/livedata/clocks.h"

#include <QtCore/QAbstractListModel>

class ChannelManager;

// The ten most recent live events, newest first, each with the time it arrived
// on this computer. Once the list is full, new events push the oldest out at the
// bottom without inserting or removing rows in the views.
class LiveEventListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NameRole = Qt::UserRole,
        ChannelIdRole,
        TimeStampRole,
    };

    static constexpr int maxRows = 10;

    // Arrival times are read from `clock` (milliseconds since the epoch).
    explicit LiveEventListModel(ChannelManager *channelManager, QObject *parent = nullptr,
                                vardix::livedata::MillisecondClock clock = vardix::livedata::systemClock());

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    void clear();
    // The batch's last event counts as the newest; its values and timestamp are not kept.
    void updateEvents(qulonglong monotonicTimestampMs, const LiveValues &events);

private:
    struct Event
    {
        VardixId channelId;
        qint64 timeStampMs = 0;
    };

    using EventIterator = QList<Event>::const_iterator;

    // Both take new rows newest first. Inserting adds rows at the top; rotating
    // overwrites the bottom rows of a full list in place and moves them to the top.
    void insertAtTop(EventIterator newestBegin, EventIterator newestEnd);
    void rotateIn(EventIterator newestBegin, EventIterator newestEnd);

    ChannelManager *m_channelManager;
    vardix::livedata::MillisecondClock m_clock;
    QList<Event> m_events;
};
