// A 256 MiB device log through the log download presenter (to disk, committed and checked
// against the device's hash) beside a raw GET through QNetworkAccessManager that discards
// the bytes, all from the same local stub serving on a thread of its own. Transfer, the
// finish (commit and hash check) and the hash alone are timed apart; memory is the growth
// of the peak resident size.

#include "service/devicelogs/filehashcache.h"
#include "service/devicelogs/logdownloadlistmodel.h"
#include "service/devicelogs/logdownloadpresenter.h"

#include "benchruntime.h"
#include "loghttpstub.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include <benchmark/benchmark.h>

#include <xxhash.h>

#include <optional>

namespace {

using vardix::benchruntime::peakResidentMiB;
using vardix::benchruntime::resetPeakResident;

constexpr qint64 LogBytes = 256ll * 1024 * 1024;
const QString LogName = QStringLiteral("bench-600s-20240102-030405.zrl");

// Builds the hash from 1 MiB pieces, 256 of them for the 256 MiB log, so the whole log is never
// held in memory at once. The qMin would shorten the last piece if LogBytes were not a multiple of
// Chunk.
QString syntheticLogHash()
{
    XXH64_state_t *state = XXH64_createState();
    XXH64_reset(state, 0);
    constexpr qint64 Chunk = 1024 * 1024;
    for (qint64 offset = 0; offset < LogBytes; offset += Chunk) {
        const QByteArray bytes = LogHttpStub::syntheticLogBytes(offset, qMin(Chunk, LogBytes - offset));
        XXH64_update(state, bytes.constData(), std::size_t(bytes.size()));
    }
    const quint64 digest = XXH64_digest(state);
    XXH64_freeState(state);
    // Padded with zeros to 16 hex digits, so a digest of 0xab becomes 00000000000000ab.
    return QStringLiteral("%1").arg(digest, 16, 16, QLatin1Char('0'));
}

// The stub on its own thread, so that serving does not share the measured event loop.
class StubThread
{
public:
    StubThread()
    {
        // Calls invoked on m_context run on m_thread from here on, so the stub is created, used
        // and destroyed on that one thread, as Qt's thread-bound objects require.
        m_context.moveToThread(&m_thread);
        m_thread.start();
        // Blocks until the stub listens and m_baseUrl is set, so baseUrl() can be read afterwards
        // without a lock.
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                m_stub.emplace();
                m_stub->setSyntheticLogFile(LogName, LogBytes);
                m_stub->setLogList(LogBytes, 4 * LogBytes, {{LogName, LogBytes, syntheticLogHash()}});
                m_stub->listen();
                m_baseUrl = m_stub->baseUrl();
            },
            Qt::BlockingQueuedConnection);
    }
    ~StubThread()
    {
        // Must come before quit(): the blocking call needs the thread's event loop still running
        // to be served, and would otherwise wait forever.
        QMetaObject::invokeMethod(&m_context, [this] { m_stub.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    QUrl baseUrl() const { return m_baseUrl; }

private:
    QThread m_thread;
    QObject m_context;
    std::optional<LogHttpStub> m_stub;
    QUrl m_baseUrl;
};


StubThread &stub()
{
    // Made on first use and shared by both benchmarks. The first call also pays for hashing the
    // whole synthetic log, so the benchmarks make it before they start timing or reset the peak.
    static StubThread thread;
    return thread;
}

void BM_RawGetDiscarding(benchmark::State &state)
{
    QNetworkAccessManager manager;
    const QUrl url(stub().baseUrl().toString() + QStringLiteral("/logs/") + LogName);
    qint64 received = 0;
    double seconds = 0;
    resetPeakResident();
    const double residentBefore = peakResidentMiB();
    for (auto _ : state) {
        received = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        QNetworkReply *reply = manager.get(QNetworkRequest(url));
        // Caps what the reply holds until readAll() drains it; 0 means no limit.
        reply->setReadBufferSize(state.range(0));
        QObject::connect(reply, &QNetworkReply::readyRead, [&] { received += reply->readAll().size(); });
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Overwritten each round, so MB/s describes the last round, while the memory growth covers
        // all of them. In decimal megabytes the log is about 268.4 MB, so 0.5 s would give about
        // 537 MB/s.
        seconds = elapsed.nsecsElapsed() / 1e9;
        reply->deleteLater();
    }
    if (received != LogBytes)
        state.SkipWithError("the log did not arrive whole");
    state.counters["MB/s"] = double(LogBytes) / 1e6 / seconds;
    state.counters["peak RSS growth MiB"] = peakResidentMiB() - residentBefore;
}

void BM_LogDownloadPresenter(benchmark::State &state)
{
    QTemporaryDir folder;
    LogDownloadPresenter presenter(stub().baseUrl());
    presenter.set_localDownloadPath(QUrl::fromLocalFile(folder.path()));
    {
        QEventLoop loop;
        // Only the change to false ends the wait; the change to true at the start of the refresh
        // is ignored.
        QObject::connect(&presenter, &LogDownloadPresenter::refreshingChanged, &loop,
                         [&](bool refreshing) { refreshing ? void() : loop.quit(); });
        presenter.refreshAvailableLogs();
        loop.exec();
    }
    double transferSeconds = 0;
    double finishSeconds = 0;
    bool success = false;
    resetPeakResident();
    const double residentBefore = peakResidentMiB();
    for (auto _ : state) {
        QElapsedTimer elapsed;
        elapsed.start();
        qint64 lastReceivedAt = 0;
        QEventLoop loop;
        // The loop is the context object of both connections, so they end with it each round.
        // Otherwise a later round would call lambdas whose captured locals are gone.
        QObject::connect(&presenter, &LogDownloadPresenter::downloadProgress, &loop,
                         [&](const QString &, qlonglong received, qlonglong total) {
                             if (received == total)
                                 lastReceivedAt = elapsed.nsecsElapsed();
                         });
        QObject::connect(&presenter, &LogDownloadPresenter::downloadFinished, &loop,
                         [&](const QString &, const QUrl &, bool succeeded) {
                             success = succeeded;
                             loop.quit();
                         });
        presenter.startDownload(LogName);
        loop.exec();
        transferSeconds = lastReceivedAt / 1e9;
        // The time from the last progress report with every byte received to downloadFinished:
        // with 0.9 s and 1.2 s, the finish takes 0.3 s, shown as 300 ms.
        finishSeconds = (elapsed.nsecsElapsed() - lastReceivedAt) / 1e9;
    }
    // Read before the separate hash below, so that its memory does not count towards the download.
    const double peakGrowth = peakResidentMiB() - residentBefore;
    // An empty list yields a default entry here, whose status is not expected to read Synced, so
    // it counts as a failure too.
    const QString status = presenter.availableLogsModel()->logEntries().value(0).syncStatus;
    if (!success || status != u"Synced")
        state.SkipWithError("the download failed or does not match the device's hash");

    // The hash check alone, on the file just written, for the share it takes of finishing.
    FileHashCache cache;
    QElapsedTimer hashing;
    hashing.start();
    cache.hash(folder.filePath(LogName));
    const double hashSeconds = hashing.nsecsElapsed() / 1e9;

    state.counters["MB/s"] = double(LogBytes) / 1e6 / transferSeconds;
    state.counters["commit+check ms"] = finishSeconds * 1e3;
    state.counters["hash ms"] = hashSeconds * 1e3;
    state.counters["peak RSS growth MiB"] = peakGrowth;
}

// With Qt's default unlimited read buffer, and with the presenter's 1 MiB.
BENCHMARK(BM_RawGetDiscarding)->Arg(0)->Arg(1024 * 1024)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
// Real time is reported because this thread mostly waits in its event loop while the stub's thread
// serves, which its CPU time would not show.
BENCHMARK(BM_LogDownloadPresenter)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
