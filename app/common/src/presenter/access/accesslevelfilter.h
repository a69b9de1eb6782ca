#pragma once

#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>

class AccessPresenter;

// Hides the rows of a channel list that the user's access level does not reach,
// and shows them again as soon as the level rises.
class AccessLevelFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The role that holds a row's access level in the live-data list, the
    // model this filter serves. The channel lists number their roles
    // differently (there 260 is the type id and the level is
    // ChannelRole::AccessLevel): over them it would filter by type id.
    static constexpr int LiveDataAccessLevelRole = Qt::UserRole + 4;

    AccessLevelFilter(AccessPresenter *access, QObject *parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<AccessPresenter> m_access;
};
