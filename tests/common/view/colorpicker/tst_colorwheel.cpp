// The wheel's shapes, what a press on the ring or in the square picks, what a drag
// keeps picking, when editing finishes, and what it paints where.

#include "view/colorpicker/colorwheel.h"

#include "waitceiling.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>

namespace {

bool near(double a, double b, double tolerance = 1e-3)
{
    return std::abs(a - b) <= tolerance;
}

// The wheel is 200 x 200: radius 100, outer 99, inner 75, square half-side 50.38.
constexpr int side = 200;
const QPointF centre(side / 2.0, side / 2.0);

} // namespace

class ColorWheelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void geometryFollowsTheSize();
    void ringPickGivesTheDirectionsHue_data();
    void ringPickGivesTheDirectionsHue();
    void squarePickGivesSaturationAndValue_data();
    void squarePickGivesSaturationAndValue();
    void whiteTakesAHueOnTheRingBeforeTheSquareShowsIt();
    void pressesThatStartNothing_data();
    void pressesThatStartNothing();
    void dragKeepsItsArea();
    void colorWritesCompareFirst();
    void setHueKeepsTheRest();
    void paintsRingSquareAndPointer();

private:
    void press(const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(m_window.get(), button, {}, (centre + at).toPoint());
    }
    void move(const QPointF &to) { QTest::mouseMove(m_window.get(), (centre + to).toPoint()); }
    void release(const QPointF &at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(m_window.get(), button, {}, (centre + at).toPoint());
    }

    std::unique_ptr<QQuickWindow> m_window;
    ColorWheel *m_wheel = nullptr;
};

void ColorWheelTest::init()
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(side, side);
    m_wheel = new ColorWheel(m_window->contentItem());
    m_wheel->setSize(QSizeF(side, side));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
}

void ColorWheelTest::cleanup()
{
    m_window.reset();
}

void ColorWheelTest::geometryFollowsTheSize()
{
    const WheelGeometry geometry = WheelGeometry::forSize(300, 200);
    QCOMPARE(geometry.outerRadius, 99.0);
    QCOMPARE(geometry.innerRadius, 75.0);
    QCOMPARE(geometry.dotRadius, 3.0);
    const double half = std::cos(M_PI / 4) * 75 * 0.95;
    QVERIFY(near(geometry.square.left(), -half) && near(geometry.square.bottom(), half));
    QVERIFY(near(geometry.square.width(), 2 * half));
    QCOMPARE(geometry.marker, QPolygonF({QPointF(75, 3), QPointF(81, 0), QPointF(75, -3)}));
    QCOMPARE(WheelGeometry::forSize(10, 10).dotRadius, 1.0);
}

void ColorWheelTest::ringPickGivesTheDirectionsHue_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("hueDegrees");

    QTest::newRow("right: red") << QPointF(80, 0) << 0.0;
    QTest::newRow("up: 90") << QPointF(0, -80) << 90.0;
    QTest::newRow("left: 180") << QPointF(-80, 0) << 180.0;
    QTest::newRow("down: 270") << QPointF(0, 80) << 270.0;
    QTest::newRow("down right: 315") << QPointF(60, 60) << 315.0;
    QTest::newRow("up left: 135") << QPointF(-60, -60) << 135.0;
}

void ColorWheelTest::ringPickGivesTheDirectionsHue()
{
    QFETCH(QPointF, point);
    QFETCH(double, hueDegrees);
    const QColor current = QColor::fromHsvF(0.5f, 0.25f, 0.75f, 0.5f);

    const QColor picked = vardix::colorwheel::ringPick(point, current);

    QVERIFY2(near(picked.hsvHueF() * 360, hueDegrees, 0.02), qPrintable(QString::number(picked.hsvHueF() * 360)));
    QVERIFY(near(picked.hsvSaturationF(), 0.25));
    QVERIFY(near(picked.valueF(), 0.75));
    QVERIFY(near(picked.alphaF(), 0.5));
    // The centre has no direction: the colour stays.
    QCOMPARE(vardix::colorwheel::ringPick(QPointF(0, 0), current), current);
}

void ColorWheelTest::squarePickGivesSaturationAndValue_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("value");

    QTest::newRow("centre") << QPointF(0, 0) << 0.5 << 0.5;
    QTest::newRow("top right") << QPointF(50, -50) << 1.0 << 1.0;
    QTest::newRow("bottom left") << QPointF(-50, 50) << 0.0 << 0.0;
    QTest::newRow("beyond the top left: clamped") << QPointF(-400, -400) << 0.0 << 1.0;
    QTest::newRow("quarter") << QPointF(-25, 25) << 0.25 << 0.25;
}

void ColorWheelTest::squarePickGivesSaturationAndValue()
{
    QFETCH(QPointF, point);
    QFETCH(double, saturation);
    QFETCH(double, value);
    const QRectF square(-50, -50, 100, 100);
    const QColor current = QColor::fromHsvF(0.25f, 0.5f, 0.5f, 0.75f);

    const QColor picked = vardix::colorwheel::squarePick(point, square, current);

    QVERIFY(near(picked.hsvSaturationF(), saturation, 1e-4));
    QVERIFY(near(picked.valueF(), value, 1e-4));
    QVERIFY(near(picked.hsvHueF(), 0.25));
    QVERIFY(near(picked.alphaF(), 0.75));
    const QPointF shown = vardix::colorwheel::squarePoint(picked, square);
    const QPointF clamped(std::clamp(point.x(), -50.0, 50.0), std::clamp(point.y(), -50.0, 50.0));
    QVERIFY(near(shown.x(), clamped.x(), 0.01) && near(shown.y(), clamped.y(), 0.01));
}

void ColorWheelTest::whiteTakesAHueOnTheRingBeforeTheSquareShowsIt()
{
    // A pick in the square of a colour without hue gives a grey.
    m_wheel->set_color(Qt::white);
    press(QPointF(40, -40));
    release(QPointF(40, -40));
    QCOMPARE(m_wheel->color().toRgb().red(), m_wheel->color().toRgb().blue());
    QCOMPARE(m_wheel->color().toRgb().red(), m_wheel->color().toRgb().green());

    m_wheel->set_color(Qt::white);
    press(QPointF(0, -85));
    release(QPointF(0, -85));
    QCOMPARE(m_wheel->color().toRgb(), QColor(Qt::white).toRgb());
    QVERIFY(near(m_wheel->color().hsvHueF() * 360, 90, 0.02));

    // Dragged past the top right corner: full saturation and value.
    press(QPointF(45, -45));
    QTest::mouseMove(m_window.get(), (centre + QPointF(70, -70)).toPoint());
    release(QPointF(70, -70));
    const QColor picked = m_wheel->color().toRgb();
    QCOMPARE(picked.green(), 255);
    QVERIFY(picked.red() >= 126 && picked.red() <= 129);
    QCOMPARE(picked.blue(), 0);
}

void ColorWheelTest::pressesThatStartNothing_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("button");

    QTest::newRow("on the inner circle") << QPointF(75, 0) << int(Qt::LeftButton);
    QTest::newRow("in the hole, beside the square") << QPointF(0, -70) << int(Qt::LeftButton);
    QTest::newRow("outside the ring") << QPointF(71, -71) << int(Qt::LeftButton);
    QTest::newRow("right button on the ring") << QPointF(85, 0) << int(Qt::RightButton);
    QTest::newRow("middle button in the square") << QPointF(0, 0) << int(Qt::MiddleButton);
}

void ColorWheelTest::pressesThatStartNothing()
{
    QFETCH(QPointF, at);
    QFETCH(int, button);
    QSignalSpy changed(m_wheel, &ColorWheel::colorChanged);
    QSignalSpy finished(m_wheel, &ColorWheel::editFinished);

    press(at, Qt::MouseButton(button));
    release(at, Qt::MouseButton(button));

    QCOMPARE(changed.size(), 0);
    QCOMPARE(finished.size(), 0);
    QCOMPARE(m_wheel->color(), QColor(Qt::red));
}

void ColorWheelTest::dragKeepsItsArea()
{
    QSignalSpy changed(m_wheel, &ColorWheel::colorChanged);
    QSignalSpy finished(m_wheel, &ColorWheel::editFinished);

    // Started on the ring, the drag picks hues wherever it goes, the centre included.
    press(QPointF(0, -85));
    move(QPointF(-30, 0));
    QVERIFY(near(m_wheel->color().hsvHueF() * 360, 180, 0.02));
    move(QPointF(0, 0));
    QVERIFY(near(m_wheel->color().hsvHueF() * 360, 180, 0.02));
    QCOMPARE(m_wheel->cursor().shape(), Qt::ClosedHandCursor);
    release(QPointF(0, 0));
    QCOMPARE(changed.size(), 3);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(m_wheel->cursor().shape(), Qt::ArrowCursor);

    // Started in the square, it stays there, clamped to the edges.
    press(QPointF(0, 0));
    QCOMPARE(m_wheel->cursor().shape(), Qt::BlankCursor);
    move(QPointF(95, 95));
    QVERIFY(near(m_wheel->color().hsvHueF() * 360, 180, 0.02));
    QVERIFY(near(m_wheel->color().hsvSaturationF(), 1.0, 1e-4));
    QVERIFY(near(m_wheel->color().valueF(), 0.0, 1e-4));
    release(QPointF(95, 95));
    QCOMPARE(finished.size(), 2);

    // Moves after the release pick nothing.
    move(QPointF(0, -85));
    QCOMPARE(changed.size(), 5);
}

void ColorWheelTest::colorWritesCompareFirst()
{
    QSignalSpy changed(m_wheel, &ColorWheel::colorChanged);

    QVERIFY(!m_wheel->set_color(Qt::red));
    m_wheel->setProperty("color", QColor(Qt::red));
    QCOMPARE(changed.size(), 0);
    QVERIFY(m_wheel->set_color(Qt::blue));
    QCOMPARE(changed.size(), 1);
}

void ColorWheelTest::setHueKeepsTheRest()
{
    m_wheel->set_color(QColor::fromHsvF(0.1f, 0.5f, 0.25f, 0.75f));
    QSignalSpy changed(m_wheel, &ColorWheel::colorChanged);

    m_wheel->setHue(0.5);
    QVERIFY(near(m_wheel->color().hsvHueF(), 0.5));
    QVERIFY(near(m_wheel->color().hsvSaturationF(), 0.5));
    QVERIFY(near(m_wheel->color().valueF(), 0.25));
    QVERIFY(near(m_wheel->color().alphaF(), 0.75));
    // Announced even when the hue is the one it had.
    m_wheel->setHue(0.5);
    QCOMPARE(changed.size(), 2);
    // Hues from QML outside 0 to 1 are taken to the nearest end; no number, no change.
    m_wheel->setHue(4.0);
    QVERIFY(near(m_wheel->color().hsvHueF(), 1.0));
    m_wheel->setHue(std::nan(""));
    QCOMPARE(changed.size(), 3);
    QVERIFY(m_wheel->color().isValid());
}

void ColorWheelTest::paintsRingSquareAndPointer()
{
    // Green: hue 120.
    m_wheel->set_color(QColor(0, 255, 0));
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_wheel->paint(&painter);
    painter.end();
    const auto at = [&](double x, double y) { return image.pixelColor((centre + QPointF(x, y)).toPoint()); };
    // Near the square's corners both gradients have moved a few per cent.
    const auto close = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) <= 20 && std::abs(a.green() - b.green()) <= 20
               && std::abs(a.blue() - b.blue()) <= 20 && a.alpha() == b.alpha();
    };

    // The ring: red to the right, hue 90 at the top, cyan to the left, hue 270 below.
    QVERIFY(close(at(87, 0), QColor(255, 0, 0)));
    QVERIFY(close(at(0, -87), QColor(128, 255, 0)));
    QVERIFY(close(at(-87, 0), QColor(0, 255, 255)));
    QVERIFY(close(at(0, 87), QColor(128, 0, 255)));
    // Nothing outside the ring nor in the hole beside the square.
    QCOMPARE(at(95, 95).alpha(), 0);
    QCOMPARE(at(0, -68).alpha(), 0);
    // The square: white at the top left, the pure hue at the top right, black below.
    QVERIFY(close(at(-48, -48), QColor(255, 255, 255)));
    QVERIFY(close(at(44, -48), QColor(0, 255, 0)));
    // The dot of the current colour, outlined in black and white, at the top right.
    QCOMPARE(at(50.4, -50.4), QColor(0, 255, 0));
    QVERIFY(close(at(0, 48), QColor(0, 0, 0)));
    // The pointer's line crosses the ring at 120 degrees.
    const double angle = 120 * M_PI / 180;
    QVERIFY(close(at(90 * std::cos(angle), -90 * std::sin(angle)), QColor(0, 0, 0)));
}

QTEST_MAIN(ColorWheelTest)

#include "tst_colorwheel.moc"
