/*
 * Holds the latest frame of each device and address in a vector sorted by key. addMessage finds
 * the place by binary search, then either replaces the bytes of the existing row or passes the
 * frame to insertRow, which enforces the limits. The per-device row counts also serve as the
 * device list, so they must change together with the rows.
 */
#include "service/canmonitor/canmessagelistmodel.h"

#include "service/channels/propertysetter.h"

#include <QtCore/QDebug>

#include <algorithm>

CanMessageListModel::CanMessageListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// Cells have no children: a valid parent has no rows or columns, or views would take the
// table for a tree and descend into every cell.
int CanMessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CanMessageListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CanMessageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    const int column = index.column();
    switch (role) {
    case IsNumberRole:
        return column != 0;
    case ValueRole:
        if (column == 0)
            return row.key.device;
        if (column == 1)
            return row.key.address;
        // A three-byte frame fills columns 2 to 4, and the remaining cells are empty. Bytes after
        // the eighth are stored but have no column.
        if (column - FirstByteColumn < row.bytes.size())
            return row.bytes.at(column - FirstByteColumn).value;
        return {};
    case ChangedRole:
        if (column >= FirstByteColumn && column - FirstByteColumn < row.bytes.size())
            return row.bytes.at(column - FirstByteColumn).changed;
        return false;
    default:
        return {};
    }
}

QHash<int, QByteArray> CanMessageListModel::roleNames() const
{
    return {{ValueRole, "value"}, {ChangedRole, "changed"}, {IsNumberRole, "isNumber"}};
}

void CanMessageListModel::setPaused(bool paused)
{
    updateProperty(m_paused, paused, this, &CanMessageListModel::pausedChanged);
}

void CanMessageListModel::addMessage(const QString &device, int address, const QList<uint> &data)
{
    if (m_paused)
        return;
    QList<CanByte> bytes;
    bytes.reserve(data.size());
    for (const uint value : data)
        bytes.append({value, false});

    CanMessageKey key{device, address};
    const auto position = std::lower_bound(m_rows.begin(), m_rows.end(), key,
                                           [](const Row &row, const CanMessageKey &wanted) { return row.key < wanted; });
    // lower_bound gives the first row not less than the key; if the key is not less than that row
    // either, the two are equal.
    if (position == m_rows.end() || key < position->key) {
        insertRow(position, std::move(key), std::move(bytes));
        return;
    }
    // The comparison has to come before the old bytes are overwritten.
    markChanges(bytes, position->bytes);
    position->bytes = std::move(bytes);
    const int row = int(position - m_rows.begin());
    // All byte columns are announced because a shorter frame also empties cells.
    emit dataChanged(index(row, FirstByteColumn), index(row, ColumnCount - 1), {ValueRole, ChangedRole});
}

void CanMessageListModel::insertRow(std::vector<Row>::iterator position, CanMessageKey key, QList<CanByte> bytes)
{
    // Checked before the operator[] below, which would add the device to the list even if it were
    // refused.
    const bool newDevice = !m_rowsPerDevice.contains(key.device);
    if (newDevice && m_rowsPerDevice.size() >= MaxDevices) {
        if (!m_deviceLimitReported)
            qWarning().noquote() << "canmonitor: more than" << MaxDevices << "devices; frames of further devices are dropped";
        m_deviceLimitReported = true;
        return;
    }
    int &deviceRows = m_rowsPerDevice[key.device];
    // A new device starts at 0 and passes; a device at its limit gets no new rows, but its
    // existing ones keep updating.
    if (deviceRows >= MaxRowsPerDevice)
        return;
    // The row number is taken first because inserting invalidates the iterator.
    const int row = int(position - m_rows.begin());
    beginInsertRows({}, row, row);
    m_rows.insert(position, Row{std::move(key), std::move(bytes)});
    ++deviceRows;
    endInsertRows();
    emit countChanged();
    if (newDevice)
        emit devicesChanged();
}

// Bytes are compared position by position only between frames of the same length.
void CanMessageListModel::markChanges(QList<CanByte> &bytes, const QList<CanByte> &previous)
{
    if (bytes.size() != previous.size())
        return;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i].changed = bytes.at(i).value != previous.at(i).value;
}

void CanMessageListModel::clearMessages()
{
    // With no rows, the removal range would run from 0 to -1, which is not a valid range.
    if (m_rows.empty())
        return;
    beginRemoveRows({}, 0, rowCount() - 1);
    m_rows.clear();
    m_rowsPerDevice.clear();
    m_deviceLimitReported = false;
    endRemoveRows();
    emit countChanged();
    emit devicesChanged();
}
