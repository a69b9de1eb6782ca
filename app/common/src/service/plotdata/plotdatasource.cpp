#include "service/plotdata/plotdatasource.h"

#include <algorithm>

PlotDataSource::DataIndex PlotDataSource::firstAvailableDataIndex() const
{
    const std::array<bool, INDEX_COUNT> available = availableDataIndexes();
    const auto first = std::find(available.cbegin(), available.cend(), true);
    return first == available.cend() ? INDEX_UNKNOWN : DataIndex(first - available.cbegin());
}
