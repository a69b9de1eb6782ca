/*
 * Compares the number each row holds under the filter role with the presenter's current level, and
 * filters again whenever that level changes.
 */
#include "presenter/access/accesslevelfilter.h"

#include "presenter/access/accesspresenter.h"

AccessLevelFilter::AccessLevelFilter(AccessPresenter *access, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_access(access)
{
    setFilterRole(LiveDataAccessLevelRole);
    if (m_access)
        connect(m_access, &AccessPresenter::levelChanged, this, &AccessLevelFilter::invalidate);
}

bool AccessLevelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Without a presenter nobody can say what the user may see.
    if (!sourceModel() || !m_access)
        return false;
    // A row without a value under this role reads as 0 and is judged as level 0.
    const int level = sourceModel()->index(sourceRow, 0, sourceParent).data(filterRole()).toInt();
    return m_access->hasAccess(AccessLevel::Level(level));
}
