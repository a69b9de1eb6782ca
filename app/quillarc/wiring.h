#pragma once

#include "mainwindows.h"

#include "platform/terminationrequests.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QString>

class ChannelManager;
class DataLoggerPresenter;
class DataLogger;
class ExitPresenter;
class SettingsPresenter;
class TelemetryClient;
class TextClient;
class TranslationLoader;
class VoiceClient;

// The connections the composition root makes between services that do not know each
// other, and the reactions it runs on their signals.
namespace vardix::wiring {

// Each client takes its settings from the hub once, property by property, and from then
// on writes its own changes back to the hub. Later changes of the hub (an import) do
// not reach the client during the run.
void copyTelemetrySettings(SettingsPresenter &settings, TelemetryClient &client);
void copyVoiceSettings(SettingsPresenter &settings, VoiceClient &client);
void copyTextSettings(SettingsPresenter &settings, TextClient &client);

// Starts audio capture, then playback, whenever the voice client has just connected.
// Made before the voice toasts, so audio runs before "Voice connected" shows; the client
// has stated its connection by then, so the audio statuses come after it.
void connectAudioStart(VoiceClient &voice);
void startAudioIfConnected(VoiceClient &voice);

// A toast for every connection change and error of the three clients.
void connectConnectionToasts(TelemetryClient &telemetry, VoiceClient &voice, TextClient &text);
// The chat's part of them, with the toasts that say a line was too long to show and that
// the history let older lines go.
void connectChatToasts(TextClient &text);
void showConnectionToast(const QString &connectedText, const QString &disconnectedText, bool connected);
// Audio has started by then: a connection without a microphone or a speaker says so.
void showVoiceConnectionToast(const VoiceClient &voice, bool connected);
void showErrorToast(const QString &prefix, const QString &error);

// A toast for how every recording and settings file the user saved, loaded, exported or
// imported went: a short one for success, an error naming the file and the reason.
void connectFileToasts(DataLoggerPresenter &dataLogger, SettingsPresenter &settings);

// A toast for what the channel catalogue tells the user: a damaged file it replaced, a
// load that failed.
void connectCatalogueToasts(ChannelManager &catalogue);

// A warning found before events run, such as a damaged file set aside at the start,
// raised once they do: the windows that open then are told of it.
void showWarningToastOnceEventsRun(const QString &warning);

// Toasts asked for while no window exists to show them (each window's overlay shows only
// what comes after it), asked for again once the windows are open.
class HeldToasts
{
public:
    HeldToasts();
    ~HeldToasts();
    HeldToasts(const HeldToasts &) = delete;
    HeldToasts &operator=(const HeldToasts &) = delete;

    void stopHolding();
    // Asks for every held toast again, in order, and forgets it.
    void show();

private:
    struct Toast
    {
        QString message;
        int type;
        int durationMs;
    };

    QList<Toast> m_toasts;
    QMetaObject::Connection m_holding;
};
// The data logger's warnings for the user, as warning toasts.
void connectDataLoggerToasts(DataLogger &dataLogger);

// A warning toast when the program stays open after all.
void connectExitToasts(ExitPresenter &exit);

// The requests to end from the system and from the terminal (Ctrl+C, the terminal closing)
// close the program as File > Exit does, and the terminal is told in one line what comes of
// each: the program ends, finishes saving a recording first, or asks in its window whether
// to quit without it.
void connectTerminationRequests(const ExitPresenter &exit, const DataLogger &dataLogger,
                                TerminationRequests &termination);

// The user chose another language: both catalogues reload, the channel catalogue
// switches, and every open window, in list order, evaluates its texts again.
void changeLanguage(const QString &locale, TranslationLoader &translations, ChannelManager &catalogue,
                    const WindowList &windows);

} // namespace vardix::wiring
