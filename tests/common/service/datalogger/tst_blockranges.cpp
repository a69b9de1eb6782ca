/*
 * Checks block-wise ranges against a plain scan of the same row. A row is changed, the slots
 * written are handed to `refreshed`, and the range that comes back is compared with the one
 * `plainRange` finds over all values. Both sides summarise values with the same function, so a
 * difference points at which blocks were read again or how their ranges were joined.
 */
#include "service/datalogger/blockranges.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QTest>

#include <cmath>
#include <limits>

namespace {

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

using Row = std::vector<float>;

std::optional<BlockRanges::Range> plainRange(const Row &row)
{
    std::optional<BlockRanges::Range> range;
    for (const float value : row) {
        if (std::isnan(value))
            continue;
        if (!range)
            range = std::pair(value, value);
        range->first = std::min(range->first, value);
        range->second = std::max(range->second, value);
    }
    return range;
}

// The ranges of the row, refreshed through a summary of each block asked for.
std::optional<BlockRanges::Range> refreshed(BlockRanges &ranges, const Row &row, const SlotStretches &written,
                                            bool all)
{
    // The callback must return a range, so a block holding no numbers is passed on as `noRange`
    // instead of an empty optional.
    return ranges.refresh(qsizetype(row.size()), written, all, [&row](qsizetype first, qsizetype count) {
        Row block(row.begin() + first, row.begin() + first + count);
        return plainRange(block).value_or(BlockRanges::noRange);
    });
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
    QTest::newRow("many blocks, one partial") << int(2 * BlockRanges::blockSize + 300);
}

// Writes stretches of a ring, now and then wrapping, and refreshes after each:
// only the blocks written are read again, and the range must be the row's.
void TstBlockRanges::agreesWithAPlainScan()
{
    QFETCH(int, rowSize);
    QRandomGenerator random(7);
    Row row(std::size_t(rowSize), notANumber);
    BlockRanges ranges;
    QCOMPARE(refreshed(ranges, row, {}, true), std::nullopt);

    qsizetype next = 0;
    for (int round = 0; round < 400; ++round) {
        // At most a third of the row is written per round, so a write wraps at most once and two
        // stretches can describe it.
        const qsizetype count = 1 + qsizetype(random.bounded(rowSize / 3));
        for (qsizetype i = 0; i < count; ++i) {
            const bool none = random.bounded(10) == 0;
            const float value = none ? notANumber : float(random.bounded(2000.0) - 1000.0);
            row[std::size_t((next + i) % rowSize)] = value;
        }
        const qsizetype untilEnd = std::min<qsizetype>(count, rowSize - next);
        // With 100 slots, `next` at 90 and 25 values, the stretches are {90, 10} and {0, 15}.
        // Without a wrap the second has length 0.
        const SlotStretches written{SlotStretch{next, untilEnd}, SlotStretch{0, count - untilEnd}};
        next = (next + count) % rowSize;
        QCOMPARE(refreshed(ranges, row, written, false), plainRange(row));
    }
    // A row of another size is read whole.
    Row longer = row;
    // 5000 lies above every value written before, so a refresh that kept the old blocks would miss
    // the new maximum.
    longer.resize(row.size() + 300, 5000.0f);
    QCOMPARE(refreshed(ranges, longer, {}, false), plainRange(longer));
}

void TstBlockRanges::rowWithoutNumbers()
{
    BlockRanges ranges;
    Row row(700, 1.0f);
    // A range must exist first, so that its absence below comes from the overwriting.
    QVERIFY(refreshed(ranges, row, {}, true));
    std::fill(row.begin(), row.end(), notANumber);
    QCOMPARE(refreshed(ranges, row, {SlotStretch{0, 700}, SlotStretch{}}, false), std::nullopt);
}

QTEST_GUILESS_MAIN(TstBlockRanges)
#include "tst_blockranges.moc"
