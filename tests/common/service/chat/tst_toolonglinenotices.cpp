/*
 * Checks when the user is told of a too-long line and when the notice is held back. Each data row
 * is a timetable of arrivals, played in order against one TooLongLineNotices object whose clock
 * the test sets by hand. Earlier arrivals therefore decide the later answers, and no row has to
 * wait in real time.
 */
#include "service/chat/toolonglinenotices.h"

#include <QtTest/QTest>

namespace {

// One too-long line: when it arrives, from whom, and whether the user is told of it.
struct Arrival
{
    qint64 atMs;
    QString sender;
    bool told;
};

} // namespace

// Lets a list of arrivals be stored as test data. It must stand outside the namespace and before
// the first use.
Q_DECLARE_METATYPE(QList<Arrival>)

class tst_TooLongLineNotices : public QObject
{
    Q_OBJECT

private slots:
    void tellsTheFirstOfEachSenderAWhile_data();
    void tellsTheFirstOfEachSenderAWhile();
};

void tst_TooLongLineNotices::tellsTheFirstOfEachSenderAWhile_data()
{
    QTest::addColumn<QList<Arrival>>("arrivals");
    constexpr qint64 quiet = TooLongLineNotices::quietMs;
    const QString pit = QStringLiteral("Pit wall");
    const QString car = QStringLiteral("Car 3");

    // Each gap is shorter than the quiet time, the longest being quiet - 1. Lines that are not
    // told still start the wait anew.
    QTest::newRow("one sender pasting on") << QList<Arrival>{{0, pit, true}, {1, pit, false}, {quiet - 1, pit, false},
                                                             {2 * quiet - 2, pit, false}};
    // The last gap is exactly the quiet time, which is enough.
    QTest::newRow("told again after a quiet while")
        << QList<Arrival>{{0, pit, true}, {quiet - 1, pit, false}, {2 * quiet - 1, pit, true}};
    QTest::newRow("each sender once") << QList<Arrival>{{0, pit, true}, {1, car, true}, {2, pit, false}, {3, car, false}};
    QTest::newRow("a few senders at once")
        << QList<Arrival>{{0, QStringLiteral("a"), true}, {1, QStringLiteral("b"), true}, {2, QStringLiteral("c"), true},
                          {3, QStringLiteral("d"), false}, {4, QStringLiteral("e"), false}};
    // Only a has been silent for the whole quiet time when d arrives, so d takes its place. With
    // b, c and d active, e finds no room.
    QTest::newRow("room again once a sender fell quiet")
        << QList<Arrival>{{0, QStringLiteral("a"), true}, {1, QStringLiteral("b"), true}, {2, QStringLiteral("c"), true},
                          {quiet / 2, QStringLiteral("b"), false}, {quiet / 2, QStringLiteral("c"), false},
                          {quiet, QStringLiteral("d"), true}, {quiet + 1, QStringLiteral("e"), false}};

    // A peer sending each line under a new name, a second apart for a minute: every told
    // sender falls quiet, and the names turned away meanwhile hold the room shut.
    QList<Arrival> inventedNames;
    constexpr qint64 minute = 60000;
    for (qint64 atMs = 0; atMs < minute; atMs += 1000)
        inventedNames.append({atMs, QStringLiteral("Car %1").arg(atMs / 1000), atMs < 3000});
    QTest::newRow("a peer inventing names for a minute") << inventedNames;
    inventedNames.append({minute + quiet, QStringLiteral("Pit wall"), true});
    QTest::newRow("room again a quiet while after the invented names") << inventedNames;
}

void tst_TooLongLineNotices::tellsTheFirstOfEachSenderAWhile()
{
    QFETCH(QList<Arrival>, arrivals);
    qint64 now = 0;
    // The clock reads the variable by reference, so setting it before each call moves the time.
    TooLongLineNotices notices([&now] { return now; });

    for (const Arrival &arrival : arrivals) {
        now = arrival.atMs;
        QVERIFY2(notices.tell(arrival.sender) == arrival.told,
                 qPrintable(QStringLiteral("%1 at %2 ms").arg(arrival.sender).arg(arrival.atMs)));
    }
}

QTEST_GUILESS_MAIN(tst_TooLongLineNotices)

#include "tst_toolonglinenotices.moc"
