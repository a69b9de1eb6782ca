/*
 * Checks computeAxisTicks, which picks the tick spacing for an axis from its value range, its
 * scale in pixels per unit and the largest number of divisions allowed. Three data-driven tests
 * cover exact results for ordinary ranges, the all-zero result for unusable input, and the bounds
 * that hold for every division count from 1 to 100. Qt Test runs each _data slot first, then calls
 * the slot of the same name once per row. The tests share no state, so rows can be added or
 * reordered freely.
 */
#include "service/channels/axisticks.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
} // namespace

class TestAxisTicks : public QObject
{
    Q_OBJECT

private slots:
    void defaultIsUnset();
    // Qt Test pairs the slots by name: renaming ticks() without ticks_data() would leave its
    // QFETCH calls without a table.
    void ticks_data();
    void ticks();
    void noTicks_data();
    void noTicks();
    void ticksStayWithinDivisions_data();
    void ticksStayWithinDivisions();
};

void TestAxisTicks::defaultIsUnset()
{
    const AxisTicks ticks;
    // NaN compares unequal even to itself, hence isnan. It tells a result never computed from one
    // computed without ticks, which holds zeros; precision is -1 in both.
    QVERIFY(std::isnan(ticks.firstTick) && std::isnan(ticks.firstTickOffset));
    QVERIFY(std::isnan(ticks.step) && std::isnan(ticks.stepLength));
    QCOMPARE(ticks.precision, -1);
}

void TestAxisTicks::ticks_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<int>("maxDivisions");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("stepLength");
    QTest::addColumn<double>("firstTick");
    QTest::addColumn<double>("firstTickOffset");
    QTest::addColumn<int>("precision");

    QTest::newRow("units") << 0.0 << 10.0 << 50.0 << 10 << 1.0 << 50.0 << 0.0 << 0.0 << 0;
    // 7 / 5 gives 1.4 per division, which goes up to a step of 2. Precision is a power of ten: 2
    // is 20 * 10^-1, as 250 below is 25 * 10^1, while a step that is itself a power of ten gives
    // its own exponent.
    QTest::newRow("twos") << 0.0 << 7.0 << 10.0 << 5 << 2.0 << 20.0 << 0.0 << 0.0 << -1;
    // The first tick is the first multiple of the step at or above the minimum: -3, lying 0.7
    // units or 7 pixels in.
    QTest::newRow("negative minimum") << -3.7 << 5.0 << 10.0 << 10 << 1.0 << 10.0 << -3.0 << 7.0 << 0;
    QTest::newRow("two and a half hundreds") << -250.0 << 1250.0 << 1.0 << 6 << 250.0 << 250.0 << -250.0 << 0.0 << 1;
    QTest::newRow("hundredths") << 0.05 << 0.35 << 100.0 << 10 << 0.05 << 5.0 << 0.05 << 0.0 << -3;
    QTest::newRow("largest division count") << 0.0 << 100.0 << 1.0 << 100 << 1.0 << 1.0 << 0.0 << 0.0 << 0;
    QTest::newRow("one division") << 0.0 << 7.0 << 1.0 << 1 << 10.0 << 10.0 << 0.0 << 0.0 << 1;
    QTest::newRow("engine speed") << 0.0 << 9000.0 << 0.1 << 10 << 1000.0 << 100.0 << 0.0 << 0.0 << 3;
    QTest::newRow("offset into a decade") << 1234.0 << 1290.0 << 2.0 << 8 << 10.0 << 20.0 << 1240.0 << 12.0 << 1;
}

void TestAxisTicks::ticks()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, pixelsPerUnit);
    QFETCH(int, maxDivisions);

    const AxisTicks ticks = computeAxisTicks(minimum, maximum, pixelsPerUnit, maxDivisions);
    // QTEST compares with the column of that name. Doubles match within a relative tolerance, so
    // an expected 0.0 has to be met exactly.
    QTEST(ticks.step, "step");
    QTEST(ticks.stepLength, "stepLength");
    QTEST(ticks.firstTick, "firstTick");
    QTEST(ticks.firstTickOffset, "firstTickOffset");
    QTEST(ticks.precision, "precision");
}

void TestAxisTicks::noTicks_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<int>("maxDivisions");

    QTest::newRow("empty range") << 5.0 << 5.0 << 10.0 << 10;
    QTest::newRow("reversed range") << 5.0 << 1.0 << 10.0 << 10;
    QTest::newRow("zero pixels per unit") << 0.0 << 1.0 << 0.0 << 10;
    QTest::newRow("negative pixels per unit") << 0.0 << 1.0 << -2.0 << 10;
    // One more than the largest count accepted in ticks_data().
    QTest::newRow("too many divisions") << 0.0 << 1.0 << 10.0 << 101;
    QTest::newRow("no divisions") << 0.0 << 1.0 << 10.0 << 0;
    QTest::newRow("negative divisions") << 0.0 << 1.0 << 10.0 << -1;
    QTest::newRow("NaN minimum") << NaN << 1.0 << 10.0 << 10;
    QTest::newRow("NaN maximum") << 0.0 << NaN << 10.0 << 10;
    QTest::newRow("NaN pixels per unit") << 0.0 << 1.0 << NaN << 10;
    QTest::newRow("infinite maximum") << 0.0 << Inf << 10.0 << 10;
    QTest::newRow("infinite minimum") << -Inf << 0.0 << 10.0 << 10;
    QTest::newRow("infinite pixels per unit") << 0.0 << 1.0 << Inf << 10;
    // Both ends are finite, but their difference overflows to infinity.
    QTest::newRow("range overflows") << -1e308 << 1e308 << 1.0 << 10;
    // The smallest positive double: a tenth of it rounds to zero, leaving no step.
    QTest::newRow("range below resolution") << 0.0 << 5e-324 << 1.0 << 10;
}

void TestAxisTicks::noTicks()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, pixelsPerUnit);
    QFETCH(int, maxDivisions);

    const AxisTicks ticks = computeAxisTicks(minimum, maximum, pixelsPerUnit, maxDivisions);
    QCOMPARE(ticks.firstTick, 0.0);
    QCOMPARE(ticks.firstTickOffset, 0.0);
    QCOMPARE(ticks.step, 0.0);
    QCOMPARE(ticks.stepLength, 0.0);
    QCOMPARE(ticks.precision, -1);
}

void TestAxisTicks::ticksStayWithinDivisions_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("latitude") << -33.8712345 << -33.8698765;
    QTest::newRow("tiny") << 1e-9 << 3e-9;
    QTest::newRow("huge") << -4e200 << 7e200;
    QTest::newRow("pressure") << 95.3 << 310.8;
    QTest::newRow("straddling zero") << -0.013 << 0.021;
}

void TestAxisTicks::ticksStayWithinDivisions()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    // Whatever the range, the result is usable: a positive step, at most the
    // asked number of divisions, and a first tick inside the first step.
    for (int divisions = 1; divisions <= 100; ++divisions) {
        // The scale makes every range 300 pixels long.
        const AxisTicks ticks = computeAxisTicks(minimum, maximum, 300.0 / (maximum - minimum), divisions);
        QVERIFY(ticks.step > 0);
        // The slack of 1e-9 absorbs rounding when the range is an exact multiple of the step; a
        // failure prints the division count.
        QVERIFY2((maximum - minimum) / ticks.step <= divisions * (1 + 1e-9), qPrintable(QString::number(divisions)));
        QVERIFY(ticks.firstTick >= minimum - ticks.step * 1e-9);
        QVERIFY(ticks.firstTick < minimum + ticks.step * (1 + 1e-9));
    }
}

QTEST_GUILESS_MAIN(TestAxisTicks)
#include "tst_axisticks.moc"
