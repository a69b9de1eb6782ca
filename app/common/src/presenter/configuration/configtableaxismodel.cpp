/*
 * Lays one header list of the table out as a single row, reading it from the copy that
 * ConfigTableModel keeps. headers picks the stored list and columnCount the declared length for
 * the same axis; the two may differ, so data checks the stored size itself. The base class
 * resolves, resets and announces changes, and its signals use the counts overridden here.
 */
#include "presenter/configuration/configtableaxismodel.h"

#include "service/channels/propertysetter.h"

#include <algorithm>
#include <iterator>

ConfigTableAxisModel::ConfigTableAxisModel(QObject *parent) : ConfigTableModel(parent) {}

int ConfigTableAxisModel::axis() const
{
    return m_axis;
}

bool ConfigTableAxisModel::set_axis(int axis)
{
    return updateProperty(m_axis, axis, this, &ConfigTableAxisModel::axisChanged);
}

int ConfigTableAxisModel::axisChannelId() const
{
    return 0;
}

const google::protobuf::RepeatedField<double> *ConfigTableAxisModel::headers() const
{
    switch (m_axis) {
    case AxisX:
        return &cachedTable().columnheaders();
    case AxisY:
        return &cachedTable().rowheaders();
    }
    return nullptr;
}

int ConfigTableAxisModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

// Row headers run along the columns too: with AxisY, a table of 3 declared rows gives 3 columns
// here.
int ConfigTableAxisModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    switch (m_axis) {
    case AxisX:
        return clampedCount(cachedTable().columncount());
    case AxisY:
        return clampedCount(cachedTable().rowcount());
    }
    return 0;
}

// Every role carries the header value, but those whose values Qt gives another type (a
// colour, a font, an alignment, a size, a check state): a view would take a header for one.
QVariant ConfigTableAxisModel::data(const QModelIndex &index, int role) const
{
    static constexpr int OtherTypes[] = {Qt::DecorationRole,    Qt::FontRole,       Qt::TextAlignmentRole,
                                         Qt::BackgroundRole,    Qt::ForegroundRole, Qt::CheckStateRole,
                                         Qt::SizeHintRole};
    if (std::find(std::begin(OtherTypes), std::end(OtherTypes), role) != std::end(OtherTypes))
        return {};
    const google::protobuf::RepeatedField<double> *values = headers();
    // With 5 declared columns and 3 stored headers, cells 3 and 4 come back empty. An axis value
    // that is neither gives null values and no data.
    if (!index.isValid() || index.row() != 0 || !values || index.column() >= values->size())
        return {};
    return values->Get(index.column());
}

QVariant ConfigTableAxisModel::headerData(int section, Qt::Orientation, int) const
{
    return section + 1;
}

QVariant ConfigTableAxisModel::headerValue(int index) const
{
    const google::protobuf::RepeatedField<double> *values = headers();
    // The index comes straight from the caller and may be negative, so both ends are checked.
    if (!values || index < 0 || index >= values->size())
        return 0;
    return values->Get(index);
}
