// A person follows the event list while the vehicle laps the circuit of the local telemetry
// peer: each gear shift says how long ago it came, counted in the grammar of the language
// chosen in the menu ("1 second ago", "2 seconds ago"; in Russian three forms).

#include "journeysteps.h"
#include "journeytestcase.h"

#include <QtCore/QMap>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

namespace {

// Ages and their texts.
using AgeTexts = QMap<int, QString>;

// How long a shift takes to grow five seconds old in the list while the car shifts on.
constexpr int agesSeenMs = 60000;

} // namespace

class EventListJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startJourney();
        JOURNEY_STEP(vardix::journey::connectToPeer(ui(), journey()));
    }
    void cleanupTestCase() { stopJourney(); }
    void cleanup()
    {
        if (QTest::currentTestFailed())
            ui().screenshot(QStringLiteral("journey-eventlist-failed-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    }

    void agesCountInTheLanguagesGrammar_data();
    void agesCountInTheLanguagesGrammar();
};

void EventListJourney::agesCountInTheLanguagesGrammar_data()
{
    QTest::addColumn<QString>("language");
    // The text of an age of that many seconds.
    QTest::addColumn<AgeTexts>("ages");

    QTest::newRow("en") << "en"
                        << AgeTexts{{1, "1 second ago"}, {2, "2 seconds ago"}, {5, "5 seconds ago"}};
    QTest::newRow("de") << "de"
                        << AgeTexts{{1, "vor 1 Sekunde"}, {2, "vor 2 Sekunden"}, {5, "vor 5 Sekunden"}};
    QTest::newRow("ru") << "ru"
                        << AgeTexts{{1, "1 секунду назад"}, {2, "2 секунды назад"}, {5, "5 секунд назад"}};
}

void EventListJourney::agesCountInTheLanguagesGrammar()
{
    QFETCH(QString, language);
    QFETCH(AgeTexts, ages);

    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"),
                                  QStringLiteral("language_") + language}));
    JOURNEY_STEP(ui().waitPopupClosed(QStringLiteral("fileMenu")));

    // Each shift's age goes up a second at a time with the list's clock, though some pass
    // 1 s by between two of its ticks: every count asked for turns up in some row.
    const QQuickItem *panel = ui().item(QStringLiteral("liveEventPanel"));
    QVERIFY(panel);
    AgeTexts seen;
    JOURNEY_STEP(ui().waitFor(
        [&] {
            const double now = panel->property("msSinceEpoch").toDouble();
            for (const QQuickItem *row : ui().items(QStringLiteral("liveEventRow"), panel)) {
                const double ageMs = now - row->property("timeStamp").toDouble();
                const int seconds = ageMs >= 1000 && ageMs < 60000 ? qRound(ageMs / 1000) : -1;
                if (ages.contains(seconds) && !seen.contains(seconds))
                    seen.insert(seconds, ui().text(QStringLiteral("ageText"), row));
            }
            return seen.size() == ages.size();
        },
        QStringLiteral("events of every age asked for in the list"), agesSeenMs));
    ui().screenshot(QStringLiteral("journey-eventlist-ages-%1").arg(language));
    QCOMPARE(seen, ages);
}

QTEST_MAIN(EventListJourney)
#include "tst_journey_eventlist.moc"
