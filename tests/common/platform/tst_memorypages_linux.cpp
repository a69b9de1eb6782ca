// A block of fresh memory: zeroed and writable, its pages given as they are first written,
// never all at once (which kept every other thread from allocating meanwhile); a request
// the system cannot meet gives an empty block.

#include "platform/memorypages.h"

#include <QtTest/QTest>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <vector>

class MemoryPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesComeAsTheyAreFirstWritten();
    void memoryBeyondTheSystemGivesAnEmptyBlock();
};

void MemoryPagesTest::pagesComeAsTheyAreFirstWritten()
{
    const auto pageBytes = std::size_t(sysconf(_SC_PAGESIZE));
    constexpr std::size_t pages = 64;
    const vardix::LargePageMemory memory(pages * pageBytes);
    QVERIFY(memory.data());
    QCOMPARE(memory.size(), pages * pageBytes);

    std::vector<unsigned char> resident(pages);
    QCOMPARE(mincore(memory.data(), memory.size(), resident.data()), 0);
    QVERIFY(std::none_of(resident.cbegin(), resident.cend(), [](unsigned char page) { return (page & 1) != 0; }));
    auto *bytes = static_cast<unsigned char *>(memory.data());
    bytes[memory.size() - 1] = 7;
    QCOMPARE(bytes[memory.size() - 1], 7);
    QVERIFY(std::all_of(bytes, bytes + memory.size() - 1, [](unsigned char byte) { return byte == 0; }));
}

void MemoryPagesTest::memoryBeyondTheSystemGivesAnEmptyBlock()
{
    const vardix::LargePageMemory memory(std::numeric_limits<std::size_t>::max() / 2);
    QVERIFY(!memory.data());
    QCOMPARE(memory.size(), std::size_t(0));
}

QTEST_GUILESS_MAIN(MemoryPagesTest)
#include "tst_memorypages_linux.moc"
