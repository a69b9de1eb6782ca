#pragma once

#include <QtCore/QSortFilterProxyModel>

// Keeps the rows of a channel list whose flag role reads as the wanted truth
// value. The order of the source is kept.
class ChannelFlagFilter : public QSortFilterProxyModel
{
    Q_OBJECT

protected:
    ChannelFlagFilter(int flagRole, bool wantedFlag, QObject *parent);

    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_flagRole;
    bool m_wantedFlag;
};

// The channels of a list, without its events.
class ChannelOnlyFilter : public ChannelFlagFilter
{
    Q_OBJECT

public:
    explicit ChannelOnlyFilter(QObject *parent = nullptr);
};

// The events of a list, without its channels.
class EventOnlyFilter : public ChannelFlagFilter
{
    Q_OBJECT

public:
    explicit EventOnlyFilter(QObject *parent = nullptr);
};

// The channels of a list that keep their values between runs.
class PersistentFilter : public ChannelFlagFilter
{
    Q_OBJECT

public:
    explicit PersistentFilter(QObject *parent = nullptr);
};
