/*
 * Drives the live value list with hand-made batches and checks its rows, texts, statuses and
 * change notifications. A fixture joins the sample catalogue, a settable clock, the model and
 * spies on its signals. Tests feed a batch, move the clock, then read roles or the recorded
 * notifications. Ages are measured on that clock and not on the batch timestamp, so no test has to
 * wait. Spies keep counting from construction, hence the clearing just before the step under test.
 */
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "presenter/access/accesslevelfilter.h"
#include "presenter/access/accesspresenter.h"
#include "presenter/livedata/livedatalistmodel.h"

#include <QtCore/QTimer>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace vardix::samplechannel;

namespace {

// Low 16 bits 0x3000 are 12288 and the index byte is 0, which gives the fallback name "Unknown -
// 12288 0".
constexpr VardixId::Raw unknownChannel = 0x01003000;
using Role = LiveDataListModel::Role;

// The list over the sample catalogue, aged on a clock the test moves, checked
// by the model tester throughout.
struct Fixture
{
    // The clock lambda captures this, so the fixture has to stay at one address; the tests hold it
    // through a pointer.
    Fixture()
        : model(&catalogue.manager, nullptr, [this] { return clockMs; })
        , tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
        , resets(&model, &QAbstractItemModel::modelReset)
        , changes(&model, &QAbstractItemModel::dataChanged)
    {
    }

    QVariant data(int row, int role) const { return model.index(row).data(role); }
    int status(int row) const { return data(row, Role::StatusRole).toInt(); }
    // Finds the timer by type among the model's children, so a second QTimer child would make the
    // result ambiguous.
    QTimer *scanTimer() const { return model.findChild<QTimer *>(); }
    // The timestamp is a constant 0, since ages come from the injected clock.
    void feed(const LiveValues &values) { model.updateValues(0, values); }

    // Member order matters: the model uses the catalogue's manager and the clock, so both are
    // built before it and destroyed after it.
    LoadedCatalogue catalogue;
    qint64 clockMs = 50'000;
    LiveDataListModel model;
    QAbstractItemModelTester tester;
    QSignalSpy resets;
    QSignalSpy changes;
};

// One dataChanged notification: first row, last row, roles.
struct Change
{
    int first;
    int last;
    QList<int> roles;

    // QCOMPARE on lists of changes needs this equality.
    friend bool operator==(const Change &, const Change &) = default;
};

// Takes just the row numbers out of the recorded indexes, which stay readable even if the model
// has been reset since.
QList<Change> changesOf(const QSignalSpy &spy)
{
    QList<Change> changes;
    for (const QList<QVariant> &arguments : spy) {
        changes.append({arguments.at(0).toModelIndex().row(), arguments.at(1).toModelIndex().row(),
                        arguments.at(2).value<QList<int>>()});
    }
    return changes;
}

// QTest finds this overload through the argument's namespace and frees the result with delete[],
// so the text has to come from qstrdup(). Rows 0 to 2 with role 261 print as "rows 0-2 roles 261
// ".
char *toString(const Change &change)
{
    QString roles;
    for (int role : change.roles)
        roles += QString::number(role) + u' ';
    return qstrdup(qPrintable(QStringLiteral("rows %1-%2 roles %3").arg(change.first).arg(change.last).arg(roles)));
}

} // namespace

class TstLiveDataListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void ordersRowsByBaseIdentifier();
    void resetsOnlyForNewChannels();
    void showsChannelsAsTheCatalogueDescribesThem_data();
    void showsChannelsAsTheCatalogueDescribesThem();
    void rejectsIndexesOutsideTheRows();
    void statusByAge_data();
    void statusByAge();
    void scanNotifiesChangedRowsOnly();
    void pauseFreezesAges();
    void clearEmptiesTheList();
    void followsCatalogueChanges();
    void hidesRowsBeyondTheAccessLevel();

private:
    // Rebuilt for each test function and each data row, so clock, rows and spies start fresh.
    std::unique_ptr<Fixture> m_fixture;
};

// One catalogue at a time: each owns the default database connection.
void TstLiveDataListModel::cleanup()
{
    // Releases the old fixture before init() builds the next; the assignment there would otherwise
    // overlap the two.
    m_fixture.reset();
}

void TstLiveDataListModel::init()
{
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->catalogue.prepared);
}

void TstLiveDataListModel::ordersRowsByBaseIdentifier()
{
    Fixture &f = *m_fixture;
    // The low 16 bits are the base identifier and the next 8 the index: 0x01010005 is base 5,
    // index 1.
    const VardixId::Raw base5index1 = 0x01010005;
    const VardixId::Raw base7index0 = 0x01000007;
    const VardixId::Raw base5index0 = 0x01000005;
    f.feed(liveValues({{base5index1, 1.0}}));
    f.feed(liveValues({{base7index0, 2.0}}));
    f.feed(liveValues({{base5index0, 3.0}, {0x41000005, QStringLiteral("text")}, {0x00FF0004, 4.0}}));

    // Base decides first, so 0x00FF0004 leads despite its index 255. Within base 5 the remaining
    // high bits decide: 0x0100, 0x0101, then 0x4100. Base 7 comes last although it arrived before
    // two of them.
    const QList<VardixId> expected{VardixId(0x00FF0004), VardixId(base5index0), VardixId(base5index1),
                                   VardixId(0x41000005), VardixId(base7index0)};
    QCOMPARE(f.model.allChannelIds(), expected);
    for (int row = 0; row < expected.size(); ++row)
        QCOMPARE(f.data(row, Role::ChannelIdRole).toUInt(), expected.at(row).raw());
}

void TstLiveDataListModel::resetsOnlyForNewChannels()
{
    Fixture &f = *m_fixture;
    // The same channel twice in one batch makes one row and one reset, and the later value, 1200,
    // wins.
    f.feed(liveValues({{engineSpeed, 1000.0}, {engineSpeed, 1200.0}}));
    QCOMPARE(f.model.rowCount(), 1);
    QCOMPARE(f.resets.count(), 1);
    QCOMPARE(f.data(0, Role::ValueRole).toString(), QStringLiteral("1200"));
    QVERIFY(f.scanTimer()->isActive());

    // Known channels refresh value and status of every row, without a reset.
    f.feed(liveValues({{coolantTemperature, 80.0}, {engineSpeed, 1500.0}}));
    // One new channel in a batch is enough for a reset, even beside a known one.
    QCOMPARE(f.resets.count(), 2);
    f.changes.clear();
    f.feed(liveValues({{engineSpeed, 1600.0}}));
    // An empty batch still refreshes the rows, which accounts for the second identical
    // notification below.
    f.feed({});
    QCOMPARE(f.resets.count(), 2);
    const Change allRows{0, 1, {Role::ValueRole, Role::StatusRole}};
    QCOMPARE(changesOf(f.changes), QList<Change>({allRows, allRows}));
    QCOMPARE(f.data(0, Role::ValueRole).toString(), QStringLiteral("1600"));
}

void TstLiveDataListModel::showsChannelsAsTheCatalogueDescribesThem_data()
{
    QTest::addColumn<VardixId::Raw>("channel");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("accessLevel");

    // The catalogue's format rounds to one decimal: 87.26 becomes 87.3.
    QTest::newRow("number with decimals") << coolantTemperature << QVariant(87.26) << "Coolant Temperature" << "87.3"
                                          << QStringLiteral("°C") << 0;
    // The number 2.0 is looked up as an enumeration entry and shown as its text.
    QTest::newRow("enumeration") << loggingStatus << QVariant(2.0) << "Logging Status" << "Logging" << "" << 0;
    QTest::newRow("text") << driverName << QVariant(QStringLiteral("Ann")) << "Driver Name" << "Ann" << "" << 0;
    QTest::newRow("developer channel") << knockLevel << QVariant(3.0) << "Knock Level Cylinder 1" << "3.0" << "dB"
                                       << 3;
    // Without a catalogue entry the row still appears, with a name built from base and index, no
    // units and access level 0.
    QTest::newRow("unknown to the catalogue") << unknownChannel << QVariant(1.5) << "Unknown - 12288 0" << "1.5"
                                              << "" << 0;
}

void TstLiveDataListModel::showsChannelsAsTheCatalogueDescribesThem()
{
    QFETCH(VardixId::Raw, channel);
    QFETCH(QVariant, value);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, units);
    QFETCH(int, accessLevel);

    Fixture &f = *m_fixture;
    f.feed(liveValues({{channel, value}}));
    QCOMPARE(f.data(0, Role::NameRole).toString(), name);
    QCOMPARE(f.data(0, Role::ValueRole).toString(), text);
    QCOMPARE(f.data(0, Role::UnitsRole).toString(), units);
    QCOMPARE(f.data(0, Role::ChannelIdRole), QVariant(channel));
    QCOMPARE(f.data(0, Role::AccessLevelRole), QVariant(accessLevel));
    // The clock has not moved since the feed, so the age is 0.
    QCOMPARE(f.data(0, Role::StatusRole), QVariant(int(LiveChannelStates::Active)));

    // Views bind to these names as text, so a changed spelling, such as that of "channelID", would
    // break them without a compile error.
    const QHash<int, QByteArray> names = f.model.roleNames();
    QCOMPARE(names.value(Role::NameRole), "name");
    QCOMPARE(names.value(Role::ValueRole), "value");
    QCOMPARE(names.value(Role::UnitsRole), "units");
    QCOMPARE(names.value(Role::ChannelIdRole), "channelID");
    QCOMPARE(names.value(Role::AccessLevelRole), "accessLevel");
    QCOMPARE(names.value(Role::StatusRole), "status");
    // Qt::UserRole is 256; the last role at 261 pins the numeric range.
    QCOMPARE(Role::NameRole, 256);
    QCOMPARE(Role::StatusRole, 261);
}

void TstLiveDataListModel::rejectsIndexesOutsideTheRows()
{
    Fixture &f = *m_fixture;
    f.feed(liveValues({{engineSpeed, 1.0}}));
    QCOMPARE(f.model.data(QModelIndex(), Role::NameRole), QVariant());
    // With one row, index(1) is already invalid, so it must give an empty value like the default
    // index.
    QCOMPARE(f.model.data(f.model.index(1), Role::NameRole), QVariant());
    // One past the last role, then a built-in role below the first: neither may fall through to a
    // neighbouring field.
    QCOMPARE(f.data(0, Role::StatusRole + 1), QVariant());
    QCOMPARE(f.data(0, Qt::DisplayRole), QVariant());
}

void TstLiveDataListModel::statusByAge_data()
{
    QTest::addColumn<VardixId::Raw>("channel");
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<int>("status");

    // Each limit is tested on both sides and belongs to the older state: exactly 1500 ms is stale,
    // exactly 5000 ms timed out.
    QTest::newRow("1499 ms") << engineSpeed << qint64(1499) << int(LiveChannelStates::Active);
    QTest::newRow("1500 ms") << engineSpeed << qint64(1500) << int(LiveChannelStates::Stale);
    QTest::newRow("4999 ms") << engineSpeed << qint64(4999) << int(LiveChannelStates::Stale);
    QTest::newRow("5000 ms") << engineSpeed << qint64(5000) << int(LiveChannelStates::TimedOut);
    // Ten minutes without a value leave this channel active, so aging depends on the channel.
    QTest::newRow("never stale") << loggingStatus << qint64(600'000) << int(LiveChannelStates::Active);
}

void TstLiveDataListModel::statusByAge()
{
    QFETCH(VardixId::Raw, channel);
    QFETCH(qint64, ageMs);
    QFETCH(int, status);

    Fixture &f = *m_fixture;
    f.feed(liveValues({{channel, 1.0}}));
    f.clockMs += ageMs;
    QCOMPARE(f.status(0), status);
    // The row's status and the direct query for a given time have to agree.
    QCOMPARE(f.model.channelStatus(VardixId(channel), f.clockMs), status);
}

void TstLiveDataListModel::scanNotifiesChangedRowsOnly()
{
    Fixture &f = *m_fixture;
    // Sorted rows: engine speed 0, coolant temperature 1, logging status 2.
    f.feed(liveValues({{engineSpeed, 1.0}, {coolantTemperature, 1.0}, {loggingStatus, 1.0}}));
    f.clockMs += 1000;
    f.feed(liveValues({{coolantTemperature, 2.0}}));
    f.changes.clear();

    // Engine speed is 1000 ms old and coolant temperature has just been fed again, so no status
    // has changed.
    f.model.scanChannelStatus();
    QCOMPARE(f.changes.count(), 0);
    f.clockMs += 500; // engine speed (row 0) turns stale
    f.model.scanChannelStatus();
    // A repeated scan stays silent, because the change to stale was already announced.
    f.model.scanChannelStatus();
    QCOMPARE(changesOf(f.changes), QList<Change>({{0, 0, {Role::StatusRole}}}));
    // Ages are now 11,500 ms and 10,500 ms. Coolant temperature goes from active straight to timed
    // out, and neighbouring rows are announced one by one.
    f.clockMs += 10'000; // both time out; logging status never does
    f.changes.clear();
    f.model.scanChannelStatus();
    QCOMPARE(changesOf(f.changes), QList<Change>({{0, 0, {Role::StatusRole}}, {1, 1, {Role::StatusRole}}}));
}

// Traced on the clock: values arrive at 50,000, the pause starts at 51,000 and ends at 61,000.
// Those 10,000 ms do not count, so engine speed resumes at an age of 1000 ms and oil pressure, fed
// during the pause, at 0.
void TstLiveDataListModel::pauseFreezesAges()
{
    Fixture &f = *m_fixture;
    f.feed(liveValues({{engineSpeed, 1.0}, {coolantTemperature, 1.0}}));
    f.clockMs += 1000;
    f.model.setStatusAgingPaused(true);
    f.clockMs += 3000;
    f.model.setStatusAgingPaused(true); // the first pause time holds
    f.feed(liveValues({{oilPressure, 1.0}})); // stamped with the pause time
    f.changes.clear();

    f.clockMs += 7000;
    f.model.scanChannelStatus();
    QCOMPARE(f.changes.count(), 0);
    QCOMPARE(f.status(0), int(LiveChannelStates::Active));

    // Resumed 10 s after the pause: one status refresh of every row.
    f.model.setStatusAgingPaused(false);
    // Resuming twice must not refresh the rows again or shift the ages a second time.
    f.model.setStatusAgingPaused(false);
    QCOMPARE(changesOf(f.changes), QList<Change>({{0, 2, {Role::StatusRole}}}));
    QCOMPARE(f.status(0), int(LiveChannelStates::Active));
    // Engine speed reaches 1000 + 500 = 1500 ms, exactly the stale limit.
    f.clockMs += 500;
    QCOMPARE(f.status(0), int(LiveChannelStates::Stale));
    QCOMPARE(f.status(2), int(LiveChannelStates::Active)); // oil pressure, 500 ms old
    f.clockMs += 1000;
    QCOMPARE(f.status(2), int(LiveChannelStates::Stale));
}

void TstLiveDataListModel::clearEmptiesTheList()
{
    Fixture &f = *m_fixture;
    // Clearing a list that is still empty has to work too.
    f.model.clear();
    f.feed(liveValues({{engineSpeed, 1.0}}));
    f.model.clear();
    QCOMPARE(f.model.rowCount(), 0);
    // With no rows left there is nothing to age, so the scan timer stops; the next feed starts it
    // again.
    QVERIFY(!f.scanTimer()->isActive());
    f.changes.clear();
    // Unlike with rows present, an empty batch announces nothing here, since no valid row range
    // exists.
    f.feed({});
    f.model.scanChannelStatus();
    QCOMPARE(f.changes.count(), 0);

    f.feed(liveValues({{coolantTemperature, 1.0}}));
    QCOMPARE(f.model.rowCount(), 1);
    QVERIFY(f.scanTimer()->isActive());
    QCOMPARE(f.model.allChannelIds(), QList<VardixId>{VardixId(coolantTemperature)});
}

void TstLiveDataListModel::followsCatalogueChanges()
{
    Fixture &f = *m_fixture;
    f.feed(liveValues({{engineSpeed, 1.0}, {coolantTemperature, 1.0}, {driveSpeed, 1.0}}));
    f.changes.clear();

    // Emitted by hand to check which rows and roles are announced. A units change also touches the
    // value text, which is converted along with the unit.
    emit f.catalogue.manager.channelUnitsChanged(VardixId(coolantTemperature));
    emit f.catalogue.manager.channelUnitsChanged(VardixId(oilPressure)); // no row
    emit f.catalogue.manager.channelPropertiesChanged();
    QCOMPARE(changesOf(f.changes), QList<Change>({{1, 1, {Role::ValueRole, Role::UnitsRole}},
                                                  {0, 2, {Role::NameRole, Role::UnitsRole}}}));

    // A new unit shows at the next read.
    QVERIFY(f.catalogue.manager.setUnitsOverride(VardixId(coolantTemperature).baseId(), QStringLiteral("°F")));
    QCOMPARE(f.data(1, Role::UnitsRole).toString(), QStringLiteral("°F"));
    // The stored 1.0 °C is converted on reading: 1.0 × 1.8 + 32 = 33.8.
    QCOMPARE(f.data(1, Role::ValueRole).toString(), QStringLiteral("33.8"));
}

void TstLiveDataListModel::hidesRowsBeyondTheAccessLevel()
{
    Fixture &f = *m_fixture;
    AccessPresenter access;
    access.forceAccessLevel(AccessLevel::Dealer);
    AccessLevelFilter filter(&access, nullptr);
    // Attached while the list is empty, so the filter has to follow the reset that brings the
    // rows.
    filter.setSourceModel(&f.model);
    f.feed(liveValues({{engineSpeed, 1.0}, {0x01000080, 1.0}, {0x01000081, 1.0}, {knockLevel, 1.0},
                       {coprocessorStatus, 1.0}}));

    QCOMPARE(filter.rowCount(), 2);
    // Raising the level has to re-filter the existing rows without a new batch. One of the five
    // stays hidden even at this level.
    access.forceAccessLevel(AccessLevel::Developer);
    QCOMPARE(filter.rowCount(), 4);
    QCOMPARE(filter.index(3, 0).data(Role::ChannelIdRole).toUInt(), knockLevel);
}

// Needs no GUI: the models run under a QCoreApplication.
QTEST_GUILESS_MAIN(TstLiveDataListModel)
#include "tst_livedatalistmodel.moc"
