#include "journeysteps.h"

#include "journeydriver.h"
#include "journeyprogram.h"

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

namespace vardix::journey {

namespace {

const QString connectionPage = QStringLiteral("connectionPopup");

} // namespace

bool fillInConnectionSettings(JourneyDriver &ui, const JourneyProgram &journey)
{
    return fillInServerSettings(ui, QStringLiteral("connectionSettingsAction"), connectionPage, journey.peerHost(),
                                QString::fromLatin1(JourneyProgram::vehicleName),
                                QString::fromLatin1(JourneyProgram::password));
}

bool fillInServerSettings(JourneyDriver &ui, const QString &action, const QString &pageName, const QString &host,
                          const QString &vehicleName, const QString &password)
{
    if (!ui.chooseMenu({QStringLiteral("fileMenu"), action}) || !ui.waitPopup(pageName))
        return false;
    const QQuickItem *page = ui.popup(pageName);
    // The page loads in the background; the server box settles on the client's host.
    if (!ui.waitShown(QStringLiteral("connectButton"), page) || !ui.waitShown(QStringLiteral("hostField"), page))
        return false;
    // Held weakly: the page may still be replacing its fields while it loads.
    const QPointer<QQuickItem> hostField = ui.item(QStringLiteral("hostField"), page);
    const auto hostEditable = [hostField] { return hostField && hostField->isEnabled(); };
    if (!QTest::qWaitFor(hostEditable, JourneyDriver::scaled(500))) {
        const QString custom = QStringLiteral("Custom");
        if (!ui.click(QStringLiteral("serverBox"), page)
            || !ui.waitFor([&] { return ui.itemWithText(custom) != nullptr; }, QStringLiteral("the server list open"))
            || !ui.click(ui.itemWithText(custom))
            || !ui.waitFor(hostEditable, QStringLiteral("the host field enabled")))
            return false;
    }
    return ui.typeInto(QStringLiteral("hostField"), host, page)
        && ui.typeInto(QStringLiteral("vehicleNameField"), vehicleName, page)
        && ui.typeInto(QStringLiteral("passwordField"), password, page);
}

bool connectToPeer(JourneyDriver &ui, const JourneyProgram &journey)
{
    if (!fillInConnectionSettings(ui, journey) || !ui.click(QStringLiteral("connectButton"), ui.popup(connectionPage))
        || !ui.waitShown(QStringLiteral("valueText")))
        return false;
    ui.pressKey(Qt::Key_Escape);
    return ui.waitPopupClosed(connectionPage);
}

bool chooseWindowType(JourneyDriver &ui, const QString &type, const QString &shownItem)
{
    return ui.chooseMenu({QStringLiteral("viewMenu"), QStringLiteral("windowTypeMenu"), QStringLiteral("windowType_") + type})
        && ui.waitShown(shownItem);
}

QQuickItem *shownToast(const JourneyDriver &ui, ToastManager::Type type, const QString &message)
{
    return ui.find([type, &message](const QQuickItem *card) {
        return card->objectName() == QLatin1String("toastCard") && card->property("toastType").toInt() == int(type)
               && (message.isEmpty() || card->property("message").toString() == message);
    });
}

} // namespace vardix::journey
