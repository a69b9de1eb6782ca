#pragma once

#include <QtCore/QString>

#include "presenter/toast/toastmanager.h"

class JourneyDriver;
class JourneyProgram;
class QQuickItem;

// Steps that many journeys take on their way, done as a person does them.
namespace vardix::journey {

// File > Connection Settings, the "Custom" server, the peer's host, vehicle name and
// password typed in; the page stays open with its Connect button at hand.
bool fillInConnectionSettings(JourneyDriver &ui, const JourneyProgram &journey);
// The same on the settings page that the File menu's `action` opens in the pop-up `page`,
// for the server at `host`.
bool fillInServerSettings(JourneyDriver &ui, const QString &action, const QString &page, const QString &host,
                          const QString &vehicleName, const QString &password);
// The settings filled in, Connect, until the Live Data panel shows values; the page is
// closed again with Escape.
bool connectToPeer(JourneyDriver &ui, const JourneyProgram &journey);

// View > Type > the type ("grid", "plots", "track", ...), until the centre shows `shownItem`.
bool chooseWindowType(JourneyDriver &ui, const QString &type, const QString &shownItem);

// The shown toast of that type that reads `message` (of any text when empty); null while
// there is none.
QQuickItem *shownToast(const JourneyDriver &ui, ToastManager::Type type, const QString &message = {});

} // namespace vardix::journey
