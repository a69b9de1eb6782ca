/*
 * Lets QML configure a sort-and-filter proxy by role names instead of role numbers. The names are
 * kept as strings next to the numeric roles used for lookups, because numbers belong to one source
 * model while names can be set before any model is present. The Qt base class drives filtering and
 * sorting through the two protected overrides, which are const and so depend on state that the
 * setters and source handlers have already put into the members.
 */
#pragma once

#include "presenter/channels/wordprefixmatcher.h"

#include <QtCore/QList>
#include <QtQml/QQmlParserStatus>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QTimer;

// The proxy behind every list that the user narrows by typing: rows whose text
// holds the typed words (as word prefixes) stay, the best matches come first,
// and re-filtering waits until the user pauses typing.
class BossModelFilter : public QSortFilterProxyModel, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString idRoleName READ idRoleName WRITE set_idRoleName NOTIFY idRoleNameChanged)
    Q_PROPERTY(QString filterTextRoleName READ filterTextRoleName WRITE set_filterTextRoleName NOTIFY filterTextRoleNameChanged)
    Q_PROPERTY(QString ignoreEmptyRoleName READ ignoreEmptyRoleName WRITE set_ignoreEmptyRoleName NOTIFY ignoreEmptyRoleNameChanged)
    Q_PROPERTY(QList<int> removedIds READ removedIds WRITE set_removedIds NOTIFY removedIdsChanged)
    Q_PROPERTY(QString pattern READ pattern WRITE set_pattern NOTIFY patternChanged)
    Q_PROPERTY(int filterDelayMs READ filterDelayMs WRITE set_filterDelayMs NOTIFY filterDelayMsChanged)

public:
    explicit BossModelFilter(QObject *parent = nullptr);

    QString idRoleName() const { return m_idRoleName; }
    QString filterTextRoleName() const { return m_filterTextRoleName; }
    QString ignoreEmptyRoleName() const { return m_ignoreEmptyRoleName; }
    // Returns a copy, so changing the returned list does not touch the filter; changes go through
    // set_removedIds.
    QList<int> removedIds() const { return m_removedIds; }
    QString pattern() const { return m_pattern; }
    int filterDelayMs() const { return m_filterDelayMs; }

    // The same role name can have a different number in another model, so numeric roles are tied
    // to the model set here.
    void setSourceModel(QAbstractItemModel *sourceModel) override;

    // The QML engine calls this before it assigns the declared properties, and componentComplete
    // once they are all assigned. An object created from C++ gets neither call unless its creator
    // makes it.
    void classBegin() override;
    void componentComplete() override;

public slots:
    bool set_idRoleName(QString idRoleName);
    bool set_filterTextRoleName(QString filterTextRoleName);
    bool set_ignoreEmptyRoleName(QString ignoreEmptyRoleName);
    bool set_removedIds(QList<int> removedIds);
    bool set_pattern(QString pattern);
    bool set_filterDelayMs(int filterDelayMs);

    int roleNameToRole(const QByteArray &roleName) const;
    // Filtering and sorting make the two numberings differ: when source row 1 of three is filtered
    // out and the order is kept, source row 2 is filtered row 1.
    int filteredRowToSourceRow(int row) const;
    int sourceRowToFilteredRow(int sourceRow) const;
    int indexOfValue(const QVariant &value, int role) const;

signals:
    void idRoleNameChanged(QString idRoleName);
    void filterTextRoleNameChanged(QString filterTextRoleName);
    void ignoreEmptyRoleNameChanged(QString ignoreEmptyRoleName);
    void removedIdsChanged(QList<int> removedIds);
    void patternChanged(QString pattern);
    void filterDelayMsChanged(int filterDelayMs);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Both indexes belong to the source model, not to this proxy, and the result must be a
    // consistent strict ordering for the base class to sort by.
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
    // Qt's roles start at 0, which is Qt::DisplayRole, so 0 could not stand for a missing role.
    static constexpr int NoRole = -1;

    int resolveRole(const QString &roleName, int fallback) const;
    void resolveIdRole();
    void resolveFilterTextRole();
    void resolveIgnoreEmptyRole();
    void resolveRoles();
    void refilter();
    void sortIfOutOfOrder();
    void onPatternChanged();
    // In Qt an empty roles list means that any role may have changed, not that none did.
    void onSourceDataChanged(const QModelIndex &, const QModelIndex &, const QList<int> &roles);
    void onSourceRowsInserted();
    bool readsAnyOf(const QList<int> &roles) const;

    QString m_idRoleName;
    QString m_filterTextRoleName;
    QString m_ignoreEmptyRoleName;
    QList<int> m_removedIds;
    QString m_pattern;
    int m_filterDelayMs = 400;

    // Without words it still rejects text that is empty or only spaces: with no text words
    // lastStart is -1 and the loop never runs. Any other text matches at start 0.
    WordPrefixMatcher m_matcher;
    int m_idRole = NoRole;
    int m_filterTextRole = Qt::DisplayRole;
    int m_ignoreEmptyRole = NoRole;
    bool m_ordersByMatch = false;
    QTimer *m_filterTimer = nullptr;
    // Handles allow these connections to be dropped individually; disconnecting the source from
    // this object wholesale would also cut the ones the base class relies on.
    QList<QMetaObject::Connection> m_sourceConnections;
};
