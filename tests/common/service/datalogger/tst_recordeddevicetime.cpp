// A recording of a vehicle whose clock glitches, made as the program makes it: the
// frames come from a telemetry service through the real client into the data logger,
// which saves the recording; the file is read back and loaded again.

#include "loadedcatalogue.h"
#include "recordings.h"
#include "service/datalogger/datalogger.h"
#include "service/datalogger/recordingfile.h"
#include "service/telemetry/telemetryclient.h"
#include "telemetryframes.h"
#include "telemetrypeer.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

using namespace vardix::telemetryframes;

namespace {

constexpr quint32 channel = 0x0100F001; // neither filtered nor converted
constexpr quint64 frameMs = 20;         // 50 frames a second
constexpr quint64 startMs = 1'765'000'000'000;
constexpr quint64 thirtyYearsMs = 30ULL * 365 * 24 * 3600 * 1000;
constexpr quint64 largestTimeMs = std::numeric_limits<quint64>::max();
constexpr int waitMs = 30'000;

// Batch times as the vehicle stamps its frames.
class DeviceClock
{
public:
    // `count` frames one frame apart from `firstMs` on.
    DeviceClock &run(int count, quint64 firstMs)
    {
        for (int i = 0; i < count; ++i)
            times.append(firstMs + quint64(i) * frameMs);
        return *this;
    }

    QList<quint64> times;
};

} // namespace

class TstRecordedDeviceTime : public QObject
{
    Q_OBJECT

private slots:
    void glitchedClockKeepsTheSpacing_data();
    void glitchedClockKeepsTheSpacing();
};

void TstRecordedDeviceTime::glitchedClockKeepsTheSpacing_data()
{
    QTest::addColumn<QList<quint64>>("batchTimes");
    QTest::newRow("3 s at +30 years")
        << DeviceClock().run(250, startMs).run(150, startMs + 5000 + thirtyYearsMs).run(200, startMs + 8000).times;
    QTest::newRow("one frame at 2^64-1")
        << DeviceClock().run(300, startMs).run(1, largestTimeMs).run(297, startMs + 301 * frameMs).times;
}

void TstRecordedDeviceTime::glitchedClockKeepsTheSpacing()
{
    QFETCH(QList<quint64>, batchTimes);
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    DataLogger logger(&catalogue.manager);
    TelemetryClient client;
    connect(&client, &TelemetryClient::liveValuesReceived, &logger, &DataLogger::logValues);
    QSignalSpy warnings(&logger, &DataLogger::userWarningMessage);

    TelemetryPeerSettings settings;
    settings.username = QStringLiteral("car-7");
    settings.password = QStringLiteral("pit-wall");
    TelemetryPeer peer(settings);
    QVERIFY(peer.listen());
    client.set_host(QStringLiteral("127.0.0.1:%1").arg(peer.port()));
    client.set_username(settings.username);
    client.set_password(settings.password);
    client.loginAndConnect();
    QTRY_VERIFY_WITH_TIMEOUT(client.connected() && peer.clientCount() == 1, waitMs);

    QSignalSpy received(&client, &TelemetryClient::liveValuesReceived);
    for (qsizetype i = 0; i < batchTimes.size(); ++i)
        peer.sendToClients(frame(batchTimes[i], {{channel, double(i)}}, Compression::None));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), batchTimes.size(), waitMs);

    // The user pauses and saves.
    logger.set_recordNewData(false);
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("glitch.dlf"));
    QString error;
    QVERIFY2(logger.saveLogFile(path, &error), qPrintable(error));

    const std::optional<Recording> saved =
        vardix::recording::readFile(path, LoggedSamples::defaultMemoryBudgetBytes, &error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(qsizetype(saved->timesMs.size()), batchTimes.size());
    for (std::size_t i = 0; i < saved->timesMs.size(); ++i)
        QVERIFY2(saved->timesMs[i] == TimestampMs(startMs + i * frameMs),
                 qPrintable(QStringLiteral("sample %1 saved at %2").arg(i).arg(saved->timesMs[i])));

    DataLogger reloaded(&catalogue.manager);
    QVERIFY2(vardix::testrecordings::loadRecording(reloaded, path, &error), qPrintable(error));
    const auto lastMs = TimestampMs(startMs + quint64(batchTimes.size() - 1) * frameMs);
    QCOMPARE(reloaded.oldestRecordedData(), TimestampMs(startMs));
    QCOMPARE(reloaded.newestRecordedData(), lastMs);
    for (qsizetype i = 0; i < batchTimes.size(); ++i)
        QCOMPARE(reloaded.getValueAtTime(VardixId(channel), TimestampMs(startMs + quint64(i) * frameMs)), double(i));

    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(),
             QStringLiteral("The vehicle's clock jumped far ahead: the recording leaves the jump out, so its "
                            "samples keep their real spacing"));
}

QTEST_GUILESS_MAIN(TstRecordedDeviceTime)
#include "tst_recordeddevicetime.moc"
