#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

#include "presenter/toast/toastmanager.h"

class JourneyDriver;
class JourneyProgram;
class QQuickItem;

// Steps that many journeys take on their way, done as a person does them.
namespace vardix::journey {

// What a person types to log in to a server.
struct ServerLogin
{
    QString host;
    QString vehicleName;
    QString password;
};

// File > the page's menu row (connectionSettingsAction, voiceSettingsAction,
// textSettingsAction), the "Custom" server, the host, vehicle name and password typed in;
// the page stays open.
bool fillInServerPage(JourneyDriver &ui, const QString &pageAction, const QString &pageName, const ServerLogin &login);
// File > Connection Settings filled in for the local telemetry peer; the page stays open
// with its Connect button at hand.
bool fillInConnectionSettings(JourneyDriver &ui, const JourneyProgram &journey);
// The settings filled in, Connect, until the Live Data panel shows values; the page is
// closed again with Escape.
bool connectToPeer(JourneyDriver &ui, const JourneyProgram &journey);
// File > Voice Settings, or Text Chat Settings with the display name: the login typed in,
// SSL off, Connect, until the page shows the connection (its host can no longer be
// edited); the page is closed again with Escape. The window needs room for the pages.
bool connectVoice(JourneyDriver &ui, const ServerLogin &login);
bool connectChat(JourneyDriver &ui, const ServerLogin &login, const QString &displayName);

// The value texts of the Live Data panel's rows that show something.
QStringList shownLiveValues(const JourneyDriver &ui);

// View > Type > the type ("grid", "plots", "track", ...), until the centre shows `shownItem`.
bool chooseWindowType(JourneyDriver &ui, const QString &type, const QString &shownItem);

// The shown toast of that type that reads `message` (of any text when empty); null while
// there is none.
QQuickItem *shownToast(const JourneyDriver &ui, ToastManager::Type type, const QString &message = {});

// The toasts the window's overlay shows from now on. A toast lasts seconds, and on a busy
// machine the steps between what brings it and the look for it may last longer.
class ToastsSeen
{
public:
    explicit ToastsSeen(const JourneyDriver &ui);
    ~ToastsSeen();

    ToastsSeen(const ToastsSeen &) = delete;
    ToastsSeen &operator=(const ToastsSeen &) = delete;

    // Whether a toast of that type told `message`; each toast answers one such question.
    bool take(ToastManager::Type type, const QString &message);
    // Whether a toast of that type told what `tells` looks for; each toast answers one.
    bool take(ToastManager::Type type, const std::function<bool(const QString &)> &tells);
    // Whether a toast of that type came, whatever it told; each toast answers one.
    bool take(ToastManager::Type type);

private:
    struct Toast
    {
        int type;
        QString message;
    };
    QList<Toast> m_toasts;
    QMetaObject::Connection m_watch;
};

} // namespace vardix::journey
