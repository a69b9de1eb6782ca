#pragma once

#include "view/paintedplot/plotgeometry.h"
#include "view/paintedplot/xysnapshot.h"
#include "view/paintedplot/xytextcache.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

class PlotConfig;
class PlotDataSource;
class PlotSeriesConfig;
class PlotXYView;
class QPainter;

// Paints a PlotXYView in two steps: synchronize() copies everything a frame
// needs from the item, its configuration and its sources while the GUI thread
// waits, and render() paints that copy. It keeps the copy, the trace buffers,
// the text caches and the last frame's layout from frame to frame.
class XYRenderer
{
public:
    static constexpr int maxFontPixelSize = 512;
    static constexpr int widestDataLine = 64;

    // Also passes a click made since the last call on to the primary source.
    void synchronize(PlotXYView &view);
    // Paints onto `painter`, whose coordinates are pixels of a `frame`-sized
    // device; nothing before the first synchronisation.
    void render(QPainter &painter, QSize frame);

    // The plotting area of the last frame in item pixels (framebuffer pixels
    // over the device pixel ratio).
    QRect plottingSurfaceRect() const;
    const XYSnapshot &snapshot() const { return m_snapshot; }

private:
    void copyViewState(const PlotXYView &view);
    void copyConfiguration(const PlotConfig &config, const PlotDataSource *primary);
    void copyXSeries(const PlotConfig &config, const PlotDataSource *primary);
    void fillSeries(SeriesState &state, const PlotSeriesConfig &config, const PlotDataSource *primary) const;
    void gatherSource(const PlotDataSource &source);
    void followPointer(const PlotXYView &view, PlotDataSource *primary);
    vardix::xyplot::ValueRange firstYRange() const { return m_snapshot.ySeries[0].range(); }

    XYSnapshot m_snapshot;
    XYTextCache m_texts;
    vardix::xyplot::XYLayout m_layout;
    QPoint m_lastClick;
    bool m_synchronised = false;
};
