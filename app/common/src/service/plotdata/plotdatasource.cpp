/*
 * Supplies what concrete plot sources share: the default of no colours, the choice of the first
 * data set on offer, and the cursor time setter.
 */
#include "service/plotdata/plotdatasource.h"

#include "service/channels/propertysetter.h"

#include <algorithm>

std::optional<std::pair<QColor, QColor>> PlotDataSource::dataIndexColors(DataIndex) const
{
    return std::nullopt;
}

PlotDataSource::DataIndex PlotDataSource::firstAvailableDataIndex() const
{
    const DataSets available = availableDataIndexes();
    const auto first = std::find(available.cbegin(), available.cend(), true);
    // A flag's position is its DataIndex: with only flags 1 and 4 set, the result is 1,
    // INDEX_REFERENCE.
    return first == available.cend() ? INDEX_UNKNOWN : DataIndex(first - available.cbegin());
}

PlotDataSource::DataSets PlotDataSource::realtimeWindowOnly()
{
    // The empty braces clear every flag; a plain declaration would leave them indeterminate.
    DataSets available{};
    available[INDEX_REALTIME_FIXED_WINDOW] = true;
    return available;
}

bool PlotDataSource::setCursorTimeMs(double cursorTimeMs)
{
    return updateProperty(m_cursorTimeMs, cursorTimeMs, this, &PlotDataSource::cursorTimeMsChanged);
}
