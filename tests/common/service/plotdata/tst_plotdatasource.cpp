/*
 * Checks how a plot data source picks its first available data set, and which numbers the data set
 * names stand for when looked up as text. The first test sets up a small source that offers chosen
 * indexes, asks for the first and counts the queries. The second goes through the meta-object
 * system, so renaming or renumbering an enumerator breaks it.
 */
#include "service/plotdata/plotdatasource.h"

#include <QtCore/QMetaEnum>
#include <QtTest/QTest>

namespace {

// A source offering the data sets it is given, counting how often it is asked.
class OfferedDataSets : public PlotDataSource
{
public:
    // Turns a list of index numbers into flags. Order and duplicates in the list are lost, as each
    // entry only sets its own flag.
    explicit OfferedDataSets(const QList<int> &offered)
    {
        for (const int index : offered)
            m_available.at(std::size_t(index)) = true;
    }

    // The one override with behaviour: it hands out the flags and counts the call, which lets the
    // test see how often the search asks.
    DataSets availableDataIndexes() const override
    {
        ++m_asked;
        return m_available;
    }

    int asked() const { return m_asked; }

    // From here on the overrides do nothing or return empty values, since the tests compare only
    // indexes and the number of queries.
    void getSeries(DataIndex, VardixId::Raw, PlotTrace &) const override {}
    void getXYSeries(DataIndex, VardixId::Raw, VardixId::Raw, PlotTrace &) const override {}
    std::pair<double, double> getValueRange(DataIndex, VardixId::Raw) const override { return {}; }
    double getValueAtTime(DataIndex, VardixId::Raw, TimestampMs) const override { return 0; }
    double getValueAtValue(DataIndex, VardixId::Raw, VardixId::Raw, double) const override { return 0; }
    double getCursorValue(DataIndex, VardixId::Raw) const override { return 0; }
    void setCursorFromTimeValue(DataIndex, double) override {}
    void setCursorFromValue(DataIndex, VardixId::Raw, double) override {}
    void offsetCursorLogPosition(DataIndex, VardixId::Raw, int) override {}
    QString channelName(VardixId::Raw) const override { return {}; }
    QString channelUnits(VardixId::Raw) const override { return {}; }
    int decPlaces(VardixId::Raw) const override { return 0; }

private:
    DataSets m_available{};
    // Mutable because availableDataIndexes() is const and still has to count.
    mutable int m_asked = 0;
};

} // namespace

class TestPlotDataSource : public QObject
{
    Q_OBJECT

private slots:
    void firstAvailableDataIndex_data()
    {
        QTest::addColumn<QList<int>>("offered");
        QTest::addColumn<int>("first");
        QTest::newRow("none") << QList<int>{} << int(PlotDataSource::INDEX_UNKNOWN);
        QTest::newRow("real-time window only") << QList<int>{0} << int(PlotDataSource::INDEX_REALTIME_FIXED_WINDOW);
        QTest::newRow("best reference only") << QList<int>{15} << int(PlotDataSource::INDEX_ADDITIONAL_REFERENCE_BEST);
        // The flags for 1, 3, 14 and 16 are set; the result is 1, the lowest, although 16 comes
        // first in the list.
        QTest::newRow("several: the lowest") << QList<int>{16, 14, 3, 1} << int(PlotDataSource::INDEX_REFERENCE);
        // Index 16 is INDEX_UNKNOWN itself, so offering only that gives the same answer as
        // offering nothing.
        QTest::newRow("unknown only") << QList<int>{16} << int(PlotDataSource::INDEX_UNKNOWN);
    }

    void firstAvailableDataIndex()
    {
        QFETCH(QList<int>, offered);
        const OfferedDataSets source(offered);

        QTEST(int(source.firstAvailableDataIndex()), "first");
        // The search must take the flags once and look through that answer, not ask again for each
        // index.
        QCOMPARE(source.asked(), 1);
    }

    void dataIndexNamesAsQmlSeesThem_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("value");
        QTest::newRow("first additional") << QByteArray("INDEX_ADDITIONAL_REFERENCE_0") << 2;
        QTest::newRow("last additional") << QByteArray("INDEX_ADDITIONAL_REFERENCE_12") << 14;
        // An alias shares its number with the name for 12, so both lookups give 14.
        QTest::newRow("last alias") << QByteArray("INDEX_ADDITIONAL_REFERENCE_LAST") << 14;
        QTest::newRow("best") << QByteArray("INDEX_ADDITIONAL_REFERENCE_BEST") << 15;
        QTest::newRow("unknown") << QByteArray("INDEX_UNKNOWN") << 16;
        QTest::newRow("count") << QByteArray("INDEX_COUNT") << 17;
        // The additional references run from 2 to 14, which makes 14 - 2 + 1 = 13. This is a count
        // and not an index of its own.
        QTest::newRow("additional count") << QByteArray("INDEX_ADDITIONAL_REFERENCE_COUNT") << 13;
    }

    void dataIndexNamesAsQmlSeesThem()
    {
        QFETCH(QByteArray, name);
        bool known = false;
        // keyToValue() returns -1 for a name it does not find and then sets known to false, so the
        // check below tells a missing name from a real value.
        QTEST(QMetaEnum::fromType<PlotDataSource::DataIndex>().keyToValue(name.constData(), &known), "value");
        QVERIFY(known);
    }
};

QTEST_GUILESS_MAIN(TestPlotDataSource)
#include "tst_plotdatasource.moc"
