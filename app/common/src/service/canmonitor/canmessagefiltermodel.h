#pragma once

#include <QtCore/QList>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QString>

// Narrows the CAN monitor's table to one device and to addresses whose hexadecimal form
// (ignoring case) or decimal form contains a typed text; empty texts let everything pass.
class CanMessageFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString deviceFilter READ deviceFilter WRITE setDeviceFilter NOTIFY deviceFilterChanged)
    Q_PROPERTY(QString idFilter READ idFilter WRITE setIdFilter NOTIFY idFilterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit CanMessageFilterModel(QObject *parent = nullptr);

    QString deviceFilter() const { return m_deviceFilter; }
    void setDeviceFilter(const QString &deviceFilter);
    QString idFilter() const { return m_idFilter; }
    void setIdFilter(const QString &idFilter);
    int count() const { return rowCount(); }

    void setSourceModel(QAbstractItemModel *sourceModel) override;

signals:
    void deviceFilterChanged();
    void idFilterChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    void updateFilter(QString &filter, const QString &text, void (CanMessageFilterModel::*changed)());

    QString m_deviceFilter;
    QString m_idFilter;
    QList<QMetaObject::Connection> m_sourceConnections;
};
