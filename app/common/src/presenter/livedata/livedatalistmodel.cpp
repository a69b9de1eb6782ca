/*
 * Shows live channels as rows of a list model: m_channels holds values and statuses, m_channelIds
 * the sorted identifiers that define the rows. A batch is stored first, then either resets the
 * model, when channels were added, or refreshes all rows. Between batches a timer scans the
 * statuses, so they age without new data. Catalogue signals refresh names and units. Row lookup is
 * a binary search, so the identifiers must stay sorted by displaysBefore.
 */
#include "presenter/livedata/livedatalistmodel.h"

#include "service/catalogue/channelmanager.h"

#include <QtCore/QMetaType>
#include <QtCore/QTimer>

#include <algorithm>
#include <tuple>

namespace {

// Instances of one channel stand together: by base identifier, then by the whole one.
bool displaysBefore(VardixId left, VardixId right)
{
    // Sorting and the search in rowOf must share this order. The raw identifier breaks ties
    // between instances of one base identifier.
    return std::tuple(left.baseId(), left.raw()) < std::tuple(right.baseId(), right.raw());
}

} // namespace

LiveDataListModel::LiveDataListModel(ChannelManager *channelManager, QObject *parent,
                                     vardix::livedata::MillisecondClock statusClock)
    : QAbstractListModel(parent)
    , m_channelManager(channelManager)
    , m_channels(channelManager, std::move(statusClock))
    , m_scanTimer(new QTimer(this))
{
    // The name the live batch's list went by in older connection code.
    qRegisterMetaType<LiveValues>("QVector<QPair<VardixId,QVariant>>");
    // The timer is only set up here; updateValues starts it once a channel is stored.
    m_scanTimer->setInterval(statusScanIntervalMs);
    m_scanTimer->setSingleShot(false);
    connect(m_scanTimer, &QTimer::timeout, this, &LiveDataListModel::scanChannelStatus);
    connect(m_channelManager, &ChannelManagerCommon::channelPropertiesChanged, this,
            [this] { refreshAllRows({NameRole, UnitsRole}); });
    connect(m_channelManager, &ChannelManagerCommon::channelUnitsChanged, this, &LiveDataListModel::refreshUnits);
}

int LiveDataListModel::rowCount(const QModelIndex &) const
{
    return int(m_channelIds.size());
}

QVariant LiveDataListModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_channelIds.size())
        return {};
    const VardixId id = m_channelIds.at(index.row());
    switch (role) {
    case NameRole:
        return m_channelManager->name(id.raw());
    case ValueRole: {
        const LiveChannelStates::Channel *channel = m_channels.find(id);
        return m_channelManager->displayValue(id.raw(), channel ? channel->value : QVariant(), true);
    }
    case UnitsRole:
        return m_channelManager->units(id.raw());
    case ChannelIdRole:
        return id.raw();
    case AccessLevelRole:
        return int(m_channelManager->accessLevel(id.raw()));
    case StatusRole:
        // Worked out for the moment of the call, so a view reading between two scans gets the
        // current age.
        return channelStatus(id, m_channels.now());
    default:
        return {};
    }
}

QHash<int, QByteArray> LiveDataListModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {NameRole, "name"},
        {ValueRole, "value"},
        {UnitsRole, "units"},
        {ChannelIdRole, "channelID"},
        {AccessLevelRole, "accessLevel"},
        {StatusRole, "status"},
    };
    return names;
}

int LiveDataListModel::channelStatus(VardixId id, qint64 now) const
{
    return m_channels.statusAt(id, now);
}

void LiveDataListModel::updateValues(qulonglong, const LiveValues &values)
{
    // Counted before storing, so the comparison below shows whether the batch added channels and
    // the rows must be rebuilt.
    const qsizetype knownChannels = m_channels.size();
    m_channels.store(values, m_channels.now());

    if (!m_scanTimer->isActive() && !m_channels.isEmpty())
        m_scanTimer->start();

    if (m_channels.size() != knownChannels) {
        beginResetModel();
        m_channelIds = m_channels.ids();
        std::sort(m_channelIds.begin(), m_channelIds.end(), displaysBefore);
        endResetModel();
    } else {
        // Every row, not only the batch's channels: their statuses have aged too.
        refreshAllRows({ValueRole, StatusRole});
    }
}

void LiveDataListModel::setStatusAgingPaused(bool paused)
{
    if (m_channels.setAgingPaused(paused))
        refreshAllRows({StatusRole});
}

void LiveDataListModel::clear()
{
    // The timer stops with the last row; the next batch that stores a channel starts it again.
    beginResetModel();
    m_scanTimer->stop();
    m_channels.clear();
    m_channelIds.clear();
    endResetModel();
}

QList<VardixId> LiveDataListModel::allChannelIds() const
{
    return m_channelIds;
}

void LiveDataListModel::scanChannelStatus()
{
    // The timer keeps running while paused, so scanning resumes by itself afterwards.
    if (m_channels.isAgingPaused())
        return;
    if (m_channelIds.isEmpty()) {
        m_scanTimer->stop();
        return;
    }
    QList<int> changedRows;
    for (const VardixId id : m_channels.recordAllStatuses(m_channels.now()))
        changedRows.append(rowOf(id));
    // Sorted so that the signals go out from the top row down.
    std::sort(changedRows.begin(), changedRows.end());
    for (const int row : changedRows)
        emit dataChanged(index(row), index(row), {StatusRole});
}

void LiveDataListModel::refreshAllRows(const QList<int> &roles)
{
    // An empty model has no last row to name in the signal.
    if (!m_channelIds.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), roles);
}

void LiveDataListModel::refreshUnits(VardixId id)
{
    if (const int row = rowOf(id); row >= 0) {
        const QModelIndex changed = index(row);
        // The displayed value depends on the units as well, so both roles are refreshed.
        emit dataChanged(changed, changed, {ValueRole, UnitsRole});
    }
}

int LiveDataListModel::rowOf(VardixId id) const
{
    const auto row = std::lower_bound(m_channelIds.cbegin(), m_channelIds.cend(), id, displaysBefore);
    // lower_bound gives the place where the identifier would stand, which may hold another one.
    // With rows 10, 20, 30 a search for 25 stops at 30, and the comparison turns that into -1.
    return row != m_channelIds.cend() && *row == id ? int(row - m_channelIds.cbegin()) : -1;
}
