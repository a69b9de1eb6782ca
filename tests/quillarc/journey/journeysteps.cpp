#include "journeysteps.h"

#include "journeydriver.h"
#include "journeyprogram.h"

#include <QtQuick/QQuickItem>

namespace vardix::journey {

namespace {

const QString connectionPage = QStringLiteral("connectionPopup");

} // namespace

bool fillInConnectionSettings(JourneyDriver &ui, const JourneyProgram &journey)
{
    if (!ui.chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("connectionSettingsAction")})
        || !ui.waitPopup(connectionPage))
        return false;
    const QQuickItem *page = ui.popup(connectionPage);
    if (!ui.waitShown(QStringLiteral("hostField"), page))
        return false;
    QQuickItem *host = ui.item(QStringLiteral("hostField"), page);
    if (!host->isEnabled()) {
        const QString custom = QStringLiteral("Custom");
        if (!ui.click(QStringLiteral("serverBox"), page)
            || !ui.waitFor([&] { return ui.itemWithText(custom) != nullptr; }, QStringLiteral("the server list open"))
            || !ui.click(ui.itemWithText(custom))
            || !ui.waitFor([host] { return host->isEnabled(); }, QStringLiteral("the host field enabled")))
            return false;
    }
    return ui.typeInto(QStringLiteral("hostField"), journey.peerHost(), page)
        && ui.typeInto(QStringLiteral("vehicleNameField"), QString::fromLatin1(JourneyProgram::vehicleName), page)
        && ui.typeInto(QStringLiteral("passwordField"), QString::fromLatin1(JourneyProgram::password), page);
}

bool connectToPeer(JourneyDriver &ui, const JourneyProgram &journey)
{
    if (!fillInConnectionSettings(ui, journey) || !ui.click(QStringLiteral("connectButton"), ui.popup(connectionPage))
        || !ui.waitShown(QStringLiteral("valueText")))
        return false;
    ui.pressKey(Qt::Key_Escape);
    return ui.waitPopupClosed(connectionPage);
}

} // namespace vardix::journey
