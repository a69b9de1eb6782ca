// The queue each channel keeps its values in: order and bound through growth and
// wrapping, and growth that rings filled in step do not all pay in one push.

#include "service/datalogger/growingring.h"

#include <QtTest/QTest>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

class tst_GrowingRing : public QObject
{
    Q_OBJECT

private slots:
    void keepsOrderAndBoundThroughGrowthAndWrapping_data();
    void keepsOrderAndBoundThroughGrowthAndWrapping();
    void ringsFilledInStepGrowAtDifferentPushes();
};

void tst_GrowingRing::keepsOrderAndBoundThroughGrowthAndWrapping_data()
{
    QTest::addColumn<qsizetype>("bound");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("popEvery"); // a pop before every n-th push besides those at the bound; 0: none

    QTest::newRow("bound of one") << qsizetype(1) << 10 << 0;
    QTest::newRow("odd bound, wraps many times") << qsizetype(5) << 100 << 0;
    QTest::newRow("grows through every doubling") << qsizetype(3000) << 10000 << 0;
    QTest::newRow("never reaches its bound") << qsizetype(1 << 20) << 5000 << 0;
    QTest::newRow("pops now and then below the bound") << qsizetype(4096) << 20000 << 3;
}

void tst_GrowingRing::keepsOrderAndBoundThroughGrowthAndWrapping()
{
    QFETCH(qsizetype, bound);
    QFETCH(int, pushes);
    QFETCH(int, popEvery);
    GrowingRing<int> ring;
    std::deque<int> expected;

    for (int i = 0; i < pushes; ++i) {
        const bool popsNow = popEvery > 0 && i % popEvery == 0 && !ring.isEmpty();
        if (ring.size() == bound || popsNow) {
            ring.popFront(1);
            expected.pop_front();
        }
        ring.push(i, bound);
        expected.push_back(i);
        QVERIFY2(ring.capacity() <= bound, qPrintable(QStringLiteral("push %1").arg(i)));
    }

    QCOMPARE(ring.size(), qsizetype(expected.size()));
    for (qsizetype index = 0; index < ring.size(); ++index)
        QCOMPARE(ring[index], expected[std::size_t(index)]);
    qsizetype index = 0;
    while (index < ring.size()) {
        const auto [items, count] = ring.contiguousFrom(index);
        QVERIFY(count > 0);
        for (qsizetype i = 0; i < count; ++i)
            QCOMPARE(items[i], expected[std::size_t(index + i)]);
        index += count;
    }
}

// Channels sent in every update fill their rings in step: were they all to double at
// the same push, that push would copy every value they hold.
void tst_GrowingRing::ringsFilledInStepGrowAtDifferentPushes()
{
    constexpr int rings = 512;
    constexpr qsizetype bound = 1 << 16;
    std::vector<GrowingRing<double>> channels(rings);
    std::map<int, int> growthsAtPush;

    for (int push = 0; push < 8192; ++push) {
        for (GrowingRing<double> &ring : channels) {
            const qsizetype capacity = ring.capacity();
            ring.push(push, bound);
            if (ring.capacity() != capacity && capacity >= 1024)
                ++growthsAtPush[push];
        }
    }

    QVERIFY(!growthsAtPush.empty());
    const auto busiest = std::max_element(growthsAtPush.begin(), growthsAtPush.end(),
                                          [](const auto &a, const auto &b) { return a.second < b.second; });
    QVERIFY2(busiest->second <= rings / 16,
             qPrintable(QStringLiteral("%1 of %2 rings grew at push %3").arg(busiest->second).arg(rings).arg(busiest->first)));
}

QTEST_APPLESS_MAIN(tst_GrowingRing)
#include "tst_growingring.moc"
