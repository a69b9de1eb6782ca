// What the system tells about the process's processor time and memory.

#include "platform/processmemory.h"
#include "platform/processtimes.h"

#include <QtTest/QTest>

#include <chrono>
#include <vector>

class ProcessUsageTest : public QObject
{
    Q_OBJECT

private slots:
    void busyWorkShowsAsProcessorTime();
    void touchedMemoryShowsAsResident();
};

void ProcessUsageTest::busyWorkShowsAsProcessorTime()
{
    const vardix::ProcessTimes before = vardix::processTimes();
    // Volatile, so that the compiler must carry out the additions and the loop stays real work.
    volatile double sink = 0.0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(50))
        sink = sink + 1.0;
    const vardix::ProcessTimes after = vardix::processTimes();

    // The two readings enclose the loop, which runs for at least 50 ms by the steady clock.
    QVERIFY(after.steadyTime - before.steadyTime >= std::chrono::milliseconds(50));
    // Timer ticks may be coarse; busy work is never invisible.
    QVERIFY(after.processorTime > before.processorTime);
}

void ProcessUsageTest::touchedMemoryShowsAsResident()
{
    const std::optional<vardix::ProcessMemory> before = vardix::processMemory();
    QVERIFY(before);
    constexpr std::size_t bytes = 64 * 1024 * 1024;
    // Writing a 1 into each byte touches all the pages; memory merely reserved would not count as
    // resident.
    std::vector<char> block(bytes, 1);
    const std::optional<vardix::ProcessMemory> after = vardix::processMemory();
    QVERIFY(after);

    // Half of the 64 MiB is enough: the 32 MiB left over allow for other memory the process gives
    // back between the readings.
    QVERIFY(after->residentBytes - before->residentBytes >= qint64(bytes) / 2);
    QVERIFY(after->privateBytes - before->privateBytes >= qint64(bytes) / 2);
    QCOMPARE(vardix::residentMemoryBytes() > 0, true);
    // Reading the block after the second measurement keeps it in use until then.
    QVERIFY(block.back() == 1);
}

QTEST_GUILESS_MAIN(ProcessUsageTest)
#include "tst_processusage_linux.moc"
