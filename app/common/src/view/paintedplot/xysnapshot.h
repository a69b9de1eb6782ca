#pragma once

#include "service/channels/vardixid.h"
#include "service/plotdata/plotdatasource.h"
#include "view/paintedplot/plotgeometry.h"

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QStaticText>

#include <array>
#include <optional>
#include <utility>

// The renderer's copy of one series configuration.
struct SeriesState
{
    // 0 means no channel; VardixId::NoChannel is the catalogue's "no channel".
    VardixId::Raw id = 0;
    double min = 0.0;
    double max = 0.0;
    int decPlaces = 3;
    QStaticText label;
    QColor colourOnDark;
    QColor colourOnLight;
    bool referenceMinVisible = false;
    bool referenceMaxVisible = false;
    double referenceMin = 0.0;
    double referenceMax = 0.0;
    // The x series only: a second row of tick labels, each value times the multiplier.
    bool additionalScaleVisible = false;
    double additionalScaleMultiplier = 10.0;
    QStaticText additionalScaleLabel;

    vardix::xyplot::ValueRange range() const { return {min, max}; }
};

// What the configuration says of one axis.
struct AxisState
{
    unsigned majorDivisions = 5;
    unsigned minorDivisions = 10;
    bool visible = true;
};

// Everything one frame of the XY plot paints, copied from the item, its
// configuration and its sources while the GUI thread waits. Positions and
// sizes are framebuffer pixels (item pixels times the device pixel ratio).
struct XYSnapshot
{
    static constexpr int maxYSeries = 16;
    static constexpr int dataSetCount = PlotDataSource::INDEX_COUNT;

    bool hasFocus = false;
    QColor focusColour = Qt::blue;
    bool realTimeTracesVisible = true;
    bool referenceBestTracesVisible = true;
    bool showXAxisLabel = true;
    bool showYAxisLabel = true;
    bool showLegend = true;
    int dataLineWidth = 1;
    int fontPixelSize = 16;
    bool darkBackground = true;
    QColor backgroundColour = Qt::black;
    QColor foregroundColour = Qt::white;
    QColor majorGridColour = QColor::fromRgbF(1, 1, 1, 0.5);
    QColor minorGridColour = QColor::fromRgbF(1, 1, 1, 0.25);
    QColor cursorColour = Qt::yellow;
    AxisState xAxis;
    AxisState yAxis;
    bool hovering = false;
    QPointF hoverPoint;
    QString hoverXText;
    QString hoverYText;
    bool scaleAllYSeriesOffFirstChannel = false;
    int legendDataIndex = 0;
    int cursorDataIndex = 0;
    int selectedDataIndex = 0;
    double devicePixelRatio = 1.0;
    SeriesState xSeries;
    int ySeriesCount = 0;
    std::array<SeriesState, maxYSeries> ySeries;
    // One trace per data set and y series slot; their storage is reused from frame to frame.
    std::array<std::array<PlotTrace, maxYSeries>, dataSetCount> traces;
    // A data set's own colours for all its traces, on a dark and on a light background.
    std::array<std::optional<std::pair<QColor, QColor>>, dataSetCount> dataSetColours;
    PlotDataSource::DataSets availableDataSets{};

    // The series' colour for this background.
    QColor seriesColour(const SeriesState &series) const
    {
        return darkBackground ? series.colourOnDark : series.colourOnLight;
    }
    // The colour of y series `slot` in data set `dataIndex`: the data set's own when it has one.
    QColor traceColour(int dataIndex, int slot) const
    {
        const auto &own = dataSetColours[std::size_t(dataIndex)];
        if (own)
            return darkBackground ? own->first : own->second;
        return seriesColour(ySeries[std::size_t(slot)]);
    }
    // The range a trace of y series `slot` is drawn against.
    vardix::xyplot::ValueRange yRangeOf(int slot) const
    {
        return ySeries[std::size_t(scaleAllYSeriesOffFirstChannel ? 0 : slot)].range();
    }
};
