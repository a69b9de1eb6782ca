/*
 * Keeps a short history of live events for item views, newest at row 0. Batches enter through
 * updateEvents, which stamps all events of a batch with one clock reading and splits them between
 * insertAtTop, while there is room, and rotateIn, once the list is full. Names are not stored:
 * data asks the channel manager for them on each read, so the manager has to outlive the model's
 * use.
 */
#include "presenter/livedata/liveeventlistmodel.h"

#include "service/catalogue/channelmanager.h"

#include <algorithm>

LiveEventListModel::LiveEventListModel(ChannelManager *channelManager, QObject *parent,
                                       vardix::livedata::MillisecondClock clock)
    : QAbstractListModel(parent)
    , m_channelManager(channelManager)
    , m_clock(std::move(clock))
{
    m_events.reserve(maxRows);
    // A changed name exists only in the manager, so views are told to read all rows again. With no
    // rows the range would end at row -1, hence the test.
    connect(m_channelManager, &ChannelManagerCommon::channelPropertiesChanged, this, [this] {
        if (!m_events.isEmpty())
            emit dataChanged(index(0), index(rowCount() - 1), {NameRole, ChannelIdRole, TimeStampRole});
    });
}

int LiveEventListModel::rowCount(const QModelIndex &) const
{
    return int(m_events.size());
}

QVariant LiveEventListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_events.size())
        return {};
    const Event &event = m_events.at(index.row());
    switch (role) {
    case NameRole:
        return m_channelManager->name(event.channelId.raw());
    case ChannelIdRole:
        return event.channelId.raw();
    case TimeStampRole:
        return event.timeStampMs;
    default:
        return {};
    }
}

QHash<int, QByteArray> LiveEventListModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {NameRole, "name"},
        {ChannelIdRole, "channelID"},
        {TimeStampRole, "timeStamp"},
    };
    return names;
}

void LiveEventListModel::clear()
{
    beginResetModel();
    m_events.clear(); // keeps the reserved room
    endResetModel();
}

void LiveEventListModel::updateEvents(qulonglong, const LiveValues &events)
{
    if (events.isEmpty())
        return;

    // Newest first: the batch reversed, cut to the ten newest.
    const qint64 arrivedMs = m_clock();
    // A batch of 25 gives 10, so only its last ten events are copied. The bound also keeps the
    // reverse iterator below inside the batch.
    const qsizetype newCount = std::min<qsizetype>(events.size(), maxRows);
    QList<Event> newest;
    newest.reserve(newCount);
    for (auto event = events.crbegin(); newest.size() < newCount; ++event)
        newest.append({event->first, arrivedMs});

    const qsizetype rowsBefore = m_events.size();
    if (rowsBefore + newCount <= maxRows) {
        insertAtTop(newest.cbegin(), newest.cend());
        return;
    }
    // The oldest of the new events fill the list up to ten rows; the rest rotate in.
    const qsizetype filling = maxRows - rowsBefore;
    if (filling > 0)
        insertAtTop(newest.cend() - filling, newest.cend());
    rotateIn(newest.cbegin(), newest.cend() - filling);
}

void LiveEventListModel::insertAtTop(EventIterator newestBegin, EventIterator newestEnd)
{
    // The last row is inclusive, so three events announce rows 0 to 2. The range must not be
    // empty.
    beginInsertRows({}, 0, int(newestEnd - newestBegin - 1));
    // Walks from oldest to newest, since each prepend pushes the earlier ones down and the newest
    // must end at row 0.
    for (auto event = newestEnd; event != newestBegin;)
        m_events.prepend(*--event);
    endInsertRows();
}

void LiveEventListModel::rotateIn(EventIterator newestBegin, EventIterator newestEnd)
{
    const auto count = newestEnd - newestBegin;
    // Moving backward keeps overlapping rows intact. With two new events, rows 0 to 7 go to 2 to
    // 9, and the copy then fills rows 0 and 1.
    std::move_backward(m_events.begin(), m_events.end() - count, m_events.end());
    std::copy(newestBegin, newestEnd, m_events.begin());
    emit dataChanged(index(0), index(maxRows - 1));
}
