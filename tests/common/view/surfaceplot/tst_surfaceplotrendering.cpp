#include "gridmodel.h"
#include "rhiscenegraph.h"
#include "waitceiling.h"

#include "view/surfaceplot/surfacecamera.h"
#include "view/surfaceplot/tablesurfaceplot.h"

#include <QtCore/QDir>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace vardix::surface;

namespace {

const QRgb background = qRgb(8, 8, 8);

// Ten columns in five flat pairs at heights 0, 0.25, 0.5, 0.75 and 1, two rows.
GridModel *strips()
{
    QList<QList<double>> columns;
    for (int column = 0; column < 10; ++column)
        columns.append(QList<double>(2, column / 2));
    return GridModel::fromColumns(columns);
}

// Two rows at the top (near the viewer once turned round), two at the bottom.
GridModel *plateauBeforeAFloor()
{
    return GridModel::fromColumns({{1, 1, 0, 0}, {1, 1, 0, 0}});
}

} // namespace

// What the table surface plot puts on the screen with OpenGL: the surface's colours,
// its depth order, the overlay on top, and the background where there is no table.
class TestSurfacePlotRendering : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void colourFollowsHeight_data();
    void colourFollowsHeight();
    void nearerSurfaceHidesWhatLiesBehind();
    void overlayMarksTheSurface();
    void withoutATableOnlyTheBackground();
    void resizedPlotKeepsItsPicture();
    void largeTableGrowsTheVertexBuffer();

private:
    QImage render();
    // The pixel of the window under a point of the plot's box.
    QPoint pixelOf(float x, float y, float z) const;

    std::unique_ptr<QQuickWindow> m_window;
    TableSurfacePlot *m_plot = nullptr;
    std::unique_ptr<GridModel> m_model;
};

void TestSurfacePlotRendering::initTestCase()
{
    QUILLARC_VERIFY_RHI_SCENE_GRAPH();
}

void TestSurfacePlotRendering::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->setColor(Qt::white);
    m_window->resize(400, 400);
    m_plot = new TableSurfacePlot(m_window->contentItem());
    m_plot->setSize(QSizeF(400, 400));
    m_plot->setElevation(90);
    m_model.reset(strips());
    m_plot->setModel(m_model.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
}

void TestSurfacePlotRendering::cleanup()
{
    const QString name = QString::fromLatin1(QTest::currentTestFunction()) + u'-'
                         + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    QDir().mkpath(QStringLiteral(QUILLARC_SCREENSHOT_DIR));
    m_window->grabWindow().save(QStringLiteral(QUILLARC_SCREENSHOT_DIR "/surfaceplot-%1.png").arg(name));
    m_window.reset();
    m_model.reset();
}

QImage TestSurfacePlotRendering::render()
{
    QSignalSpy frames(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->update();
    if (!frames.wait(vardix::testwait::ceilingMs))
        return {};
    return m_window->grabWindow();
}

QPoint TestSurfacePlotRendering::pixelOf(float x, float y, float z) const
{
    const QMatrix4x4 mvp = surfaceCameraMatrix(m_plot->zoom(), m_plot->elevation() - 90, m_plot->rotation(),
                                               surfaceAspect(m_plot->size()));
    const ScreenPoint point = projectToScreen(mvp, x, y, z, float(m_plot->width()), float(m_plot->height()));
    return m_plot->mapToScene(QPointF(point.x, point.y)).toPoint();
}

// From above, the middle of each flat pair of columns, away from the wireframe.
void TestSurfacePlotRendering::colourFollowsHeight_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("lowest: cyan") << 0 << qRgb(0, 255, 255);
    QTest::newRow("a quarter: green") << 1 << qRgb(0, 255, 0);
    QTest::newRow("half: yellow") << 2 << qRgb(255, 255, 0);
    QTest::newRow("three quarters: orange") << 3 << qRgb(255, 165, 0);
    QTest::newRow("highest: red") << 4 << qRgb(255, 0, 0);
}

void TestSurfacePlotRendering::colourFollowsHeight()
{
    QFETCH(int, pair);
    QFETCH(QRgb, expected);

    const QImage image = render();

    QVERIFY(!image.isNull());
    const QPoint at = pixelOf((2 * pair + 0.5f) / 9, 0.5f, pair / 4.0f);
    QCOMPARE(image.pixel(at), expected);
    QCOMPARE(image.pixel(at + QPoint(0, 30)), expected);
    QCOMPARE(image.pixel(2, 200), background);
}

// Turned round and tilted, the high rows stand in front of the low ones, which are
// drawn after them: only the depth test keeps the front.
void TestSurfacePlotRendering::nearerSurfaceHidesWhatLiesBehind()
{
    m_model.reset(plateauBeforeAFloor());
    m_plot->setModel(m_model.get());
    m_plot->setRotation(180);
    m_plot->setElevation(60);

    const QImage image = render();

    QVERIFY(!image.isNull());
    const QPoint hiddenFloor = pixelOf(0.5f, 0.85f, 0);
    const QPoint plateauFarEdge = pixelOf(0.5f, 1 / 3.0f, 1);
    const QPoint plateauNearEdge = pixelOf(0.5f, 0, 1);
    QVERIFY(hiddenFloor.y() > plateauFarEdge.y() + 10 && hiddenFloor.y() < plateauNearEdge.y() - 10);
    QCOMPARE(image.pixel(hiddenFloor), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(pixelOf(0.5f, 0.15f, 1)), qRgb(255, 0, 0));
}

// The operating point's marker stands on the surface where the overlay computes it.
void TestSurfacePlotRendering::overlayMarksTheSurface()
{
    m_plot->setActiveX(8.5);
    m_plot->setActiveY(0.5);

    const QImage image = render();

    QVERIFY(!image.isNull());
    const QPoint marker = pixelOf(8.5f / 9, 0.5f, 1);
    const QColor colour = image.pixelColor(marker);
    QVERIFY2(std::abs(colour.red() - 255) <= 2 && std::abs(colour.green() - 28) <= 2 && std::abs(colour.blue() - 140) <= 2,
             qPrintable(colour.name()));
    QCOMPARE(image.pixel(marker + QPoint(7, 30)), qRgb(255, 0, 0));
}

// Every frame clears: a table that went away leaves no surface behind.
void TestSurfacePlotRendering::withoutATableOnlyTheBackground()
{
    const QPoint centre = pixelOf(0.5f, 0.5f, 0.5f);
    QVERIFY(render().pixel(centre) != background);

    m_plot->setModel(nullptr);

    const QImage image = render();
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixel(centre), background);
    QCOMPARE(image.pixel(pixelOf(0.95f, 0.5f, 1)), background);
}

// The camera follows the new shape: the picture is drawn anew, undistorted.
void TestSurfacePlotRendering::resizedPlotKeepsItsPicture()
{
    m_plot->setPosition(QPointF(50, 100));
    m_plot->setSize(QSizeF(300, 200));
    QImage image = render();
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixel(pixelOf(0.5f / 9, 0.5f, 0)), qRgb(0, 255, 255));
    QCOMPARE(image.pixel(pixelOf(8.5f / 9, 0.5f, 1)), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(20, 20), qRgb(255, 255, 255));

    m_plot->setSize(QSizeF(0, 200));
    QVERIFY(!render().isNull());
    m_plot->setSize(QSizeF(300, 200));
    image = render();
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixel(pixelOf(4.5f / 9, 0.5f, 0.5f)), qRgb(255, 255, 0));
}

// 100 x 100 cells make 19996 vertices, more than the first vertex buffer holds. The
// last header of each axis stands far out, so the last cell, drawn last, fills a
// quarter of the picture clear of the wireframe.
void TestSurfacePlotRendering::largeTableGrowsTheVertexBuffer()
{
    const auto header = [](int section) { return QVariant(section < 99 ? section : 198); };
    m_model = std::make_unique<GridModel>(100, 100, header, header,
                                          [](int column, int) { return QVariant(column >= 98 ? 1 : 0); });
    m_plot->setModel(m_model.get());

    const QImage image = render();

    QVERIFY(!image.isNull());
    QCOMPARE(image.pixel(pixelOf(0.75f, 0.75f, 1)), qRgb(255, 0, 0));
}

QTEST_MAIN(TestSurfacePlotRendering)

#include "tst_surfaceplotrendering.moc"
