#include "presenter/channels/bossmodelfilter.h"

#include "service/channels/propertysetter.h"

#include <QtCore/QTimer>

#include <algorithm>

namespace {

// A negative delay would leave the timer unable to start, so the list would
// never follow the typed text again.
int timerIntervalFor(int filterDelayMs)
{
    return std::max(0, filterDelayMs);
}

} // namespace

BossModelFilter::BossModelFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_filterTimer(new QTimer(this))
{
    // Qt's dynamic filtering re-filters and re-sorts every changed row whatever
    // role changed, so a value tick on a live list with a pattern typed laid out
    // the whole list again. The proxy follows its source itself instead and
    // re-filters only when a role the filter reads has changed.
    setDynamicSortFilter(false);
    // Sorted on one column throughout, as lessThan keeps the source order while nothing
    // is typed: a change of pattern then sorts only when it changes the order.
    sort(0, Qt::AscendingOrder);

    m_filterTimer->setSingleShot(true);
    m_filterTimer->setInterval(timerIntervalFor(m_filterDelayMs));

    connect(this, &BossModelFilter::patternChanged, this, &BossModelFilter::onPatternChanged);
    connect(m_filterTimer, &QTimer::timeout, this, &BossModelFilter::refilter);
    connect(this, &BossModelFilter::removedIdsChanged, this, &BossModelFilter::refilter);
    const auto resolveThenRefilter = [this](void (BossModelFilter::*resolve)()) {
        return [this, resolve] {
            (this->*resolve)();
            refilter();
        };
    };
    connect(this, &BossModelFilter::idRoleNameChanged, this, resolveThenRefilter(&BossModelFilter::resolveIdRole));
    connect(this, &BossModelFilter::filterTextRoleNameChanged, this,
            resolveThenRefilter(&BossModelFilter::resolveFilterTextRole));
    connect(this, &BossModelFilter::ignoreEmptyRoleNameChanged, this,
            resolveThenRefilter(&BossModelFilter::resolveIgnoreEmptyRole));
    connect(this, &QAbstractProxyModel::sourceModelChanged, this,
            resolveThenRefilter(&BossModelFilter::resolveRoles));
    connect(this, &BossModelFilter::filterDelayMsChanged, this,
            [this](int filterDelayMs) { m_filterTimer->setInterval(timerIntervalFor(filterDelayMs)); });
}

// Connected after the base class's own connections, so the proxy has already
// mapped a change when the filter reacts to it.
void BossModelFilter::setSourceModel(QAbstractItemModel *sourceModel)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    QSortFilterProxyModel::setSourceModel(sourceModel);
    if (!sourceModel)
        return;
    m_sourceConnections = {
        connect(sourceModel, &QAbstractItemModel::dataChanged, this, &BossModelFilter::onSourceDataChanged),
        connect(sourceModel, &QAbstractItemModel::rowsInserted, this, &BossModelFilter::onSourceRowsInserted),
    };
}

void BossModelFilter::classBegin()
{
}

void BossModelFilter::componentComplete()
{
    if (!sourceModel())
        return;
    resolveRoles();
    refilter();
}

bool BossModelFilter::set_idRoleName(QString idRoleName)
{
    return updateProperty(m_idRoleName, std::move(idRoleName), this, &BossModelFilter::idRoleNameChanged);
}

bool BossModelFilter::set_filterTextRoleName(QString filterTextRoleName)
{
    return updateProperty(m_filterTextRoleName, std::move(filterTextRoleName), this,
                          &BossModelFilter::filterTextRoleNameChanged);
}

bool BossModelFilter::set_ignoreEmptyRoleName(QString ignoreEmptyRoleName)
{
    return updateProperty(m_ignoreEmptyRoleName, std::move(ignoreEmptyRoleName), this,
                          &BossModelFilter::ignoreEmptyRoleNameChanged);
}

bool BossModelFilter::set_removedIds(QList<int> removedIds)
{
    return updateProperty(m_removedIds, std::move(removedIds), this, &BossModelFilter::removedIdsChanged);
}

bool BossModelFilter::set_pattern(QString pattern)
{
    if (pattern == m_pattern)
        return false;
    m_matcher = WordPrefixMatcher(pattern);
    return updateProperty(m_pattern, std::move(pattern), this, &BossModelFilter::patternChanged);
}

bool BossModelFilter::set_filterDelayMs(int filterDelayMs)
{
    return updateProperty(m_filterDelayMs, filterDelayMs, this, &BossModelFilter::filterDelayMsChanged);
}

int BossModelFilter::roleNameToRole(const QByteArray &roleName) const
{
    if (!sourceModel())
        return NoRole;
    return sourceModel()->roleNames().key(roleName, NoRole);
}

int BossModelFilter::filteredRowToSourceRow(int row) const
{
    if (!sourceModel())
        return -1;
    return mapToSource(index(row, 0)).row();
}

int BossModelFilter::sourceRowToFilteredRow(int sourceRow) const
{
    if (!sourceModel())
        return sourceRow;
    return mapFromSource(sourceModel()->index(sourceRow, 0)).row();
}

int BossModelFilter::indexOfValue(const QVariant &value, int role) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return -1;
    const int rows = source->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (source->index(row, 0).data(role) == value)
            return row;
    }
    return -1;
}

// Removed identifiers are rejected whatever the pattern; the rest of the filtering waits
// for something typed.
bool BossModelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex sourceIndex = sourceModel()->index(sourceRow, 0, sourceParent);
    if (m_idRole != NoRole && !m_removedIds.isEmpty() && m_removedIds.contains(sourceIndex.data(m_idRole).toInt()))
        return false;
    if (m_pattern.isEmpty())
        return true;

    if (m_ignoreEmptyRole != NoRole && sourceIndex.data(m_ignoreEmptyRole).toString().isEmpty())
        return false;

    const QString text = sourceIndex.data(m_filterTextRole).toString();
    return !text.isEmpty() && m_matcher.matches(text);
}

bool BossModelFilter::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    if (m_pattern.isEmpty())
        return sourceLeft.row() < sourceRight.row();

    const QString leftText = sourceLeft.data(m_filterTextRole).toString();
    const QString rightText = sourceRight.data(m_filterTextRole).toString();
    const bool leftStarts = leftText.startsWith(m_pattern, Qt::CaseInsensitive);
    const bool rightStarts = rightText.startsWith(m_pattern, Qt::CaseInsensitive);
    if (leftStarts && rightStarts)
        return leftText.size() < rightText.size();
    if (leftStarts != rightStarts)
        return leftStarts;
    return sourceLeft.row() < sourceRight.row();
}

int BossModelFilter::resolveRole(const QString &roleName, int fallback) const
{
    return roleNames().key(roleName.toLatin1(), fallback);
}

void BossModelFilter::resolveIdRole()
{
    m_idRole = resolveRole(m_idRoleName, NoRole);
}

void BossModelFilter::resolveFilterTextRole()
{
    m_filterTextRole = resolveRole(m_filterTextRoleName, Qt::DisplayRole);
}

void BossModelFilter::resolveIgnoreEmptyRole()
{
    m_ignoreEmptyRole = resolveRole(m_ignoreEmptyRoleName, NoRole);
}

// QML may assign the role names before the source model; resolving all of them
// again once the source is known keeps the result independent of that order.
void BossModelFilter::resolveRoles()
{
    resolveFilterTextRole();
    resolveIdRole();
    resolveIgnoreEmptyRole();
}

// A view makes every row anew after a layout change that does not say what moved, and
// with a row's delegate goes whatever the user was doing with it, a drag above all. Rows
// therefore leave and arrive one by one, and a change of order is announced as a sort.
void BossModelFilter::refilter()
{
    invalidateFilter();
    sortIfOutOfOrder();
}

// Every sort makes the views read each row they show again; re-filtering mostly removes
// rows, which leaves the others in order.
void BossModelFilter::sortIfOutOfOrder()
{
    QModelIndex previous = mapToSource(index(0, 0));
    for (int row = 1; row < rowCount(); ++row) {
        const QModelIndex current = mapToSource(index(row, 0));
        if (lessThan(current, previous)) {
            sort(0, Qt::AscendingOrder);
            return;
        }
        previous = current;
    }
}

void BossModelFilter::onPatternChanged()
{
    m_filterTimer->start();
    if (!m_pattern.isEmpty())
        resolveFilterTextRole();
    // Only a change between the source order and the best matches first happens
    // at once; the rows follow the new text when the typing pauses.
    const bool ordersByMatch = !m_pattern.isEmpty();
    if (m_ordersByMatch != ordersByMatch) {
        m_ordersByMatch = ordersByMatch;
        sortIfOutOfOrder();
    }
}

void BossModelFilter::onSourceDataChanged(const QModelIndex &, const QModelIndex &, const QList<int> &roles)
{
    // Without a pattern every row is shown in source order: nothing to redo.
    if (!m_pattern.isEmpty() && readsAnyOf(roles))
        refilter();
}

// The base class filters inserted rows but, without dynamic sorting, leaves them
// where they landed instead of among the best matches.
void BossModelFilter::onSourceRowsInserted()
{
    if (!m_pattern.isEmpty())
        sortIfOutOfOrder();
}

bool BossModelFilter::readsAnyOf(const QList<int> &roles) const
{
    if (roles.isEmpty())
        return true;
    return std::any_of(roles.cbegin(), roles.cend(), [this](int role) {
        return role == m_filterTextRole || role == m_idRole || role == m_ignoreEmptyRole;
    });
}
