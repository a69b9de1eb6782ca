#include "livebatches.h"
#include "loadedcatalogue.h"
#include "presenter/livedata/realtimechannelvaluemodel.h"
#include "presenter/livedata/realtimechannelvaluesmodel.h"
#include "service/livedata/realtimechanneldata.h"
#include "waitceiling.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExpression>
#include <QtQml/QQmlPropertyMap>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace vardix::samplechannel;

namespace {

// Real-time data over the sample catalogue, aged on a clock the test moves.
struct Fixture
{
    Fixture()
        : data(&catalogue.manager, nullptr, [this] { return clockMs; })
    {
    }

    LoadedCatalogue catalogue;
    qint64 clockMs = 10'000;
    RealtimeChannelData data;
};

// Every property of a value model, as a view sees it.
struct Shown
{
    QVariant value;
    QString displayValue;
    QString units;
    bool valid;
    bool stale;
    bool timedOut;

    friend bool operator==(const Shown &, const Shown &) = default;
};

Shown shown(const RealtimeChannelValueModel &model)
{
    return {model.value(), model.displayValue(), model.units(), model.valid(), model.stale(), model.timedOut()};
}

char *toString(const Shown &s)
{
    return qstrdup(qPrintable(QStringLiteral("value %1, text \"%2\", units \"%3\", valid %4, stale %5, timed out %6")
                                  .arg(s.value.toString(), s.displayValue, s.units)
                                  .arg(s.valid)
                                  .arg(s.stale)
                                  .arg(s.timedOut)));
}

const Shown inert{QVariant(), QString(), QString(), false, false, false};

} // namespace

class TstRealtimeChannelValueModels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valuesModelKeysChannelsById();
    void valuesModelKeepsWritingAfterQmlReadsUnknownKeys();
    void aHugeBatchOfNewChannelsJoinsOverTheNextEvents();
    void valuesKeepTheKindTheyCameAs();
    void valueModelIsInertUntilItFollowsAChannel();
    void valueModelShowsTheChannel_data();
    void valueModelShowsTheChannel();
    void valueModelSignalsOnlyChanges();
    void valueModelFollowsStatusAndUnits();
    void valueModelFollowsOnlyItsCurrentSource();

private:
    std::unique_ptr<Fixture> m_fixture;
};

// One catalogue at a time: each owns the default database connection.
void TstRealtimeChannelValueModels::cleanup()
{
    m_fixture.reset();
}

void TstRealtimeChannelValueModels::init()
{
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->catalogue.prepared);
}

void TstRealtimeChannelValueModels::valuesModelKeysChannelsById()
{
    RealtimeChannelValuesModel model(&m_fixture->data);
    QSignalSpy announced(&model, &RealtimeChannelValuesModel::channelValuesChanged);
    QQmlPropertyMap &map = *model.channelValues();

    model.updateChannelValues(1, liveValues({{17, 1.5}, {0x41000B20, QStringLiteral("Ann")}, {17, 2.5}}));
    QCOMPARE(map.value(QStringLiteral("id17")), QVariant(2.5));
    QCOMPARE(map.value(QStringLiteral("id1090521888")), QVariant(QStringLiteral("Ann")));
    QCOMPARE(map.keys().size(), 2);
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.at(0).at(0).value<QQmlPropertyMap *>(), &map);

    model.updateChannelValues(2, liveValues({{17, 3.5}}));
    model.updateChannelValues(3, {});
    QCOMPARE(map.value(QStringLiteral("id17")), QVariant(3.5));
    QCOMPARE(announced.count(), 3);

    // Channels keep arriving, a few at a time, beside known ones: every value
    // lands under its own key, however often the map has made room.
    for (VardixId::Raw id = 100; id < 400; id += 3) {
        model.updateChannelValues(4, liveValues({{id, double(id)}, {17, double(id)}, {id + 1, -1.0}, {id + 2, 0.5}}));
        model.updateChannelValues(5, liveValues({{id + 1, double(id + 1)}, {100, double(id)}}));
    }
    QCOMPARE(map.keys().size(), 302);
    QCOMPARE(map.value(QStringLiteral("id17")), QVariant(397.0));
    QCOMPARE(map.value(QStringLiteral("id100")), QVariant(397.0));
    QCOMPARE(map.value(QStringLiteral("id251")), QVariant(251.0));
    QCOMPARE(map.value(QStringLiteral("id252")), QVariant(0.5));
    QCOMPARE(map.value(QStringLiteral("id1090521888")), QVariant(QStringLiteral("Ann")));
}

// A binding may read a channel's key before the channel has arrived; the map
// then holds that key, and the values already stored may have moved.
void TstRealtimeChannelValueModels::valuesModelKeepsWritingAfterQmlReadsUnknownKeys()
{
    RealtimeChannelValuesModel model(&m_fixture->data);
    model.updateChannelValues(1, liveValues({{1, 1.0}}));
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("values"), model.channelValues());
    for (int id = 2; id < 40; ++id) {
        QQmlExpression read(engine.rootContext(), nullptr, QStringLiteral("values.id%1").arg(id));
        read.evaluate();
    }
    QVERIFY(model.channelValues()->count() > 1);

    model.updateChannelValues(2, liveValues({{1, 2.0}, {5, 5.0}}));
    QCOMPARE(model.channelValues()->value(QStringLiteral("id1")), QVariant(2.0));
    QCOMPARE(model.channelValues()->value(QStringLiteral("id5")), QVariant(5.0));
    model.updateChannelValues(3, liveValues({{5, 6.0}}));
    QCOMPARE(model.channelValues()->value(QStringLiteral("id5")), QVariant(6.0));
}

// A batch naming thousands of new channels would hold the window while the map
// makes room for every key at once: the first ones join at once, the rest over the
// next events, each with the latest value it had meanwhile. Batches arriving
// meanwhile add no keys of their own, or the additions would follow one another
// with nothing in between.
void TstRealtimeChannelValueModels::aHugeBatchOfNewChannelsJoinsOverTheNextEvents()
{
    constexpr VardixId::Raw channels = 3 * RealtimeChannelValuesModel::maxKeysAddedAtOnce + 100;
    RealtimeChannelValuesModel model(&m_fixture->data);
    QSignalSpy announced(&model, &RealtimeChannelValuesModel::channelValuesChanged);
    QQmlPropertyMap &map = *model.channelValues();
    LiveValues first;
    for (VardixId::Raw id = 1; id <= channels; ++id)
        first.append({VardixId(id), QVariant(double(id))});

    model.updateChannelValues(1, first);
    QCOMPARE(map.count(), RealtimeChannelValuesModel::maxKeysAddedAtOnce);
    QCOMPARE(map.value(QStringLiteral("id1")), QVariant(1.0));
    // Values of channels already in and of channels still waiting.
    model.updateChannelValues(2, liveValues({{1, -1.0}, {channels, -2.0}, {channels + 1, -3.0}}));
    QCOMPARE(map.count(), RealtimeChannelValuesModel::maxKeysAddedAtOnce);

    QTRY_COMPARE_WITH_TIMEOUT(map.count(), int(channels + 1), vardix::testwait::ceilingMs);
    QCOMPARE(map.value(QStringLiteral("id1")), QVariant(-1.0));
    QCOMPARE(map.value(QStringLiteral("id%1").arg(channels / 2)), QVariant(double(channels / 2)));
    QCOMPARE(map.value(QStringLiteral("id%1").arg(channels)), QVariant(-2.0));
    QCOMPARE(map.value(QStringLiteral("id%1").arg(channels + 1)), QVariant(-3.0));
    // Every step announced; writing in place goes on after the map grew.
    QVERIFY(announced.count() >= 4);
    model.updateChannelValues(3, liveValues({{channels, 7.0}}));
    QCOMPARE(map.value(QStringLiteral("id%1").arg(channels)), QVariant(7.0));
}

// A channel's value may change kind from one batch to the next; numbers written
// over numbers take a shorter way than the rest.
void TstRealtimeChannelValueModels::valuesKeepTheKindTheyCameAs()
{
    RealtimeChannelValuesModel model(&m_fixture->data);
    QQmlPropertyMap &map = *model.channelValues();
    const QList<QVariant> values{1.5, QStringLiteral("Ann"), -0.0, QVariant(), 2.5, 7, 3.5};
    qulonglong timestampMs = 0;
    for (const QVariant &value : values) {
        const LiveValues batch{{VardixId(17), value}};
        m_fixture->data.realtimeChannelValuesUpdate(++timestampMs, batch);
        model.updateChannelValues(timestampMs, batch);
        QCOMPARE(map.value(QStringLiteral("id17")), value);
        QCOMPARE(m_fixture->data.getChannelValue(17), value);
        QCOMPARE(map.value(QStringLiteral("id17")).metaType(), value.metaType());
        QCOMPARE(m_fixture->data.getChannelValue(17).metaType(), value.metaType());
    }
}

void TstRealtimeChannelValueModels::valueModelIsInertUntilItFollowsAChannel()
{
    Fixture &f = *m_fixture;
    f.data.realtimeChannelValuesUpdate(1, liveValues({{coolantTemperature, 80.0}}));
    RealtimeChannelValueModel model;
    QCOMPARE(shown(model), inert);

    // A channel without a source, a source without a channel.
    QVERIFY(model.set_channelId(coolantTemperature));
    QCOMPARE(shown(model), inert);
    QVERIFY(model.set_channelId(0));
    QVERIFY(model.set_realTimeDataSource(&f.data));
    QCOMPARE(shown(model), inert);

    QVERIFY(model.set_channelId(coolantTemperature));
    QCOMPARE(shown(model), (Shown{80.0, "80.0", QStringLiteral("°C"), true, false, false}));
    QVERIFY(!model.set_channelId(coolantTemperature));
    QVERIFY(model.set_realTimeDataSource(nullptr));
    QCOMPARE(shown(model), inert);
}

void TstRealtimeChannelValueModels::valueModelShowsTheChannel_data()
{
    QTest::addColumn<VardixId::Raw>("channel");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<Shown>("expected");

    QTest::newRow("number") << coolantTemperature << QVariant(87.26)
                            << Shown{87.26, "87.3", QStringLiteral("°C"), true, false, false};
    QTest::newRow("enumeration") << loggingStatus << QVariant(1.0) << Shown{1.0, "Armed", "", true, false, false};
    QTest::newRow("text") << driverName << QVariant(QStringLiteral("Ann"))
                          << Shown{QStringLiteral("Ann"), "Ann", "", true, false, false};
    QTest::newRow("stored as nothing") << coolantTemperature << QVariant()
                                       << Shown{QVariant(), "", QStringLiteral("°C"), false, false, false};
    QTest::newRow("never stored: timed out") << oilPressure << QVariant()
                                             << Shown{QVariant(), "", "kPa", false, false, true};
}

void TstRealtimeChannelValueModels::valueModelShowsTheChannel()
{
    QFETCH(VardixId::Raw, channel);
    QFETCH(QVariant, stored);
    QFETCH(Shown, expected);

    Fixture &f = *m_fixture;
    RealtimeChannelValueModel model;
    model.set_realTimeDataSource(&f.data);
    model.set_channelId(channel);
    if (channel != oilPressure)
        f.data.realtimeChannelValuesUpdate(1, liveValues({{channel, stored}}));
    QCOMPARE(shown(model), expected);
}

void TstRealtimeChannelValueModels::valueModelSignalsOnlyChanges()
{
    Fixture &f = *m_fixture;
    RealtimeChannelValueModel model;
    model.set_realTimeDataSource(&f.data);
    model.set_channelId(coolantTemperature);
    QSignalSpy values(&model, &RealtimeChannelValueModel::valueChanged);
    QSignalSpy texts(&model, &RealtimeChannelValueModel::displayValueChanged);
    QSignalSpy valid(&model, &RealtimeChannelValueModel::validChanged);

    f.data.realtimeChannelValuesUpdate(1, liveValues({{coolantTemperature, 80.0}}));
    f.data.realtimeChannelValuesUpdate(2, liveValues({{coolantTemperature, 80.0}}));
    f.data.realtimeChannelValuesUpdate(3, liveValues({{engineSpeed, 3000.0}})); // another channel
    f.data.realtimeChannelValuesUpdate(4, liveValues({{coolantTemperature, 80.01}})); // same text
    QCOMPARE(values.count(), 2);
    QCOMPARE(values.at(1).at(0), QVariant(80.01));
    QCOMPARE(texts.count(), 1);
    QCOMPARE(texts.at(0).at(0).toString(), QStringLiteral("80.0"));
    QCOMPARE(valid.count(), 1);
}

void TstRealtimeChannelValueModels::valueModelFollowsStatusAndUnits()
{
    Fixture &f = *m_fixture;
    RealtimeChannelValueModel model;
    model.set_realTimeDataSource(&f.data);
    model.set_channelId(coolantTemperature);
    QCOMPARE(model.timedOut(), true);
    f.data.realtimeChannelValuesUpdate(1, liveValues({{coolantTemperature, 80.0}}));
    QCOMPARE(model.timedOut(), false);

    // Status follows the source's scans.
    f.clockMs += 1500;
    f.data.scanChannelStatus();
    QCOMPARE(model.stale(), true);
    f.clockMs += 3500;
    f.data.scanChannelStatus();
    QCOMPARE(model.stale(), false);
    QCOMPARE(model.timedOut(), true);

    // Units follow the catalogue; another channel's change is not this model's.
    QSignalSpy units(&model, &RealtimeChannelValueModel::unitsChanged);
    QVERIFY(f.catalogue.manager.setUnitsOverride(VardixId(oilPressure).baseId(), QStringLiteral("psi")));
    QCOMPARE(units.count(), 0);
    QVERIFY(f.catalogue.manager.setUnitsOverride(VardixId(coolantTemperature).baseId(), QStringLiteral("°F")));
    QCOMPARE(units.count(), 1);
    QCOMPARE(model.units(), QStringLiteral("°F"));
}

void TstRealtimeChannelValueModels::valueModelFollowsOnlyItsCurrentSource()
{
    Fixture &f = *m_fixture;
    auto other = std::make_unique<RealtimeChannelData>(&f.catalogue.manager);
    other->realtimeChannelValuesUpdate(1, liveValues({{engineSpeed, 1000.0}}));
    RealtimeChannelValueModel model;
    model.set_channelId(engineSpeed);
    model.set_realTimeDataSource(other.get());
    QCOMPARE(model.value(), QVariant(1000.0));

    model.set_realTimeDataSource(&f.data);
    QCOMPARE(model.valid(), false);
    // Nothing of the previous source reaches the model any more.
    QVERIFY(!QObject::disconnect(other.get(), nullptr, &model, nullptr));
    QVERIFY(QObject::disconnect(&f.data, &RealtimeChannelData::realtimeChannelStatusChanged, &model, nullptr));
    model.set_realTimeDataSource(nullptr);
    model.set_realTimeDataSource(&f.data);

    f.data.realtimeChannelValuesUpdate(3, liveValues({{engineSpeed, 3000.0}}));
    QCOMPARE(model.value(), QVariant(3000.0));

    // A source that goes away leaves the model as it was, and inert at the next refresh.
    model.set_realTimeDataSource(other.get());
    other.reset();
    QCOMPARE(model.realTimeDataSource(), nullptr);
    model.updateChannelValue();
    QCOMPARE(model.valid(), false);
}

QTEST_GUILESS_MAIN(TstRealtimeChannelValueModels)
#include "tst_realtimechannelvaluemodels.moc"
