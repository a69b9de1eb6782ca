// A user puts channels on the time plots of a logging page: by dragging them from the
// Live Data panel, and through the plot's quick-add list; undo and redo take such changes
// back and forth.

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
const QString throttle = QStringLiteral("Throttle Position");
const QString coolant = QStringLiteral("Coolant Temperature");

// What a person does to the first plot, and the channels its legend shows afterwards (and
// its setup, while that is open). Undo and redo are pressed in the plot's setup while it is
// open, else in the logging pages' setup.
struct PlotStep
{
    enum Action { Drop, OpenSetup, Add, Remove, CloseSetup, Undo, Redo };
    Action action;
    QString channel; // dropped, added or removed
    QStringList legend;
};
using PlotSteps = QList<PlotStep>;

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
    void plotFollowsUndoAndRedo_data();
    void plotFollowsUndoAndRedo();
    void cleanup()
    {
        m_plotSetup = nullptr;
        stopJourney();
    }

private:
    // A logging page of three time plots, made through the setup of the plots view.
    bool showFirstPage();
    // The names of the quick-add list's shown rows: the available ones with their add
    // buttons, or the selected ones.
    QStringList rowNames(const QQuickItem *setup, const QString &listName, const QString &buttonName);
    QStringList availableNames(const QQuickItem *setup);
    QStringList selectedNames(const QQuickItem *setup);
    // The channel dragged from the Live Data panel, narrowed to it by typing its name,
    // onto the first plot.
    bool dropOnFirstPlot(const QString &channel);
    // The first plot's quick-add setup opened and at rest, held in m_plotSetup until it
    // is closed.
    bool openFirstPlotSetup();
    bool closeFirstPlotSetup();
    bool addInPlotSetup(const QString &channel);
    bool removeInPlotSetup(const QString &channel);
    // Ctrl and the key pressed in a text field, where undo and redo act on the layout: the
    // plot setup's filter while it is open, else a field of the logging pages' setup.
    bool pressUndoKey(int key);
    // The legend of the first plot reads these channels, in this order, and so does the
    // list of selected channels of its setup while that is open.
    bool firstPlotShows(const QStringList &channels, const QString &when);
    bool take(const PlotStep &step);

    QQuickItem *m_plotSetup = nullptr;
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

bool TimePlotJourney::dropOnFirstPlot(const QString &channel)
{
    if (!ui().typeInto(QStringLiteral("liveFilter"), channel))
        return false;
    // The panel narrows its list once the typing pauses: the row is taken from the list
    // a person sees then, which holds only the matching channels.
    const auto liveNames = [&] {
        QStringList names;
        const QQuickItem *list = ui().item(QStringLiteral("liveValues"));
        for (const QQuickItem *handle : ui().items(QStringLiteral("dragHandle"), list))
            names.append(handle->property("text").toString());
        return names;
    };
    const auto typed = [&channel](const QString &name) { return name.contains(channel); };
    if (!ui().waitFor(
            [&] {
                const QStringList names = liveNames();
                return names.contains(channel) && std::all_of(names.cbegin(), names.cend(), typed);
            },
            channel + QStringLiteral(" in the Live Data panel, narrowed to the channels typed")))
        return false;
    ui().screenshot(QStringLiteral("journey-timeplots-live-filter"));
    QQuickItem *row = ui().find(
        [&](const QQuickItem *candidate) {
            return candidate->objectName() == QStringLiteral("dragHandle")
                   && candidate->property("text").toString() == channel;
        },
        ui().item(QStringLiteral("liveValues")));
    return ui().drag(row, ui().items(QStringLiteral("plotItem")).value(0));
}

bool TimePlotJourney::openFirstPlotSetup()
{
    const QString available = QStringLiteral("availableChannels");
    // Right after a setup closes, the plot's button may still lie under the closing pop-up.
    if (!ui().waitShown(QStringLiteral("editPlotSettings"))
        || !ui().click(ui().items(QStringLiteral("editPlotSettings")).value(0))
        || !ui().waitFor([&] { return popupShowing(ui(), available) != nullptr; },
                         QStringLiteral("the quick-add setup"))
        || !waitAtRest(ui(), [&] { return ui().item(available); }, QStringLiteral("the quick-add setup")))
        return false;
    m_plotSetup = popupShowing(ui(), available);
    return true;
}

bool TimePlotJourney::closeFirstPlotSetup()
{
    ui().pressKey(Qt::Key_Escape);
    m_plotSetup = nullptr;
    return ui().waitGone(QStringLiteral("availableChannels"));
}

bool TimePlotJourney::addInPlotSetup(const QString &channel)
{
    if (!ui().typeInto(QStringLiteral("quickAddFilter"), channel, m_plotSetup)
        || !ui().waitFor([&] { return availableNames(m_plotSetup).value(0) == channel; },
                         channel + QStringLiteral(" offered first")))
        return false;
    const QQuickItem *list = ui().item(QStringLiteral("availableChannels"), m_plotSetup);
    return ui().waitShown(QStringLiteral("addChannel"), list)
           && ui().click(ui().items(QStringLiteral("addChannel"), list).value(0));
}

bool TimePlotJourney::removeInPlotSetup(const QString &channel)
{
    const QQuickItem *list = ui().item(QStringLiteral("selectedChannels"), m_plotSetup);
    QQuickItem *remove = nullptr;
    for (QQuickItem *button : ui().items(QStringLiteral("removeChannel"), list)) {
        if (rowName(ui(), button->parentItem()) == channel)
            remove = button;
    }
    return ui().expect(remove != nullptr, channel + QStringLiteral(" among the selected channels"))
           && ui().click(remove);
}

bool TimePlotJourney::pressUndoKey(int key)
{
    if (m_plotSetup) {
        // Clicked into, as a person does before pressing the keys.
        if (!ui().typeInto(QStringLiteral("quickAddFilter"), QString(), m_plotSetup))
            return false;
        ui().pressKey(key, Qt::ControlModifier);
        return true;
    }
    QQuickItem *setup = nullptr;
    if (!openSetup(ui(), QStringLiteral("editLoggingButton"), QStringLiteral("loggingSetupPopup"), setup)
        || !ui().waitFor([&] { return !listItems(ui(), QStringLiteral("groupList"), setup).isEmpty(); },
                         QStringLiteral("the logging setup's groups"))
        || !ui().click(listItems(ui(), QStringLiteral("groupList"), setup).value(0))
        || !ui().typeInto(QStringLiteral("groupNameField"), QString(), setup))
        return false;
    ui().pressKey(key, Qt::ControlModifier);
    return closePopup(ui(), QStringLiteral("loggingSetupPopup"));
}

bool TimePlotJourney::firstPlotShows(const QStringList &channels, const QString &when)
{
    const auto shows = [&] {
        const QStringList legend = plottedChannels(ui()).value(0);
        if (legend.size() != channels.size())
            return false;
        for (qsizetype i = 0; i < legend.size(); ++i) {
            if (!legend.at(i).startsWith(channels.at(i)))
                return false;
        }
        return true;
    };
    const QString what = QStringLiteral("the first plot's legend reading [%1] %2").arg(channels.join(u','), when);
    if (!ui().waitFor(shows, what)
        && !ui().expect(false, what + QStringLiteral(", not [%1]").arg(plottedChannels(ui()).value(0).join(u','))))
        return false;
    if (!m_plotSetup)
        return true;
    const QString listed = QStringLiteral("the plot's setup selecting [%1] %2").arg(channels.join(u','), when);
    return ui().waitFor([&] { return selectedNames(m_plotSetup) == channels; }, listed)
           || ui().expect(false, listed + QStringLiteral(", not [%1]").arg(selectedNames(m_plotSetup).join(u',')));
}

bool TimePlotJourney::take(const PlotStep &step)
{
    switch (step.action) {
    case PlotStep::Drop:
        return dropOnFirstPlot(step.channel);
    case PlotStep::OpenSetup:
        return openFirstPlotSetup();
    case PlotStep::Add:
        return addInPlotSetup(step.channel);
    case PlotStep::Remove:
        return removeInPlotSetup(step.channel);
    case PlotStep::CloseSetup:
        return closeFirstPlotSetup();
    case PlotStep::Undo:
        return pressUndoKey(Qt::Key_Z);
    case PlotStep::Redo:
        return pressUndoKey(Qt::Key_Y);
    }
    return false;
}

// A channel dragged from the Live Data panel onto a plot is drawn at once and is still
// plotted when the program is built again on the same profile.
void TimePlotJourney::droppedChannelStaysAfterARestart()
{
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(showFirstPage());
    JOURNEY_STEP(dropOnFirstPlot(throttle));
    JOURNEY_STEP(firstPlotShows({throttle}, QStringLiteral("after the drop")));
    ui().screenshot(QStringLiteral("journey-dropped-channel"));

    restartJourney();
    JOURNEY_STEP(ui().waitShown(QStringLiteral("dataLoggingView")));
    JOURNEY_STEP(firstPlotShows({throttle}, QStringLiteral("after a restart")));
}

// The quick-add list never offers "NO CHANNEL" nor a channel the plot has: each click on
// the first row plots another channel.
void TimePlotJourney::quickAddOffersEachChannelOnce()
{
    startJourney();
    JOURNEY_STEP(showFirstPage());
    JOURNEY_STEP(openFirstPlotSetup());
    const QQuickItem *setup = m_plotSetup;
    JOURNEY_STEP(ui().waitFor([&] { return !availableNames(setup).isEmpty(); }, QStringLiteral("channels offered")));

    for (int added = 1; added <= 3; ++added) {
        const QStringList offered = availableNames(setup);
        const QStringList before = selectedNames(setup);
        QVERIFY2(!offered.contains(noChannel), qPrintable(offered.join(u',')));
        for (const QString &plotted : before)
            QVERIFY2(!offered.contains(plotted), qPrintable(plotted + " is offered again"));
        const QQuickItem *list = ui().item(QStringLiteral("availableChannels"), setup);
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
    JOURNEY_STEP(closeFirstPlotSetup());
    const QList<QStringList> plots = plottedChannels(ui());
    QVERIFY(!plots.isEmpty());
    QCOMPARE(plots.first().size(), 3);
}

void TimePlotJourney::plotFollowsUndoAndRedo_data()
{
    QTest::addColumn<PlotSteps>("steps");
    const QStringList none;
    const QStringList both{throttle, coolant};
    QTest::newRow("drop, undo, redo") << PlotSteps{{PlotStep::Drop, throttle, {throttle}},
                                                   {PlotStep::Undo, {}, none},
                                                   {PlotStep::Redo, {}, {throttle}}};
    QTest::newRow("setup, undo, redo") << PlotSteps{{PlotStep::OpenSetup, {}, none},
                                                    {PlotStep::Add, coolant, {coolant}},
                                                    {PlotStep::CloseSetup, {}, {coolant}},
                                                    {PlotStep::Undo, {}, none},
                                                    {PlotStep::Redo, {}, {coolant}}};
    QTest::newRow("drop, setup, undo twice") << PlotSteps{{PlotStep::Drop, throttle, {throttle}},
                                                          {PlotStep::OpenSetup, {}, {throttle}},
                                                          {PlotStep::Add, coolant, both},
                                                          {PlotStep::CloseSetup, {}, both},
                                                          {PlotStep::Undo, {}, {throttle}},
                                                          {PlotStep::Undo, {}, none}};
    // Removing the first of two channels moves the second up: one step for undo.
    QTest::newRow("drop, setup twice, undo") << PlotSteps{{PlotStep::Drop, throttle, {throttle}},
                                                          {PlotStep::OpenSetup, {}, {throttle}},
                                                          {PlotStep::Add, coolant, both},
                                                          {PlotStep::CloseSetup, {}, both},
                                                          {PlotStep::OpenSetup, {}, both},
                                                          {PlotStep::Remove, throttle, {coolant}},
                                                          {PlotStep::CloseSetup, {}, {coolant}},
                                                          {PlotStep::Undo, {}, both},
                                                          {PlotStep::Redo, {}, {coolant}}};
    // The keys in the plot's own setup take back the drop, and then the setup's own change.
    QTest::newRow("undo in the plot's setup") << PlotSteps{{PlotStep::Drop, throttle, {throttle}},
                                                           {PlotStep::OpenSetup, {}, {throttle}},
                                                           {PlotStep::Undo, {}, none},
                                                           {PlotStep::Redo, {}, {throttle}},
                                                           {PlotStep::Add, coolant, both},
                                                           {PlotStep::Undo, {}, {throttle}},
                                                           {PlotStep::CloseSetup, {}, {throttle}},
                                                           {PlotStep::Redo, {}, both}};
}

// Each change of the first plot, a drop or the plot's setup, is one step that the keys
// take back and do again; the legend shows what the layout holds, also after a restart.
void TimePlotJourney::plotFollowsUndoAndRedo()
{
    QFETCH(PlotSteps, steps);
    startJourney();
    JOURNEY_STEP(connectToPeer(ui(), journey()));
    JOURNEY_STEP(showFirstPage());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        JOURNEY_STEP(take(steps.at(i)));
        JOURNEY_STEP(firstPlotShows(steps.at(i).legend, QStringLiteral("after step %1").arg(i + 1)));
    }
    ui().screenshot(QStringLiteral("journey-plot-undo"));

    restartJourney();
    JOURNEY_STEP(ui().waitShown(QStringLiteral("dataLoggingView")));
    JOURNEY_STEP(firstPlotShows(steps.last().legend, QStringLiteral("after a restart")));
}

QTEST_MAIN(TimePlotJourney)
#include "tst_journey_timeplots.moc"
