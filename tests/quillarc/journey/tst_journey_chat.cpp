// A user follows the chat in its console while the crew sends lines short and as long as
// the chat takes, prose and pasted blobs. Each line that arrives stands whole at the
// bottom of the list, a long one down to its "Show whole line" link. Showing the whole of
// the newest line keeps its start where it stood and, once drawn, leaves the window still;
// the next line that arrives stands whole at the bottom again. Screenshots of the console
// before and after stay in the build.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "voicechatpeer.h"

#include "service/chat/chatline.h"

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>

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
    void longLinesStandWholeAndStill();

private:
    // The peer sends the lines from the crew member, in one go, numbered from `serial` on.
    void send(VoiceChatPeer &peer, int serial, const QStringList &texts);
    // Once the console shows the line and stands still, its bubble lies whole inside the
    // list. The line's delegate, or null.
    QQuickItem *standsWhole(int serial, const QString &text);
    QQuickItem *list() { return ui().item(QStringLiteral("chatMessages")); }
};

void ChatJourney::send(VoiceChatPeer &peer, int serial, const QStringList &texts)
{
    for (const QString &text : texts)
        peer.sendChatText(QString::fromUtf8(vardix::chat::outgoingLine(marked(serial++, text), crewMember)));
}

QQuickItem *ChatJourney::standsWhole(int serial, const QString &text)
{
    const QString sent = marked(serial, text);
    // Looked for among all the lines the list holds, shown or not: whether it is shown is
    // the question.
    const auto line = [&]() -> QQuickItem * {
        const auto *content = list()->property("contentItem").value<QQuickItem *>();
        const QList<QQuickItem *> lines = content ? content->childItems() : QList<QQuickItem *>();
        const auto found = std::find_if(lines.cbegin(), lines.cend(), [&](const QQuickItem *candidate) {
            return candidate->objectName() == QLatin1String("chatLine")
                   && candidate->property("messageText").toString() == sent;
        });
        return found == lines.cend() ? nullptr : *found;
    };
    const auto bubble = [&] { return line() ? line()->findChild<QQuickItem *>(QStringLiteral("bubble")) : nullptr; };
    if (!ui().waitFor([&] { return bubble() != nullptr; }, QStringLiteral("line %1 in the console").arg(serial))
        || !ui().waitFrame() || !ui().waitAtRest(bubble, QStringLiteral("line %1").arg(serial)))
        return nullptr;
    const QRectF shown = JourneyDriver::sceneRect(list());
    const QRectF place = JourneyDriver::sceneRect(bubble());
    if (!ui().expect(shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(place),
                     QStringLiteral("line %1 from %2 to %3 lies whole in the list from %4 to %5")
                         .arg(serial).arg(place.top()).arg(place.bottom()).arg(shown.top()).arg(shown.bottom())))
        return nullptr;
    return line();
}

void ChatJourney::longLinesStandWholeAndStill()
{
    VoiceChatPeer peer(PeerSettings::withCredentials(vehicle, password));
    QVERIFY2(peer.listen(), qPrintable(peer.errorString()));
    startJourney();
    JOURNEY_STEP(vardix::journey::connectChat(ui(), {peer.hostAndPort(), vehicle, password}, displayName));
    JOURNEY_STEP(ui().click(QStringLiteral("chatButton"), ui().item(QStringLiteral("toolBar"))));
    JOURNEY_STEP(ui().waitShown(QStringLiteral("chatConsole")));
    JOURNEY_STEP(ui().waitAtRest([this] { return ui().item(QStringLiteral("chatConsole")); },
                                 QStringLiteral("the chat console")));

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
    JOURNEY_STEP(ui().waitStill(QStringLiteral("the window with the whole line")));
    QCOMPARE(JourneyDriver::sceneRect(newest).top(), top);
    QCOMPARE(toggle->property("text").toString(), QStringLiteral("Show less"));
    ui().screenshot(QStringLiteral("journey-chat-whole-line"));

    const QString next = QStringLiteral("Pit in two");
    send(peer, newestSerial + 1, {next});
    JOURNEY_STEP(standsWhole(newestSerial + 1, next));
}

QTEST_MAIN(ChatJourney)

#include "tst_journey_chat.moc"
