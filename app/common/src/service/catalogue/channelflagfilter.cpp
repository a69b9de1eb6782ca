#include "service/catalogue/channelflagfilter.h"

#include "service/catalogue/channelroles.h"

ChannelFlagFilter::ChannelFlagFilter(int flagRole, bool wantedFlag, bool acceptWithoutSource, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_flagRole(flagRole)
    , m_wantedFlag(wantedFlag)
    , m_acceptWithoutSource(acceptWithoutSource)
{
    invalidateRowsFilter();
}

bool ChannelFlagFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!sourceModel())
        return m_acceptWithoutSource;
    return sourceModel()->index(sourceRow, 0, sourceParent).data(m_flagRole).toBool() == m_wantedFlag;
}

ChannelOnlyFilter::ChannelOnlyFilter(QObject *parent)
    : ChannelFlagFilter(ChannelRole::IsEvent, false, true, parent)
{
}

EventOnlyFilter::EventOnlyFilter(QObject *parent)
    : ChannelFlagFilter(ChannelRole::IsEvent, true, true, parent)
{
}

PersistentFilter::PersistentFilter(QObject *parent)
    : ChannelFlagFilter(ChannelRole::IsPersistent, true, false, parent)
{
}
