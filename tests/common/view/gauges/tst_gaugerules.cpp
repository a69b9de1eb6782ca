/*
 * Checks the calculation rules of the gauges as plain functions: numbers, sizes and texts go in,
 * and geometry, colours, texts or choices come out, without a gauge on screen. Rules with many
 * cases have a table of rows and a slot that makes the call for one row and compares the result.
 * The rows dwell on the edges: bounds, empty and reversed ranges, NaN, infinities, and enumeration
 * numbers outside the known ones. Where a rule may have no answer, the table writes -1 and the
 * test maps the empty result to it with value_or. The tests share no changing state, so their
 * order does not matter.
 */
#include "view/gauges/angulargeometry.h"
#include "view/gauges/brightness.h"
#include "view/gauges/camerapicture.h"
#include "view/gauges/colourfade.h"
#include "view/gauges/displaysurface.h"
#include "view/gauges/fillgeometry.h"
#include "view/gauges/gaugecolours.h"
#include "view/gauges/gaugetext.h"
#include "view/gauges/layergroup.h"
#include "view/gauges/overlayrules.h"
#include "view/gauges/valuematch.h"
#include "view/gauges/valuetoanglecurve.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtTest/QTest>

#include <limits>
#include <numeric>

namespace {

// NaN compares false with every number, itself included, so where it ends up depends on how a rule
// words its comparisons. The rows below fix that outcome for each rule they test.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Components as floats in [0, 1], compared with the precision QColor keeps.
struct Rgba {
    float red;
    float green;
    float blue;
    float alpha;
};

// The tolerance is finer than 8-bit colour. Neighbouring 8-bit levels are 1/255, about 0.0039,
// apart and stay distinct; even 128/255 = 0.50196 misses an expected 0.5 by 0.00196, just over
// 1/512 = 0.00195. Blended colours therefore need more than 8 bits per component.
bool sameColour(const QColor &colour, const Rgba &expected)
{
    constexpr float tolerance = 1.0f / 512;
    return qAbs(colour.redF() - expected.red) < tolerance
           && qAbs(colour.greenF() - expected.green) < tolerance
           && qAbs(colour.blueF() - expected.blue) < tolerance
           && qAbs(colour.alphaF() - expected.alpha) < tolerance;
}

// The failure message for QVERIFY2, which would otherwise report just that sameColour returned
// false. The order is red, green, blue, alpha.
QByteArray describe(const QColor &colour)
{
    return QByteArray::number(colour.redF()) + ',' + QByteArray::number(colour.greenF()) + ','
           + QByteArray::number(colour.blueF()) + ',' + QByteArray::number(colour.alphaF());
}

} // namespace

// These let test columns and QFETCH carry the types. They must stand outside any namespace and
// before the first use of the type in a column.
Q_DECLARE_METATYPE(Rgba)
Q_DECLARE_METATYPE(vardix::gauge::Direction)
Q_DECLARE_METATYPE(vardix::gauge::Mapping)
Q_DECLARE_METATYPE(vardix::gauge::AngularDirection)
Q_DECLARE_METATYPE(vardix::gauge::ColourType)
Q_DECLARE_METATYPE(vardix::gauge::HAlignment)
Q_DECLARE_METATYPE(vardix::gauge::VAlignment)
Q_DECLARE_METATYPE(vardix::gauge::BrightnessMode)
Q_DECLARE_METATYPE(vardix::gauge::ScreenStep)
Q_DECLARE_METATYPE(vardix::gauge::CurvePoint)
Q_DECLARE_METATYPE(QList<vardix::gauge::LayerMember>)

class GaugeRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void fillFraction_data();
    void fillFraction();
    void filledRect_data();
    void filledRect();
    void croppedPicture_data();
    void croppedPicture();

    void colourFromText_data();
    void colourFromText();
    void barColour_data();
    void barColour();
    void valueTextColour_data();
    void valueTextColour();
    void fadeColour_data();
    void fadeColour();

    void curveAngle_data();
    void curveAngle();
    void sectorCurveStartsAtZero();
    void dialTurnsClockwiseAboutPivot();
    void circularSector_data();
    void circularSector();

    void valueText_data();
    void valueText();
    void timeText_data();
    void timeText();
    void textAlignment_data();
    void textAlignment();
    void fittedTextKeepsWithinWidth_data();
    void fittedTextKeepsWithinWidth();

    void multiImageFile_data();
    void multiImageFile();
    void statusAppearance();

    void initialLayerId_data();
    void initialLayerId();
    void visibleLayerRect_data();
    void visibleLayerRect();
    void firstFreeLayerId_data();
    void firstFreeLayerId();

    void cameraPicture_data();
    void cameraPicture();

    void screenSurfaceSize_data();
    void screenSurfaceSize();
    void drawingOrderIsStableByZLayer();
    void opacityFraction_data();
    void opacityFraction();
    void startingScreen_data();
    void startingScreen();
    void steppedScreen_data();
    void steppedScreen();
    void overlayLayoutSplitsTextByThirds();
    void overlayColours_data();
    void overlayColours();
    void overlayStillShown_data();
    void overlayStillShown();
    void displayBrightness_data();
    void displayBrightness();
    void storedBrightnessAbove100CountsAs100();
};

void GaugeRulesTest::fillFraction_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<double>("expected");

    QTest::newRow("inside") << 25.0 << 0.0 << 100.0 << false << 0.25;
    // Inverting turns the fraction into its complement: 1 - 0.25 = 0.75.
    QTest::newRow("inside, inverted") << 25.0 << 0.0 << 100.0 << true << 0.75;
    QTest::newRow("at min") << 0.0 << 0.0 << 100.0 << false << 0.0;
    QTest::newRow("at max") << 100.0 << 0.0 << 100.0 << false << 1.0;
    QTest::newRow("beyond max is full") << 250.0 << 0.0 << 100.0 << false << 1.0;
    QTest::newRow("below min is empty") << -50.0 << 0.0 << 100.0 << false << 0.0;
    // (-15 + 20) / (-10 + 20) = 5 / 10.
    QTest::newRow("negative range") << -15.0 << -20.0 << -10.0 << false << 0.5;
    // With equal ends the span is 0 and a division would have no useful result. The range counts
    // as empty, and inverting that gives 1 in the next row.
    QTest::newRow("empty range") << 50.0 << 50.0 << 50.0 << false << 0.0;
    QTest::newRow("empty range, inverted") << 50.0 << 50.0 << 50.0 << true << 1.0;
    // NaN counts as an empty bar before inverting, so the inverted bar is full.
    QTest::newRow("NaN") << NaN << 0.0 << 100.0 << false << 0.0;
    QTest::newRow("NaN, inverted") << NaN << 0.0 << 100.0 << true << 1.0;
    QTest::newRow("+inf") << Inf << 0.0 << 100.0 << false << 1.0;
    QTest::newRow("-inf") << -Inf << 0.0 << 100.0 << false << 0.0;
    // Ends given high to low keep their roles, min being where the fill starts: (25 - 100) / (0 -
    // 100) = 0.75. Likewise 150 gives -0.5, cut to 0, and -50 gives 1.5, cut to 1.
    QTest::newRow("reversed range") << 25.0 << 100.0 << 0.0 << false << 0.75;
    QTest::newRow("reversed range, above both") << 150.0 << 100.0 << 0.0 << false << 0.0;
    QTest::newRow("reversed range, below both") << -50.0 << 100.0 << 0.0 << false << 1.0;
    // An end that is infinite or NaN, as in the next row, leaves no usable range, and the bar
    // stays empty.
    QTest::newRow("infinite end") << 5.0 << 0.0 << Inf << false << 0.0;
    QTest::newRow("NaN end") << 5.0 << NaN << 10.0 << false << 0.0;
    // The span of 2e308 overflows to infinity in a double, and a plain quotient would give 0. The
    // middle must still come out as 0.5.
    QTest::newRow("span beyond double range") << 0.0 << -1e308 << 1e308 << false << 0.5;
}

void GaugeRulesTest::fillFraction()
{
    QFETCH(double, value);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, invert);
    QFETCH(double, expected);

    // QCOMPARE allows doubles a small relative error, which shrinks to nothing at 0: rows
    // expecting 0.0 need exactly 0.
    QCOMPARE(vardix::gauge::fillFraction(value, {min, max}, invert), expected);
}

void GaugeRulesTest::filledRect_data()
{
    QTest::addColumn<vardix::gauge::Direction>("direction");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("fill");
    QTest::addColumn<QRectF>("expected");

    using vardix::gauge::Direction;
    const QSizeF size(200, 100);
    // The bar grows from the side opposite to its direction. A quarter of 200 is 50, so the
    // left-growing bar starts at 200 - 50 = 150, at the right edge.
    QTest::newRow("left") << Direction::Left << size << 0.25 << QRectF(150, 0, 50, 100);
    QTest::newRow("right") << Direction::Right << size << 0.25 << QRectF(0, 0, 50, 100);
    // y runs downwards, so a bar growing up starts at 100 - 25 = 75 and ends at the bottom edge.
    QTest::newRow("up") << Direction::Up << size << 0.25 << QRectF(0, 75, 200, 25);
    QTest::newRow("down") << Direction::Down << size << 0.25 << QRectF(0, 0, 200, 25);
    // Diagonal directions scale both sides by the fill: 50 x 25 is a quarter of each side but a
    // sixteenth of the area. The rectangle sits in the corner that the bar grows from.
    QTest::newRow("up-left") << Direction::UpLeft << size << 0.25 << QRectF(150, 75, 50, 25);
    QTest::newRow("up-right") << Direction::UpRight << size << 0.25 << QRectF(0, 75, 50, 25);
    QTest::newRow("down-left") << Direction::DownLeft << size << 0.25 << QRectF(150, 0, 50, 25);
    QTest::newRow("down-right") << Direction::DownRight << size << 0.25 << QRectF(0, 0, 50, 25);
    QTest::newRow("full") << Direction::Left << size << 1.0 << QRectF(0, 0, 200, 100);
    QTest::newRow("fill above 1") << Direction::Up << size << 1.5 << QRectF(0, 0, 200, 100);
    // The fill is held within 0 and 1. An empty bar keeps its place at the edge it grows from, x =
    // 200, and its full height.
    QTest::newRow("fill below 0") << Direction::Left << size << -1.0 << QRectF(200, 0, 0, 100);
    QTest::newRow("NaN fill") << Direction::Right << size << NaN << QRectF(0, 0, 0, 100);
    // A negative width counts as 0, while the height keeps its 20.
    QTest::newRow("negative width") << Direction::Right << QSizeF(-10, 20) << 0.5
                                    << QRectF(0, 0, 0, 20);
    // A number outside the enumeration gives a null rectangle, so nothing is drawn.
    QTest::newRow("unknown direction") << Direction(9) << size << 0.5 << QRectF();
}

void GaugeRulesTest::filledRect()
{
    QFETCH(vardix::gauge::Direction, direction);
    QFETCH(QSizeF, size);
    QFETCH(double, fill);
    QFETCH(QRectF, expected);

    QCOMPARE(vardix::gauge::filledRect(direction, size, fill), expected);
}

void GaugeRulesTest::croppedPicture_data()
{
    QTest::addColumn<vardix::gauge::Direction>("direction");
    QTest::addColumn<QRectF>("picture");
    QTest::addColumn<QRectF>("clip");

    // A 100 x 60 picture in a 200 x 100 gauge, half filled.
    using vardix::gauge::Direction;
    // The picture stands at the edge the bar grows from, x = 200 - 100, and is centred across it,
    // y = (100 - 60) / 2. The clip is the half-filled part of the gauge, not of the picture.
    QTest::newRow("left: right edge, centred")
        << Direction::Left << QRectF(100, 20, 100, 60) << QRectF(100, 0, 100, 100);
    QTest::newRow("right: left edge, centred")
        << Direction::Right << QRectF(0, 20, 100, 60) << QRectF(0, 0, 100, 100);
    QTest::newRow("up: bottom edge, centred")
        << Direction::Up << QRectF(50, 40, 100, 60) << QRectF(0, 50, 200, 50);
    QTest::newRow("down: top edge, centred")
        << Direction::Down << QRectF(50, 0, 100, 60) << QRectF(0, 0, 200, 50);
    // Diagonals put the picture in the corner instead of centring it: x = 200 - 100, y = 100 - 60.
    QTest::newRow("up-left: bottom-right corner")
        << Direction::UpLeft << QRectF(100, 40, 100, 60) << QRectF(100, 50, 100, 50);
    QTest::newRow("down-right: top-left corner")
        << Direction::DownRight << QRectF(0, 0, 100, 60) << QRectF(0, 0, 100, 50);
    // The picture still has a place at the origin; the empty clip is what hides it.
    QTest::newRow("unknown direction shows nothing")
        << Direction(-1) << QRectF(0, 0, 100, 60) << QRectF();
}

void GaugeRulesTest::croppedPicture()
{
    QFETCH(vardix::gauge::Direction, direction);
    QFETCH(QRectF, picture);
    QFETCH(QRectF, clip);

    const vardix::gauge::CroppedPicture cropped =
        vardix::gauge::croppedPicture(direction, QSizeF(200, 100), QSizeF(100, 60), 0.5);
    QCOMPARE(cropped.picture, picture);
    QCOMPARE(cropped.clip, clip);
}

void GaugeRulesTest::colourFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgba>("expected");

    // Hexadecimal 80 is 128 of 255, about 0.502 and not 0.5, so the expected value is written as
    // the quotient.
    QTest::newRow("six digits") << "#FF8000" << Rgba{1, 128 / 255.0f, 0, 1};
    QTest::newRow("lower case") << "#00ff00" << Rgba{0, 1, 0, 1};
    // Eight digits read as alpha, red, green, blue: 80 00 00 FF is blue at about half opacity.
    QTest::newRow("alpha first") << "#800000FF" << Rgba{0, 0, 1, 128 / 255.0f};
    QTest::newRow("empty is transparent") << "" << Rgba{0, 0, 0, 0};
    // QColor itself would accept a name like this and the three-digit form below. The rule takes
    // just a number sign with six or eight hexadecimal digits, and other text becomes transparent.
    QTest::newRow("colour name") << "red" << Rgba{0, 0, 0, 0};
    QTest::newRow("three digits") << "#F00" << Rgba{0, 0, 0, 0};
    QTest::newRow("seven digits") << "#FF00000" << Rgba{0, 0, 0, 0};
    QTest::newRow("not hexadecimal") << "#GG0000" << Rgba{0, 0, 0, 0};
    QTest::newRow("no number sign") << "FF0000" << Rgba{0, 0, 0, 0};
}

void GaugeRulesTest::colourFromText()
{
    QFETCH(QString, text);
    QFETCH(Rgba, expected);

    const QColor colour = vardix::gauge::colourFromText(text);
    QVERIFY2(sameColour(colour, expected), describe(colour));
}

void GaugeRulesTest::barColour_data()
{
    QTest::addColumn<vardix::gauge::ColourType>("type");
    QTest::addColumn<double>("midLower");
    QTest::addColumn<double>("midUpper");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("expected");

    using vardix::gauge::ColourType;
    const QColor single(Qt::black);
    const QColor min(Qt::red);
    const QColor mid(Qt::green);
    const QColor max(Qt::blue);
    QTest::newRow("single") << ColourType::SingleColour << 30.0 << 70.0 << 10.0 << single;
    QTest::newRow("single, NaN") << ColourType::SingleColour << 30.0 << 70.0 << NaN << single;
    // A type outside the enumeration falls back to the single colour.
    QTest::newRow("unknown type is single") << ColourType(5) << 30.0 << 70.0 << 10.0 << single;
    QTest::newRow("below mid") << ColourType::MultiColour << 30.0 << 70.0 << 10.0 << min;
    // The middle band includes its lower bound and leaves out its upper one: 30 is mid, 69.9 is
    // mid, 70 is already max.
    QTest::newRow("mid lower bound") << ColourType::MultiColour << 30.0 << 70.0 << 30.0 << mid;
    QTest::newRow("inside mid") << ColourType::MultiColour << 30.0 << 70.0 << 69.9 << mid;
    QTest::newRow("mid upper bound") << ColourType::MultiColour << 30.0 << 70.0 << 70.0 << max;
    QTest::newRow("far above, unclamped") << ColourType::MultiColour << 30.0 << 70.0 << 1e9 << max;
    // NaN is below neither bound, so it ends up in the top band.
    QTest::newRow("NaN") << ColourType::MultiColour << 30.0 << 70.0 << NaN << max;
    QTest::newRow("-inf") << ColourType::MultiColour << 30.0 << 70.0 << -Inf << min;
    // With the lower bound at 70 and the upper at 30 the middle band is empty. The lower bound
    // decides first: 50 is below 70 and gets the min colour, 80 is past both and gets max.
    QTest::newRow("crossed bands, low") << ColourType::MultiColour << 70.0 << 30.0 << 50.0 << min;
    QTest::newRow("crossed bands, high") << ColourType::MultiColour << 70.0 << 30.0 << 80.0 << max;
}

void GaugeRulesTest::barColour()
{
    QFETCH(vardix::gauge::ColourType, type);
    QFETCH(double, midLower);
    QFETCH(double, midUpper);
    QFETCH(double, value);
    QFETCH(QColor, expected);

    // The bounds come from the row, but the colours are fixed here. They must match the ones that
    // barColour_data names: red for min, green for mid, blue for max, black for single.
    const vardix::gauge::ColourBands bands{midLower, midUpper, Qt::red, Qt::green, Qt::blue};
    QCOMPARE(vardix::gauge::barColour(type, Qt::black, bands, value), expected);
}

void GaugeRulesTest::valueTextColour_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("expected");

    const QColor normal(Qt::white);
    const QColor low(Qt::blue);
    const QColor high(Qt::red);
    QTest::newRow("between") << 10.0 << 90.0 << 50.0 << normal;
    QTest::newRow("below low") << 10.0 << 90.0 << 5.0 << low;
    QTest::newRow("above high") << 10.0 << 90.0 << 95.0 << high;
    // A threshold itself is still normal; the colour changes strictly below low or strictly above
    // high.
    QTest::newRow("at low") << 10.0 << 90.0 << 10.0 << normal;
    QTest::newRow("at high") << 10.0 << 90.0 << 90.0 << normal;
    // NaN lies beyond neither threshold and keeps the normal colour, unlike in barColour, where it
    // lands in the top band.
    QTest::newRow("NaN") << 10.0 << 90.0 << NaN << normal;
    // With low at 90 and high at 10, the value 50 is both too low and too high, and the low colour
    // takes precedence.
    QTest::newRow("crossed thresholds: low wins") << 90.0 << 10.0 << 50.0 << low;
}

void GaugeRulesTest::valueTextColour()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, value);
    QFETCH(QColor, expected);

    // The fields are the normal colour, then the low colour with its threshold, then the high
    // colour with its threshold.
    const vardix::gauge::ThresholdColours colours{Qt::white, Qt::blue, low, Qt::red, high};
    QCOMPARE(vardix::gauge::valueTextColour(colours, value), expected);
}

void GaugeRulesTest::fadeColour_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("midLower");
    QTest::addColumn<double>("midUpper");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<Rgba>("expected");

    // Black below, white in the middle band, transparent black above.
    const Rgba black{0, 0, 0, 1};
    const Rgba white{1, 1, 1, 1};
    const Rgba clear{0, 0, 0, 0};
    QTest::newRow("inside mid band") << 0.0 << 40.0 << 60.0 << 100.0 << 50.0 << white;
    QTest::newRow("mid lower bound") << 0.0 << 40.0 << 60.0 << 100.0 << 40.0 << white;
    QTest::newRow("mid upper bound") << 0.0 << 40.0 << 60.0 << 100.0 << 60.0 << white;
    // 20 is halfway from min 0 to the band's lower bound 40, so black and white mix to 0.5 in each
    // colour component. Both are opaque, so alpha stays 1.
    QTest::newRow("halfway below") << 0.0 << 40.0 << 60.0 << 100.0 << 20.0
                                   << Rgba{0.5f, 0.5f, 0.5f, 1};
    // 80 is halfway from 60 to 100. Alpha falls from 1 to 0 along with the colour components, so
    // all four come out at 0.5.
    QTest::newRow("halfway above, alpha blends") << 0.0 << 40.0 << 60.0 << 100.0 << 80.0
                                                 << Rgba{0.5f, 0.5f, 0.5f, 0.5f};
    QTest::newRow("at min") << 0.0 << 40.0 << 60.0 << 100.0 << 0.0 << black;
    QTest::newRow("below min") << 0.0 << 40.0 << 60.0 << 100.0 << -10.0 << black;
    QTest::newRow("above max") << 0.0 << 40.0 << 60.0 << 100.0 << 1000.0 << clear;
    QTest::newRow("+inf") << 0.0 << 40.0 << 60.0 << 100.0 << Inf << clear;
    QTest::newRow("-inf") << 0.0 << 40.0 << 60.0 << 100.0 << -Inf << black;
    // NaN has no place on the scale and takes the middle colour.
    QTest::newRow("NaN") << 0.0 << 40.0 << 60.0 << 100.0 << NaN << white;
    // With max equal to the band's upper bound the fade has no width to divide by. The colour
    // jumps: 60.5 is fully the upper one. The next row is the same case at the lower end.
    QTest::newRow("max equals mid upper") << 0.0 << 40.0 << 60.0 << 60.0 << 60.5 << clear;
    QTest::newRow("min equals mid lower") << 40.0 << 40.0 << 60.0 << 100.0 << 39.0 << black;
    // A max inside the band leaves no upper fade at all, and the middle colour holds even at 70,
    // past both numbers.
    QTest::newRow("max below mid upper") << 0.0 << 40.0 << 60.0 << 50.0 << 70.0 << white;
}

void GaugeRulesTest::fadeColour()
{
    QFETCH(double, min);
    QFETCH(double, midLower);
    QFETCH(double, midUpper);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(Rgba, expected);

    // The upper colour is black with alpha 0, so that the rows can tell a blend of alpha from a
    // blend of colour.
    const vardix::gauge::FadeColours colours{QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0, 0)};
    const QColor colour = vardix::gauge::fadeColour({min, midLower, midUpper, max}, colours, value);
    QVERIFY2(sameColour(colour, expected), describe(colour));
}

void GaugeRulesTest::curveAngle_data()
{
    QTest::addColumn<double>("minValue");
    QTest::addColumn<double>("maxValue");
    QTest::addColumn<vardix::gauge::Mapping>("mapping");
    QTest::addColumn<vardix::gauge::AngularDirection>("direction");
    QTest::addColumn<QList<vardix::gauge::CurvePoint>>("map");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // A dial from 0 degrees at minValue to 270 degrees at maxValue.
    using vardix::gauge::AngularDirection;
    using vardix::gauge::Mapping;
    // One extra point splits the dial into two straight pieces: 0 to 50 covers 0 to 90 degrees,
    // and 50 to 100 covers 90 to 270.
    const QList<vardix::gauge::CurvePoint> oneBend{{50, 90}};
    const auto cw = AngularDirection::Clockwise;
    // Halfway along the first piece: 90 / 2 = 45.
    QTest::newRow("bent, 25") << 0.0 << 100.0 << Mapping::NonLinear << cw << oneBend << 25.0 << 45.0;
    // Halfway along the second piece: 90 + (270 - 90) / 2 = 180.
    QTest::newRow("bent, 75") << 0.0 << 100.0 << Mapping::NonLinear << cw << oneBend << 75.0 << 180.0;
    QTest::newRow("bent, on the bend") << 0.0 << 100.0 << Mapping::NonLinear << cw << oneBend << 50.0
                                       << 90.0;
    // The angle stops at the ends of the dial: values past max or below min stay at 270 or 0 and
    // are not extended along the slope.
    QTest::newRow("bent, beyond max") << 0.0 << 100.0 << Mapping::NonLinear << cw << oneBend << 120.0
                                      << 270.0;
    QTest::newRow("bent, below min") << 0.0 << 100.0 << Mapping::NonLinear << cw << oneBend << -10.0
                                     << 0.0;
    // The amount is the same as clockwise, 45, with the sign turned round.
    QTest::newRow("bent, anticlockwise") << 0.0 << 100.0 << Mapping::NonLinear
                                         << AngularDirection::AntiClockwise << oneBend << 25.0
                                         << -45.0;
    // Without the bend a quarter of the range gives a quarter of the turn: 270 / 4 = 67.5. Numbers
    // outside the two enumerations, in the next rows, act like linear and clockwise.
    QTest::newRow("linear ignores the map") << 0.0 << 100.0 << Mapping::Linear << cw << oneBend
                                            << 25.0 << 67.5;
    QTest::newRow("unknown mapping is linear") << 0.0 << 100.0 << Mapping(7) << cw << oneBend << 25.0
                                               << 67.5;
    QTest::newRow("unknown direction turns clockwise")
        << 0.0 << 100.0 << Mapping::Linear << AngularDirection(4) << oneBend << 25.0 << 67.5;
    // Sorted by value, the points are 0, 25, 75 and 100. The value 50 lies midway between 25 at 10
    // degrees and 75 at 260: 10 + 250 / 2 = 135.
    QTest::newRow("map in any order")
        << 0.0 << 100.0 << Mapping::NonLinear << cw
        << QList<vardix::gauge::CurvePoint>{{75, 260}, {25, 10}} << 50.0 << 135.0;
    // NaN puts the needle at the start of the dial.
    QTest::newRow("NaN value") << 0.0 << 100.0 << Mapping::NonLinear << cw << oneBend << NaN << 0.0;
    QTest::newRow("+inf") << 0.0 << 100.0 << Mapping::Linear << cw << oneBend << Inf << 270.0;
    QTest::newRow("-inf") << 0.0 << 100.0 << Mapping::Linear << cw << oneBend << -Inf << 0.0;
    // A point with a NaN or, as below, an infinite angle is dropped by itself. The two ends
    // remain, so 50 gives 270 / 2 = 135.
    QTest::newRow("NaN map point left out")
        << 0.0 << 100.0 << Mapping::NonLinear << cw << QList<vardix::gauge::CurvePoint>{{NaN, 90}} << 50.0
        << 135.0;
    QTest::newRow("infinite map angle left out")
        << 0.0 << 100.0 << Mapping::NonLinear << cw << QList<vardix::gauge::CurvePoint>{{50, Inf}} << 50.0
        << 135.0;
    // Two points share the value 100. The end of the dial stays last, so the needle rests at 270
    // and not at the 300 of the map.
    QTest::newRow("map point sharing the max value comes first")
        << 0.0 << 100.0 << Mapping::NonLinear << cw << QList<vardix::gauge::CurvePoint>{{100, 300}} << 100.0
        << 270.0;
    // Both ends lie at 50. At that value the needle stands at the start angle, and just above it,
    // in the next row, at the end angle.
    QTest::newRow("empty range, at it") << 50.0 << 50.0 << Mapping::Linear << cw << oneBend << 50.0
                                        << 0.0;
    QTest::newRow("empty range, above it") << 50.0 << 50.0 << Mapping::Linear << cw << oneBend
                                           << 51.0 << 270.0;
    // The start angle belongs to 100 and the end angle to 0: 25 is 75 of 100 on the way, 0.75 *
    // 270 = 202.5.
    QTest::newRow("reversed range") << 100.0 << 0.0 << Mapping::Linear << cw << oneBend << 25.0
                                    << 202.5;
    // Just the point at 0 degrees remains, and a curve of one point gives its angle for the value.
    QTest::newRow("infinite end left out") << 0.0 << Inf << Mapping::Linear << cw << oneBend << 25.0
                                           << 0.0;
    // The distance between the ends overflows a double, yet the middle has to come out as half of
    // the turn.
    QTest::newRow("ends far apart") << -1e308 << 1e308 << Mapping::Linear << cw << oneBend << 0.0
                                    << 135.0;
}

void GaugeRulesTest::curveAngle()
{
    QFETCH(double, minValue);
    QFETCH(double, maxValue);
    QFETCH(vardix::gauge::Mapping, mapping);
    QFETCH(vardix::gauge::AngularDirection, direction);
    QFETCH(QList<vardix::gauge::CurvePoint>, map);
    QFETCH(double, value);
    QFETCH(double, expected);

    // The arguments go in pairs: minimum with its angle, maximum with its angle.
    const auto curve =
        vardix::gauge::ValueToAngleCurve::forDial(minValue, 0.0, maxValue, 270.0, mapping, map, direction);
    QCOMPARE(curve.angleAt(value), expected);
}

void GaugeRulesTest::sectorCurveStartsAtZero()
{
    // A sector's curve gives the sweep, not a position on the circle, so it begins at 0 degrees;
    // circularSector takes the start angle separately. The value 60 is half of the way from 10 to
    // 110, hence 90 of 180 degrees.
    const auto clockwise = vardix::gauge::ValueToAngleCurve::forSector(
        10.0, 110.0, 180.0, vardix::gauge::Mapping::Linear, {}, vardix::gauge::AngularDirection::Clockwise);
    QCOMPARE(clockwise.angleAt(10.0), 0.0);
    QCOMPARE(clockwise.angleAt(60.0), 90.0);
    QCOMPARE(clockwise.angleAt(110.0), 180.0);

    const auto anticlockwise = vardix::gauge::ValueToAngleCurve::forSector(
        10.0, 110.0, 180.0, vardix::gauge::Mapping::Linear, {}, vardix::gauge::AngularDirection::AntiClockwise);
    // Anticlockwise sweeps are negative, the form in which circularSector_data hands them on.
    QCOMPARE(anticlockwise.angleAt(60.0), -90.0);
}

void GaugeRulesTest::dialTurnsClockwiseAboutPivot()
{
    // A 10 x 10 needle centred in a 10 x 20 gauge: its top middle sits at (5, 5).
    const QSizeF gaugeSize(10, 20);
    const QSizeF needle(10, 10);
    const QPointF pivot(5, 10);

    // Centring moves the needle down by (20 - 10) / 2 = 5, so its top middle (5, 0) lands at (5,
    // 5) before it turns.
    QCOMPARE(vardix::gauge::dialPictureTransform(gaugeSize, needle, pivot, 0).map(QPointF(5, 0)),
             QPointF(5, 5));
    const QPointF turned =
        vardix::gauge::dialPictureTransform(gaugeSize, needle, pivot, 90).map(QPointF(5, 0));
    // The point starts 5 above the pivot at (5, 10). A quarter turn clockwise, with y running
    // down, takes it 5 to the right of the pivot.
    QCOMPARE(turned, QPointF(10, 10));
    // A NaN angle leaves the needle unturned rather than making the transform unusable.
    QCOMPARE(vardix::gauge::dialPictureTransform(gaugeSize, needle, pivot, NaN).map(QPointF(5, 0)),
             QPointF(5, 5));
}

void GaugeRulesTest::circularSector_data()
{
    QTest::addColumn<vardix::gauge::AngularDirection>("direction");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("sweep");
    QTest::addColumn<QList<QPointF>>("inside");
    QTest::addColumn<QList<QPointF>>("outside");

    // A 100 x 100 gauge; points in its four quadrants.
    using vardix::gauge::AngularDirection;
    // The points lie 25 off the centre on both axes, about 35.4 away from it. That is inside the
    // circle of radius 50 and midway between the quadrant's edges, so rounding at an edge cannot
    // change the outcome.
    const QPointF upperRight(75, 25);
    const QPointF upperLeft(25, 25);
    const QPointF lowerRight(75, 75);
    const QPointF lowerLeft(25, 75);
    // Angle 0 points up, so 90 degrees clockwise cover the upper right quadrant.
    QTest::newRow("clockwise from up")
        << AngularDirection::Clockwise << 0.0 << 90.0 << QList<QPointF>{upperRight}
        << QList<QPointF>{upperLeft, lowerRight, lowerLeft};
    QTest::newRow("clockwise from three o'clock")
        << AngularDirection::Clockwise << 90.0 << 90.0 << QList<QPointF>{lowerRight}
        << QList<QPointF>{upperRight, upperLeft, lowerLeft};
    QTest::newRow("anticlockwise from up, curve angle negated")
        << AngularDirection::AntiClockwise << 0.0 << -90.0 << QList<QPointF>{upperLeft}
        << QList<QPointF>{upperRight, lowerRight, lowerLeft};
    // The start angle is positive and counted in the turning direction: 90 anticlockwise from up
    // is nine o'clock. Just the sweep carries the minus sign, and it leads on to the lower left.
    QTest::newRow("anticlockwise from nine o'clock")
        << AngularDirection::AntiClockwise << 90.0 << -90.0 << QList<QPointF>{lowerLeft}
        << QList<QPointF>{upperRight, upperLeft, lowerRight};
    QTest::newRow("full turn") << AngularDirection::Clockwise << 0.0 << 360.0
                               << QList<QPointF>{upperRight, upperLeft, lowerRight, lowerLeft}
                               << QList<QPointF>{};
    QTest::newRow("no sweep") << AngularDirection::Clockwise << 0.0 << 0.0 << QList<QPointF>{}
                              << QList<QPointF>{upperRight, upperLeft, lowerRight, lowerLeft};
    // A NaN sweep gives an empty sector, the same as no sweep.
    QTest::newRow("NaN sweep") << AngularDirection::Clockwise << 0.0 << NaN << QList<QPointF>{}
                               << QList<QPointF>{upperRight, upperLeft, lowerRight, lowerLeft};
}

void GaugeRulesTest::circularSector()
{
    QFETCH(vardix::gauge::AngularDirection, direction);
    QFETCH(double, start);
    QFETCH(double, sweep);
    QFETCH(QList<QPointF>, inside);
    QFETCH(QList<QPointF>, outside);

    const QPainterPath path = vardix::gauge::circularSector(QSizeF(100, 100), start, sweep, direction).path();
    for (const QPointF &point : inside)
        QVERIFY2(path.contains(point), qPrintable(QStringLiteral("(%1, %2) not inside")
                                                      .arg(point.x())
                                                      .arg(point.y())));
    for (const QPointF &point : outside)
        QVERIFY2(!path.contains(point), qPrintable(QStringLiteral("(%1, %2) not outside")
                                                       .arg(point.x())
                                                       .arg(point.y())));
}

void GaugeRulesTest::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimalPlaces");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rounded") << 3.14159 << 2 << "3.14";
    QTest::newRow("no decimals") << 2.0 << 0 << "2";
    QTest::newRow("negative") << -1.5 << 1 << "-1.5";
    QTest::newRow("padded") << 7.0 << 3 << "7.000";
    QTest::newRow("negative places count as 0") << 3.0 << -3 << "3";
    // The number of places has an upper limit, so a huge setting cannot blow up the text.
    QTest::newRow("places capped") << 0.5 << 1000 << "0.500000000000000";
    // NaN and infinity give an empty text instead of the words "nan" or "inf".
    QTest::newRow("NaN has no text") << NaN << 2 << "";
    QTest::newRow("infinity has no text") << -Inf << 2 << "";
}

void GaugeRulesTest::valueText()
{
    QFETCH(double, value);
    QFETCH(int, decimalPlaces);
    QFETCH(QString, expected);

    QCOMPARE(vardix::gauge::valueText(value, decimalPlaces), expected);
}

void GaugeRulesTest::timeText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("expected");

    // 83.5 seconds are 1 minute and 23.5 seconds. Seconds are padded to two digits and
    // milliseconds to three.
    QTest::newRow("minutes and seconds") << 83.5 << "1:23.500";
    // The whole minutes are 0, which cannot carry a sign, so the minus has to be put in front on
    // its own.
    QTest::newRow("negative below a minute") << -0.25 << "-0:00.250";
    QTest::newRow("negative") << -83.5 << "-1:23.500";
    QTest::newRow("zero") << 0.0 << "0:00.000";
    // Negative zero is equal to zero and shows no minus sign.
    QTest::newRow("negative zero") << -0.0 << "0:00.000";
    QTest::newRow("no hours") << 3600.0 << "60:00.000";
    // 59999.6 milliseconds round to 60000 before the split into minutes and seconds. Splitting
    // first would show 0:60.000.
    QTest::newRow("rounds into the next minute") << 59.9996 << "1:00.000";
    QTest::newRow("below half a millisecond") << 0.0004 << "0:00.000";
    // 16666666666666 * 60 + 40 = 1e15. In milliseconds this is 1e18 and fits a signed 64-bit
    // integer; the 1e17 seconds of the next row would be 1e20, which does not, and get no text.
    QTest::newRow("large") << 1e15 << "16666666666666:40.000";
    QTest::newRow("too large to count") << 1e17 << "";
    QTest::newRow("NaN") << NaN << "";
    QTest::newRow("infinity") << Inf << "";
}

void GaugeRulesTest::timeText()
{
    QFETCH(double, seconds);
    QFETCH(QString, expected);

    QCOMPARE(vardix::gauge::timeText(seconds), expected);
}

void GaugeRulesTest::textAlignment_data()
{
    QTest::addColumn<vardix::gauge::HAlignment>("horizontal");
    QTest::addColumn<vardix::gauge::VAlignment>("vertical");
    QTest::addColumn<Qt::Alignment>("expected");

    using vardix::gauge::HAlignment;
    using vardix::gauge::VAlignment;
    // Not set means left and top, the same as those two chosen outright.
    QTest::newRow("none, none") << HAlignment::AlignHNone << VAlignment::AlignVNone
                                << (Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("left, top") << HAlignment::AlignLeft << VAlignment::AlignTop
                               << (Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("right, bottom") << HAlignment::AlignRight << VAlignment::AlignBottom
                                   << (Qt::AlignRight | Qt::AlignBottom);
    QTest::newRow("centre, centre") << HAlignment::AlignHCenter << VAlignment::AlignVCenter
                                    << (Qt::AlignHCenter | Qt::AlignVCenter);
    // Numbers outside the enumerations centre the text, which differs from the values for not set.
    QTest::newRow("unknown numbers centre") << HAlignment(9) << VAlignment(-2)
                                            << (Qt::AlignHCenter | Qt::AlignVCenter);
}

void GaugeRulesTest::textAlignment()
{
    QFETCH(vardix::gauge::HAlignment, horizontal);
    QFETCH(vardix::gauge::VAlignment, vertical);
    QFETCH(Qt::Alignment, expected);

    QCOMPARE(vardix::gauge::textAlignment(horizontal, vertical), expected);
}

void GaugeRulesTest::fittedTextKeepsWithinWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("cut");

    QTest::newRow("fits") << "Oil" << 500.0 << false;
    QTest::newRow("too wide") << "Oil pressure warning threshold" << 60.0 << true;
    QTest::newRow("negative width") << "Oil" << -10.0 << true;
}

void GaugeRulesTest::fittedTextKeepsWithinWidth()
{
    QFETCH(QString, text);
    QFETCH(double, width);
    QFETCH(bool, cut);

    // The default font differs between machines, so the test checks properties of the result
    // instead of an exact text. The braces keep this line from being read as a function
    // declaration.
    const QFontMetricsF metrics{QFont()};
    const QString fitted = vardix::gauge::fittedText(text, metrics, width);
    // A negative width counts as 0, so the fitted text must take up no room at all.
    QVERIFY(metrics.horizontalAdvance(fitted) <= qMax(0.0, width));
    if (cut) {
        QVERIFY(fitted != text);
        // U+2026 is the ellipsis that marks a cut. Where not even that fits, the text is empty.
        QVERIFY(fitted.isEmpty() || fitted.endsWith(QChar(0x2026)));
        // Without its ellipsis the result must be an unchanged beginning of the text. An empty
        // result has nothing to chop off.
        QVERIFY(text.startsWith(fitted.chopped(fitted.isEmpty() ? 0 : 1)));
    } else {
        QCOMPARE(fitted, text);
    }
}

void GaugeRulesTest::multiImageFile_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("exact") << 1.0 << "one.png";
    // The list holds two entries for 2, and the earlier one wins.
    QTest::newRow("first of equals") << 2.0 << "two.png";
    // The match is exact: 2.5 does not fall back to the nearest or next lower entry.
    QTest::newRow("between entries") << 2.5 << "";
    // -0.0 and 0.0 compare equal, so the entry for 0 applies.
    QTest::newRow("negative zero matches zero") << -0.0 << "zero.png";
    QTest::newRow("NaN matches nothing") << NaN << "";
}

void GaugeRulesTest::multiImageFile()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    const QList<vardix::gauge::ImageChoice> images{
        {0, "zero.png"}, {1, "one.png"}, {2, "two.png"}, {2, "second-two.png"}, {3, "three.png"}};
    QCOMPARE(vardix::gauge::multiImageFile(images, value), expected);
    // An empty list gives an empty name whatever the value of the row is.
    QCOMPARE(vardix::gauge::multiImageFile({}, value), QString());
}

void GaugeRulesTest::statusAppearance()
{
    // The first two entries share the number 2, so the checks below show that the text and both
    // colours come from the earlier one.
    const QList<vardix::gauge::StatusChoice> texts{
        {2, "Armed", Qt::black, Qt::yellow}, {2, "Ready", Qt::white, Qt::green}, {3, "Off", Qt::red, Qt::gray}};

    const vardix::gauge::StatusAppearance first = vardix::gauge::statusAppearance(texts, 2);
    QCOMPARE(first.text, QStringLiteral("Armed"));
    QCOMPARE(first.textColour, QColor(Qt::black));
    QCOMPARE(first.backgroundColour, QColor(Qt::yellow));

    // A number between the entries and NaN match nothing. The result is no text on a fully
    // transparent background, so the gauge shows nothing.
    for (double unmatched : {2.5, NaN}) {
        const vardix::gauge::StatusAppearance none = vardix::gauge::statusAppearance(texts, unmatched);
        QVERIFY(none.text.isEmpty());
        QCOMPARE(none.backgroundColour.alpha(), 0);
    }
}

void GaugeRulesTest::initialLayerId_data()
{
    QTest::addColumn<QList<vardix::gauge::LayerMember>>("members");
    QTest::addColumn<int>("expected"); // -1: nothing shown

    // A member is a layer id and whether it is the default. The layers that exist are the 4, 5 and
    // 7 passed in by initialLayerId.
    QTest::newRow("default member") << QList<vardix::gauge::LayerMember>{{4, false}, {5, true}} << 5;
    QTest::newRow("first of two defaults") << QList<vardix::gauge::LayerMember>{{5, true}, {7, true}} << 5;
    // Without a default nothing is shown; the first member does not step in.
    QTest::newRow("no default") << QList<vardix::gauge::LayerMember>{{4, false}, {5, false}} << -1;
    // Layer 9 is not among the existing ones. The rule does not go on to the other member,
    // although layer 5 exists.
    QTest::newRow("default names a missing layer")
        << QList<vardix::gauge::LayerMember>{{9, true}, {5, false}} << -1;
    QTest::newRow("default without a layer chosen") << QList<vardix::gauge::LayerMember>{{-1, true}} << -1;
    QTest::newRow("no members") << QList<vardix::gauge::LayerMember>{} << -1;
}

void GaugeRulesTest::initialLayerId()
{
    QFETCH(QList<vardix::gauge::LayerMember>, members);
    QFETCH(int, expected);

    QCOMPARE(vardix::gauge::initialLayerId(members, {4, 5, 7}).value_or(-1), expected);
}

void GaugeRulesTest::visibleLayerRect_data()
{
    QTest::addColumn<QSizeF>("gauge");
    QTest::addColumn<QSizeF>("layer");
    QTest::addColumn<QRectF>("expected");

    // The visible part starts at the origin and takes the smaller of the two widths and of the two
    // heights.
    QTest::newRow("clipped to gauge") << QSizeF(200, 100) << QSizeF(600, 600) << QRectF(0, 0, 200, 100);
    QTest::newRow("smaller layer") << QSizeF(200, 100) << QSizeF(50, 300) << QRectF(0, 0, 50, 100);
    // A gauge without width gives a null rectangle, not one of width 0 that keeps its height of
    // 100.
    QTest::newRow("empty gauge") << QSizeF(0, 100) << QSizeF(600, 600) << QRectF();
    QTest::newRow("negative gauge") << QSizeF(-20, 100) << QSizeF(600, 600) << QRectF();
}

void GaugeRulesTest::visibleLayerRect()
{
    QFETCH(QSizeF, gauge);
    QFETCH(QSizeF, layer);
    QFETCH(QRectF, expected);

    QCOMPARE(vardix::gauge::visibleLayerRect(gauge, layer), expected);
}

void GaugeRulesTest::firstFreeLayerId_data()
{
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("expected"); // -1: none left

    // MaxLayerId is itself a valid id, so the full list has one more entry than its number: 0 up
    // to and including MaxLayerId.
    QList<int> all(vardix::gauge::MaxLayerId + 1);
    std::iota(all.begin(), all.end(), 0);
    QList<int> allButLast = all;
    allButLast.removeLast();

    QTest::newRow("gap") << QList<int>{0, 1, 3} << 2;
    QTest::newRow("zero free") << QList<int>{1, 2} << 0;
    QTest::newRow("none used") << QList<int>{} << 0;
    // Ids outside the range take up no place, so 0 is still free.
    QTest::newRow("out-of-range ids ignored") << QList<int>{-1, 2001} << 0;
    // The upper bound is included in the search; just one step further, with the full list, there
    // is no free id.
    QTest::newRow("only the last free") << allButLast << vardix::gauge::MaxLayerId;
    QTest::newRow("all taken") << all << -1;
}

void GaugeRulesTest::firstFreeLayerId()
{
    QFETCH(QList<int>, used);
    QFETCH(int, expected);

    QCOMPARE(vardix::gauge::firstFreeLayerId(used).value_or(-1), expected);
}

void GaugeRulesTest::cameraPicture_data()
{
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("expectedGauge");
    QTest::addColumn<QRectF>("expectedPicture");

    const QSize picture(640, 480);
    // A stored side of 0 means not set and takes the picture's side.
    QTest::newRow("unset size takes the picture's")
        << QSize(0, 0) << picture << picture << QRectF(0, 0, 640, 480);
    // The width comes from the picture and the height is kept, giving 640 x 240. The picture fits
    // at half size, 320 x 240, and is centred: (640 - 320) / 2 = 160.
    QTest::newRow("unset width only")
        << QSize(0, 240) << picture << QSize(640, 240) << QRectF(160, 0, 320, 240);
    QTest::newRow("unset height only")
        << QSize(320, 0) << picture << QSize(320, 480) << QRectF(0, 120, 320, 240);
    QTest::newRow("same aspect fills the gauge")
        << QSize(320, 240) << picture << QSize(320, 240) << QRectF(0, 0, 320, 240);
    // The smaller of the two scales decides, so the picture is never cropped: 800 / 640 = 1.25
    // against 300 / 480 = 0.625, giving 400 x 300 with 200 left free on either side.
    QTest::newRow("wide gauge: centred across")
        << QSize(800, 300) << picture << QSize(800, 300) << QRectF(200, 0, 400, 300);
    // The scale is 300 / 640, which makes the height 225. The offset (800 - 225) / 2 = 287.5 is
    // kept as a fraction.
    QTest::newRow("tall gauge: centred down")
        << QSize(300, 800) << picture << QSize(300, 800) << QRectF(0, 287.5, 300, 225);
    // The picture may also grow: scale 2 gives 1280 x 960, with (1280 - 960) / 2 = 160 above it.
    QTest::newRow("enlarged to fit")
        << QSize(1280, 1280) << picture << QSize(1280, 1280) << QRectF(0, 160, 1280, 960);
    QTest::newRow("no picture yet")
        << QSize(200, 100) << QSize(0, 0) << QSize(200, 100) << QRectF();
    QTest::newRow("no picture yet, unset size")
        << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << QRectF();
    // Without both sides there is no scale to compute, so the gauge keeps its size and shows no
    // picture.
    QTest::newRow("picture without height")
        << QSize(200, 100) << QSize(640, 0) << QSize(200, 100) << QRectF();
    // The unset width stays 0 here: a picture that counts as none has no side to lend.
    QTest::newRow("negative picture counts as none")
        << QSize(0, 100) << QSize(-640, 480) << QSize(0, 100) << QRectF();
    // Negative is not the same as unset. It becomes 0 and does not take the picture's side, and
    // nothing is drawn.
    QTest::newRow("negative width shows nothing")
        << QSize(-200, 100) << picture << QSize(0, 100) << QRectF();
    QTest::newRow("negative height shows nothing")
        << QSize(200, -1) << picture << QSize(200, 0) << QRectF();
}

void GaugeRulesTest::cameraPicture()
{
    QFETCH(QSize, stored);
    QFETCH(QSize, picture);
    QFETCH(QSize, expectedGauge);
    QFETCH(QRectF, expectedPicture);

    const vardix::gauge::CameraPicture camera = vardix::gauge::cameraPicture(stored, picture);
    QCOMPARE(camera.gaugeSize, expectedGauge);
    QCOMPARE(camera.picture, expectedPicture);
}

void GaugeRulesTest::screenSurfaceSize_data()
{
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("set") << 800u << 600u << QSize(800, 600);
    // An unset side takes its default, 1920 across or 720 down, independently of the other side.
    QTest::newRow("unset") << 0u << 0u << QSize(1920, 720);
    QTest::newRow("width unset") << 0u << 480u << QSize(1920, 480);
    QTest::newRow("height unset") << 1024u << 0u << QSize(1024, 720);
    // This width does not fit an int and could come out negative in a QSize. It takes the default,
    // while the valid height of 1 is kept.
    QTest::newRow("beyond int") << 0xFFFFFFFFu << 1u << QSize(1920, 1);
}

void GaugeRulesTest::screenSurfaceSize()
{
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(QSize, expected);

    QCOMPARE(vardix::gauge::screenSurfaceSize(width, height), expected);
}

void GaugeRulesTest::drawingOrderIsStableByZLayer()
{
    // The result holds indexes into the list, lowest layer first: -4 is at index 4, the two 1s at
    // 1 and 3 in their original order, then 2 and 3. The extra parentheses keep the commas from
    // splitting the macro's arguments.
    QCOMPARE(vardix::gauge::drawingOrder({3, 1, 2, 1, -4}), (QList<qsizetype>{4, 1, 3, 2, 0}));
    QCOMPARE(vardix::gauge::drawingOrder({}), QList<qsizetype>());
}

void GaugeRulesTest::opacityFraction_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("expected");

    QTest::newRow("half") << 50.0 << 0.5;
    QTest::newRow("opaque") << 100.0 << 1.0;
    QTest::newRow("invisible") << 0.0 << 0.0;
    QTest::newRow("above 100") << 150.0 << 1.0;
    QTest::newRow("negative") << -5.0 << 0.0;
    // An unusable number leaves the item fully visible instead of hiding it.
    QTest::newRow("NaN is opaque") << NaN << 1.0;
}

void GaugeRulesTest::opacityFraction()
{
    QFETCH(double, percent);
    QFETCH(double, expected);

    QCOMPARE(vardix::gauge::opacityFraction(percent), expected);
}

void GaugeRulesTest::startingScreen_data()
{
    QTest::addColumn<uint>("number");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<qsizetype>("expected"); // -1: none

    // The number counts from 0, so with three screens 2 is the last. The casts are needed because
    // a table row must give exactly the column's type, and a bare 3 is an int.
    QTest::newRow("valid") << 2u << qsizetype(3) << qsizetype(2);
    QTest::newRow("past the end after a delete") << 3u << qsizetype(3) << qsizetype(-1);
    QTest::newRow("no screens") << 0u << qsizetype(0) << qsizetype(-1);
    // Narrowed to a signed 32-bit number this would turn into -1; it has to count as past the end.
    QTest::newRow("largest number") << 0xFFFFFFFFu << qsizetype(3) << qsizetype(-1);
}

void GaugeRulesTest::startingScreen()
{
    QFETCH(uint, number);
    QFETCH(qsizetype, count);
    QFETCH(qsizetype, expected);

    QCOMPARE(vardix::gauge::startingScreen(number, count).value_or(-1), expected);
}

void GaugeRulesTest::steppedScreen_data()
{
    QTest::addColumn<qsizetype>("current");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<vardix::gauge::ScreenStep>("step");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<qsizetype>("expected"); // -1: none

    using vardix::gauge::ScreenStep;
    // The typed parameters turn plain integers into qsizetype before they reach the table, so the
    // rows below need no casts.
    const auto row = [](const char *name, qsizetype current, qsizetype count, ScreenStep step,
                        bool wrap, qsizetype expected) {
        QTest::newRow(name) << current << count << step << wrap << expected;
    };
    row("next", 0, 3, ScreenStep::Next, false, 1);
    row("previous", 2, 3, ScreenStep::Previous, false, 1);
    // Without wrapping, a step past either end gives the current screen and not an empty result.
    row("next from last stays", 2, 3, ScreenStep::Next, false, 2);
    row("next from last wraps", 2, 3, ScreenStep::Next, true, 0);
    row("previous from first stays", 0, 3, ScreenStep::Previous, false, 0);
    // Wrapping backwards from 0 leads to the last index, 3 - 1 = 2.
    row("previous from first wraps", 0, 3, ScreenStep::Previous, true, 2);
    row("single screen wraps to itself", 0, 1, ScreenStep::Next, true, 0);
    // A current screen outside the list has no neighbour to step to, and wrapping does not bring
    // it back into range.
    row("current names no screen", 5, 3, ScreenStep::Next, true, -1);
    row("negative current", -1, 3, ScreenStep::Next, true, -1);
    row("no screens", 0, 0, ScreenStep::Previous, true, -1);
}

void GaugeRulesTest::steppedScreen()
{
    QFETCH(qsizetype, current);
    QFETCH(qsizetype, count);
    QFETCH(vardix::gauge::ScreenStep, step);
    QFETCH(bool, wrap);
    QFETCH(qsizetype, expected);

    QCOMPARE(vardix::gauge::steppedScreen(current, count, step, wrap).value_or(-1), expected);
}

void GaugeRulesTest::overlayLayoutSplitsTextByThirds()
{
    // The message gets the upper third, 300 / 3 = 100, and the value the remaining 200, starting
    // at 150 + 100 = 250. Both keep the left edge and width of the box.
    const vardix::gauge::OverlayLayout layout = vardix::gauge::overlayLayout(QRectF(450, 150, 1000, 300));
    QCOMPARE(layout.message, QRectF(450, 150, 1000, 100));
    QCOMPARE(layout.value, QRectF(450, 250, 1000, 200));
}

void GaugeRulesTest::overlayColours_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("expectedBox");

    // Ranges [0, 10) red, [10, 20) green, [5, 15) blue, [30, 25) never; fixed box white.
    QTest::newRow("end excluded") << 10.0 << QColor(Qt::green);
    QTest::newRow("start included") << 0.0 << QColor(Qt::red);
    QTest::newRow("just below end") << 9.99 << QColor(Qt::red);
    // 12 is in both the green and the blue range; the one that comes first in the list wins.
    QTest::newRow("first of overlapping ranges") << 12.0 << QColor(Qt::green);
    QTest::newRow("only the overlapping range") << 5.0 << QColor(Qt::red);
    QTest::newRow("in no range") << 20.0 << QColor(Qt::white);
    // 27 lies between the two numbers, but no value can be at least 30 and below 25. The ends are
    // not swapped.
    QTest::newRow("reversed range holds nothing") << 27.0 << QColor(Qt::white);
    QTest::newRow("NaN") << NaN << QColor(Qt::white);
}

void GaugeRulesTest::overlayColours()
{
    QFETCH(double, value);
    QFETCH(QColor, expectedBox);

    const QList<vardix::gauge::OverlayColourRange> ranges{{0, 10, {Qt::black, Qt::red}},
                                                  {10, 20, {Qt::black, Qt::green}},
                                                  {5, 15, {Qt::black, Qt::blue}},
                                                  {30, 25, {Qt::black, Qt::yellow}}};
    const vardix::gauge::OverlayColours fixed{Qt::black, Qt::white};
    // Just the box is compared. The text colour is black in the ranges and in the fixed pair, so
    // it could not tell them apart.
    QCOMPARE(vardix::gauge::overlayColours(fixed, ranges, value).box, expectedBox);
}

void GaugeRulesTest::overlayStillShown_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<double>("timeoutSeconds");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("expected");

    QTest::newRow("just shown") << qint64(0) << 3.0 << false << true;
    // The overlay goes at the exact end of its time: 2999 ms is still below 3 * 1000, 3000 is not.
    QTest::newRow("just before the timeout") << qint64(2999) << 3.0 << false << true;
    QTest::newRow("at the timeout") << qint64(3000) << 3.0 << false << false;
    QTest::newRow("long after") << qint64(60000) << 3.0 << false << false;
    QTest::newRow("cancelled before the timeout") << qint64(10) << 3.0 << true << false;
    QTest::newRow("longest timeout") << qint64(59999) << 60.0 << false << true;
    // Even with no time elapsed, 0 is not below 0, so a timeout of 0 does not show the overlay for
    // one moment.
    QTest::newRow("timeout 0 hides at once") << qint64(0) << 0.0 << false << false;
    QTest::newRow("negative timeout") << qint64(0) << -5.0 << false << false;
    // A NaN timeout hides the overlay; it must not leave it standing for good.
    QTest::newRow("NaN timeout") << qint64(0) << NaN << false << false;
    // Fractions of a second count: 1400 ms is below 1500, but would be past a timeout cut to 1
    // second.
    QTest::newRow("fractional timeout") << qint64(1400) << 1.5 << false << true;
}

void GaugeRulesTest::overlayStillShown()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(double, timeoutSeconds);
    QFETCH(bool, cancelled);
    QFETCH(bool, expected);

    // A steady clock's readings can be anywhere, also far past 2^31.
    const qint64 shownAtMs = qint64(5'000'000'000);
    // What matters is the difference between the two readings, so the large starting point must
    // not change an outcome of the table.
    QCOMPARE(vardix::gauge::overlayStillShown(shownAtMs, shownAtMs + elapsedMs, timeoutSeconds, cancelled),
             expected);
}

void GaugeRulesTest::displayBrightness_data()
{
    QTest::addColumn<vardix::gauge::BrightnessMode>("mode");
    QTest::addColumn<double>("control");
    QTest::addColumn<double>("expected");

    // Stored levels: single 70, dual low 20 and high 90.
    using vardix::gauge::BrightnessMode;
    QTest::newRow("single") << BrightnessMode::SingleBrightnessMode << 5.0 << 70.0;
    QTest::newRow("unknown mode is single") << BrightnessMode(9) << 5.0 << 70.0;
    // Dual mode is a switch: a control of exactly 0 selects the low level and other values the
    // high one, negative, tiny and NaN ones included. -0.0 equals 0 and selects low.
    QTest::newRow("dual, control 0") << BrightnessMode::DualBrightnessMode << 0.0 << 20.0;
    QTest::newRow("dual, control -0") << BrightnessMode::DualBrightnessMode << -0.0 << 20.0;
    QTest::newRow("dual, control -1") << BrightnessMode::DualBrightnessMode << -1.0 << 90.0;
    QTest::newRow("dual, control 0.001") << BrightnessMode::DualBrightnessMode << 0.001 << 90.0;
    QTest::newRow("dual, NaN") << BrightnessMode::DualBrightnessMode << NaN << 90.0;
    // Dynamic mode uses the control itself as the brightness, held within 0 and 100; the stored
    // levels play no part.
    QTest::newRow("dynamic") << BrightnessMode::DynamicBrightnessMode << 42.5 << 42.5;
    QTest::newRow("dynamic above 100") << BrightnessMode::DynamicBrightnessMode << 150.0 << 100.0;
    QTest::newRow("dynamic below 0") << BrightnessMode::DynamicBrightnessMode << -5.0 << 0.0;
    // Without a usable control value the display goes to full brightness, so it stays readable.
    QTest::newRow("dynamic NaN") << BrightnessMode::DynamicBrightnessMode << NaN << 100.0;
}

void GaugeRulesTest::displayBrightness()
{
    QFETCH(vardix::gauge::BrightnessMode, mode);
    QFETCH(double, control);
    QFETCH(double, expected);

    // The stored values are the mode, the single level, then the dual low and high levels.
    QCOMPARE(vardix::gauge::displayBrightness({mode, 70, 20, 90}, control), expected);
}

void GaugeRulesTest::storedBrightnessAbove100CountsAs100()
{
    using vardix::gauge::BrightnessMode;
    QCOMPARE(vardix::gauge::displayBrightness({BrightnessMode::SingleBrightnessMode, 250, 0, 0}, 0), 100.0);
    // Control 0 picks the low level, 101, and control 1 below picks the high one. That is the
    // largest unsigned 32-bit number, which would become negative if it were read as signed before
    // being limited.
    QCOMPARE(vardix::gauge::displayBrightness({BrightnessMode::DualBrightnessMode, 0, 101, 0xFFFFFFFF}, 0),
             100.0);
    QCOMPARE(vardix::gauge::displayBrightness({BrightnessMode::DualBrightnessMode, 0, 101, 0xFFFFFFFF}, 1),
             100.0);
}

// The font metrics in fittedTextKeepsWithinWidth need a GUI application, so a core one would not
// be enough here.
QTEST_MAIN(GaugeRulesTest)
#include "tst_gaugerules.moc"
