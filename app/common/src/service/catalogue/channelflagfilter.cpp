/*
 * Keeps the rows whose boolean role equals a wanted value; the three public filters differ only in
 * the role and value they pass to the shared base.
 */
#include "service/catalogue/channelflagfilter.h"

#include "service/catalogue/channelroles.h"

ChannelFlagFilter::ChannelFlagFilter(int flagRole, bool wantedFlag, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_flagRole(flagRole)
    , m_wantedFlag(wantedFlag)
{
}

// Only asked about the rows of a source model, so one is always set here.
bool ChannelFlagFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // A role without a value converts to false, so such a row is kept only by a filter that wants
    // false.
    return sourceModel()->index(sourceRow, 0, sourceParent).data(m_flagRole).toBool() == m_wantedFlag;
}

ChannelOnlyFilter::ChannelOnlyFilter(QObject *parent)
    : ChannelFlagFilter(ChannelRole::IsEvent, false, parent)
{
}

EventOnlyFilter::EventOnlyFilter(QObject *parent)
    : ChannelFlagFilter(ChannelRole::IsEvent, true, parent)
{
}

PersistentFilter::PersistentFilter(QObject *parent)
    : ChannelFlagFilter(ChannelRole::IsPersistent, true, parent)
{
}
