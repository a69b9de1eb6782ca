// The XY plot over the PC data logger's presenter and the sample catalogue:
// two logged channels against each other, titled and rounded as the catalogue
// says, and painted where their values fall.

#include "view/paintedplot/plotxyview.h"
#include "view/paintedplot/xyrenderer.h"

#include "livebatches.h"
#include "loadedcatalogue.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "service/datalogger/datalogger.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>

using vardix::samplechannel::gpsLatitude;
using vardix::samplechannel::satellitesInUse;

// Logs twenty samples of two channels through a DataLogger and follows them through the
// DataLoggerPresenter and the view to the plot. A renderer synchronized by hand gives the
// snapshot, in which samples, cursor, labels and decimal places are checked; then the view paints
// into an image and one pixel of the trace is read. No window is involved. The samples have to be
// logged, and their events processed, before the snapshot is taken.
class TstPlotXYViewLogger : public QObject
{
    Q_OBJECT

private slots:
    void plotsTwoLoggedChannelsAgainstEachOther();
};

void TstPlotXYViewLogger::plotsTwoLoggedChannelsAgainstEachOther()
{
    LoadedCatalogue catalogue;
    QVERIFY(catalogue.prepared);
    ChannelManager &channels = catalogue.manager;
    // The samples are compared exactly further down, which a low-pass filter would spoil, so both
    // channels must have none.
    QCOMPARE(channels.lowpassTimeConstant(VardixId(gpsLatitude)), 0.0);
    QCOMPARE(channels.lowpassTimeConstant(VardixId(satellitesInUse)), 0.0);
    DataLogger logger(&channels, nullptr, [] { return qint64(0); });
    DataLoggerPresenter presenter(&logger, &channels);
    std::vector<float> latitudes;
    std::vector<float> satellites;
    // Sample k has the value k in both channels at time 1000 + 100k, so the times run from 1000 to
    // 2900 and the expected lists from 19 down to 0.
    for (int k = 0; k < 20; ++k) {
        // The presenter hands the newest sample first.
        latitudes.insert(latitudes.begin(), float(k));
        satellites.insert(satellites.begin(), float(k));
        logger.logValues(1000 + 100 * qulonglong(k), liveValues({{gpsLatitude, double(k)}, {satellitesInUse, double(k)}}));
        // Lets queued events run after each sample instead of in one go at the end.
        QCoreApplication::processEvents();
    }
    PlotConfig config;
    PlotSeriesConfig &x = *config.getXSeriesConfig(0);
    x.set_seriesId(gpsLatitude);
    x.set_displayMin(0);
    x.set_displayMax(20);
    PlotSeriesConfig &y = *config.getYSeriesConfig(0);
    y.set_seriesId(satellitesInUse);
    y.set_displayMin(0);
    y.set_displayMax(20);
    y.set_displayColor(QStringLiteral("red"));
    PlotXYView view;
    view.setSize({400, 300});
    view.set_plotConfig(&config);
    view.set_plotData(&presenter);
    view.set_showLegend(false);

    XYRenderer renderer;
    renderer.synchronize(view);

    const XYSnapshot &s = renderer.snapshot();
    QVERIFY(s.availableDataSets[PlotDataSource::INDEX_REALTIME_FIXED_WINDOW]);
    // Indexed by data set first, then by y series.
    QCOMPARE(s.traces[0][0].x, latitudes);
    QCOMPARE(s.traces[0][0].y, satellites);
    // Following the newest data, the cursor sits on the last values.
    QCOMPARE(s.traces[0][0].cursorX, 19.0f);
    QCOMPARE(s.traces[0][0].cursorY, 19.0f);
    QCOMPARE(s.ySeries[0].label.text(),
             QStringLiteral("%1 (%2)").arg(channels.name(satellitesInUse), channels.units(satellitesInUse)));
    QCOMPARE(s.xSeries.label.text(), QStringLiteral("%1 (%2)").arg(channels.name(gpsLatitude), channels.units(gpsLatitude)));
    QCOMPARE(s.ySeries[0].decPlaces, channels.decPlaces(satellitesInUse));

    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter before the image is read.
        QPainter painter(&image);
        view.paint(&painter);
    }
    const QRect plotting = view.plottingSurfaceRect();
    // Both channels carry the same values, so the trace is the diagonal. 9.5 falls between two
    // samples and thus checks the joining line; the ranges must match the display limits set
    // above.
    const QPoint middle = *vardix::xyplot::valueToPixel(plotting, {0, 20}, {0, 20}, 9.5, 9.5);
    const QColor onTrace = image.pixelColor(middle);
    QVERIFY2(onTrace.red() > 100 && onTrace.green() < 60, qPrintable(onTrace.name()));
}

QTEST_MAIN(TstPlotXYViewLogger)
#include "tst_plotxyviewlogger.moc"
