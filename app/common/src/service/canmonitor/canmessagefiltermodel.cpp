/*
 * Filters the rows of the monitor table by reading the device and address cells through ValueRole.
 * Both setters go through updateFilter, which stores the text, filters again and then notifies.
 * The count is the proxy's own row count, so it is announced after filter changes and when the
 * source gains, loses or resets rows.
 */
#include "service/canmonitor/canmessagefiltermodel.h"

#include "service/canmonitor/canmessagelistmodel.h"

CanMessageFilterModel::CanMessageFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void CanMessageFilterModel::setDeviceFilter(const QString &deviceFilter)
{
    updateFilter(m_deviceFilter, deviceFilter, &CanMessageFilterModel::deviceFilterChanged);
}

void CanMessageFilterModel::setIdFilter(const QString &idFilter)
{
    updateFilter(m_idFilter, idFilter, &CanMessageFilterModel::idFilterChanged);
}

// The text must be stored before invalidateFilter, which runs filterAcceptsRow again, and the
// signals come last so that listeners read the new count.
void CanMessageFilterModel::updateFilter(QString &filter, const QString &text, void (CanMessageFilterModel::*changed)())
{
    if (filter == text)
        return;
    filter = text;
    invalidateFilter();
    emit(this->*changed)();
    emit countChanged();
}

void CanMessageFilterModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    // The base class connects to the source first, so its mapping is up to date when the
    // connections below announce the count.
    QSortFilterProxyModel::setSourceModel(sourceModel);
    if (!sourceModel)
        return;
    m_sourceConnections = {
        connect(sourceModel, &QAbstractItemModel::rowsInserted, this, &CanMessageFilterModel::countChanged),
        connect(sourceModel, &QAbstractItemModel::rowsRemoved, this, &CanMessageFilterModel::countChanged),
        connect(sourceModel, &QAbstractItemModel::modelReset, this, &CanMessageFilterModel::countChanged),
    };
}

bool CanMessageFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return true;
    const auto value = [&](int column) {
        return source->index(sourceRow, column, sourceParent).data(CanMessageListModel::ValueRole);
    };
    if (!m_deviceFilter.isEmpty() && value(0).toString() != m_deviceFilter)
        return false;
    if (m_idFilter.isEmpty())
        return true;
    // The address 26 is found by 1a or 26; the text 26 also finds 38, whose hexadecimal form is
    // 26. A typed 0x prefix matches nothing.
    const int address = value(1).toInt();
    return QString::number(address, 16).toUpper().contains(m_idFilter, Qt::CaseInsensitive)
        || QString::number(address).contains(m_idFilter);
}
