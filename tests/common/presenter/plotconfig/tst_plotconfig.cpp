/*
 * Checks a plot configuration, a tree of three axes and three series lists, through saving to JSON
 * text, loading, change signals, list access and destruction. The expected result of a load is
 * mostly built as a second configuration through its setters, and the saved texts of the two must
 * be equal, so save() serves to compare whole configurations. Helpers at the top change
 * configurations and count the signals of their parts. Each test makes its own configuration, and
 * the `_data` slots supply rows of text to their partners.
 */
#include "presenter/plotconfig/plotconfig.h"
#include "presenter/toast/toastmanager.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QRegularExpression>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>

namespace {

constexpr int seriesIdRole = Qt::UserRole;
constexpr int tagRole = Qt::UserRole + 5;
// Offsets 0 to 18 make the 19 roles that the list tests expect, so a property added to the items
// moves this end.
constexpr int lastRole = Qt::UserRole + 18;

// Every change signal a configuration and its parts emit, counted.
class ChangeCounter
{
public:
    // Spies count from their construction on, so whatever sets the objects up must be done before.
    // Each pointer is dereferenced and must not be null.
    explicit ChangeCounter(const QList<QObject *> &objects)
    {
        for (QObject *object : objects) {
            const QMetaObject &meta = *object->metaObject();
            // Starting at methodOffset() limits the search to signals declared by the object's own
            // class; inherited ones, such as objectNameChanged of QObject, are passed over.
            for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
                const QMetaMethod method = meta.method(i);
                if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Changed"))
                    m_spies.push_back(std::make_unique<QSignalSpy>(object, method));
            }
        }
    }

    qsizetype count() const
    {
        qsizetype changes = 0;
        for (const auto &spy : m_spies)
            changes += spy->size();
        return changes;
    }

private:
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers to be able to grow.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// Gives the configuration itself, its axes and then the items of the x, y and z lists, but not the
// list models. A new configuration gives 1 + 3 + 1 + 8 + 0 = 12 objects. The result is a snapshot
// without items added later, and all three lists must be present because they are used unchecked.
QList<QObject *> partsOf(const PlotConfig &config)
{
    QList<QObject *> parts{const_cast<PlotConfig *>(&config), config.xAxis(), config.yAxis(), config.zAxis()};
    for (PlotSeriesConfigs *list : {config.xSeries(), config.ySeries(), config.zSeries()}) {
        for (int row = 0; row < list->rowCount(); ++row)
            parts.append(list->at(row));
    }
    return parts;
}

// A configuration whose x axis has 3 major divisions, with `count` empty z series.
QString zSeriesText(int count)
{
    // A count of 2 puts "{},{}" between the brackets. The changed x axis makes a partly applied
    // text visible: after a refusal the axis must still have its 10 divisions.
    const QStringList empties(count, QStringLiteral("{}"));
    return QStringLiteral(R"({"xAxis": {"majorDivisions": 3}, "zSeries": [%1]})").arg(empties.join(u','));
}

// A configuration with every kind of property changed from its default.
void changeEverything(PlotConfig &config)
{
    config.set_title(QStringLiteral("Not saved"));
    config.yAxis()->set_majorDivisions(4);
    config.zAxis()->set_minorDivisions(2);
    config.xAxis()->set_isVisible(false);
    config.yAxis()->set_additionalScaleVisible(false);
    // The 19 properties of a series are split over two items: five are set on the only x series
    // and the other fourteen on the last y series. A new property belongs in one of them, or the
    // round trip would compare just its default.
    PlotSeriesConfig &x = *config.getXSeriesConfig(0);
    x.set_seriesId(0x01000010);
    x.set_overrideChannelManager(true);
    x.set_nameOverride(QStringLiteral("Rev\u00f6"));
    x.set_unitsOverride(QStringLiteral("1/min"));
    x.set_decPlaces(1);
    PlotSeriesConfig &y = *config.getYSeriesConfig(7);
    y.set_tag(QStringLiteral("pressure"));
    y.set_displayColor(QStringLiteral("#ff8800"));
    y.set_displayMin(-12.5);
    y.set_displayMax(1e6);
    y.set_warningMin(1);
    y.set_warningMax(2);
    y.set_referenceLineMin(-3);
    y.set_referenceLineMax(3);
    y.set_referenceLineMinVisible(true);
    y.set_referenceLineMaxVisible(true);
    y.set_additionalScaleVisible(true);
    y.set_additionalScaleMultiplier(0.145);
    y.set_additionalScaleName(QStringLiteral("Pressure"));
    y.set_additionalScaleUnits(QStringLiteral("psi"));
    // The z list starts empty and has to grow before at(1) gives an item. Item 0 keeps its
    // defaults, so the round trip covers such an item too.
    config.zSeries()->resize(2, &config);
    config.zSeries()->at(1)->set_seriesId(7);
    config.set_scaleAllYSeriesOffFirstChannel(true);
}

QJsonObject savedJson(const PlotConfig &config)
{
    return QJsonDocument::fromJson(config.save().toUtf8()).object();
}

} // namespace

class TstPlotConfig : public QObject
{
    Q_OBJECT

private slots:
    void newConfiguration();
    void saveThenLoadKeepsAllButTheTitle();
    void loadingItsOwnTextChangesNothing();
    // Qt Test runs load() once for each row that load_data() adds. The pairing rests on the names
    // alone, so both must be renamed together.
    void load_data();
    void load();
    void aRefusalOfTooManySeriesIsToldToTheUser_data();
    void aRefusalOfTooManySeriesIsToldToTheUser();
    void changesThatReachThePlots();
    void seriesByIndex();
    void listRolesAreTheItemsOwnProperties();
    void listAsksForChangesWhenItMayNotMakeThem();
    void destroyedOnceEach();
    void missingPartsAreLeftOut();
};

void TstPlotConfig::newConfiguration()
{
    const PlotConfig config;
    QCOMPARE(config.xSeries()->rowCount(), 1);
    QCOMPARE(config.ySeries()->rowCount(), 8);
    QCOMPARE(config.zSeries()->rowCount(), 0);
    QCOMPARE(config.getXSeriesConfig(0)->tag(), QStringLiteral("xSeries"));
    for (int row = 0; row < 8; ++row)
        QCOMPARE(config.getYSeriesConfig(row)->tag(), QStringLiteral("ySeries"));
    for (const PlotAxisConfig *axis : {config.xAxis(), config.yAxis(), config.zAxis()}) {
        QCOMPARE(axis->parent(), &config);
        QCOMPARE(axis->majorDivisions(), 10u);
        QCOMPARE(axis->minorDivisions(), 5u);
        QVERIFY(axis->isVisible() && axis->additionalScaleVisible());
    }
    const PlotSeriesConfig &series = *config.getYSeriesConfig(3);
    QCOMPARE(series.parent(), &config);
    QCOMPARE(series.decPlaces(), 3u);
    QCOMPARE(series.displayMax(), 100.0);
    QCOMPARE(series.referenceLineMax(), 100.0);
    QCOMPARE(series.additionalScaleMultiplier(), 0.0);
    QVERIFY(series.seriesId() == 0 && !series.overrideChannelManager() && series.displayColor().isEmpty());
    QCOMPARE(config.scaleAllYSeriesOffFirstChannel(), false);
}

void TstPlotConfig::saveThenLoadKeepsAllButTheTitle()
{
    PlotConfig saved;
    changeEverything(saved);
    const QString text = saved.save();
    QVERIFY(text.contains(QStringLiteral("\n    \""))); // indented

    PlotConfig loaded;
    QVERIFY(loaded.load(text));
    QCOMPARE(loaded.title(), QString());
    // Equal texts compare all saved properties at once. Single values are checked as well, because
    // a property that save() left out would be missing from both texts and go unnoticed here.
    QCOMPARE(loaded.save(), text);
    QCOMPARE(loaded.yAxis()->majorDivisions(), 4u);
    QCOMPARE(loaded.getXSeriesConfig(0)->nameOverride(), QStringLiteral("Rev\u00f6"));
    QCOMPARE(loaded.getYSeriesConfig(7)->additionalScaleMultiplier(), 0.145);
    QCOMPARE(loaded.zSeries()->rowCount(), 2);
    QCOMPARE(loaded.zSeries()->at(1)->seriesId(), 7u);
    QCOMPARE(loaded.zSeries()->at(1)->parent(), &loaded);
    QCOMPARE(loaded.scaleAllYSeriesOffFirstChannel(), true);

    const QJsonObject json = savedJson(saved);
    QCOMPARE(json.keys(), (QStringList{"scaleAllYSeriesOffFirstChannel", "xAxis", "xSeries", "yAxis", "ySeries",
                                       "zAxis", "zSeries"}));
    QCOMPARE(json.value("yAxis").toObject().keys(),
             (QStringList{"additionalScaleVisible", "isVisible", "majorDivisions", "minorDivisions"}));
    // Row 0 was left at its defaults and still has all 19 members, so default values are written
    // too.
    QCOMPARE(json.value("ySeries").toArray().at(0).toObject().size(), 19);
}

void TstPlotConfig::loadingItsOwnTextChangesNothing()
{
    PlotConfig config;
    changeEverything(config);
    const QString text = config.save();
    // Made after changeEverything(), so that its changes are not counted and the two z series are
    // among the watched parts.
    const ChangeCounter changes(partsOf(config));
    QSignalSpy updated(&config, &PlotConfig::updated);

    QVERIFY(config.load(text));
    // A successful load emits updated() once even if no value differs, while the property signals
    // stay silent for equal values.
    QCOMPARE(updated.size(), 1);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(config.save(), text);
}

// What a load starts from: z series and the scaling switch, which every load replaces.
void prepareForLoad(PlotConfig &config)
{
    // Both differ from a new configuration, which has no z series and the switch off. A text
    // without these members must bring back that state, and a refused text must leave them as set
    // here.
    config.zSeries()->resize(2, &config);
    config.set_scaleAllYSeriesOffFirstChannel(true);
}

void TstPlotConfig::load_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("expected"); // the saved text after loading

    PlotConfig unchanged;
    prepareForLoad(unchanged);
    const QString before = unchanged.save();
    const QString fresh = PlotConfig().save();
    // Starts from a new configuration and not from the prepared one, so each expected text also
    // demands that the load removed the two z series and turned the switch off.
    const auto changed = [&](const std::function<void(PlotConfig &)> &change) {
        PlotConfig config;
        change(config);
        return config.save();
    };
    QTest::newRow("array") << "[]" << false << before;
    QTest::newRow("empty text") << "" << false << before;
    QTest::newRow("no JSON") << "{majorDivisions: 3" << false << before;
    QTest::newRow("empty object") << "{}" << true << fresh;
    QTest::newRow("an axis") << R"({"yAxis": {"majorDivisions": 3, "unknown": 1}})" << true
                             << changed([](PlotConfig &config) { config.yAxis()->set_majorDivisions(3); });
    // Each value misses its type: a string, a negative number, a number for a switch, null, a
    // fraction, and 4294967296, one more than 32 unsigned bits hold. Such members leave their
    // property at its default, while the load as a whole succeeds.
    QTest::newRow("members of the wrong kind")
        << R"({"xAxis": {"majorDivisions": "3", "minorDivisions": -1, "isVisible": 0, "additionalScaleVisible": null},
              "yAxis": {"majorDivisions": 2.5, "minorDivisions": 4294967296}, "scaleAllYSeriesOffFirstChannel": 1})"
        << true << fresh;
    // The x list holds one series, and an array of another length is ignored as a whole: neither 5
    // nor 6 reaches the item.
    QTest::newRow("two x series: kept") << R"({"xSeries": [{"seriesId": 5}, {"seriesId": 6}]})" << true << fresh;
    QTest::newRow("one x series") << R"({"xSeries": [{"seriesId": 5}]})" << true
                                  << changed([](PlotConfig &config) { config.getXSeriesConfig(0)->set_seriesId(5); });
    // Eight entries match the list and are applied row by row. Row 7 gets displayMax 5 and, with
    // no tag in the text, keeps its tag "ySeries".
    QTest::newRow("eight y series, one without a tag")
        << R"({"ySeries": [{"tag": "a"}, {}, {}, {}, {}, {}, {}, {"displayMax": 5}]})" << true
        << changed([](PlotConfig &config) {
               config.getYSeriesConfig(0)->set_tag(QStringLiteral("a"));
               config.getYSeriesConfig(7)->set_displayMax(5);
           });
    QTest::newRow("seven y series: kept") << R"({"ySeries": [{}, {}, {}, {}, {}, {}, {}]})" << true << fresh;
    // The z list takes the length of the array, here going from two prepared items to three.
    // Members absent from an entry have the defaults of a new item.
    QTest::newRow("z series of any count") << R"({"zSeries": [{"seriesId": 1}, {"tag": "z"}, {}]})" << true
                                           << changed([](PlotConfig &config) {
                                                  config.zSeries()->resize(3, &config);
                                                  config.zSeries()->at(0)->set_seriesId(1);
                                                  config.zSeries()->at(1)->set_tag(QStringLiteral("z"));
                                              });
    QTest::newRow("1024 z series") << zSeriesText(1024) << true << changed([](PlotConfig &config) {
        config.xAxis()->set_majorDivisions(3);
        config.zSeries()->resize(1024, &config);
    });
    // One more than the highest accepted count, and the refusal covers the whole text: xAxis asks
    // for 3 major divisions, but the expected text still has 10, along with the two prepared z
    // series.
    QTest::newRow("more z series than any plot holds: refused") << zSeriesText(1025) << false << before;
}

void TstPlotConfig::load()
{
    QFETCH(QString, text);
    QFETCH(bool, loaded);
    PlotConfig config;
    prepareForLoad(config);
    // Created after prepareForLoad(), whose change of the scaling switch emits updated() itself.
    QSignalSpy updated(&config, &PlotConfig::updated);

    QCOMPARE(config.load(text), loaded);
    QTEST(config.save(), "expected");
    QCOMPARE(updated.isEmpty(), !loaded);
}

void TstPlotConfig::aRefusalOfTooManySeriesIsToldToTheUser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("told");
    QTest::newRow("1025 z series") << zSeriesText(1025) << true;
    QTest::newRow("1024 z series") << zSeriesText(1024) << false;
    QTest::newRow("no JSON") << "{majorDivisions: 3" << false;
}

// The log names the plot and the count; the toast says why nothing changed.
void TstPlotConfig::aRefusalOfTooManySeriesIsToldToTheUser()
{
    QFETCH(QString, text);
    QFETCH(bool, told);
    PlotConfig config;
    config.set_title(QStringLiteral("Wheel speeds"));
    // The toast manager is shared by all rows; a new spy for each row sees only the toasts
    // requested from here on.
    QSignalSpy toasts(&ToastManager::instance(), &ToastManager::toastRequested);
    // Has to be registered before the load. The test fails if the warning does not come, and the
    // pattern asks for title, count and limit in this order.
    if (told)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(R"(Wheel speeds.*1025 z series.*1024)"));

    config.load(text);

    QCOMPARE(toasts.size(), told ? 1 : 0);
    if (told) {
        QCOMPARE(toasts.first().at(1).toInt(), int(ToastManager::Warning));
        QVERIFY(toasts.first().at(0).toString().contains(QStringLiteral("1025")));
    }
}

void TstPlotConfig::changesThatReachThePlots()
{
    PlotConfig config;
    QSignalSpy updated(&config, &PlotConfig::updated);
    const auto updatesBy = [&](const std::function<void()> &change) {
        updated.clear();
        change();
        return updated.size();
    };
    QCOMPARE(updatesBy([&] { config.yAxis()->set_majorDivisions(3); }), 1);
    QCOMPARE(updatesBy([&] { config.zAxis()->set_minorDivisions(3); }), 1);
    QCOMPARE(updatesBy([&] { config.xAxis()->set_isVisible(false); }), 1);
    QCOMPARE(updatesBy([&] { config.yAxis()->set_additionalScaleVisible(false); }), 0);
    // Writing through the model reaches the plots, whereas the setter of the same item, used next,
    // changes the value without updated(). Code that uses such setters has to call
    // notifyPlotsOfChange() if the plots are to follow.
    QCOMPARE(updatesBy([&] { config.ySeries()->setData(config.ySeries()->index(2), 42, seriesIdRole); }), 1);
    QCOMPARE(updatesBy([&] { config.getYSeriesConfig(2)->set_seriesId(43); }), 0);
    QCOMPARE(updatesBy([&] { config.set_scaleAllYSeriesOffFirstChannel(true); }), 1);
    QCOMPARE(updatesBy([&] { config.set_title(QStringLiteral("t")); }), 0);
    QCOMPARE(updatesBy([&] { config.notifyPlotsOfChange(); }), 1);

    // A replaced axis is followed too; the old one stays connected.
    PlotAxisConfig replacement;
    // Kept because yAxis() gives the replacement after the swap. The swap itself emits no
    // updated(); later changes to either axis do.
    PlotAxisConfig *former = config.yAxis();
    QCOMPARE(updatesBy([&] { config.set_yAxis(&replacement); }), 0);
    QCOMPARE(updatesBy([&] { replacement.set_majorDivisions(7); }), 1);
    QCOMPARE(updatesBy([&] { former->set_majorDivisions(8); }), 1);
    // A replaced series list is not.
    PlotSeriesConfigs list;
    list.resize(1, &list);
    QCOMPARE(updatesBy([&] { config.set_zSeries(&list); }), 0);
    QCOMPARE(updatesBy([&] { list.setData(list.index(0), 1, seriesIdRole); }), 0);
}

void TstPlotConfig::seriesByIndex()
{
    const PlotConfig config;
    // The x list has one item and the y list eight, so 1 and 8 are the first indexes past the end.
    // They and -1 give a null pointer, which callers have to expect.
    QCOMPARE(config.getXSeriesConfig(1), nullptr);
    QCOMPARE(config.getXSeriesConfig(-1), nullptr);
    QCOMPARE(config.getYSeriesConfig(7), config.ySeries()->at(7));
    QCOMPARE(config.getYSeriesConfig(8), nullptr);
    QCOMPARE(config.getYSeriesConfig(-1), nullptr);
}

void TstPlotConfig::listRolesAreTheItemsOwnProperties()
{
    PlotConfig config;
    PlotSeriesConfigs &list = *config.ySeries();
    // Watches the model for the whole test, including the writes and resets below, and reports a
    // breach of the item model rules as a test failure.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QHash<int, QByteArray> roles = list.roleNames();
    QCOMPARE(roles.size(), 19);
    QCOMPARE(roles.value(seriesIdRole), QByteArray("seriesId"));
    QCOMPARE(roles.value(tagRole), QByteArray("tag"));
    QCOMPARE(roles.value(lastRole), QByteArray("additionalScaleUnits"));
    QVERIFY(!roles.contains(Qt::DisplayRole));

    QCOMPARE(list.data(list.index(0), tagRole), QVariant(QStringLiteral("ySeries")));
    QCOMPARE(list.data(list.index(0), Qt::UserRole - 1), QVariant());
    QCOMPARE(list.data(list.index(0), lastRole + 1), QVariant());
    QCOMPARE(list.data(QModelIndex(), tagRole), QVariant());
    QVERIFY(list.flags(list.index(0)) & Qt::ItemIsEditable);

    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    // Returns false although the write takes effect, so the tag and the single dataChanged are
    // what show it.
    QCOMPARE(list.setRowRoleData(0, QStringLiteral("first"), QStringLiteral("tag")), false);
    QCOMPARE(list.at(0)->tag(), QStringLiteral("first"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(list.getRowRoleData(0, QStringLiteral("tag")), QVariant(QStringLiteral("first")));
    QCOMPARE(list.getRowRoleData(0, QStringLiteral("nothing")), QVariant());
    QCOMPARE(list.getRowRoleData(8, QStringLiteral("tag")), QVariant());
    QCOMPARE(list.setRowRoleData(8, QStringLiteral("x"), QStringLiteral("tag")), false);
    QCOMPARE(list.setData(list.index(1), QStringLiteral("text"), lastRole + 1), false);
    QCOMPARE(changed.size(), 1);

    // Each resize is one model reset, whether it goes down from 8 to 3 or up to 5. Items 3 and 4
    // then come with an empty tag, not with the "ySeries" of a new configuration.
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.resize(3, &config);
    QCOMPARE(list.rowCount(), 3);
    QCOMPARE(list.at(0)->tag(), QStringLiteral("first")); // the remaining items stay
    list.resize(5, &config);
    QCOMPARE(list.at(4)->tag(), QString()); // new items have their defaults
    QCOMPARE(reset.size(), 2);
}

void TstPlotConfig::listAsksForChangesWhenItMayNotMakeThem()
{
    // With true as the second argument the list changes nothing itself: both ways of writing emit
    // changeRequested with row, property name and value, return false and leave the change to
    // whoever listens.
    ListModel<PlotSeriesConfig, true> list;
    list.resize(2, &list);
    QSignalSpy requested(&list, &ListModelSignals::changeRequested);
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);

    QCOMPARE(list.setData(list.index(1), 9, seriesIdRole), false);
    QCOMPARE(list.setRowRoleData(0, QStringLiteral("t"), QStringLiteral("tag")), false);
    QCOMPARE(requested.size(), 2);
    QCOMPARE(requested.at(0), (QList<QVariant>{1, QStringLiteral("seriesId"), 9}));
    QCOMPARE(requested.at(1), (QList<QVariant>{0, QStringLiteral("tag"), QStringLiteral("t")}));
    QCOMPARE(list.at(1)->seriesId(), 0u);
    QCOMPARE(changed.size(), 0);
}

void TstPlotConfig::destroyedOnceEach()
{
    auto config = std::make_unique<PlotConfig>();
    config->zSeries()->resize(2, config.get());
    // The connections below refer to this variable, which would go before the configuration at the
    // end of the function; the explicit reset() destroys the configuration while the counter still
    // exists.
    int destroyed = 0;
    for (QObject *part : partsOf(*config))
        connect(part, &QObject::destroyed, this, [&] { ++destroyed; });
    config.reset();
    // The configuration, 3 axes, 1 x, 8 y and 2 z series make 15. A part that nobody deletes would
    // leave the number lower.
    QCOMPARE(destroyed, 1 + 3 + 1 + 8 + 2);
}

void TstPlotConfig::missingPartsAreLeftOut()
{
    PlotConfig config;
    config.set_xAxis(nullptr);
    {
        // The list dies at the end of the block while it is still set in the configuration;
        // ySeries() must then give null and not the old address.
        PlotSeriesConfigs shortLived;
        config.set_ySeries(&shortLived);
    }
    QCOMPARE(config.ySeries(), nullptr);
    QCOMPARE(config.getYSeriesConfig(0), nullptr);
    const QJsonObject json = savedJson(config);
    QVERIFY(!json.contains("xAxis") && !json.contains("ySeries") && json.contains("zSeries"));
    // The text describes all parts, but the configuration has no x axis and no y list to take
    // them; the load must succeed regardless.
    QVERIFY(config.load(PlotConfig().save()));
}

QTEST_GUILESS_MAIN(TstPlotConfig)
#include "tst_plotconfig.moc"
