/*
 * Drives a low-pass filter that keeps one state per channel, feeding it timestamped values and
 * comparing what comes out. The sequence test runs short hand-computed series, mostly edge cases,
 * through a fresh filter. The step test compares 200 outputs with the closed formula. The last two
 * tests show that channels do not touch each other's state and that a reset forgets them.
 * Timestamps are in milliseconds, while time constants are in seconds.
 */
#include "service/channels/channelfilter.h"

#include <QtTest/QTest>

#include <cmath>
#include <limits>

namespace {

const VardixId Speed(0x01000090u);
const VardixId Torque(0x010000C8u);
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Sample
{
    quint64 timestampMs;
    double value;
};

} // namespace

Q_DECLARE_METATYPE(QList<Sample>)

class TestChannelFilter : public QObject
{
    Q_OBJECT

private slots:
    void sequence_data();
    void sequence();
    void stepResponseFollowsExponential_data();
    void stepResponseFollowsExponential();
    void channelsAreIndependent();
    void resetStartsOver();
};

void TestChannelFilter::sequence_data()
{
    QTest::addColumn<double>("timeConstant");
    QTest::addColumn<QList<Sample>>("samples");
    QTest::addColumn<QList<double>>("outputs");

    QTest::newRow("first value passes") << 0.1 << QList<Sample>{{1000, 42.0}} << QList<double>{42.0};
    // The weight of a new value is dt / (timeConstant in ms + dt), here 100 / (100 + 100) = 0.5,
    // so the output moves from 10 halfway to 20.
    QTest::newRow("half way after one time constant")
        << 0.1 << QList<Sample>{{1000, 10.0}, {1100, 20.0}} << QList<double>{10.0, 15.0};
    // With no time elapsed the second value is taken over unfiltered, and it becomes the state:
    // the third output is 30 + 0.5 * (10 - 30) = 20. Had 10 stayed as the state, it would be 10.
    QTest::newRow("repeated timestamp replaces state")
        << 0.1 << QList<Sample>{{1000, 10.0}, {1000, 30.0}, {1100, 10.0}} << QList<double>{10.0, 30.0, 20.0};
    QTest::newRow("zero time constant follows input")
        << 0.0 << QList<Sample>{{1000, 10.0}, {1100, 20.0}, {1200, -5.0}} << QList<double>{10.0, 20.0, -5.0};
    QTest::newRow("negative time constant follows input")
        << -1.0 << QList<Sample>{{1000, 10.0}, {1100, 20.0}} << QList<double>{10.0, 20.0};
    QTest::newRow("NaN time constant follows input")
        << NaN << QList<Sample>{{1000, 10.0}, {1100, 20.0}} << QList<double>{10.0, 20.0};
    // Non-finite values pass and leave the state alone: the next finite value
    // filters against the last finite one.
    QTest::newRow("non-finite values bypass")
        << 0.1 << QList<Sample>{{1000, 10.0}, {1050, NaN}, {1060, Inf}, {1070, -Inf}, {1100, 20.0}}
        << QList<double>{10.0, NaN, Inf, -Inf, 15.0};
    // A leading NaN must not count as the first value; 20 is the first finite one and passes
    // unchanged.
    QTest::newRow("only non-finite values leave no state")
        << 0.1 << QList<Sample>{{1000, NaN}, {1100, 20.0}} << QList<double>{NaN, 20.0};
    // A stored timestamp of 0 reads as no state yet, so 20 passes as a first value although 10
    // came before it. From there filtering works as usual: 20 + 0.5 * (10 - 20) = 15.
    QTest::newRow("timestamp zero makes next value a first")
        << 0.1 << QList<Sample>{{0, 10.0}, {100, 20.0}, {200, 10.0}} << QList<double>{10.0, 20.0, 15.0};
    // Timestamps are unsigned, so 4000 - 5000 would wrap to a huge interval; a step back in time
    // is expected to restart from the new value.
    QTest::newRow("earlier timestamp follows input")
        << 0.1 << QList<Sample>{{5000, 10.0}, {4000, 20.0}} << QList<double>{10.0, 20.0};
}

void TestChannelFilter::sequence()
{
    QFETCH(double, timeConstant);
    QFETCH(QList<Sample>, samples);
    QFETCH(QList<double>, outputs);

    ChannelFilter filter;
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const double output = filter.filter(Speed, samples.at(i).timestampMs, samples.at(i).value, timeConstant);
        const double expected = outputs.at(i);
        if (std::isnan(expected))
            QVERIFY2(std::isnan(output), qPrintable(QString::number(i)));
        else
            QCOMPARE(output, expected);
    }
}

void TestChannelFilter::stepResponseFollowsExponential_data()
{
    QTest::addColumn<double>("timeConstant");
    QTest::addColumn<int>("intervalMs");

    // A cutoff frequency f corresponds to a time constant of 1 / (2 * pi * f), about 0.0159 s for
    // 10 Hz. With 20 ms between samples alpha is then about 0.56.
    QTest::newRow("10 Hz at 50 Hz") << 1.0 / (2.0 * M_PI * 10.0) << 20;
    QTest::newRow("1 s at 10 Hz") << 1.0 << 100;
    QTest::newRow("slow filter, fast samples") << 5.0 << 5;
}

void TestChannelFilter::stepResponseFollowsExponential()
{
    QFETCH(double, timeConstant);
    QFETCH(int, intervalMs);

    // A unit step after settling at 0: each sample closes the same fraction
    // alpha of the remaining gap, and the output never overshoots.
    ChannelFilter filter;
    // The series starts away from 0 because a state stamped 0 would make the next value pass
    // unfiltered.
    quint64 time = 1000;
    QCOMPARE(filter.filter(Speed, time, 0.0, timeConstant), 0.0);
    const double alpha = intervalMs / (timeConstant * 1000.0 + intervalMs);
    double previous = 0.0;
    for (int n = 1; n <= 200; ++n) {
        time += quint64(intervalMs);
        const double output = filter.filter(Speed, time, 1.0, timeConstant);
        QVERIFY(output >= previous);
        QVERIFY(output <= 1.0);
        // After n samples the gap is (1 - alpha)^n. With 1 s and 100 ms alpha is 100 / 1100, so
        // the first output is about 0.091 and the second about 0.174.
        QVERIFY(qAbs(output - (1.0 - std::pow(1.0 - alpha, n))) < 1e-12);
        previous = output;
    }
}

void TestChannelFilter::channelsAreIndependent()
{
    ChannelFilter filter;
    QCOMPARE(filter.filter(Speed, 1000, 10.0, 0.1), 10.0);
    QCOMPARE(filter.filter(Torque, 1050, 100.0, 0.1), 100.0);
    // The 15 comes from the state stored at 1000. The Torque sample at 1050 must change neither
    // the interval nor the value used for Speed.
    QCOMPARE(filter.filter(Speed, 1100, 20.0, 0.1), 15.0);
    // Another instance of the same base channel is a channel of its own.
    QCOMPARE(filter.filter(VardixId(0x01010090u), 1100, 7.0, 0.1), 7.0);
}

void TestChannelFilter::resetStartsOver()
{
    ChannelFilter filter;
    filter.filter(Speed, 1000, 10.0, 0.1);
    filter.filter(Torque, 1000, 10.0, 0.1);
    filter.reset();
    // Without the reset, the states from 1000 would give 15 here and 20 for Torque.
    QCOMPARE(filter.filter(Speed, 1100, 20.0, 0.1), 20.0);
    QCOMPARE(filter.filter(Torque, 1100, 30.0, 0.1), 30.0);
}

QTEST_GUILESS_MAIN(TestChannelFilter)
#include "tst_channelfilter.moc"
