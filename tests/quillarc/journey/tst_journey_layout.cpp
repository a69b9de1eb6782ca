// The window read in every shipped language: at the smallest and at the usual size the
// tool bar keeps all its items inside the window and none of its texts is cut, the
// notification bell stands in the window's bottom-right corner, and the menus are as wide
// as their longest row. The settings pop-ups and the grid setup keep their size where the
// window has room, and in the smallest window lie inside it with every control within
// reach. With telemetry, voice and chat connected, the smallest window still shows every
// menu title whole beside the tool bar, the event list's Clear button, and a chat console
// whose line takes typed text and whose Send reads whole; the bell lies over neither
// button, nor over Send when the console is dragged into the window's bottom-right corner,
// and its log opens above it. Screenshots of the tool bar, the pop-ups, the connected
// window and the open log stay in the build.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "layoutsteps.h"
#include "voicechatpeer.h"

#include "view/window/vxquickview.h"

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>

class LayoutJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { stopJourney(); }
    // A pop-up or the chat console left open by a failed row would stand in the next
    // row's way; the window as the row left it stays in a picture.
    void cleanup()
    {
        if (!QTest::currentTestFailed())
            return;
        ui().screenshot(QStringLiteral("journey-layout-failed-%1-%2")
                            .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                 QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
        ui().pressKey(Qt::Key_Escape);
        if (QQuickItem *closeChat = ui().item(QStringLiteral("closeChat")))
            ui().click(closeChat);
    }

    void toolBarLiesInsideTheWindow_data();
    void toolBarLiesInsideTheWindow();
    void menuRowsAreReadWhole_data();
    void menuRowsAreReadWhole();
    void settingsPopupsReachEveryControl_data();
    void settingsPopupsReachEveryControl();
    void gridSetupReachesItsButtons_data();
    void gridSetupReachesItsButtons();
    void wholeWithEveryServiceConnected_data();
    void wholeWithEveryServiceConnected();

private:
    // Through File > Language, as a person switches.
    bool chooseLanguage(const QString &code);
    bool resizeWindow(QSize size);
    // Waits for the pop-up to stand still, and checks that it and its close button lie
    // inside the window, at `preferred` where the window has room for that.
    bool popupFits(const QString &popupName, QSize preferred);
    // The close button in the pop-up's corner puts it away.
    bool closeByItsButton(const QString &popupName);
    // Every item of the tool bar inside it, in order, and the tool bar inside the window;
    // none of its texts cut.
    bool toolBarWhole();
    // Each menu title shown whole, inside the window and clear of the tool bar.
    bool menuTitlesWhole();
    // Telemetry, voice and chat, each through its own page, once for the whole test.
    bool connectEveryService();
    // The tool bar reads all three connections, in the language shown.
    bool everyServiceShownConnected();
    // The event list's Clear button lies inside the window and empties the list.
    bool eventListClears();
    // The notification bell in the window's bottom-right corner, at its margins.
    bool bellInTheCorner();
    // The bell opens its log above itself at the window's right, and closes it again.
    bool bellOpensItsLog(const QString &language);
    // The notification bell, and its count of unread warnings, leave the item uncovered.
    bool clearOfTheBell(const QQuickItem *item, const QString &name);
    // The tool bar's button opens the chat console; a line typed there goes out with
    // Return, the next with Send, and both come back from the server into the history.
    bool chatSendsLines(const QString &language);

    // The voice and chat server, beside the program's telemetry peer.
    std::unique_ptr<VoiceChatPeer> m_voiceChatPeer;
    bool m_everyServiceConnected = false;
};

namespace {

const QStringList shippedLanguages{"en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"};
const QSize smallest(960, 540);
const QSize usual(1400, 1000);

const QStringList toolBarItems{"pauseButton", "telemetryStatus", "voiceStatus", "chatStatus", "chatButton"};

const QList<QSize> popupWindows{smallest, usual};
// Large enough for the chat console's full height and the live panels' stored heights.
const QSize roomy(1600, 1000);

// The notification bell in the window's bottom-right corner, and its log.
constexpr int bellSide = 28;
constexpr int bellRightMargin = 16;
constexpr int bellBottomMargin = 8;
const QSizeF logSize(340, 400);
constexpr int logAboveBell = 6;

const QString voiceChatVehicle = QStringLiteral("car-7");
const QString voiceChatPassword = QStringLiteral("s3cret");
const QString chatDisplayName = QStringLiteral("Pit wall");

} // namespace

void LayoutJourney::initTestCase()
{
    m_voiceChatPeer = std::make_unique<VoiceChatPeer>(PeerSettings::withCredentials(voiceChatVehicle, voiceChatPassword));
    QVERIFY2(m_voiceChatPeer->listen(), qPrintable(m_voiceChatPeer->errorString()));
    startJourney();
}

bool LayoutJourney::popupFits(const QString &popupName, QSize preferred)
{
    if (!ui().waitPopup(popupName)
        || !vardix::journey::waitAtRest(ui(), [&] { return ui().popup(popupName); }, popupName))
        return false;
    const QQuickItem *frame = ui().popup(popupName);
    const QRectF window(QPointF(0, 0), QSizeF(ui().window().size()));
    const QRectF place = JourneyDriver::sceneRect(frame);
    const QString where = QStringLiteral("%1 at %2,%3 %4 x %5 in a window of %6 x %7")
                              .arg(popupName).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                              .arg(window.width()).arg(window.height());
    if (!ui().expect(window.contains(place), where + QStringLiteral(" lies inside the window")))
        return false;
    const QQuickItem *close = ui().item(QStringLiteral("popupClose"), frame);
    if (!ui().expect(close && window.contains(JourneyDriver::sceneRect(close)),
                     where + QStringLiteral(" shows its close button whole")))
        return false;
    const bool roomy = window.width() >= preferred.width() + 100 && window.height() >= preferred.height() + 100;
    return !roomy || ui().expect(place.size() == QSizeF(preferred), where + QStringLiteral(" keeps its own size"));
}

bool LayoutJourney::closeByItsButton(const QString &popupName)
{
    const QQuickItem *frame = ui().popup(popupName);
    return frame && ui().click(QStringLiteral("popupClose"), frame) && ui().waitPopupClosed(popupName);
}

bool LayoutJourney::toolBarWhole()
{
    const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
    if (!ui().expect(toolBar != nullptr, QStringLiteral("the tool bar is shown")))
        return false;
    const QRectF window(QPointF(0, 0), QSizeF(ui().window().size()));
    const QRectF bar = JourneyDriver::sceneRect(toolBar);
    if (!ui().expect(window.contains(bar), QStringLiteral("the tool bar lies inside the window")))
        return false;
    qreal leftEdge = bar.left();
    for (const QString &name : toolBarItems) {
        const QQuickItem *item = ui().item(name, toolBar);
        if (!ui().expect(item != nullptr, name + QStringLiteral(" is shown")))
            return false;
        const QRectF place = JourneyDriver::sceneRect(item);
        if (!ui().expect(bar.contains(place), name + QStringLiteral(" lies inside the tool bar"))
            || !ui().expect(place.left() >= leftEdge - 0.5, name + QStringLiteral(" keeps clear of the item before it")))
            return false;
        leftEdge = place.right();
    }
    const QStringList cut = ui().cutTexts(toolBar);
    return ui().expect(cut.isEmpty(), QStringLiteral("the tool bar's texts are whole: ") + cut.join(QStringLiteral(", ")));
}

bool LayoutJourney::menuTitlesWhole()
{
    const QQuickItem *menuBar = ui().item(QStringLiteral("mainMenu"));
    const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
    if (!ui().expect(menuBar && toolBar, QStringLiteral("the menu bar and the tool bar are shown")))
        return false;
    const QRectF window(QPointF(0, 0), QSizeF(ui().window().size()));
    const QRectF bar = JourneyDriver::sceneRect(toolBar);
    QList<const QQuickItem *> titles;
    ui().find(
        [&titles](const QQuickItem *candidate) {
            if (candidate->inherits("QQuickMenuBarItem"))
                titles.append(candidate);
            return false;
        },
        menuBar);
    // File, Logger, View and Help.
    if (!ui().expect(titles.size() == 4, QStringLiteral("four menu titles shown, not %1").arg(titles.size())))
        return false;
    for (const QQuickItem *title : titles) {
        const QRectF place = JourneyDriver::sceneRect(title);
        const QString name = title->property("text").toString();
        if (!ui().expect(window.contains(place), name + QStringLiteral(" lies inside the window"))
            || !ui().expect(!place.intersects(bar), name + QStringLiteral(" is not covered by the tool bar")))
            return false;
    }
    const QStringList cut = ui().cutTexts(menuBar);
    return ui().expect(cut.isEmpty(), QStringLiteral("the menu titles are whole: ") + cut.join(QStringLiteral(", ")));
}

bool LayoutJourney::connectEveryService()
{
    if (m_everyServiceConnected)
        return true;
    // The settings pages at their own size, in the language the steps read.
    const vardix::journey::ServerLogin voiceChat{m_voiceChatPeer->hostAndPort(), voiceChatVehicle, voiceChatPassword};
    m_everyServiceConnected = chooseLanguage(QStringLiteral("en")) && resizeWindow(roomy)
                           && vardix::journey::connectToPeer(ui(), journey())
                           && vardix::journey::connectVoice(ui(), voiceChat)
                           && vardix::journey::connectChat(ui(), voiceChat, chatDisplayName);
    return m_everyServiceConnected;
}

bool LayoutJourney::everyServiceShownConnected()
{
    const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
    const auto reads = [&](const QString &status, const QString &vehicle) {
        const QQuickItem *label = toolBar ? ui().item(status, toolBar) : nullptr;
        return label && ui().text(QStringLiteral("statusText"), label).contains(QLatin1Char('[') + vehicle + QLatin1Char(']'));
    };
    return ui().waitFor(
        [&] {
            return reads(QStringLiteral("telemetryStatus"), QString::fromLatin1(JourneyProgram::vehicleName))
                && reads(QStringLiteral("voiceStatus"), voiceChatVehicle)
                && reads(QStringLiteral("chatStatus"), voiceChatVehicle);
        },
        QStringLiteral("the tool bar shows telemetry, voice and chat connected"));
}

bool LayoutJourney::eventListClears()
{
    const QQuickItem *panel = ui().item(QStringLiteral("liveEventPanel"));
    if (!ui().expect(panel != nullptr, QStringLiteral("the event list is shown")))
        return false;
    QQuickItem *clear = ui().item(QStringLiteral("clearEvents"), panel);
    if (!ui().expect(clear != nullptr, QStringLiteral("the event list shows its Clear button")))
        return false;
    const QRectF window(QPointF(0, 0), QSizeF(ui().window().size()));
    const QRectF place = JourneyDriver::sceneRect(clear);
    const QString where = QStringLiteral("the Clear button at %1,%2 %3 x %4")
                              .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    if (!ui().expect(window.contains(place) && JourneyDriver::sceneRect(panel).contains(place),
                     where + QStringLiteral(" lies inside the event list and the window"))
        || !clearOfTheBell(clear, QStringLiteral("the Clear button")))
        return false;
    // The vehicle's gear shifts fill the list; a click takes every one of them away.
    const auto newestShown = [&] {
        double newest = -1;
        for (const QQuickItem *row : ui().items(QStringLiteral("liveEventRow"), panel))
            newest = std::max(newest, row->property("timeStamp").toDouble());
        return newest;
    };
    if (!ui().waitFor([&] { return newestShown() >= 0; }, QStringLiteral("events in the event list"), 30000))
        return false;
    const double clearedUpTo = newestShown();
    const auto olderShown = [&] {
        const QList<QQuickItem *> rows = ui().items(QStringLiteral("liveEventRow"), panel);
        return std::any_of(rows.cbegin(), rows.cend(),
                           [clearedUpTo](const QQuickItem *row) { return row->property("timeStamp").toDouble() <= clearedUpTo; });
    };
    return ui().click(clear) && ui().waitFor([&] { return !olderShown(); }, QStringLiteral("the event list emptied by Clear"));
}

bool LayoutJourney::bellInTheCorner()
{
    const QQuickItem *bell = ui().item(QStringLiteral("bell"));
    if (!ui().expect(bell != nullptr, QStringLiteral("the notification bell is shown")))
        return false;
    const QSize window = ui().window().size();
    const QRectF place = JourneyDriver::sceneRect(bell);
    const QRectF corner(window.width() - bellRightMargin - bellSide, window.height() - bellBottomMargin - bellSide,
                        bellSide, bellSide);
    return ui().expect(place == corner,
                       QStringLiteral("the notification bell at %1,%2 %3 x %4 stands at %5,%6 %7 x %8, in the "
                                      "bottom-right corner of a window of %9 x %10")
                           .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                           .arg(corner.x()).arg(corner.y()).arg(corner.width()).arg(corner.height())
                           .arg(window.width()).arg(window.height()));
}

bool LayoutJourney::bellOpensItsLog(const QString &language)
{
    QQuickItem *bell = ui().item(QStringLiteral("bell"));
    if (!bellInTheCorner() || !ui().click(bell) || !ui().waitShown(QStringLiteral("notificationLog")))
        return false;
    const QSize window = ui().window().size();
    const QRectF bellPlace = JourneyDriver::sceneRect(bell);
    const QRectF place = JourneyDriver::sceneRect(ui().item(QStringLiteral("notificationLog")));
    const QRectF above(QPointF(window.width() - bellRightMargin - logSize.width(),
                               bellPlace.top() - logAboveBell - logSize.height()),
                       logSize);
    ui().screenshot(QStringLiteral("journey-notificationlog-%1-%2x%3").arg(language).arg(window.width()).arg(window.height()));
    return ui().expect(place == above,
                       QStringLiteral("the notification log at %1,%2 %3 x %4 opens at %5,%6 %7 x %8, above the bell")
                           .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                           .arg(above.x()).arg(above.y()).arg(above.width()).arg(above.height()))
        && ui().click(bell) && ui().waitGone(QStringLiteral("notificationLog"));
}

bool LayoutJourney::clearOfTheBell(const QQuickItem *item, const QString &name)
{
    const QQuickItem *bell = ui().item(QStringLiteral("bell"));
    if (!ui().expect(bell != nullptr, QStringLiteral("the notification bell is shown")))
        return false;
    QRectF bellPlace = JourneyDriver::sceneRect(bell);
    if (const QQuickItem *badge = ui().item(QStringLiteral("unreadBadge"), bell))
        bellPlace |= JourneyDriver::sceneRect(badge);
    const QRectF place = JourneyDriver::sceneRect(item);
    return ui().expect(!place.intersects(bellPlace),
                       QStringLiteral("%1 at %2,%3 %4 x %5 lies clear of the bell at %6,%7 %8 x %9")
                           .arg(name).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                           .arg(bellPlace.x()).arg(bellPlace.y()).arg(bellPlace.width()).arg(bellPlace.height()));
}

bool LayoutJourney::chatSendsLines(const QString &language)
{
    const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
    if (!ui().click(QStringLiteral("chatButton"), toolBar) || !ui().waitShown(QStringLiteral("chatConsole"))
        || !vardix::journey::waitAtRest(ui(), [&] { return ui().item(QStringLiteral("chatConsole")); },
                                        QStringLiteral("the chat console")))
        return false;
    const QRectF window(QPointF(0, 0), QSizeF(ui().window().size()));
    const QQuickItem *console = ui().item(QStringLiteral("chatConsole"));
    const QRectF consolePlace = JourneyDriver::sceneRect(console);
    for (const QString &name : {QStringLiteral("chatConsole"), QStringLiteral("chatInput"), QStringLiteral("sendButton")}) {
        const QQuickItem *item = ui().item(name);
        if (!ui().expect(item != nullptr, name + QStringLiteral(" is shown")))
            return false;
        const QRectF place = JourneyDriver::sceneRect(item);
        if (!ui().expect(window.contains(place) && consolePlace.contains(place),
                         QStringLiteral("%1 at %2,%3 %4 x %5 lies inside the chat console and the window")
                             .arg(name).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())))
            return false;
    }
    const QStringList cut = ui().cutTexts(console);
    if (!clearOfTheBell(ui().item(QStringLiteral("sendButton")), QStringLiteral("the Send button"))
        || !ui().expect(cut.isEmpty(), QStringLiteral("the chat console's texts are whole: ") + cut.join(QStringLiteral(", "))))
        return false;
    // The server sends each line back to every chat client, its sender too.
    const auto sentLineShown = [&](const QString &line) {
        return ui().waitFor([&] { return ui().itemWithText(line, ui().item(QStringLiteral("chatMessages"))) != nullptr; },
                            QStringLiteral("\"%1\" in the chat history").arg(line));
    };
    const QString byReturn = QStringLiteral("Box this lap %1").arg(language);
    const QString bySend = QStringLiteral("Copy that %1").arg(language);
    if (!ui().typeInto(QStringLiteral("chatInput"), byReturn))
        return false;
    ui().pressKey(Qt::Key_Return);
    if (!sentLineShown(byReturn) || !ui().typeInto(QStringLiteral("chatInput"), bySend)
        || !ui().click(QStringLiteral("sendButton")) || !sentLineShown(bySend))
        return false;
    ui().screenshot(QStringLiteral("journey-chat-%1-%2x%3").arg(language).arg(window.width()).arg(window.height()));
    // Dragged by its title into the window's bottom-right corner, the console stops where
    // the bell leaves its Send uncovered; dragged back, it stands where it stood.
    QQuickItem *title = ui().item(QStringLiteral("chatTitleBar"));
    const QPointF grip = JourneyDriver::sceneRect(title).topLeft() + QPointF(20, 20);
    const QPointF cornerGrip = grip + window.bottomRight() - consolePlace.bottomRight();
    const auto atRest = [&] {
        return vardix::journey::waitAtRest(ui(), [&] { return ui().item(QStringLiteral("chatConsole")); },
                                           QStringLiteral("the chat console"));
    };
    if (!ui().drag(grip, cornerGrip) || !atRest())
        return false;
    const QRectF cornered = JourneyDriver::sceneRect(console);
    ui().screenshot(QStringLiteral("journey-chat-corner-%1-%2x%3").arg(language).arg(window.width()).arg(window.height()));
    if (!ui().expect(window.contains(cornered), QStringLiteral("the chat console dragged into the corner lies inside the window"))
        || !clearOfTheBell(ui().item(QStringLiteral("sendButton")), QStringLiteral("the Send button of the console in the corner")))
        return false;
    const QPointF movedGrip = JourneyDriver::sceneRect(title).topLeft() + QPointF(20, 20);
    if (!ui().drag(movedGrip, movedGrip + consolePlace.topLeft() - cornered.topLeft()) || !atRest()
        || !ui().expect(JourneyDriver::sceneRect(console) == consolePlace,
                        QStringLiteral("the chat console dragged back stands where it stood")))
        return false;
    return ui().click(QStringLiteral("closeChat")) && ui().waitGone(QStringLiteral("chatInput"));
}

bool LayoutJourney::chooseLanguage(const QString &code)
{
    const QString row = QStringLiteral("language_") + code;
    if (!ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"), row}))
        return false;
    // The menu does not stay in the way of the pictures.
    return ui().waitPopupClosed(QStringLiteral("fileMenu"));
}

bool LayoutJourney::resizeWindow(QSize size)
{
    QQuickWindow &window = ui().window();
    window.resize(size);
    return ui().waitFor(
        [&] {
            const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
            return window.size() == size && toolBar && JourneyDriver::sceneRect(toolBar).right() == size.width();
        },
        QStringLiteral("the window at %1 x %2 (it is %3 x %4)")
            .arg(size.width()).arg(size.height()).arg(window.width()).arg(window.height()));
}

void LayoutJourney::toolBarLiesInsideTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");

    for (const QString &language : shippedLanguages) {
        QTest::addRow("%s at %dx%d", qPrintable(language), smallest.width(), smallest.height()) << language << smallest;
        if (language == QLatin1String("en") || language == QLatin1String("de"))
            QTest::addRow("%s at %dx%d", qPrintable(language), usual.width(), usual.height()) << language << usual;
    }
}

void LayoutJourney::toolBarLiesInsideTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);

    JOURNEY_STEP(chooseLanguage(language));
    JOURNEY_STEP(resizeWindow(size));
    // The tool bar's last item placed, and the menu bar laid out at the new width.
    JOURNEY_STEP(ui().waitAtRest([&] { return ui().item(toolBarItems.last()); }, toolBarItems.last()));

    JOURNEY_STEP(toolBarWhole());
    JOURNEY_STEP(bellInTheCorner());
    JOURNEY_STEP(menuTitlesWhole());
    ui().screenshot(QStringLiteral("journey-toolbar-%1-%2x%3").arg(language).arg(size.width()).arg(size.height()));
}

void LayoutJourney::menuRowsAreReadWhole_data()
{
    QTest::addColumn<QString>("language");

    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void LayoutJourney::menuRowsAreReadWhole()
{
    QFETCH(QString, language);

    JOURNEY_STEP(chooseLanguage(language));
    JOURNEY_STEP(resizeWindow(smallest));
    // The logger's rows that need a pause are drawn as they are while it runs.
    const QList<QStringList> menus{
        {"fileMenu"}, {"fileMenu", "languageMenu"}, {"loggerMenu"}, {"viewMenu"},
        {"viewMenu", "windowCountMenu"}, {"viewMenu", "windowTypeMenu"}, {"helpMenu"}};
    for (const QStringList &path : menus) {
        JOURNEY_STEP(ui().openMenu(path.first()));
        if (path.size() > 1) {
            JOURNEY_STEP(ui().hover(path.last(), ui().popup(path.first())));
            JOURNEY_STEP(ui().waitPopup(path.last()));
        }
        const QStringList cut = ui().cutTexts(ui().popup(path.last()));
        if (path == QStringList{"loggerMenu"})
            ui().screenshot(QStringLiteral("journey-loggermenu-%1").arg(language));
        for (qsizetype level = 0; level < path.size(); ++level)
            ui().pressKey(Qt::Key_Escape);
        JOURNEY_STEP(ui().waitPopupClosed(path.first()));
        QVERIFY2(cut.isEmpty(), qPrintable(path.join(QStringLiteral(" > ")) + QStringLiteral(": ")
                                           + cut.join(QStringLiteral(", "))));
    }
}

void LayoutJourney::settingsPopupsReachEveryControl_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("popupName");
    QTest::addColumn<QSize>("preferred");
    // The page's bottom-most item.
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<QSize>("size");

    for (const QSize size : popupWindows) {
        const auto addRow = [size](const char *action, const char *popupName, QSize preferred, const char *lastItem) {
            QTest::addRow("%s at %dx%d", popupName, size.width(), size.height())
                << action << popupName << preferred << lastItem << size;
        };
        addRow("connectionSettingsAction", "connectionPopup", QSize(600, 280), "connectButton");
        addRow("voiceSettingsAction", "voicePopup", QSize(600, 660), "activityText");
        addRow("textSettingsAction", "textPopup", QSize(600, 760), "connectButton");
        addRow("credentialsAction", "credentialsPopup", QSize(500, 460), "deleteButton");
    }
}

void LayoutJourney::settingsPopupsReachEveryControl()
{
    QFETCH(QString, action);
    QFETCH(QString, popupName);
    QFETCH(QSize, preferred);
    QFETCH(QString, lastItem);
    QFETCH(QSize, size);

    JOURNEY_STEP(chooseLanguage(QStringLiteral("en")));
    JOURNEY_STEP(resizeWindow(size));
    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), action}));
    JOURNEY_STEP(popupFits(popupName, preferred));
    JOURNEY_STEP(vardix::journey::wheelIntoView(ui(), lastItem, ui().popup(popupName)));
    ui().screenshot(QStringLiteral("journey-%1-%2x%3").arg(popupName).arg(size.width()).arg(size.height()));
    JOURNEY_STEP(closeByItsButton(popupName));
}

void LayoutJourney::gridSetupReachesItsButtons_data()
{
    QTest::addColumn<QSize>("size");

    for (const QSize size : popupWindows)
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

// With a group added, the bottom buttons of the groups column and of the group column.
void LayoutJourney::gridSetupReachesItsButtons()
{
    QFETCH(QSize, size);
    const QString popupName = QStringLiteral("gridSetupPopup");

    JOURNEY_STEP(chooseLanguage(QStringLiteral("en")));
    JOURNEY_STEP(resizeWindow(size));
    JOURNEY_STEP(ui().click(QStringLiteral("editGridsButton")));
    JOURNEY_STEP(popupFits(popupName, QSize(900, 600)));
    const QQuickItem *setup = ui().popup(popupName);
    JOURNEY_STEP(vardix::journey::wheelIntoView(ui(), QStringLiteral("addGroupButton"), setup));
    JOURNEY_STEP(ui().click(QStringLiteral("addGroupButton"), setup));
    for (const QString &button : {QStringLiteral("importGroupButton"), QStringLiteral("importGridButton")})
        JOURNEY_STEP(vardix::journey::wheelIntoView(ui(), button, setup));
    ui().screenshot(QStringLiteral("journey-gridsetup-%1x%2").arg(size.width()).arg(size.height()));
    JOURNEY_STEP(closeByItsButton(popupName));
}

void LayoutJourney::wholeWithEveryServiceConnected_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");

    for (const QString &language : shippedLanguages)
        QTest::addRow("%s at %dx%d", qPrintable(language), smallest.width(), smallest.height()) << language << smallest;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("ru")})
        QTest::addRow("%s at %dx%d", qPrintable(language), roomy.width(), roomy.height()) << language << roomy;
}

void LayoutJourney::wholeWithEveryServiceConnected()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);

    JOURNEY_STEP(connectEveryService());
    JOURNEY_STEP(chooseLanguage(language));
    JOURNEY_STEP(resizeWindow(size));
    JOURNEY_STEP(everyServiceShownConnected());
    ui().screenshot(QStringLiteral("journey-connected-%1-%2x%3").arg(language).arg(size.width()).arg(size.height()));
    JOURNEY_STEP(menuTitlesWhole());
    JOURNEY_STEP(toolBarWhole());
    JOURNEY_STEP(eventListClears());
    JOURNEY_STEP(chatSendsLines(language));
    JOURNEY_STEP(bellOpensItsLog(language));
}

QTEST_MAIN(LayoutJourney)
#include "tst_journey_layout.moc"
