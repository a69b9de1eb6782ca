#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>

#include <optional>

// Layers: which one a layer-group gauge shows first, how much of it, and new identifiers.
namespace vardix::gauge {

struct LayerMember {
    int layerId = -1;
    bool isDefaultLayer = false;
};

// The layer named by the first default member, if a layer with that id exists; nothing
// when no member is the default or its layer is missing.
std::optional<int> initialLayerId(const QList<LayerMember> &members,
                                  const QList<int> &existingLayerIds);

// The part of the layer's surface that shows: the layer at its own size with its top-left
// corner on the gauge's, clipped to the gauge. Empty for empty or negative sizes.
QRectF visibleLayerRect(QSizeF gaugeSize, QSizeF layerSize);

inline constexpr int MaxLayerId = 2000;

// The identifier a new layer takes: the smallest from 0 that no layer uses; nothing when
// every identifier up to MaxLayerId is taken.
std::optional<int> firstFreeLayerId(const QList<int> &usedLayerIds);

} // namespace vardix::gauge
