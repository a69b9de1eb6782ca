/*
 * Picks a layer group's starting layer, clips a layer to its gauge and finds an unused layer
 * number.
 */
#include "view/gauges/layergroup.h"

#include <algorithm>

namespace vardix::gauge {

std::optional<int> initialLayerId(const QList<LayerMember> &members,
                                  const QList<int> &existingLayerIds)
{
    const auto isDefault = [](const LayerMember &member) { return member.isDefaultLayer; };
    const auto member = std::find_if(members.begin(), members.end(), isDefault);
    // Only the first default member counts; a later one is not tried when its layer is missing.
    if (member == members.end() || !existingLayerIds.contains(member->layerId))
        return std::nullopt;
    return member->layerId;
}

QRectF visibleLayerRect(QSizeF gaugeSize, QSizeF layerSize)
{
    const QRectF layer(QPointF(), layerSize);
    const QRectF gauge(QPointF(), gaugeSize);
    // Tested first because intersected() would normalise a negative size into a real area.
    if (!layer.isValid() || !gauge.isValid())
        return {};
    return layer.intersected(gauge);
}

std::optional<int> firstFreeLayerId(const QList<int> &usedLayerIds)
{
    // With 0, 1 and 3 in use this gives 2.
    for (int id = 0; id <= MaxLayerId; ++id) {
        if (!usedLayerIds.contains(id))
            return id;
    }
    return std::nullopt;
}

} // namespace vardix::gauge
