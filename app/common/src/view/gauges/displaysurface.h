#pragma once

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QtGlobal>

#include <optional>

// How a screen's surface and its gauges are laid out and stepped through.
namespace vardix::gauge {

inline constexpr int DefaultScreenWidth = 1920;
inline constexpr int DefaultScreenHeight = 720;

// A stored width or height of 0 is unset and takes the default; so does one too large
// for a drawing surface.
QSize screenSurfaceSize(quint32 width, quint32 height);

// Indexes of gauges in drawing order: ascending zLayer, later drawn over earlier; gauges
// sharing a zLayer keep their list order.
QList<qsizetype> drawingOrder(const QList<int> &zLayers);

// Opacity in percent as a fraction from 0 to 1. A NaN opacity is opaque: a broken number
// should not hide a gauge.
double opacityFraction(double percent);

enum class ScreenStep { Next, Previous };

// The screen shown first; nothing when the stored number names no screen.
std::optional<qsizetype> startingScreen(quint32 number, qsizetype screenCount);

// The screen after a step from `current`: past either end it wraps with `wrap`, else it
// stays put. Nothing when there are no screens or `current` names none.
std::optional<qsizetype> steppedScreen(qsizetype current, qsizetype screenCount, ScreenStep step,
                                       bool wrap);

} // namespace vardix::gauge
