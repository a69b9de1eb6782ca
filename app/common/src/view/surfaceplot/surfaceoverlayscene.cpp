/*
 * Projects the grid, the selection, the operating point and the axis labels to pixels and collects
 * them as lines, polygons and texts. buildOverlayScene() makes one SceneBuilder, whose constructor
 * projects the grid points once into m_points; the add methods read that shared data and fill
 * separate parts of the scene, so their order is free. Whatever projects to a position that is not
 * finite is left out. The m_read counts describe the table as read, m_columns and m_rows the one
 * after a single row or column was doubled.
 */
#include "view/surfaceplot/surfaceoverlayscene.h"

#include "view/surfaceplot/surfacecamera.h"

#include <QtCore/QSizeF>
#include <QtGui/QFontMetrics>

#include <algorithm>
#include <cmath>

namespace vardix::surface {
namespace {

// Labels stand this far below the floor, captions further.
constexpr float tickLabelDepth = -0.07f;
// Both depths are heights in the normalised box, whose floor is 0, so the gap on the screen grows
// with the zoom.
constexpr float captionDepth = -0.12f;
// Axes with more entries label every second one.
constexpr int labelAllUpTo = 12;

bool isFinite(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

double clampUnitDouble(double value)
{
    return value > 0.0 ? std::min(value, 1.0) : 0.0;
}

// Where a value lies between the first and last header, 0 .. 1; the middle when the
// model had a single header on the axis.
float headerFraction(double value, const QList<float> &headers, int readHeaders)
{
    // The count is the one before spreading: a spread axis carries the made-up headers 0 and 1,
    // against which a value cannot be measured.
    if (readHeaders < 2)
        return 0.5f;
    // Headers from 10 to 50 and a value of 20 give 0.25. Equal first and last headers divide by
    // zero, and the clamp takes the infinity or NaN to 1 or 0.
    return float(clampUnitDouble((value - headers.constFirst()) / (double(headers.constLast()) - headers.constFirst())));
}

// One axis position of the operating point: the cell index below it and how far
// towards the next cell, 0 .. 1.
struct CellStep {
    int index = 0;
    float fraction = 0;
};

// Needs a count of at least 2, or the clamp's upper bound would be negative. With 6 entries,
// position 0.5 gives index 2 and fraction 0.5; position 1 gives index 4 and fraction 1, so index +
// 1 is still an entry.
CellStep cellStep(float position, int count)
{
    const float scaled = float(count - 1) * position;
    const int index = std::clamp(int(scaled), 0, count - 2);
    return {index, std::clamp(scaled - float(index), 0.0f, 1.0f)};
}

// m_place refers to the m_grid beside it, so a copied builder would still point into the one it
// was copied from.
class SceneBuilder
{
public:
    SceneBuilder(const SurfaceRenderState &view, const SurfaceMarks &marks, const QSizeF &size)
        : m_readColumns(int(view.grid.xValues.size()))
        , m_readRows(int(view.grid.yValues.size()))
        , m_grid(spreadSingleRowOrColumn(view.grid))
        , m_place(m_grid)
        , m_columns(int(m_grid.xValues.size()))
        , m_rows(int(m_grid.yValues.size()))
        , m_mvp(surfaceCameraMatrix(view.zoom, view.tilt, view.rotation, surfaceAspect(size)))
        , m_width(float(size.width()))
        , m_height(float(size.height()))
        , m_rotation(view.rotation < 0 ? view.rotation + 360.0 : view.rotation)
        , m_marks(marks)
    {
        // Heights are not clamped here, so a cell outside the value range puts its wire above or
        // below the box, while the mesh stops at the box. A NaN cell makes its point NaN, which
        // the isFinite() checks filter out later.
        m_points.reserve(std::size_t(m_columns) * std::size_t(m_rows));
        for (int column = 0; column < m_columns; ++column) {
            for (int row = 0; row < m_rows; ++row)
                m_points.push_back(project(m_place.column(column), m_place.row(row), m_place.cellHeight(column, row)));
        }
    }

    void addFloor(SurfaceOverlayScene &scene) const
    {
        const QPolygonF floor{project(0, 0, 0), project(1, 0, 0), project(1, 1, 0), project(0, 1, 0)};
        if (std::all_of(floor.cbegin(), floor.cend(), isFinite))
            scene.floor = floor;
    }

    void addWireframe(SurfaceOverlayScene &scene) const
    {
        // addLine() skips segments that touch a point without a finite position, which leaves a
        // gap in the wires around such a cell.
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column + 1 < m_columns; ++column)
                addLine(scene.wireframe, point(column, row), point(column + 1, row));
        }
        for (int column = 0; column < m_columns; ++column) {
            for (int row = 0; row + 1 < m_rows; ++row)
                addLine(scene.wireframe, point(column, row), point(column, row + 1));
        }
    }

    // The second corner is one past the last selected cell; corners beyond the
    // table are taken back to its last column and row.
    void addSelection(SurfaceOverlayScene &scene) const
    {
        // The marks may come in either order. One negative mark is enough to draw no selection.
        const int firstColumnMark = std::min(m_marks.selX1, m_marks.selX2);
        const int lastColumnMark = std::max(m_marks.selX1, m_marks.selX2);
        const int firstRowMark = std::min(m_marks.selY1, m_marks.selY2);
        const int lastRowMark = std::max(m_marks.selY1, m_marks.selY2);
        if (firstColumnMark < 0 || firstRowMark < 0)
            return;
        const auto [c0, c1] = selectedSpan(firstColumnMark, lastColumnMark, m_readColumns, m_columns);
        const auto [r0, r1] = selectedSpan(firstRowMark, lastRowMark, m_readRows, m_rows);
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column < c1; ++column)
                addLine(scene.selectionLines, point(column, row), point(column + 1, row));
        }
        for (int column = c0; column <= c1; ++column) {
            for (int row = r0; row < r1; ++row)
                addLine(scene.selectionLines, point(column, row), point(column, row + 1));
        }
        // A selection of one cell has no neighbour to draw a line to; its dot is all that shows
        // it.
        for (int column = c0; column <= c1; ++column) {
            for (int row = r0; row <= r1; ++row) {
                if (isFinite(point(column, row)))
                    scene.selectedPoints.push_back(point(column, row));
            }
        }
    }

    // The marker follows the value along the whole axis span, while the cell that
    // gives its height comes from the index position; the two agree for evenly
    // spaced headers.
    void addMarker(SurfaceOverlayScene &scene) const
    {
        // One NaN coordinate is enough to leave the marker out. Without this check the clamp in
        // headerFraction() would turn it into 0 and mark the first header.
        if (std::isnan(m_marks.activeX) || std::isnan(m_marks.activeY))
            return;
        const float ax = headerFraction(m_marks.activeX, m_grid.xValues, m_readColumns);
        const float ay = headerFraction(m_marks.activeY, m_grid.yValues, m_readRows);
        const CellStep x = cellStep(ax, m_columns);
        const CellStep y = cellStep(ay, m_rows);
        // Bilinear mix of the four cells around the position: fractions 0.25 in x and 0.5 in y
        // weigh them 0.375, 0.125, 0.375 and 0.125, which add up to 1. A NaN cell makes the result
        // NaN even at weight 0; clampedHeight() turns that into a finite height.
        const float value = (1 - x.fraction) * (1 - y.fraction) * cell(x.index, y.index)
                            + x.fraction * (1 - y.fraction) * cell(x.index + 1, y.index)
                            + (1 - x.fraction) * y.fraction * cell(x.index, y.index + 1)
                            + x.fraction * y.fraction * cell(x.index + 1, y.index + 1);
        const QPointF surface = project(ax, ay, m_place.clampedHeight(value));
        const QPointF floor = project(ax, ay, 0);
        if (!isFinite(surface) || !isFinite(floor))
            return;

        SurfaceOverlayScene::Marker marker{surface, floor, arrowTo(surface), {}};
        std::vector<QPointF> alongX;
        for (int column = 0; column < m_columns; ++column) {
            // Mixes the two rows around the marker at each column, so the line follows the surface
            // at the marker's y. Heights are clamped as in the mesh, so a NaN cell does not break
            // the line.
            const float z = (1 - y.fraction) * cell(column, y.index) + y.fraction * cell(column, y.index + 1);
            alongX.push_back(project(m_place.column(column), ay, m_place.clampedHeight(z)));
        }
        appendFiniteRuns(marker.crossSections, alongX);
        std::vector<QPointF> alongY;
        for (int row = 0; row < m_rows; ++row) {
            const float z = (1 - x.fraction) * cell(x.index, row) + x.fraction * cell(x.index + 1, row);
            alongY.push_back(project(ax, m_place.row(row), m_place.clampedHeight(z)));
        }
        appendFiniteRuns(marker.crossSections, alongY);
        scene.marker = std::move(marker);
    }

    // The x axis is labelled along the row-0 edge (y = 0) until the surface has turned
    // to 270 degrees, the y axis along the column-0 edge (x = 0) until 180.
    void addLabels(SurfaceOverlayScene &scene, const QFontMetrics &tick, const QFontMetrics &caption) const
    {
        // A negative rotation had 360 added in the constructor: -90 counts as 270 and moves both
        // axes to the opposite edge.
        const float xAxisEdge = m_rotation < 270 ? 0.0f : 1.0f;
        const float yAxisEdge = m_rotation < 180 ? 0.0f : 1.0f;
        // A single column has no real span to label, so this axis gets neither ticks nor, further
        // down, a caption.
        if (m_readColumns != 1) {
            // 12 columns get 12 labels; 13 columns get 7, at the indices 0, 2 and so on up to 12.
            const int step = m_readColumns > labelAllUpTo ? 2 : 1;
            for (int column = 0; column < m_readColumns; column += step) {
                const QString text = headerText(m_grid.xValues.at(column));
                const QPointF at = project(m_place.column(column), xAxisEdge, tickLabelDepth);
                // Centres the text below the point: one 20 pixels wide starts 10 pixels to the
                // left, and its baseline lies one font height lower.
                addLabel(scene.tickLabels, text, at + QPointF(-tick.horizontalAdvance(text) / 2.0, tick.height()));
            }
        }
        if (m_readRows != 1) {
            const int step = m_readRows > labelAllUpTo ? 2 : 1;
            for (int row = 0; row < m_readRows; row += step) {
                const QString text = headerText(m_grid.yValues.at(row));
                const QPointF at = project(yAxisEdge, m_place.row(row), tickLabelDepth);
                // The text ends 3 pixels left of the point; lowering the baseline by 0.4 of the
                // font height brings the middle of the text about level with it.
                addLabel(scene.tickLabels, text, at + QPointF(-tick.horizontalAdvance(text) - 3.0, 0.4 * tick.height()));
            }
        }
        if (!m_marks.captionX.isEmpty() && m_readColumns != 1) {
            const QPointF at = project(0.5f, xAxisEdge, captionDepth);
            addLabel(scene.captions, m_marks.captionX,
                     at + QPointF(-caption.horizontalAdvance(m_marks.captionX) / 2.0, caption.height()));
        }
        if (!m_marks.captionY.isEmpty() && m_readRows != 1) {
            const QPointF at = project(yAxisEdge, 0.5f, captionDepth);
            addLabel(scene.captions, m_marks.captionY,
                     at + QPointF(-caption.horizontalAdvance(m_marks.captionY) / 2.0, caption.height()));
        }
    }

private:
    // The depth is dropped, so lines behind the surface are drawn like those in front of it.
    QPointF project(float x, float y, float z) const
    {
        const ScreenPoint point = projectToScreen(m_mvp, x, y, z, m_width, m_height);
        return {point.x, point.y};
    }
    // Points are stored column by column, in the order the constructor appends them: with 4 rows,
    // column 2 and row 1 is entry 9.
    QPointF point(int column, int row) const { return m_points[std::size_t(column) * std::size_t(m_rows) + std::size_t(row)]; }
    float cell(int column, int row) const { return m_grid.zValues.at(column).at(row); }

    // First and last selected index on an axis of `read` entries (`drawn` after a
    // single row or column was spread).
    static std::pair<int, int> selectedSpan(int firstMark, int lastMark, int read, int drawn)
    {
        // A single entry counts as selected whatever the marks say, and only the first of its two
        // copies is marked.
        if (read == 1)
            return {0, 0};
        // The last mark is exclusive: on 10 entries, marks 2 and 5 give 2 to 4, and marks 8 and 14
        // give 8 to 9.
        return {std::clamp(firstMark, 0, drawn - 1), std::clamp(lastMark - 1, 0, drawn - 1)};
    }

    // Four significant digits: 0.123456 reads 0.1235 and 20000 reads 2e+04.
    static QString headerText(float value) { return QString::number(double(value), 'g', 4); }

    static void addLine(std::vector<QLineF> &lines, QPointF from, QPointF to)
    {
        if (isFinite(from) && isFinite(to))
            lines.emplace_back(from, to);
    }

    static void addLabel(std::vector<SurfaceOverlayScene::Label> &labels, const QString &text, QPointF origin)
    {
        if (isFinite(origin))
            labels.push_back({text, origin});
    }

    // Screen y grows downwards, so the arrow stands above the tip and points down at it: a head 16
    // wide and 8 high under a shaft 5 wide and 14 long. These are pixels, so zooming does not
    // change its size.
    static QPolygonF arrowTo(QPointF tip)
    {
        const qreal x = tip.x();
        const qreal y = tip.y();
        return QPolygonF{tip,
                         {x - 8, y - 8},
                         {x - 2.5, y - 8},
                         {x - 2.5, y - 22},
                         {x + 2.5, y - 22},
                         {x + 2.5, y - 8},
                         {x + 8, y - 8}};
    }

    // Splits the points at each one that is not finite: two good points, a bad one and three good
    // ones give runs of 2 and 3. A lone point between gaps makes no line and is dropped.
    static void appendFiniteRuns(std::vector<QPolygonF> &runs, const std::vector<QPointF> &points)
    {
        QPolygonF run;
        for (const QPointF &point : points) {
            if (isFinite(point)) {
                run.append(point);
                continue;
            }
            if (run.size() > 1)
                runs.push_back(run);
            run.clear();
        }
        // No bad point follows the last run to close it, so it is added here.
        if (run.size() > 1)
            runs.push_back(run);
    }

    const int m_readColumns;
    const int m_readRows;
    // Members are initialised in the order they are declared here: m_place, m_columns and m_rows
    // read m_grid and must stay below it.
    const SurfaceGrid m_grid;
    const GridPlacement m_place;
    const int m_columns;
    const int m_rows;
    const QMatrix4x4 m_mvp;
    const float m_width;
    const float m_height;
    const double m_rotation;
    // A reference to the caller's marks, which must live as long as the builder.
    const SurfaceMarks &m_marks;
    std::vector<QPointF> m_points;
};

} // namespace

SurfaceOverlayScene buildOverlayScene(const SurfaceRenderState &view, const SurfaceMarks &marks, const QSizeF &size,
                                      const QFontMetrics &tickMetrics, const QFontMetrics &captionMetrics)
{
    SurfaceOverlayScene scene;
    // Returns before a builder exists, because GridPlacement reads the first and last header of
    // both axes, which an empty grid does not have.
    if (!view.grid.valid)
        return scene;
    const SceneBuilder builder(view, marks, size);
    builder.addFloor(scene);
    builder.addWireframe(scene);
    builder.addSelection(scene);
    builder.addMarker(scene);
    builder.addLabels(scene, tickMetrics, captionMetrics);
    return scene;
}

} // namespace vardix::surface
