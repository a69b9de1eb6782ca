/*
 * Drives the settings pages, menus and toasts of the running program through a JourneyDriver, so
 * that journeys can share these steps. The connecting steps build on one another: fillInServerPage
 * opens a page and types the login, then the caller presses Connect, waits for a sign of the
 * connection and closes the page with Escape. Steps that return bool chain with && and stop at the
 * first failure, so a later step can rely on the state the earlier ones left. ToastsSeen works
 * apart from these: it records toasts as rows enter the overlay's model, and take() later uses
 * them up.
 */
#include "journeysteps.h"

#include "journeydriver.h"
#include "journeyprogram.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

namespace vardix::journey {

namespace {

const QString connectionPage = QStringLiteral("connectionPopup");
// A login over loopback on a busy machine.
constexpr int connectTimeoutMs = 20000;

// On a filled-in voice or chat page: SSL off (the local peer speaks plain), Connect, until
// the host can no longer be edited, which the page allows only while disconnected.
bool connectFromPage(JourneyDriver &ui, const QString &pageName)
{
    const QQuickItem *page = ui.popup(pageName);
    // A missing page leaves this null as well, so the one check below covers both cases.
    QQuickItem *ssl = page ? ui.item(QStringLiteral("sslBox"), page) : nullptr;
    if (!ssl)
        return ui.expect(false, pageName + QStringLiteral(" shows its SSL box"));
    // A click toggles the box, so it is clicked only when checked; clicking regardless would turn
    // SSL on where it was already off.
    if (ssl->property("checked").toBool() && !ui.click(ssl))
        return false;
    // Held weakly and copied into the wait: if the page replaces the field meanwhile, the
    // condition stays false instead of reading a deleted item.
    const QPointer<QQuickItem> host = ui.item(QStringLiteral("hostField"), page);
    if (!ui.click(QStringLiteral("connectButton"), page)
        || !ui.waitFor([host] { return host && !host->isEnabled(); }, pageName + QStringLiteral(" connected"),
                       connectTimeoutMs))
        return false;
    ui.pressKey(Qt::Key_Escape);
    return ui.waitPopupClosed(pageName);
}

} // namespace

bool fillInServerPage(JourneyDriver &ui, const QString &pageAction, const QString &pageName, const ServerLogin &login)
{
    if (!ui.chooseMenu({QStringLiteral("fileMenu"), pageAction}) || !ui.waitPopup(pageName))
        return false;
    const QQuickItem *page = ui.popup(pageName);
    // The page loads in the background; the server box settles on the client's host.
    if (!ui.waitShown(QStringLiteral("connectButton"), page) || !ui.waitShown(QStringLiteral("hostField"), page))
        return false;
    // Held weakly: the page may still be replacing its fields while it loads.
    const QPointer<QQuickItem> hostField = ui.item(QStringLiteral("hostField"), page);
    const auto hostEditable = [hostField] { return hostField && hostField->isEnabled(); };
    // Running out of time here is no failure, it picks the branch: a host still locked after the
    // scaled 500 ms means another server is selected, and "Custom" has to be chosen to unlock it.
    if (!QTest::qWaitFor(hostEditable, JourneyDriver::scaled(500))) {
        const QString custom = QStringLiteral("Custom");
        if (!ui.click(QStringLiteral("serverBox"), page)
            || !ui.waitFor([&] { return ui.itemWithText(custom) != nullptr; }, QStringLiteral("the server list open"))
            || !ui.click(ui.itemWithText(custom))
            || !ui.waitFor(hostEditable, QStringLiteral("the host field enabled")))
            return false;
    }
    // Typed last, once the host field is known to be enabled.
    return ui.typeInto(QStringLiteral("hostField"), login.host, page)
        && ui.typeInto(QStringLiteral("vehicleNameField"), login.vehicleName, page)
        && ui.typeInto(QStringLiteral("passwordField"), login.password, page);
}

bool fillInConnectionSettings(JourneyDriver &ui, const JourneyProgram &journey)
{
    return fillInServerPage(ui, QStringLiteral("connectionSettingsAction"), connectionPage,
                            {journey.peerHost(), QString::fromLatin1(JourneyProgram::vehicleName),
                             QString::fromLatin1(JourneyProgram::password)});
}

bool connectToPeer(JourneyDriver &ui, const JourneyProgram &journey)
{
    // The value is looked for without naming a page, since it appears in the Live Data panel and
    // not in the pop-up, which is still open at this point.
    if (!fillInConnectionSettings(ui, journey) || !ui.click(QStringLiteral("connectButton"), ui.popup(connectionPage))
        || !ui.waitShown(QStringLiteral("valueText")))
        return false;
    ui.pressKey(Qt::Key_Escape);
    return ui.waitPopupClosed(connectionPage);
}

bool connectVoice(JourneyDriver &ui, const ServerLogin &login)
{
    const QString pageName = QStringLiteral("voicePopup");
    return fillInServerPage(ui, QStringLiteral("voiceSettingsAction"), pageName, login)
        && connectFromPage(ui, pageName);
}

bool connectChat(JourneyDriver &ui, const ServerLogin &login, const QString &displayName)
{
    const QString pageName = QStringLiteral("textPopup");
    // The display name has to go in before connectFromPage, which presses Connect and closes the
    // page.
    return fillInServerPage(ui, QStringLiteral("textSettingsAction"), pageName, login)
        && ui.typeInto(QStringLiteral("displayNameField"), displayName, ui.popup(pageName))
        && connectFromPage(ui, pageName);
}

QStringList shownLiveValues(const JourneyDriver &ui)
{
    QStringList values;
    for (const QQuickItem *row : ui.items(QStringLiteral("liveValueRow"))) {
        const QString value = ui.text(QStringLiteral("valueText"), row);
        // Rows without a value are left out, so the list can be shorter than the panel and its
        // indexes are not row numbers.
        if (!value.isEmpty())
            values.append(value);
    }
    return values;
}

bool chooseWindowType(JourneyDriver &ui, const QString &type, const QString &shownItem)
{
    // The type completes the menu row's object name: "grid" chooses windowType_grid.
    return ui.chooseMenu({QStringLiteral("viewMenu"), QStringLiteral("windowTypeMenu"), QStringLiteral("windowType_") + type})
        && ui.waitShown(shownItem);
}

QQuickItem *shownToast(const JourneyDriver &ui, ToastManager::Type type, const QString &message)
{
    return ui.find([type, &message](const QQuickItem *card) {
        // The object name is tested first because other items lack toastType, and a missing
        // property reads as 0, which could pass for a type.
        return card->objectName() == QLatin1String("toastCard") && card->property("toastType").toInt() == int(type)
               && (message.isEmpty() || card->property("message").toString() == message);
    });
}

ToastsSeen::ToastsSeen(const JourneyDriver &ui)
{
    const QQuickItem *overlay = ui.item(QStringLiteral("toastOverlay"));
    // The overlay makes a card of each row of its model as the row comes.
    auto *cards = overlay ? overlay->property("toasts").value<QAbstractItemModel *>() : nullptr;
    // Without an overlay or its model nothing is recorded, and every take() then answers false.
    if (!cards)
        return;
    // The connection has no context object to end it, and the lambda holds this; the handle is
    // kept so that the destructor can cut it.
    m_watch = QObject::connect(cards, &QAbstractItemModel::rowsInserted,
                               [this, cards](const QModelIndex &, int first, int last) {
                                   // A ListModel names its roles only once its first row comes.
                                   const QHash<int, QByteArray> roles = cards->roleNames();
                                   const int typeRole = roles.key("toastType", -1);
                                   const int messageRole = roles.key("message", -1);
                                   if (typeRole < 0 || messageRole < 0)
                                       return;
                                   // Both ends are inclusive: first 2 and last 3 record two
                                   // toasts. Type and text are copied, so they outlast the row.
                                   for (int row = first; row <= last; ++row) {
                                       const QModelIndex card = cards->index(row, 0);
                                       m_toasts.append({cards->data(card, typeRole).toInt(),
                                                        cards->data(card, messageRole).toString()});
                                   }
                               });
}

ToastsSeen::~ToastsSeen()
{
    // A row inserted after this object is gone would otherwise append to a destroyed list.
    QObject::disconnect(m_watch);
}

bool ToastsSeen::take(ToastManager::Type type, const QString &message)
{
    // The match is exact: unlike in shownToast, an empty message here matches only a toast with
    // empty text.
    return take(type, [&message](const QString &told) { return told == message; });
}

bool ToastsSeen::take(ToastManager::Type type)
{
    return take(type, [](const QString &) { return true; });
}

bool ToastsSeen::take(ToastManager::Type type, const std::function<bool(const QString &)> &tells)
{
    // Oldest first, one removed per call: two equal toasts satisfy two calls and the third returns
    // false. Toasts passed over stay for later questions, so the order of asking need not follow
    // the order of arrival.
    for (qsizetype i = 0; i < m_toasts.size(); ++i) {
        if (m_toasts[i].type == int(type) && tells(m_toasts[i].message)) {
            m_toasts.removeAt(i);
            return true;
        }
    }
    return false;
}

} // namespace vardix::journey
