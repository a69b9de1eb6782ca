#pragma once

#include <QPointer>
#include <QSortFilterProxyModel>

class AccessPresenter;

// Hides the rows of a channel list that the user's access level does not reach,
// and shows them again as soon as the level rises.
class AccessLevelFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The source role that holds a row's access level.
    static constexpr int AccessLevelRole = Qt::UserRole + 4;

    AccessLevelFilter(AccessPresenter *access, QObject *parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPointer<AccessPresenter> m_access;
};
