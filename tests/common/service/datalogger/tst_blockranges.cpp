#include "service/datalogger/blockranges.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

namespace {

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

std::optional<std::pair<float, float>> plainRange(const SampleRow &row)
{
    std::optional<std::pair<float, float>> range;
    for (qsizetype slot = 0; slot < row.size(); ++slot) {
        const LoggedSample &sample = row[slot];
        if (std::isnan(sample.filtered))
            continue;
        if (!range)
            range = std::pair(sample.filtered, sample.filtered);
        range->first = std::min(range->first, sample.filtered);
        range->second = std::max(range->second, sample.filtered);
    }
    return range;
}

} // namespace

class TstBlockRanges : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithAPlainScan_data();
    void agreesWithAPlainScan();
    void rowWithoutNumbers();
};

void TstBlockRanges::agreesWithAPlainScan_data()
{
    QTest::addColumn<int>("rowSize");
    QTest::newRow("one partial block") << 100;
    QTest::newRow("whole blocks") << int(4 * BlockRanges::blockSize);
    QTest::newRow("a partial last block") << 1000;
    QTest::newRow("chunks, one partial") << int(2 * SampleRow::chunkSlots + 300);
}

// Writes stretches of a ring, now and then wrapping, and refreshes after each:
// only the blocks written are read again, and the range must be the row's.
void TstBlockRanges::agreesWithAPlainScan()
{
    QFETCH(int, rowSize);
    QRandomGenerator random(7);
    SampleRow row(rowSize);
    BlockRanges ranges;
    QCOMPARE(ranges.refresh(row, {}, true), std::nullopt);

    qsizetype next = 0;
    for (int round = 0; round < 400; ++round) {
        const qsizetype count = 1 + qsizetype(random.bounded(rowSize / 3));
        for (qsizetype i = 0; i < count; ++i) {
            const bool none = random.bounded(10) == 0;
            const float value = none ? notANumber : float(random.bounded(2000.0) - 1000.0);
            row.writable((next + i) % rowSize).filtered = value;
        }
        const qsizetype untilEnd = std::min<qsizetype>(count, rowSize - next);
        const SlotStretches written{SlotStretch{next, untilEnd}, SlotStretch{0, count - untilEnd}};
        next = (next + count) % rowSize;
        QCOMPARE(ranges.refresh(row, written, false), plainRange(row));
    }
    // A row of another size is read whole.
    SampleRow longer(rowSize + 300);
    for (qsizetype slot = 0; slot < longer.size(); ++slot)
        longer.writable(slot).filtered = slot < rowSize ? row[slot].filtered : 5000.0f;
    QCOMPARE(ranges.refresh(longer, {}, false), plainRange(longer));
}

void TstBlockRanges::rowWithoutNumbers()
{
    BlockRanges ranges;
    SampleRow row(700);
    for (qsizetype slot = 0; slot < row.size(); ++slot)
        row.writable(slot).filtered = 1.0f;
    QVERIFY(ranges.refresh(row, {}, true));
    for (qsizetype slot = 0; slot < row.size(); ++slot)
        row.writable(slot).filtered = notANumber;
    QCOMPARE(ranges.refresh(row, {SlotStretch{0, 700}, SlotStretch{}}, false), std::nullopt);
}

QTEST_GUILESS_MAIN(TstBlockRanges)
#include "tst_blockranges.moc"
