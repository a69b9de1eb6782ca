// A user puts channels on the time plots of a logging page: by dragging them from the
// Live Data panel, and through the plot's quick-add list.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "layoutsteps.h"

#include <QtCore/QSet>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>

using namespace vardix::journey;

namespace {

const QString noChannel = QStringLiteral("NO CHANNEL");

// The name a person reads in a row of a channel list.
QString rowName(const JourneyDriver &ui, const QQuickItem *row)
{
    const QQuickItem *text = ui.find(
        [](const QQuickItem *candidate) {
            return candidate->inherits("QQuickText") && !candidate->property("text").toString().isEmpty();
        },
        row);
    return text ? text->property("text").toString() : QString();
}

} // namespace

class TimePlotJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void droppedChannelStaysAfterARestart();
    void quickAddOffersEachChannelOnce();
    void cleanup() { stopJourney(); }

private:
    // A logging page of three time plots, made through the setup of the plots view.
    bool showFirstPage();
    // The names of the quick-add list's shown rows: the available ones with their add
    // buttons, or the selected ones.
    QStringList rowNames(const QQuickItem *setup, const QString &listName, const QString &buttonName);
    QStringList availableNames(const QQuickItem *setup);
    QStringList selectedNames(const QQuickItem *setup);
};

bool TimePlotJourney::showFirstPage()
{
    QQuickItem *setup = nullptr;
    return chooseWindowType(ui(), QStringLiteral("plots"), QStringLiteral("dataLoggingView"))
           && openSetup(ui(), QStringLiteral("editLoggingButton"), QStringLiteral("loggingSetupPopup"), setup)
           && ui().click(QStringLiteral("addGroupButton"), setup)
           && closePopup(ui(), QStringLiteral("loggingSetupPopup"))
           && ui().waitFor([this] { return ui().items(QStringLiteral("editPlotSettings")).size() == 3; },
                           QStringLiteral("three time plots on the new page"));
}

// Each row of the list carries one such button beside the channel's name.
QStringList TimePlotJourney::rowNames(const QQuickItem *setup, const QString &listName, const QString &buttonName)
{
    QStringList names;
    const QQuickItem *list = ui().item(listName, setup);
    for (const QQuickItem *button : ui().items(buttonName, list))
        names.append(rowName(ui(), button->parentItem()));
    return names;
}

QStringList TimePlotJourney::availableNames(const QQuickItem *setup)
{
    return rowNames(setup, QStringLiteral("availableChannels"), QStringLiteral("addChannel"));
}

QStringList TimePlotJourney::selectedNames(const QQuickItem *setup)
{
    return rowNames(setup, QStringLiteral("selectedChannels"), QStringLiteral("removeChannel"));
}

// A channel dragged from the Live Data panel onto a plot is drawn at once and is still
// plotted when the program is built again on the same profile.
void TimePlotJourney::droppedChannelStaysAfterARestart()
{
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(showFirstPage());
    const QString throttle = QStringLiteral("Throttle Position");
    JOURNEY_STEP(ui().typeInto(QStringLiteral("liveFilter"), QStringLiteral("Throttle")));
    // The panel narrows its list once the typing pauses: the row is taken from the list
    // a person sees then, which holds only the matching channels.
    const auto liveNames = [&] {
        QStringList names;
        const QQuickItem *list = ui().item(QStringLiteral("liveValues"));
        for (const QQuickItem *handle : ui().items(QStringLiteral("dragHandle"), list))
            names.append(handle->property("text").toString());
        return names;
    };
    const auto typed = [](const QString &name) { return name.contains(QStringLiteral("Throttle")); };
    JOURNEY_STEP(ui().waitFor(
        [&] {
            const QStringList names = liveNames();
            return names.contains(throttle)
                   && std::all_of(names.cbegin(), names.cend(), typed);
        },
        throttle + QStringLiteral(" in the Live Data panel, narrowed to the channels typed")));
    const auto throttleRow = [&] {
        return ui().find([&](const QQuickItem *candidate) {
            return candidate->objectName() == QStringLiteral("dragHandle")
                   && candidate->property("text").toString() == throttle;
        }, ui().item(QStringLiteral("liveValues")));
    };
    JOURNEY_STEP(ui().drag(throttleRow(), ui().items(QStringLiteral("plotItem")).first()));
    const auto firstPlotShows = [&] {
        const QList<QStringList> plots = plottedChannels(ui());
        return !plots.isEmpty() && plots.first().size() == 1 && plots.first().first().startsWith(throttle);
    };
    JOURNEY_STEP(ui().waitFor(firstPlotShows, throttle + QStringLiteral(" in the first plot's legend")));
    ui().screenshot(QStringLiteral("journey-dropped-channel"));

    restartJourney();
    JOURNEY_STEP(ui().waitShown(QStringLiteral("dataLoggingView")));
    JOURNEY_STEP(ui().waitFor(firstPlotShows,
                              throttle + QStringLiteral(" in the first plot's legend after a restart")));
}

// The quick-add list never offers "NO CHANNEL" nor a channel the plot has: each click on
// the first row plots another channel.
void TimePlotJourney::quickAddOffersEachChannelOnce()
{
    startJourney();
    JOURNEY_STEP(showFirstPage());
    JOURNEY_STEP(ui().click(ui().items(QStringLiteral("editPlotSettings")).first()));
    const QString available = QStringLiteral("availableChannels");
    JOURNEY_STEP(ui().waitFor([&] { return popupShowing(ui(), available) != nullptr; },
                              QStringLiteral("the quick-add setup")));
    JOURNEY_STEP(waitAtRest(ui(), [&] { return ui().item(available); }, QStringLiteral("the quick-add setup")));
    const QQuickItem *setup = popupShowing(ui(), available);
    JOURNEY_STEP(ui().waitFor([&] { return !availableNames(setup).isEmpty(); }, QStringLiteral("channels offered")));

    for (int added = 1; added <= 3; ++added) {
        const QStringList offered = availableNames(setup);
        const QStringList before = selectedNames(setup);
        QVERIFY2(!offered.contains(noChannel), qPrintable(offered.join(u',')));
        for (const QString &plotted : before)
            QVERIFY2(!offered.contains(plotted), qPrintable(plotted + " is offered again"));
        const QQuickItem *list = ui().item(available, setup);
        JOURNEY_STEP(ui().click(ui().items(QStringLiteral("addChannel"), list).first()));
        JOURNEY_STEP(ui().waitFor([&] { return selectedNames(setup).size() == added; },
                                  QStringLiteral("%1 channels selected").arg(added)));
        QCOMPARE(selectedNames(setup), before + QStringList{offered.first()});
        JOURNEY_STEP(ui().waitFor([&] { return !availableNames(setup).contains(offered.first()); },
                                  offered.first() + QStringLiteral(" no longer offered")));
    }
    const QStringList selected = selectedNames(setup);
    QCOMPARE(QSet<QString>(selected.cbegin(), selected.cend()).size(), 3);
    QVERIFY(!selected.contains(noChannel));

    // Typed, the name of the no-channel row finds nothing.
    JOURNEY_STEP(ui().typeInto(QStringLiteral("quickAddFilter"), QStringLiteral("no chan"), setup));
    JOURNEY_STEP(ui().waitFor([&] { return availableNames(setup).isEmpty(); },
                              QStringLiteral("no row for \"no chan\"")));
    ui().screenshot(QStringLiteral("journey-quick-add"));
    ui().pressKey(Qt::Key_Escape);
    JOURNEY_STEP(ui().waitGone(available));
    const QList<QStringList> plots = plottedChannels(ui());
    QVERIFY(!plots.isEmpty());
    QCOMPARE(plots.first().size(), 3);
}

QTEST_MAIN(TimePlotJourney)
#include "tst_journey_timeplots.moc"
