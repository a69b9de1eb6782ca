// The largest recording the data logger can hold, saved and loaded again: every
// file the program writes must be one it reads. It takes a few GiB of memory and
// a file of about 1 GiB for a while.

#include "loadedcatalogue.h"
#include "recordings.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace vardix::testrecordings;

namespace {

constexpr VardixId::Raw firstChannel = 0x02000000; // beyond the catalogue: neither filtered nor converted

} // namespace

class TstLargestRecording : public QObject
{
    Q_OBJECT

private slots:
    void fullRingOfEveryChannelTheBudgetAdmitsLoadsBack();
};

void TstLargestRecording::fullRingOfEveryChannelTheBudgetAdmitsLoadsBack()
{
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("largest.dlf"));
    constexpr qsizetype samples = LoggedSamples::recordingCapacity;
    const qsizetype channels =
        LoggedSamples::channelsWithin(LoggedSamples::defaultMemoryBudgetBytes, LoggedSamples::recordingCapacity);
    QVERIFY(channels > 4000);
    QString error;
    QVERIFY2(writeGeneratedRecording(path, samples, channels, firstChannel, &error), qPrintable(error));

    DataLogger logger(&catalogue.manager);
    QVERIFY2(loadRecording(logger, path, &error), qPrintable(error));
    QVERIFY(logger.memoryHeldBytes() <= LoggedSamples::defaultMemoryBudgetBytes);
    QCOMPARE(logger.oldestRecordedData(), generatedTime(0));
    QCOMPARE(logger.newestRecordedData(), generatedTime(samples - 1));
    for (const qsizetype channel : {qsizetype(0), channels / 2, channels - 1}) {
        const VardixId id(firstChannel + VardixId::Raw(channel));
        for (const qsizetype sample : {qsizetype(0), qsizetype(777), samples - 1})
            QCOMPARE(logger.getValueAtTime(id, generatedTime(sample)), double(generatedValue(channel, sample)));
    }
}

QTEST_GUILESS_MAIN(TstLargestRecording)
#include "tst_largestrecording.moc"
