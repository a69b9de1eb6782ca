/*
 * Pins down a presenter that stores points and hands them out unchanged, whatever source index and
 * channels are asked for. The tests append points, read them back through getXYSeries() into a
 * trace that already holds other values, and count the updated() signals. The remaining queries
 * and the cursor setters are expected to give neutral answers and to leave the cursor alone, even
 * with a point stored.
 */
#include "presenter/plotdata/staticplotpresenter.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

class TstStaticPlotPresenter : public QObject
{
    Q_OBJECT

private slots:
    void pointsWhateverIsAsked_data();
    void pointsWhateverIsAsked();
    void everyChangeAsksForARepaint();
    void answersEverythingElseEmpty();
};

void TstStaticPlotPresenter::pointsWhateverIsAsked_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<std::vector<float>>("x");
    QTest::addColumn<std::vector<float>>("y");

    QTest::newRow("none") << QList<QPointF>{} << std::vector<float>{} << std::vector<float>{};
    QTest::newRow("one") << QList<QPointF>{{1.5, 2.5}} << std::vector<float>{1.5} << std::vector<float>{2.5};
    // The x values come back as 3, 1, 3 and the y values as 1, 2, 1: neither sorted by x nor
    // stripped of the repeated point.
    QTest::newRow("in insertion order, repeats kept")
        << QList<QPointF>{{3, 1}, {1, 2}, {3, 1}} << std::vector<float>{3, 1, 3} << std::vector<float>{1, 2, 1};
    // Points arrive as double but are kept in the trace as float. 1e300 is far above the float
    // maximum of about 3.4e38, so infinity with the sign kept is expected, not a clamped value.
    const float infinity = std::numeric_limits<float>::infinity();
    QTest::newRow("beyond the float range") << QList<QPointF>{{1e300, -1e300}} << std::vector<float>{infinity}
                                            << std::vector<float>{-infinity};
}

void TstStaticPlotPresenter::pointsWhateverIsAsked()
{
    QFETCH(QList<QPointF>, points);
    StaticPlotPresenter presenter;
    for (const QPointF &point : points)
        presenter.appendToSeries(point.x(), point.y());

    for (const auto index : {PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, PlotDataSource::INDEX_REFERENCE}) {
        // The trace starts with four x values and one y value, which no row expects, so leftovers
        // show up if the call appends instead of replacing. The cursor fields get distinct values
        // because the call must not touch them.
        PlotTrace trace{{9, 9, 9, 9}, 0.25f, {8}, 0.5f};
        presenter.getXYSeries(index, 7, 9, trace);
        // QTEST compares with the column of that name in the current row.
        QTEST(trace.x, "x");
        QTEST(trace.y, "y");
        QCOMPARE(trace.cursorX, 0.25f);
        QCOMPARE(trace.cursorY, 0.5f);
    }
}

void TstStaticPlotPresenter::everyChangeAsksForARepaint()
{
    StaticPlotPresenter presenter;
    QSignalSpy updated(&presenter, &PlotDataSource::updated);
    // Four signals are expected: one for clearing an empty series, two for the appends although
    // the second repeats the same point, and one for the last clear.
    presenter.clearSeries(); // also when there was nothing
    presenter.appendToSeries(1, 2);
    presenter.appendToSeries(1, 2);
    presenter.clearSeries();
    QCOMPARE(updated.size(), 4);
    for (const QList<QVariant> &arguments : updated)
        QCOMPARE(arguments.at(0).toInt(), int(UPDATE_DATA_CHANGED));
    // Starting with one value in each vector shows that an empty series empties the trace too.
    PlotTrace trace{{1}, 0, {1}, 0};
    presenter.getXYSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 0, 0, trace);
    QVERIFY(trace.x.empty() && trace.y.empty());
}

void TstStaticPlotPresenter::answersEverythingElseEmpty()
{
    StaticPlotPresenter presenter;
    presenter.appendToSeries(1, 2);
    // Unlike getXYSeries(), getSeries() has to leave the trace as it was, so 5 and 6 must survive.
    PlotTrace trace{{5}, 0, {6}, 0};
    presenter.getSeries(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, trace);
    QCOMPARE(trace.x, std::vector<float>{5});
    QCOMPARE(trace.y, std::vector<float>{6});
    QCOMPARE(presenter.getValueRange(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1), std::pair(0.0, 0.0));
    QCOMPARE(presenter.getValueAtTime(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 0), 0.0);
    QCOMPARE(presenter.getValueAtValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 2, 1.0), 0.0);
    QCOMPARE(presenter.getCursorValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1), 0.0);
    QCOMPARE(presenter.firstAvailableDataIndex(), PlotDataSource::INDEX_REALTIME_FIXED_WINDOW);
    QCOMPARE(presenter.channelName(0x01000010), QString());
    QCOMPARE(presenter.channelUnits(0x01000010), QString());
    QCOMPARE(presenter.decPlaces(0x01000010), 0);
    // The spy exists before the three cursor calls, so a change that was later undone would still
    // be counted.
    QSignalSpy cursor(&presenter, &PlotDataSource::cursorTimeMsChanged);
    presenter.setCursorFromTimeValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 5);
    presenter.setCursorFromValue(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 5);
    presenter.offsetCursorLogPosition(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW, 1, 3);
    QCOMPARE(cursor.size(), 0);
    QCOMPARE(presenter.cursorTimeMs(), 0.0);
}

QTEST_GUILESS_MAIN(TstStaticPlotPresenter)
#include "tst_staticplotpresenter.moc"
