// The largest recording the data logger can hold, saved and loaded again: every
// file the program writes must be one it reads. It takes a few GiB of memory and
// a file of about 1 GiB for a while.

#include "loadedcatalogue.h"
#include "service/datalogger/datalogger.h"
#include "service/datalogger/loggedsamples.h"
#include "service/datalogger/recording.h"
#include "service/datalogger/recordingfile.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

namespace {

constexpr VardixId::Raw firstChannel = 0x02000000; // beyond the catalogue: neither filtered nor converted

// Values that differ from channel to channel and from sample to sample, so the
// packed file is about as large as the message.
float valueOf(qsizetype channel, qsizetype sample)
{
    return float(channel) + float(sample % 1000) / 1000.0f;
}

Recording fullRecording(qsizetype samples, qsizetype channels)
{
    Recording recording;
    recording.timesMs.resize(std::size_t(samples));
    for (qsizetype sample = 0; sample < samples; ++sample)
        recording.timesMs[std::size_t(sample)] = 1'000'000 + sample * 10;
    recording.channels.resize(std::size_t(channels));
    for (qsizetype channel = 0; channel < channels; ++channel) {
        RecordedChannel &recorded = recording.channels[std::size_t(channel)];
        recorded.id = VardixId(firstChannel + VardixId::Raw(channel));
        std::vector<float> values(static_cast<std::size_t>(samples));
        for (qsizetype sample = 0; sample < samples; ++sample)
            values[std::size_t(sample)] = valueOf(channel, sample);
        recorded.values = recording.keep(std::move(values));
    }
    return recording;
}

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
    {
        const LoggedSamples full =
            LoggedSamples::fromRecording(fullRecording(samples, channels), [](VardixId) { return 0.0; });
        QVERIFY(full.bytesHeld() <= LoggedSamples::defaultMemoryBudgetBytes);
        QString error;
        QVERIFY2(vardix::recording::writeFile(path, full, 0, full.length(), &error), qPrintable(error));
    }

    DataLogger logger(&catalogue.manager);
    QVERIFY(logger.loadLogFile(path));
    QCOMPARE(logger.oldestRecordedData(), 1'000'000);
    QCOMPARE(logger.newestRecordedData(), 1'000'000 + (samples - 1) * 10);
    for (const qsizetype channel : {qsizetype(0), channels / 2, channels - 1}) {
        const VardixId id(firstChannel + VardixId::Raw(channel));
        for (const qsizetype sample : {qsizetype(0), qsizetype(777), samples - 1})
            QCOMPARE(logger.getValueAtTime(id, 1'000'000 + sample * 10), double(valueOf(channel, sample)));
    }
}

QTEST_GUILESS_MAIN(TstLargestRecording)
#include "tst_largestrecording.moc"
