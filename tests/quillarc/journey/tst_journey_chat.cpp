// A user follows the chat in its console while the crew sends lines short and as long as
// the chat takes, prose and pasted blobs. Each line that arrives stands whole at the
// bottom of the list, a long one down to its "Show whole line" link. Showing the whole of
// the newest line keeps its start where it stood and, once drawn, leaves the window still;
// the next line that arrives stands whole at the bottom again. Screenshots of the console
// before and after stay in the build.
//
// Every line shows the time it arrived, however often it is drawn: scrolled away and back
// minutes later, unfolded, or after the language changed.
//
// A line too long for the chat is not shown, and the window says so in its language, once
// for a teammate who pastes it again and again and a few times at most for a peer that
// sends such lines under ever new names.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "voicechatpeer.h"

#include "service/chat/chatline.h"
#include "service/chat/chatmessagemodel.h"
#include "service/chat/textclient.h"

#include <QtCore/QDateTime>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>
#include <limits>

namespace {

const QString vehicle = QStringLiteral("car-7");
const QString password = QStringLiteral("s3cret");
const QString displayName = QStringLiteral("Car 7");
const QString crewMember = QStringLiteral("Pit wall");

// As long as the chat takes, give or take its envelope.
constexpr qsizetype longLineCharacters = 60000;

QString longLine(const QString &filler)
{
    return filler.repeated(longLineCharacters / filler.size() + 1).left(longLineCharacters);
}

// The line as sent, its serial first, so that each reads apart from the others.
QString marked(int serial, const QString &text)
{
    return QStringLiteral("(%1) ").arg(serial) + text;
}

} // namespace

class ChatJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (QTest::currentTestFailed())
            ui().screenshot(QStringLiteral("journey-chat-failed-%1").arg(QString::fromLatin1(QTest::currentTestFunction())));
        stopJourney();
    }
    void longLinesStandWholeAndStill();
    void linesKeepTheTimeTheyArrived();
    void tooLongLinesAreToldOnceEach();

private:
    // Chat Settings filled in for the peer, Connect, and the console opened from the tool bar.
    bool openChat(const VoiceChatPeer &peer);
    // The peer sends the lines from the crew member, in one go, numbered from `serial` on.
    void send(VoiceChatPeer &peer, int serial, const QStringList &texts);
    // The delegate of the line that reads `text`, among all the lines the list holds, shown
    // or not; null when there is none.
    QQuickItem *lineReading(const QString &text);
    // Once the console shows the line and stands still, its bubble lies whole inside the
    // list. The line's delegate, or null.
    QQuickItem *standsWhole(const QString &text, const QString &what);
    QQuickItem *standsWhole(int serial, const QString &text);
    // The mouse wheel turned over the list until it shows its first line.
    bool scrollToTop();
    // Every line whose time is shown shows the time it arrived: `ownTime` for the user's own
    // lines, `othersTime` for the others'.
    bool shownTimesAre(const QString &ownTime, const QString &othersTime, const QString &when);
    // Until a warning toast that reads `message` is shown.
    bool warned(const QString &message);
    // The number of unread warnings the notification bell shows: none without its badge, and
    // more than any count checked when it shows no number ("9+").
    int unreadWarnings();
    QQuickItem *list() { return ui().item(QStringLiteral("chatMessages")); }
};

bool ChatJourney::openChat(const VoiceChatPeer &peer)
{
    return vardix::journey::connectChat(ui(), {peer.hostAndPort(), vehicle, password}, displayName)
           && ui().click(QStringLiteral("chatButton"), ui().item(QStringLiteral("toolBar")))
           && ui().waitShown(QStringLiteral("chatConsole"))
           && ui().waitAtRest([this] { return ui().item(QStringLiteral("chatConsole")); },
                              QStringLiteral("the chat console"));
}

void ChatJourney::send(VoiceChatPeer &peer, int serial, const QStringList &texts)
{
    for (const QString &text : texts)
        peer.sendChatText(QString::fromUtf8(vardix::chat::outgoingLine(marked(serial++, text), crewMember)));
}

QQuickItem *ChatJourney::lineReading(const QString &text)
{
    const auto *content = list() ? list()->property("contentItem").value<QQuickItem *>() : nullptr;
    const QList<QQuickItem *> lines = content ? content->childItems() : QList<QQuickItem *>();
    const auto found = std::find_if(lines.cbegin(), lines.cend(), [&](const QQuickItem *candidate) {
        return candidate->objectName() == QLatin1String("chatLine")
               && candidate->property("messageText").toString() == text;
    });
    return found == lines.cend() ? nullptr : *found;
}

QQuickItem *ChatJourney::standsWhole(const QString &text, const QString &what)
{
    // Looked for among all the lines the list holds, shown or not: whether it is shown is
    // the question.
    const auto bubble = [&] {
        QQuickItem *line = lineReading(text);
        return line ? line->findChild<QQuickItem *>(QStringLiteral("bubble")) : nullptr;
    };
    if (!ui().waitFor([&] { return bubble() != nullptr; }, what + QStringLiteral(" in the console"))
        || !ui().waitFrame() || !ui().waitAtRest(bubble, what))
        return nullptr;
    const QRectF shown = JourneyDriver::sceneRect(list());
    const QRectF place = JourneyDriver::sceneRect(bubble());
    if (!ui().expect(shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place),
                     QStringLiteral("%1 from %2 to %3 lies whole in the list from %4 to %5")
                         .arg(what).arg(place.top()).arg(place.bottom()).arg(shown.top()).arg(shown.bottom())))
        return nullptr;
    return lineReading(text);
}

QQuickItem *ChatJourney::standsWhole(int serial, const QString &text)
{
    return standsWhole(marked(serial, text), QStringLiteral("line %1").arg(serial));
}

bool ChatJourney::warned(const QString &message)
{
    return ui().waitFor([&] { return toastsSeen().take(ToastManager::Warning, message); },
                        QStringLiteral("a warning that reads \"%1\"").arg(message));
}

int ChatJourney::unreadWarnings()
{
    const QString shown = ui().text(QStringLiteral("unreadCount"));
    bool isNumber = false;
    const int count = shown.toInt(&isNumber);
    return shown.isEmpty() ? 0 : isNumber ? count : std::numeric_limits<int>::max();
}

bool ChatJourney::scrollToTop()
{
    const QPointF over = JourneyDriver::sceneRect(list()).center();
    const auto atTop = [this] { return list()->property("atYBeginning").toBool(); };
    const auto content = [this] { return list()->property("contentItem").value<QQuickItem *>(); };
    // Turned towards the person, the wheel shows earlier lines; each turn moves the list a
    // few rows, and the person turns again once it has come to rest. Far more turns than the
    // lines need.
    for (int turn = 0; turn < 100 && !atTop(); ++turn) {
        ui().turnWheel(over, -5);
        if (!ui().waitAtRest(content, QStringLiteral("the list after a turn of the wheel")))
            return false;
    }
    return ui().expect(atTop(), QStringLiteral("the list scrolled back to its first line"));
}

bool ChatJourney::shownTimesAre(const QString &ownTime, const QString &othersTime, const QString &when)
{
    int shown = 0;
    for (const QQuickItem *line : ui().items(QStringLiteral("chatLine"), list())) {
        const QQuickItem *time = ui().item(QStringLiteral("lineTime"), line);
        if (!time)
            continue;
        ++shown;
        const QString expected = line->property("isOwn").toBool() ? ownTime : othersTime;
        const QString seen = time->property("text").toString();
        if (seen != expected)
            return ui().expect(false, QStringLiteral("%1: \"%2\" shows %3, arrived at %4")
                                          .arg(when, line->property("messageText").toString().left(40), seen, expected));
    }
    return ui().expect(shown > 0, when + QStringLiteral(": the console shows a line's time"));
}

void ChatJourney::longLinesStandWholeAndStill()
{
    VoiceChatPeer peer(PeerSettings::withCredentials(vehicle, password));
    QVERIFY2(peer.listen(), qPrintable(peer.errorString()));
    startJourney();
    JOURNEY_STEP(openChat(peer));

    const QString prose = longLine(QStringLiteral("gearbox temperatures rising "));
    const QString blob = longLine(QStringLiteral("x"));
    // A burst, as a crew pasting lines sends them, then line by line.
    const QStringList burst{QStringLiteral("Box this lap"), prose, blob, QStringLiteral("Copy"), prose, blob};
    send(peer, 0, burst);
    JOURNEY_STEP(standsWhole(int(burst.size()) - 1, burst.last()));
    const QStringList oneByOne{QStringLiteral("Tyres?"), blob, QStringLiteral("Softs"), prose};
    QQuickItem *newest = nullptr;
    for (int serial = int(burst.size()); const QString &text : oneByOne) {
        send(peer, serial, {text});
        newest = standsWhole(serial++, text);
        JOURNEY_STEP(newest);
    }
    ui().screenshot(QStringLiteral("journey-chat-long-lines"));

    QQuickItem *toggle = ui().item(QStringLiteral("wholeLineToggle"), newest);
    QQuickItem *text = ui().item(QStringLiteral("lineText"), newest);
    QVERIFY(toggle && text);
    QCOMPARE(toggle->property("text").toString(), QStringLiteral("Show whole line"));
    const double top = JourneyDriver::sceneRect(newest).top();
    JOURNEY_STEP(ui().click(toggle));
    const int newestSerial = int(burst.size() + oneByOne.size()) - 1;
    const QString whole = marked(newestSerial, prose);
    JOURNEY_STEP(ui().waitFor([&] { return text->property("text").toString() == whole; },
                              QStringLiteral("the whole line shown")));
    // At rest, not still: the chat input has the keys, and its cursor blinks on.
    JOURNEY_STEP(ui().waitAtRest([&] { return newest; }, QStringLiteral("the whole line")));
    QCOMPARE(JourneyDriver::sceneRect(newest).top(), top);
    QCOMPARE(toggle->property("text").toString(), QStringLiteral("Show less"));
    ui().screenshot(QStringLiteral("journey-chat-whole-line"));

    const QString next = QStringLiteral("Pit in two");
    send(peer, newestSerial + 1, {next});
    JOURNEY_STEP(standsWhole(newestSerial + 1, next));
}

void ChatJourney::linesKeepTheTimeTheyArrived()
{
    VoiceChatPeer peer(PeerSettings::withCredentials(vehicle, password));
    QVERIFY2(peer.listen(), qPrintable(peer.errorString()));
    startJourney();
    // The chat's clock is the journey's: its minutes pass when the journey says so, which
    // no bubble drawn by the system's clock would show.
    const QString sentAt = QStringLiteral("11:32");
    const QString crewAt = QStringLiteral("11:34");
    QDateTime now(QDate::currentDate(), QTime::fromString(sentAt, QStringLiteral("hh:mm")));
    journey().program().services().textClient->messageHistory()->setClock([&now] { return now; });
    JOURNEY_STEP(openChat(peer));

    const QString own = QStringLiteral("Box this lap");
    JOURNEY_STEP(ui().typeInto(QStringLiteral("chatInput"), own));
    ui().pressKey(Qt::Key_Return);
    const QPointer<QQuickItem> ownLine = standsWhole(own, QStringLiteral("the line sent"));
    JOURNEY_STEP(ownLine);
    JOURNEY_STEP(shownTimesAre(sentAt, crewAt, QStringLiteral("the line sent")));

    // Two minutes later the crew answers with a long line and enough short ones to push the
    // line sent out of the list.
    now = now.addSecs(120);
    const QString prose = longLine(QStringLiteral("gearbox temperatures rising "));
    QStringList answers{prose};
    for (int sector = 1; answers.size() < 60; ++sector)
        answers.append(QStringLiteral("Sector %1 green").arg(sector));
    send(peer, 0, answers);
    JOURNEY_STEP(standsWhole(int(answers.size()) - 1, answers.last()));
    // Anything drawn from now on is drawn at 11:36.
    now = now.addSecs(120);
    JOURNEY_STEP(ui().waitFor([&ownLine] { return ownLine.isNull(); }, QStringLiteral("the line sent let go out of view")));
    JOURNEY_STEP(shownTimesAre(sentAt, crewAt, QStringLiteral("the newest lines")));

    JOURNEY_STEP(scrollToTop());
    JOURNEY_STEP(standsWhole(own, QStringLiteral("the line sent, drawn again")));
    JOURNEY_STEP(shownTimesAre(sentAt, crewAt, QStringLiteral("scrolled back")));

    QQuickItem *longAnswer = lineReading(marked(0, prose));
    QQuickItem *toggle = ui().item(QStringLiteral("wholeLineToggle"), longAnswer);
    const QQuickItem *answerText = ui().item(QStringLiteral("lineText"), longAnswer);
    JOURNEY_STEP(ui().expect(toggle && answerText, QStringLiteral("the long answer with its Show whole line shown")));
    JOURNEY_STEP(ui().click(toggle));
    JOURNEY_STEP(ui().waitFor([&] { return answerText->property("text").toString() == marked(0, prose); },
                              QStringLiteral("the whole long answer shown")));
    JOURNEY_STEP(ui().waitAtRest([&] { return longAnswer; }, QStringLiteral("the whole long answer")));
    JOURNEY_STEP(shownTimesAre(sentAt, crewAt, QStringLiteral("unfolded")));

    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"), QStringLiteral("language_de")}));
    JOURNEY_STEP(ui().waitText(QStringLiteral("viewMenu"), QStringLiteral("Ansicht")));
    JOURNEY_STEP(ui().waitFrame());
    JOURNEY_STEP(shownTimesAre(sentAt, crewAt, QStringLiteral("in German")));
    ui().screenshot(QStringLiteral("journey-chat-times"));
}

void ChatJourney::tooLongLinesAreToldOnceEach()
{
    VoiceChatPeer peer(PeerSettings::withCredentials(vehicle, password));
    QVERIFY2(peer.listen(), qPrintable(peer.errorString()));
    startJourney();
    JOURNEY_STEP(openChat(peer));
    // Past what the chat takes in UTF-8: three bytes a character.
    const QString chinese = longLine(QStringLiteral("进站换胎"));
    const QString arabic = longLine(QStringLiteral("ادخل الصيانة "));
    // Lines after them show once every earlier one has been taken.
    int serial = 0;
    const auto takenUpTo = [&] {
        const QString next = QStringLiteral("Copy");
        send(peer, serial, {next});
        return standsWhole(serial++, next) != nullptr;
    };

    // A teammate pastes the same line again and again: one warning comes with the first
    // of them, and none with the rest.
    const int warningsBefore = unreadWarnings();
    for (int paste = 0; paste < 100; ++paste)
        peer.sendChatText(QString::fromUtf8(vardix::chat::outgoingLine(chinese, crewMember)));
    JOURNEY_STEP(warned(QStringLiteral("A chat line from Pit wall was too long and was not shown")));
    JOURNEY_STEP(takenUpTo());
    QCOMPARE(unreadWarnings(), warningsBefore + 1);
    QVERIFY(!lineReading(chinese));
    ui().screenshot(QStringLiteral("journey-chat-line-too-long"));

    JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"), QStringLiteral("language_de")}));
    JOURNEY_STEP(ui().waitText(QStringLiteral("viewMenu"), QStringLiteral("Ansicht")));
    const QString engineer = QStringLiteral("Renningenieur");
    peer.sendChatText(QString::fromUtf8(vardix::chat::outgoingLine(arabic, engineer)));
    JOURNEY_STEP(warned(QStringLiteral("Eine Chatzeile von Renningenieur war zu lang und wurde nicht angezeigt")));
    JOURNEY_STEP(takenUpTo());
    QCOMPARE(unreadWarnings(), warningsBefore + 2);

    // A peer that sends them under a new name each time.
    for (int name = 0; name < 200; ++name)
        peer.sendChatText(QString::fromUtf8(vardix::chat::outgoingLine(chinese, QStringLiteral("Car %1").arg(name))));
    JOURNEY_STEP(takenUpTo());
    JOURNEY_STEP(ui().waitFrame());
    QVERIFY2(unreadWarnings() <= warningsBefore + 5, qPrintable(ui().text(QStringLiteral("unreadCount"))));
}

QTEST_MAIN(ChatJourney)

#include "tst_journey_chat.moc"
