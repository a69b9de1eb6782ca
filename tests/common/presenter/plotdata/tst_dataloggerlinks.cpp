/*
 * Feeds batches of live values into the client end of a chain and checks what the views show
 * against what the data logger records. Batches reach both while `mux` is on its primary input.
 * Setting the cursor to an earlier time takes it off that input, and the views show logged values
 * until the pause ends. The stacks use the manager of the catalogue made by init(), and being
 * local to a test they are gone before cleanup() drops it.
 */
#include "dataloggerstack.h"
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "waitceiling.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

constexpr VardixId::Raw channelA = 0x0100F001; // neither filtered nor converted
constexpr VardixId::Raw channelB = 0x0100F002;
// Leaves the chain as an event and not as a channel value, so the batches expected in the views
// lack it.
constexpr VardixId::Raw lapCompleted = 0x21000B30;
constexpr auto realtime = PlotDataSource::INDEX_REALTIME_FIXED_WINDOW;

} // namespace

class TstDataLoggerLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loggerRecordsOnceTheChainHasShownABatch();
    void viewsBehindShowTheNewestWhileTheLoggerRecordsEveryValue();
    void lookingBackShowsTheValuesAtTheCursor();
    void lookingBackAgesNoChannel();
    void pausedBeforeWiringStartsWithoutAging();

private:
    std::unique_ptr<LoadedCatalogue> m_catalogue;
};

// One catalogue at a time: each owns the default database connection.
void TstDataLoggerLinks::init()
{
    m_catalogue = std::make_unique<LoadedCatalogue>();
    QVERIFY(m_catalogue->prepared);
}

void TstDataLoggerLinks::cleanup()
{
    // Needed before the next init(): the assignment there builds the new catalogue first and only
    // then destroys the old one, so without this reset two would exist at once.
    m_catalogue.reset();
}

void TstDataLoggerLinks::loggerRecordsOnceTheChainHasShownABatch()
{
    DataLoggerStack stack(m_catalogue->manager);
    // Collects what the logger holds at the moment the views are told. The single 0.0 expected
    // means that nothing was recorded for the channel by then; 5.0 is there once the emit has
    // returned.
    QList<double> loggedWhenShown;
    connect(&stack.live.realtimeData, &RealtimeChannelData::realtimeChannelValuesChanged, this,
            [&] { loggedWhenShown.append(stack.dataLogger.getLastValue(VardixId(channelA))); });

    emit stack.live.client.liveValuesReceived(1000, liveValues({{channelA, 5.0}}));
    QCOMPARE(loggedWhenShown, QList<double>{0.0});
    QCOMPARE(stack.dataLogger.getLastValue(VardixId(channelA)), 5.0);
    QCOMPARE(stack.live.realtimeData.getChannelValue(channelA).toDouble(), 5.0);
}

// The client emits the updates that the socket had waiting one after the other, in
// one event-loop turn: the views take the first at once and the others together.
void TstDataLoggerLinks::viewsBehindShowTheNewestWhileTheLoggerRecordsEveryValue()
{
    DataLoggerStack stack(m_catalogue->manager);
    QSignalSpy shown(&stack.live.realtimeData, &RealtimeChannelData::realtimeChannelValuesChanged);
    QSignalSpy events(&stack.live.dispatcher, &LiveValueDispatcher::liveEventsRecieved);
    // The updates are stamped 1000 to 1190 and emitted without a return to the event loop, which
    // would let the views catch up in between and change the number of batches shown.
    constexpr int waiting = 20;
    constexpr qulonglong firstMs = 1000;
    constexpr qulonglong stepMs = 10;
    LiveValues sentEvents;
    for (int update = 0; update < waiting; ++update) {
        const auto value = double(update);
        // Channel B comes in every second update only; a lap now and then.
        LiveValues values = update % 2 == 0 ? liveValues({{channelA, value}, {channelB, 100 + value}})
                                            : liveValues({{channelA, value}});
        // True for updates 0, 3, 6, 9, 12, 15 and 18, so seven laps are sent. They are kept in
        // order, because events must all arrive while older channel values may be skipped.
        if (update % 3 == 0) {
            values.append({VardixId(lapCompleted), value});
            sentEvents.append(values.constLast());
        }
        emit stack.live.client.liveValuesReceived(firstMs + update * stepMs, values);
    }

    // Update 7, for example, must be found at 1070 with 7.0. No events have been processed yet, so
    // the logger must have recorded each update during its emit.
    for (int update = 0; update < waiting; ++update)
        QCOMPARE(stack.dataLogger.getValueAtTime(VardixId(channelA), TimestampMs(firstMs + update * stepMs)),
                 double(update));
    QCOMPARE(caughtBatches(shown), QList<CaughtBatch>({{firstMs, liveValues({{channelA, 0.0}, {channelB, 100.0}})}}));
    QTRY_COMPARE_WITH_TIMEOUT(shown.count(), 2, vardix::testwait::ceilingMs);
    // The second batch carries the time of the last update, 1000 + 19 * 10 = 1190, and the newest
    // value of each channel: 19 for A, and 118 for B from update 18, because update 19 had none.
    const qulonglong newestMs = firstMs + (waiting - 1) * stepMs;
    QCOMPARE(caughtBatch(shown.at(1)), CaughtBatch({newestMs, liveValues({{channelA, 19.0}, {channelB, 118.0}})}));
    LiveValues listedEvents;
    for (const QList<QVariant> &batch : std::as_const(events))
        listedEvents.append(caughtBatch(batch).values);
    QCOMPARE(listedEvents, sentEvents);
    QCOMPARE(stack.live.eventModel.rowCount(), std::min<int>(int(sentEvents.size()), LiveEventListModel::maxRows));
    QCOMPARE(stack.live.realtimeData.getChannelValue(channelA).toDouble(), 19.0);
    stack.live.throttle.outputTick();
    const int row = int(stack.live.valueModel.allChannelIds().indexOf(VardixId(channelA)));
    QCOMPARE(stack.live.valueModel.index(row).data(LiveDataListModel::ValueRole).toString(), QStringLiteral("19"));
}

void TstDataLoggerLinks::lookingBackShowsTheValuesAtTheCursor()
{
    DataLoggerStack stack(m_catalogue->manager);
    emit stack.live.client.liveValuesReceived(1000, liveValues({{channelA, 1.0}}));
    emit stack.live.client.liveValuesReceived(2000, liveValues({{channelA, 2.0}}));
    QCOMPARE(stack.live.mux.primaryInput(), true);

    // Setting the cursor is enough to pause: the live input is left and the views get the value
    // logged at 1000.
    stack.presenter.setCursorFromTimeValue(realtime, 1100);
    QCOMPARE(stack.live.mux.primaryInput(), false);
    QCOMPARE(stack.live.realtimeData.getChannelValue(channelA), QVariant(1.0f));
    // Live batches are neither shown nor recorded meanwhile.
    emit stack.live.client.liveValuesReceived(3000, liveValues({{channelA, 3.0}}));
    QCOMPARE(stack.live.realtimeData.getChannelValue(channelA), QVariant(1.0f));
    QCOMPARE(stack.dataLogger.newestRecordedData(), 2000);
    // Shows 2.0, logged 100 ms after the cursor, and not 1.0 from 900 ms before it, so the value
    // need not be older than the cursor.
    stack.presenter.setCursorFromTimeValue(realtime, 1900);
    QCOMPARE(stack.live.realtimeData.getChannelValue(channelA), QVariant(2.0f));
    stack.live.throttle.outputTick();
    const int row = int(stack.live.valueModel.allChannelIds().indexOf(VardixId(channelA)));
    QCOMPARE(stack.live.valueModel.index(row).data(LiveDataListModel::ValueRole).toString(), QStringLiteral("2"));

    stack.presenter.set_paused(false);
    QCOMPARE(stack.live.mux.primaryInput(), true);
    emit stack.live.client.liveValuesReceived(4000, liveValues({{channelA, 4.0}}));
    // Shown at the end of the event-loop turn, which every update above came in too.
    QTRY_COMPARE_WITH_TIMEOUT(stack.live.realtimeData.getChannelValue(channelA).toDouble(), 4.0, vardix::testwait::ceilingMs);
    QCOMPARE(stack.dataLogger.newestRecordedData(), 2000); // the time line runs on across the pause
}

void TstDataLoggerLinks::lookingBackAgesNoChannel()
{
    // Declared before the stack, because the clock function refers to it and may be called as long
    // as the stack lives.
    qint64 clockMs = 0;
    DataLoggerStack stack(m_catalogue->manager, [&] { return clockMs; });
    emit stack.live.client.liveValuesReceived(1000, liveValues({{channelA, 1.0}}));
    stack.live.throttle.outputTick();
    const int row = int(stack.live.valueModel.allChannelIds().indexOf(VardixId(channelA)));
    const auto listedStatus = [&] {
        return stack.live.valueModel.index(row).data(LiveDataListModel::StatusRole).toInt();
    };

    // A minute passes on the clock during the pause, and both the channel data and the list stay
    // Active. Stale after the pause shows that this clock does drive the aging, so the first
    // result is owed to the pause.
    stack.presenter.set_paused(true);
    clockMs += 60'000;
    QCOMPARE(stack.live.realtimeData.channelStatus(VardixId(channelA)), RealtimeChannelData::Active);
    QCOMPARE(listedStatus(), int(RealtimeChannelData::Active));

    stack.presenter.set_paused(false);
    clockMs += 2000;
    QCOMPARE(stack.live.realtimeData.channelStatus(VardixId(channelA)), RealtimeChannelData::Stale);
    QCOMPARE(listedStatus(), int(RealtimeChannelData::Stale));
}

void TstDataLoggerLinks::pausedBeforeWiringStartsWithoutAging()
{
    qint64 clockMs = 0;
    DataLogger dataLogger(&m_catalogue->manager);
    DataLoggerPresenter presenter(&dataLogger, &m_catalogue->manager);
    // Paused before the wiring exists, so no later change of the pause can tell it;
    // wireStatusAgingToPause() has to take over the state it finds.
    presenter.set_paused(true);
    LiveStack live(m_catalogue->manager, [&] { return clockMs; });
    live.realtimeData.realtimeChannelValuesUpdate(0, liveValues({{channelA, 1.0}}));

    vardix::datalogger::wireStatusAgingToPause({presenter, live.valueModel, live.realtimeData});
    clockMs += 60'000;
    QCOMPARE(live.realtimeData.channelStatus(VardixId(channelA)), RealtimeChannelData::Active);
}

QTEST_GUILESS_MAIN(TstDataLoggerLinks)
#include "tst_dataloggerlinks.moc"
