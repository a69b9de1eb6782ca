#pragma once

#include "presenter/configuration/configtablemodel.h"

// One axis of a configuration table as a single row of cells, for an axis editor beside
// the table: the column headers (AxisX) or the row headers (AxisY), whatever role is asked
// for but those Qt gives values of another type. Resolution, the copy of
// the table and the handling of changes are the table model's; positions are numbered
// from 1 in the headers. Changing the axis does not reset the model: QML sets it while
// creating the object, before a view attaches.
class ConfigTableAxisModel : public ConfigTableModel
{
    Q_OBJECT
    Q_PROPERTY(int axis READ axis WRITE set_axis NOTIFY axisChanged)
    // Part of the interface, never assigned: the axes' channels are columnChannelId and
    // rowChannelId.
    Q_PROPERTY(int axisChannelId READ axisChannelId NOTIFY axisChannelIdChanged)

public:
    enum TableAxis {
        AxisX = 0,
        AxisY = 1,
    };
    Q_ENUM(TableAxis)

    explicit ConfigTableAxisModel(QObject *parent = nullptr);

    int axis() const;
    int axisChannelId() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void axisChanged(int axis);
    void axisChannelIdChanged(int axisChannelId);

public slots:
    bool set_axis(int axis);
    // The header value at index, or 0 outside the stored headers.
    QVariant headerValue(int index) const;

private:
    // The stored headers of the axis; null for an axis value that is neither.
    const google::protobuf::RepeatedField<double> *headers() const;

    int m_axis = AxisX;
};
