/*
 * Checks the list of the ten newest live events, newest first, and what it tells its views.
 * Batches of numbered events go into the model, and the resulting rows are compared along with an
 * ordered log of its signals. Free places are filled by an insert; once the list is full, new
 * events push the oldest out and this is announced as a change of the ten rows, not as removals.
 * Arrival times come from a clock that the test moves.
 */
#include "livebatches.h"
#include "loadedcatalogue.h"
#include "presenter/livedata/liveeventlistmodel.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QTest>

#include <memory>

namespace {

using Role = LiveEventListModel::Role;

// Events numbered from 1, as identifiers with the event bit.
VardixId::Raw eventId(int number)
{
    // Number 7 becomes 0x21000007. Numbers have to stay below 65536, or they would spill from the
    // base identifier into the index bits.
    return 0x21000000u | quint32(number);
}

// Both ends are included; a last number below the first gives an empty batch, which the tests use
// on purpose.
LiveValues eventsNumbered(int first, int last)
{
    LiveValues events;
    for (int number = first; number <= last; ++number)
        events.append({VardixId(eventId(number)), 1.0});
    return events;
}

// What a view is told, in order: "insert 0-2", "change 0-9", "reset".
class Notifications : public QObject
{
public:
    // Logs from construction onwards, so create it after the setup steps whose signals should not
    // count.
    explicit Notifications(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            log.append(QStringLiteral("insert %1-%2").arg(first).arg(last));
        });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                    // An empty role list means in Qt that all roles may have changed; the suffix
                    // marks a change limited to certain roles.
                    log.append(QStringLiteral("change %1-%2%3")
                                   .arg(topLeft.row())
                                   .arg(bottomRight.row())
                                   .arg(roles.isEmpty() ? QString() : QStringLiteral(" some roles")));
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { log.append(QStringLiteral("reset")); });
        // No expected log contains "remove", so a model that dropped rows this way would fail the
        // comparison.
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { log.append(QStringLiteral("remove")); });
    }

    QStringList log;
};

struct Fixture
{
    Fixture()
        : model(&catalogue.manager, nullptr, [this] { return clockMs; })
        , tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest)
    {
    }

    // Reads the identifiers from top to bottom through the model's public interface, as a view
    // would.
    QList<VardixId::Raw> rows() const
    {
        QList<VardixId::Raw> ids;
        for (int row = 0; row < model.rowCount(); ++row)
            ids.append(model.index(row).data(Role::ChannelIdRole).toUInt());
        return ids;
    }

    // Declared before the model, which uses the manager and the clock, and so destroyed after it.
    LoadedCatalogue catalogue;
    qint64 clockMs = 1'700'000'000'000;
    LiveEventListModel model;
    QAbstractItemModelTester tester;
};

QList<VardixId::Raw> numbered(std::initializer_list<int> numbers)
{
    QList<VardixId::Raw> ids;
    for (int number : numbers)
        ids.append(eventId(number));
    return ids;
}

} // namespace

class TstLiveEventListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsTheTenNewest_data();
    void keepsTheTenNewest();
    void stampsArrivalTimes();
    void clearEmptiesTheList();
    void rolesAndIndexes();
    void staysConsistentUnderRandomBatches();

private:
    std::unique_ptr<Fixture> m_fixture;
};

// One catalogue at a time: each owns the default database connection.
void TstLiveEventListModel::cleanup()
{
    // Empties the pointer so that init() does not build a second catalogue while the first still
    // exists.
    m_fixture.reset();
}

void TstLiveEventListModel::init()
{
    m_fixture = std::make_unique<Fixture>();
    QVERIFY(m_fixture->catalogue.prepared);
}

void TstLiveEventListModel::keepsTheTenNewest_data()
{
    QTest::addColumn<int>("rowsBefore"); // events 101.. already shown, newest first
    QTest::addColumn<int>("newEvents");  // events 1..k in one batch
    QTest::addColumn<QList<VardixId::Raw>>("rows");
    QTest::addColumn<QStringList>("notifications");

    QTest::newRow("3 into none") << 0 << 3 << numbered({3, 2, 1}) << QStringList{"insert 0-2"};
    // Events 1 and 2 never become rows: the batch is cut to ten before the single insert is
    // announced.
    QTest::newRow("12 into none: the two oldest dropped")
        << 0 << 12 << numbered({12, 11, 10, 9, 8, 7, 6, 5, 4, 3}) << QStringList{"insert 0-9"};
    QTest::newRow("2 into 8: fills up")
        << 8 << 2 << numbered({2, 1, 108, 107, 106, 105, 104, 103, 102, 101}) << QStringList{"insert 0-1"};
    // Two places are free, so one insert covers rows 0 and 1. The three remaining events push out
    // 101, 102 and 103, announced as one change of the full list.
    QTest::newRow("5 into 8: fill, then rotate")
        << 8 << 5 << numbered({5, 4, 3, 2, 1, 108, 107, 106, 105, 104})
        << QStringList{"insert 0-1", "change 0-9"};
    QTest::newRow("1 into 10: rotate only")
        << 10 << 1 << numbered({1, 110, 109, 108, 107, 106, 105, 104, 103, 102}) << QStringList{"change 0-9"};
    // All old rows go, and event 1 of the batch is dropped as well.
    QTest::newRow("11 into 10: all new")
        << 10 << 11 << numbered({11, 10, 9, 8, 7, 6, 5, 4, 3, 2}) << QStringList{"change 0-9"};
    // An empty batch must stay silent; here it comes from the range 1 to 0.
    QTest::newRow("nothing into 4") << 4 << 0 << numbered({104, 103, 102, 101}) << QStringList();
}

void TstLiveEventListModel::keepsTheTenNewest()
{
    QFETCH(int, rowsBefore);
    QFETCH(int, newEvents);
    QFETCH(QList<VardixId::Raw>, rows);
    QFETCH(QStringList, notifications);

    Fixture &f = *m_fixture;
    // One event per batch, so 101 ends up at the bottom and the highest number on top.
    for (int number = 101; number <= 100 + rowsBefore; ++number)
        f.model.updateEvents(0, eventsNumbered(number, number));
    Notifications seen(&f.model);
    f.model.updateEvents(0, eventsNumbered(1, newEvents));
    QCOMPARE(f.rows(), rows);
    QCOMPARE(seen.log, notifications);
}

void TstLiveEventListModel::stampsArrivalTimes()
{
    Fixture &f = *m_fixture;
    // The batch timestamps 99 and 5 must not show up in the rows; the second is even lower than
    // the first.
    f.model.updateEvents(99, eventsNumbered(1, 2));
    f.clockMs += 250;
    f.model.updateEvents(5, eventsNumbered(1, 1)); // the same event again: a row of its own

    QCOMPARE(f.rows(), numbered({1, 2, 1}));
    // Newest first: the later event carries the moved clock, the two of the first batch share the
    // time 250 ms before.
    const QList<qint64> times{f.clockMs, f.clockMs - 250, f.clockMs - 250};
    for (int row = 0; row < 3; ++row)
        QCOMPARE(f.model.index(row).data(Role::TimeStampRole).toLongLong(), times.at(row));
}

void TstLiveEventListModel::clearEmptiesTheList()
{
    Fixture &f = *m_fixture;
    // Filled to the limit, so that the insert after clear() proves the model no longer treats
    // itself as full.
    f.model.updateEvents(0, eventsNumbered(1, 10));
    Notifications seen(&f.model);
    f.model.clear();
    QCOMPARE(f.model.rowCount(), 0);
    f.model.updateEvents(0, eventsNumbered(20, 21));
    QCOMPARE(f.rows(), numbered({21, 20}));
    QCOMPARE(seen.log, QStringList({"reset", "insert 0-1"}));
}

void TstLiveEventListModel::rolesAndIndexes()
{
    Fixture &f = *m_fixture;
    const VardixId::Raw lapCompleted = 0x21000B30;
    // The last event of a batch ends up on top: number 7 is row 0, the lap event row 1.
    f.model.updateEvents(0, liveValues({{lapCompleted, 1.0}, {eventId(7), QStringLiteral("text")}}));
    QCOMPARE(f.model.index(1).data(Role::NameRole).toString(), QStringLiteral("Lap Completed"));
    QCOMPARE(f.model.index(0).data(Role::NameRole).toString(), QStringLiteral("Unknown - 7 0"));
    QCOMPARE(f.model.index(1).data(Role::ChannelIdRole), QVariant(lapCompleted));
    QCOMPARE(f.model.index(1).data(Role::TimeStampRole), QVariant(f.clockMs));
    QCOMPARE(f.model.data(QModelIndex(), Role::NameRole), QVariant());
    // Two rows exist, so index(2) is the first one outside.
    QCOMPARE(f.model.data(f.model.index(2), Role::NameRole), QVariant());
    QCOMPARE(f.model.index(0).data(Role::TimeStampRole + 1), QVariant());

    const QHash<int, QByteArray> names = f.model.roleNames();
    // Compares the complete table, so an added or renamed role fails here too.
    QCOMPARE(names, (QHash<int, QByteArray>{{256, "name"}, {257, "channelID"}, {258, "timeStamp"}}));

    Notifications seen(&f.model);
    // Catalogue changes affect texts but not identifiers or times, so the announcement names its
    // roles.
    emit f.catalogue.manager.channelPropertiesChanged();
    QCOMPARE(seen.log, QStringList{"change 0-1 some roles"});
}

void TstLiveEventListModel::staysConsistentUnderRandomBatches()
{
    Fixture &f = *m_fixture;
    // A fixed seed repeats the same batches in each run, which keeps a failure reproducible.
    QRandomGenerator random(7);
    QList<VardixId::Raw> expected; // newest first
    for (int round = 0; round < 200; ++round) {
        // Gives 0 to 13 events, so that empty batches and batches longer than the list both can
        // occur.
        const int count = random.bounded(14);
        // Steps of 20 keep numbers unique across rounds: round 3 starts at 60 and reaches 72 at
        // most. A count of 0 makes the range end before it starts.
        const LiveValues events = eventsNumbered(round * 20, round * 20 + count - 1);
        for (const auto &pair : events)
            expected.prepend(pair.first.raw());
        // first() must not be asked for more than the list holds, hence the minimum with 10.
        expected = expected.first(std::min<qsizetype>(expected.size(), 10));
        f.model.updateEvents(0, events);
        QCOMPARE(f.rows(), expected);
        // Clears after rounds 49, 99, 149 and 199, so filling up from empty is repeated as well.
        if (round % 50 == 49) {
            f.model.clear();
            expected.clear();
        }
    }
}

QTEST_GUILESS_MAIN(TstLiveEventListModel)
#include "tst_liveeventlistmodel.moc"
