// The process load from scripted samples: the formula, rounding, what is published when,
// and intervals that give nothing to measure over.

#include "presenter/shell/processload.h"
#include "presenter/shell/processpresenter.h"

#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <deque>

using namespace std::chrono_literals;

namespace {

// One reading of the process: the clock and processor times, with the memory figures that belong
// to the same moment. An empty memory stands for figures that could not be obtained.
struct Sample
{
    vardix::ProcessTimes times;
    std::optional<vardix::ProcessMemory> memory;
};

// Hands out the scripted samples in order; the first is taken at construction.
class ScriptedSampler final : public ProcessSampler
{
public:
    explicit ScriptedSampler(std::deque<Sample> samples)
        : m_samples(std::move(samples))
    {
    }

    // Moves the script on by one sample, while memory() only reads the sample taken here; the pair
    // matches as long as times() is called first. The script must hold at least one sample, as
    // front() on an empty deque is undefined.
    vardix::ProcessTimes times() override
    {
        m_current = m_samples.front();
        // The last sample stays in the queue and is repeated, so further calls never run out of
        // script.
        if (m_samples.size() > 1)
            m_samples.pop_front();
        return m_current.times;
    }
    std::optional<vardix::ProcessMemory> memory() override { return m_current.memory; }

private:
    std::deque<Sample> m_samples;
    Sample m_current;
};

// Both values are totals since some starting point, not lengths of an interval; a load comes from
// the difference of two.
vardix::ProcessTimes at(std::chrono::nanoseconds steady, std::chrono::nanoseconds processor)
{
    return {steady, processor};
}

constexpr qint64 mebibyte = 1048576;

} // namespace

class ProcessPresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void loadFormula_data();
    void loadFormula();
    void mebibytes_data();
    void mebibytes();
    void updatePublishesWhatChanged();
    void aClockThatDidNotAdvanceSkipsTheLoad();
    void unknownMemoryReadsAsZero();
    void updatesOnceASecond();
};

void ProcessPresenterTest::loadFormula_data()
{
    QTest::addColumn<qint64>("intervalNs");
    QTest::addColumn<qint64>("processorNs");
    QTest::addColumn<double>("expected");

    QTest::newRow("half a processor") << qint64(1'000'000'000) << qint64(500'000'000) << 50.0;
    QTest::newRow("two processors") << qint64(1'000'000'000) << qint64(2'000'000'000) << 200.0;
    QTest::newRow("idle") << qint64(1'000'000'000) << qint64(0) << 0.0;
    // 123.45 ms in 1 s is 12.345 %, which rounds down to 12.3; the next row's 123.5 ms is 12.35 %,
    // exactly halfway, and goes up to 12.4.
    QTest::newRow("one decimal") << qint64(1'000'000'000) << qint64(123'450'000) << 12.3;
    QTest::newRow("rounded half away from zero") << qint64(1'000'000'000) << qint64(123'500'000) << 12.4;
}

void ProcessPresenterTest::loadFormula()
{
    QFETCH(qint64, intervalNs);
    QFETCH(qint64, processorNs);
    QFETCH(double, expected);

    // Starting at 5 s and 3 s instead of zero shows that only the differences count.
    const std::optional<double> load = vardix::processload::processorLoadPercent(
        at(5s, 3s), at(5s + std::chrono::nanoseconds(intervalNs), 3s + std::chrono::nanoseconds(processorNs)));

    // The result is optional, so it is checked before being dereferenced.
    QVERIFY(load);
    QCOMPARE(*load, expected);
}

void ProcessPresenterTest::mebibytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<double>("expected");

    QTest::newRow("150 MiB") << 150 * mebibyte << 150.0;
    QTest::newRow("1.5 MiB rounds up") << 3 * mebibyte / 2 << 2.0;
    // 524287 bytes, one short of half a mebibyte, so it rounds to 0.
    QTest::newRow("just below a half") << mebibyte / 2 - 1 << 0.0;
    QTest::newRow("nothing") << qint64(0) << 0.0;
}

void ProcessPresenterTest::mebibytes()
{
    QFETCH(qint64, bytes);
    QFETCH(double, expected);

    QCOMPARE(vardix::processload::wholeMebibytes(bytes), expected);
}

void ProcessPresenterTest::updatePublishesWhatChanged()
{
    const vardix::ProcessMemory memory{150 * mebibyte, 90 * mebibyte};
    // The first sample is the baseline. The updates then give 500 ms over 1 s, 50 %; again 500 ms
    // over 1 s, so nothing new; and 0 ms over 1 s, 0 %, while physical memory grows to 151 MiB.
    ProcessPresenter presenter(std::make_unique<ScriptedSampler>(std::deque<Sample>{
        {at(0s, 0s), memory},
        {at(1s, 500ms), memory},
        {at(2s, 1000ms), memory},
        {at(3s, 1000ms), vardix::ProcessMemory{151 * mebibyte, 90 * mebibyte}},
    }));
    QSignalSpy cpu(&presenter, &ProcessPresenter::cpuUsageChanged);
    QSignalSpy physical(&presenter, &ProcessPresenter::physicalMemUsageMBChanged);
    QSignalSpy reserved(&presenter, &ProcessPresenter::reservedMemUsageMBChanged);
    QCOMPARE(presenter.cpuUsage(), 0.0);

    presenter.update();
    QCOMPARE(presenter.cpuUsage(), 50.0);
    QCOMPARE(presenter.physicalMemUsageMB(), 150.0);
    QCOMPARE(presenter.reservedMemUsageMB(), 90.0);
    presenter.update();
    presenter.update();

    // Two changes in three updates: 0 to 50, then 50 to 0. Reserved memory is announced once, when
    // it goes from 0 to 90.
    QCOMPARE(cpu.count(), 2);
    QCOMPARE(cpu.at(1).at(0).toDouble(), 0.0);
    QCOMPARE(physical.count(), 2);
    QCOMPARE(physical.at(1).at(0).toDouble(), 151.0);
    QCOMPARE(reserved.count(), 1);
}

void ProcessPresenterTest::aClockThatDidNotAdvanceSkipsTheLoad()
{
    // The second sample has the same clock time as the first, an interval of zero that can't be
    // divided by.
    ProcessPresenter presenter(std::make_unique<ScriptedSampler>(std::deque<Sample>{
        {at(1s, 0s), std::nullopt},
        {at(1s, 300ms), std::nullopt},
        {at(2s, 800ms), std::nullopt},
    }));
    QSignalSpy cpu(&presenter, &ProcessPresenter::cpuUsageChanged);

    presenter.update();
    QCOMPARE(cpu.count(), 0);
    presenter.update();

    // Measured from the last sample that had an interval: 800 ms over 1 s.
    QCOMPARE(cpu.count(), 1);
    // Had the skipped sample become the new baseline, this would be 500 ms over 1 s, 50 %.
    QCOMPARE(presenter.cpuUsage(), 80.0);
    QVERIFY(std::isfinite(presenter.cpuUsage()));
}

void ProcessPresenterTest::unknownMemoryReadsAsZero()
{
    ProcessPresenter presenter(std::make_unique<ScriptedSampler>(std::deque<Sample>{
        {at(0s, 0s), vardix::ProcessMemory{10 * mebibyte, 10 * mebibyte}},
        {at(1s, 0s), vardix::ProcessMemory{10 * mebibyte, 10 * mebibyte}},
        {at(2s, 0s), std::nullopt},
    }));
    // Publishes the 10 MiB before the spy exists, so the spy sees only the fall to zero.
    presenter.update();
    QSignalSpy physical(&presenter, &ProcessPresenter::physicalMemUsageMBChanged);

    presenter.update();

    QCOMPARE(physical.count(), 1);
    QCOMPARE(presenter.physicalMemUsageMB(), 0.0);
    QCOMPARE(presenter.reservedMemUsageMB(), 0.0);
}

void ProcessPresenterTest::updatesOnceASecond()
{
    // A single sample is enough, since the test reads the timer's settings and doesn't wait for it
    // to fire.
    ProcessPresenter presenter(std::make_unique<ScriptedSampler>(std::deque<Sample>{{at(0s, 0s), std::nullopt}}));

    const auto *timer = presenter.findChild<QTimer *>();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());

    presenter.stopSampling();
    // The timer is gone as soon as stopSampling returns, so the pointer taken above must not be
    // used from here on.
    QVERIFY(!presenter.findChild<QTimer *>());
}

QTEST_GUILESS_MAIN(ProcessPresenterTest)
#include "tst_processpresenter.moc"
