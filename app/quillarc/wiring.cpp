/*
 * Joins services by signal and slot, and turns what they report into toasts or terminal lines.
 * Settings flow from the hub into a client once and afterwards only from the client back to the
 * hub, so copying a setting must finish before its connection is made. Toasts go through the
 * single ToastManager instance, with their texts translated when the signal arrives. Several slots
 * capture references, so the objects behind them must outlive the connections. Where two slots
 * hear the same voice signal, the order in which they were connected decides which runs first.
 */
#include "wiring.h"

#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/settings/settingspresenter.h"
#include "presenter/shell/exitpresenter.h"
#include "presenter/toast/toastmanager.h"
#include "service/catalogue/channelmanager.h"
#include "service/chat/textclient.h"
#include "service/datalogger/datalogger.h"
#include "service/shell/translationloader.h"
#include "service/telemetry/telemetryclient.h"
#include "service/voice/voiceclient.h"
#include "view/window/vxquickview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtQml/QQmlEngine>

#include <functional>
#include <memory>
#include <utility>

namespace vardix::wiring {
namespace {

// Long enough to read a file name, short beside an error.
constexpr int successToastMs = 3000;

// The single QString parameter lets this function be passed to connect as it is, as the slot of
// signals that carry one text. Another parameter here would break those connections.
void showWarningToast(const QString &warning)
{
    ToastManager::instance().show(warning, ToastManager::Warning, ToastManager::defaultDurationMs);
}

// Who asked the program to end, as the terminal names it.
QString askerOf(TerminationRequests::Source source)
{
    // System leaves the switch for the return below it, so the function has an answer on every
    // path. Without a default label, a compiler that warns about unhandled enumerators points here
    // when a source is added.
    switch (source) {
    case TerminationRequests::Source::Interrupt:
        return QStringLiteral("Interrupted (Ctrl+C)");
    case TerminationRequests::Source::TerminalClosed:
        return QStringLiteral("The terminal closed");
    case TerminationRequests::Source::System:
        break;
    }
    return QStringLiteral("Asked by the system to end");
}

// What comes of a request to end, once the exit presenter has decided, in one line for the
// terminal; `savingPath` is the recording being saved.
QString terminationLine(TerminationRequests::Source source, const ExitPresenter &exit, const QString &savingPath)
{
    // The tests go from the undecided case to the decided ones. While the window is still asking,
    // neither "ending" nor "finishing" would be true, so that is tested first. For an Interrupt
    // while the program closes after a save of /tmp/run.log, both tests fall through and the line
    // reads "Interrupted (Ctrl+C): finishing the save of /tmp/run.log before ending. Ctrl+C again
    // asks in the window whether to quit without it".
    const QString asker = askerOf(source);
    if (exit.askingToQuitWithoutSave())
        return asker + QStringLiteral(": the window asks whether to quit without %1, which is still being saved")
                           .arg(savingPath);
    if (!exit.closingAfterSave())
        return asker + QStringLiteral(": ending");
    const QString finishing = asker + QStringLiteral(": finishing the save of %1 before ending").arg(savingPath);
    // Only the one who pressed it is at the terminal to read what pressing it again does.
    return source == TerminationRequests::Source::Interrupt
               ? finishing + QStringLiteral(". Ctrl+C again asks in the window whether to quit without it")
               : finishing;
}

// Hands the hub's value to the client through the client's setter, then lets every
// later change of the client reach the hub's setter.
template <typename Client, typename Stored, typename Store, typename Take, typename Changed>
void copySetting(SettingsPresenter &settings, Stored stored, Store store, Client &client, Take take, Changed changed)
{
    // The value is handed over before the connection exists, so a change signal raised by this
    // first call does not travel back to the hub. With the two statements swapped, starting up
    // could write to the settings the values just read from them.
    std::invoke(take, client, std::invoke(stored, settings));
    QObject::connect(&client, changed, &settings, store);
}

} // namespace

// In each call the order is hub getter, hub setter, client setter, client signal. Members of the
// same type can be crossed without a compile error, for instance a password getter beside a
// username setter, so check all four names when adding a property.
void copyTelemetrySettings(SettingsPresenter &settings, TelemetryClient &client)
{
    using S = SettingsPresenter;
    using C = TelemetryClient;
    copySetting(settings, &S::host, &S::set_host, client, &C::set_host, &C::hostChanged);
    copySetting(settings, &S::username, &S::set_username, client, &C::set_username, &C::usernameChanged);
    copySetting(settings, &S::password, &S::set_password, client, &C::set_password, &C::passwordChanged);
    copySetting(settings, &S::useSSL, &S::set_useSSL, client, &C::set_useSSL, &C::useSSLChanged);
}

void copyVoiceSettings(SettingsPresenter &settings, VoiceClient &client)
{
    using S = SettingsPresenter;
    using C = VoiceClient;
    copySetting(settings, &S::voiceHost, &S::set_voiceHost, client, &C::set_voiceHost, &C::voiceHostChanged);
    copySetting(settings, &S::voiceUsername, &S::set_voiceUsername, client, &C::set_voiceUsername,
                &C::voiceUsernameChanged);
    copySetting(settings, &S::voicePassword, &S::set_voicePassword, client, &C::set_voicePassword,
                &C::voicePasswordChanged);
    copySetting(settings, &S::voiceUseSSL, &S::set_voiceUseSSL, client, &C::set_voiceUseSSL, &C::voiceUseSSLChanged);
    copySetting(settings, &S::pushToTalkMode, &S::set_pushToTalkMode, client, &C::set_pushToTalkMode,
                &C::pushToTalkModeChanged);
    copySetting(settings, &S::voicePriority, &S::set_voicePriority, client, &C::set_voicePriority,
                &C::voicePriorityChanged);
}

void copyTextSettings(SettingsPresenter &settings, TextClient &client)
{
    using S = SettingsPresenter;
    using C = TextClient;
    copySetting(settings, &S::textHost, &S::set_textHost, client, &C::set_textHost, &C::textHostChanged);
    copySetting(settings, &S::textDisplayName, &S::set_textDisplayName, client, &C::set_textDisplayName,
                &C::textDisplayNameChanged);
    copySetting(settings, &S::textUsername, &S::set_textUsername, client, &C::set_textUsername,
                &C::textUsernameChanged);
    copySetting(settings, &S::textPassword, &S::set_textPassword, client, &C::set_textPassword,
                &C::textPasswordChanged);
    copySetting(settings, &S::textUseSSL, &S::set_textUseSSL, client, &C::set_textUseSSL, &C::textUseSSLChanged);
}

void connectAudioStart(VoiceClient &voice)
{
    // The lambda captures the client that also sends the signal, so the reference is valid
    // whenever the slot runs. The signal's own argument is left out; the called function asks the
    // client for its present state.
    QObject::connect(&voice, &VoiceClient::connectedChanged, [&voice] { startAudioIfConnected(voice); });
}

void startAudioIfConnected(VoiceClient &voice)
{
    // connectedChanged also reports the loss of a connection, and this check keeps that from
    // starting audio. It also makes a direct call harmless while the client is not connected.
    if (!voice.connected())
        return;
    voice.startAudioCapture();
    voice.startAudioPlayback();
}

// The texts are translated when shown, in the language chosen by then.
void connectConnectionToasts(TelemetryClient &telemetry, VoiceClient &voice, TextClient &text)
{
    QObject::connect(&telemetry, &TelemetryClient::connectedChanged, [](bool connected) {
        showConnectionToast(QCoreApplication::translate("wiring", "Telemetry connected"),
                            QCoreApplication::translate("wiring", "Telemetry disconnected"), connected);
    });
    // Only the prefix is translated. The error text is appended as the client delivered it.
    QObject::connect(&telemetry, &TelemetryClient::errorOccurred, [](const QString &error) {
        showErrorToast(QCoreApplication::translate("wiring", "Telemetry error: "), error);
    });
    // A connection is told once what its microphone and speaker came to is known: audio may
    // take seconds to start. One that ends before then is told only as it ends.
    auto untoldConnection = std::make_shared<QMetaObject::Connection>();
    // The handle of the waiting connection is shared because the lambda stores it during one call
    // and needs it in a later one. Slots run in the order they were connected, so audioStarting()
    // is read after the slot of connectAudioStart has run, provided that one was connected first.
    QObject::connect(&voice, &VoiceClient::connectedChanged, [&voice, untoldConnection](bool connected) {
        // Drops a wait left over from an earlier connection; on a handle that holds none, this
        // does nothing. If voice connects and is lost before audioStarted, the wait goes here and
        // only the disconnection is told. Left in place, it would fire along with the wait of the
        // next connection and show that toast twice.
        QObject::disconnect(*untoldConnection);
        // While the devices are still starting, their availability is not settled, so the toast is
        // put off until audioStarted. The single-shot connection removes itself after that, and a
        // later audioStarted does not repeat the toast.
        if (connected && voice.audioStarting()) {
            *untoldConnection = QObject::connect(
                &voice, &VoiceClient::audioStarted, &voice, [&voice] { showVoiceConnectionToast(voice, true); },
                Qt::SingleShotConnection);
            return;
        }
        // Reached on a disconnection, or on a connection whose audio is not starting any more,
        // where the device states can be read at once.
        showVoiceConnectionToast(voice, connected);
    });
    QObject::connect(&voice, &VoiceClient::errorOccurred, [](const QString &error) {
        showErrorToast(QCoreApplication::translate("wiring", "Voice error: "), error);
    });
    connectChatToasts(text);
}

// These connections have no receiver object and capture nothing, so they last as long as the
// object that sends the signal.
void connectChatToasts(TextClient &text)
{
    QObject::connect(&text, &TextClient::connectedChanged, [](bool connected) {
        showConnectionToast(QCoreApplication::translate("wiring", "Chat connected"),
                            QCoreApplication::translate("wiring", "Chat disconnected"), connected);
    });
    QObject::connect(&text, &TextClient::loginError, [](const QString &error) {
        showErrorToast(QCoreApplication::translate("wiring", "Chat login failed: "), error);
    });
    // The sender's name fills %1 after translation, so a translation may place it anywhere in the
    // sentence but has to keep the marker.
    QObject::connect(&text, &TextClient::lineTooLong, [](const QString &senderName) {
        showWarningToast(
            QCoreApplication::translate("wiring", "A chat line from %1 was too long and was not shown").arg(senderName));
    });
    // This connects to the history model the client returns at this moment, not to the client.
    // Were the client to hand out another model later, its dropped lines would raise no toast.
    QObject::connect(text.messageHistory(), &ChatMessageModel::olderLinesDropped, [](int keptLines) {
        ToastManager::instance().show(
            QCoreApplication::translate("wiring", "Older chat lines were removed: the chat keeps the newest %1")
                .arg(keptLines),
            ToastManager::Info, ToastManager::defaultDurationMs);
    });
}

// Both texts are already translated by the caller, though only one is shown. A lost connection
// counts as a warning, not an error.
void showConnectionToast(const QString &connectedText, const QString &disconnectedText, bool connected)
{
    if (connected)
        ToastManager::instance().show(connectedText, ToastManager::Success, ToastManager::defaultDurationMs);
    else
        ToastManager::instance().show(disconnectedText, ToastManager::Warning, ToastManager::defaultDurationMs);
}

void showVoiceConnectionToast(const VoiceClient &voice, bool connected)
{
    // Device states count only while connected. On a disconnection both flags are false whatever
    // the devices report, so the plain text is chosen below.
    const bool noMicrophone = connected && voice.microphoneUnavailable();
    const bool noSpeaker = connected && voice.speakerUnavailable();
    if (!noMicrophone && !noSpeaker) {
        showConnectionToast(QCoreApplication::translate("wiring", "Voice connected"),
                            QCoreApplication::translate("wiring", "Voice disconnected"), connected);
        return;
    }
    // Not a success: the line cannot carry the user's voice, or bring the others'.
    const QString told = noMicrophone && noSpeaker
                             ? QCoreApplication::translate("wiring", "Voice connected without a microphone or sound output")
                         : noMicrophone ? QCoreApplication::translate("wiring", "Voice connected without a microphone")
                                        : QCoreApplication::translate("wiring", "Voice connected without sound output");
    // At least one flag is set here. With the microphone missing and the speaker present, the
    // first condition fails and the second gives "Voice connected without a microphone"; the last
    // text is left for a missing speaker alone.
    showWarningToast(told);
}

// The two strings are joined with nothing between them, so a prefix brings its own colon and
// space. Callers whose message is already complete pass a null QString.
void showErrorToast(const QString &prefix, const QString &error)
{
    ToastManager::instance().show(prefix + error, ToastManager::Error, ToastManager::defaultDurationMs);
}

void connectDataLoggerToasts(DataLogger &dataLogger)
{
    QObject::connect(&dataLogger, &DataLogger::userWarningMessage, showWarningToast);
}

void connectExitToasts(ExitPresenter &exit)
{
    QObject::connect(&exit, &ExitPresenter::userWarningMessage, showWarningToast);
}

void connectTerminationRequests(const ExitPresenter &exit, const DataLogger &dataLogger,
                                TerminationRequests &termination)
{
    // The application object is the receiver, so it must exist before this call, and the
    // connection ends with it or with the sender. The exit presenter and the data logger are held
    // by reference and must live until one of those two is gone.
    QObject::connect(&termination, &TerminationRequests::requested, QCoreApplication::instance(),
                     [&exit, &dataLogger](TerminationRequests::Source source) {
                         // Decided by the exit presenter, as every other way of closing is.
                         QCoreApplication::quit();
                         // The line is put together after quit(), because it reports what the exit
                         // presenter decided during that call. Built earlier, it would describe
                         // the state before this request.
                         qInfo().noquote() << "[Program]"
                                           << terminationLine(source, exit, dataLogger.savingLogPath());
                     });
}

void connectFileToasts(DataLoggerPresenter &dataLogger, SettingsPresenter &settings)
{
    const auto showSuccess = [](const QString &message) {
        ToastManager::instance().show(message, ToastManager::Success, successToastMs);
    };
    // The wrapper adapts the two-argument showErrorToast to signals that carry one text. Both
    // lambdas capture nothing, so copies of them can serve both senders after this function
    // returns.
    const auto showError = [](const QString &message) { showErrorToast(QString(), message); };
    QObject::connect(&dataLogger, &DataLoggerPresenter::userSuccessMessage, showSuccess);
    QObject::connect(&dataLogger, &DataLoggerPresenter::userErrorMessage, showError);
    QObject::connect(&settings, &SettingsPresenter::userSuccessMessage, showSuccess);
    QObject::connect(&settings, &SettingsPresenter::userErrorMessage, showError);
}

// The catalogue's error messages are shown without a prefix, so each has to make sense by itself.
void connectCatalogueToasts(ChannelManager &catalogue)
{
    QObject::connect(&catalogue, &ChannelManager::userWarningMessage, showWarningToast);
    QObject::connect(&catalogue, &ChannelManager::userErrorMessage,
                     [](const QString &error) { showErrorToast(QString(), error); });
}

void showWarningToastOnceEventsRun(const QString &warning)
{
    // The queued call waits in the application object's event queue until an event loop takes it,
    // so that object must exist already. The text is captured by value because the caller's string
    // may be gone by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [warning] { showWarningToast(warning); }, Qt::QueuedConnection);
}

// The list is declared before the connection handle and is therefore constructed first, ready for
// the first signal. The lambda captures this object's address, which is why copying is deleted: a
// copy would share the handle while the slot still filled the original.
HeldToasts::HeldToasts()
    : m_holding(QObject::connect(&ToastManager::instance(), &ToastManager::toastRequested,
                                 [this](const QString &message, int type, int durationMs) {
                                     m_toasts.append({message, type, durationMs});
                                 }))
{
}

HeldToasts::~HeldToasts()
{
    // The slot points into this object and there is no receiver whose destruction would end the
    // connection. Without this call, a toast requested later would be appended to a destroyed
    // list.
    stopHolding();
}

void HeldToasts::stopHolding()
{
    // Calling this again is harmless, since disconnecting a connection that is already gone only
    // returns false. The destructor relies on that after show().
    QObject::disconnect(m_holding);
}

void HeldToasts::show()
{
    // Listening ends first, so that the toasts asked for again below are not caught and held a
    // second time. From here on this object collects nothing more.
    stopHolding();
    // The member is emptied before the loop starts, so a second call of show() finds no toasts and
    // repeats none.
    const QList<Toast> toasts = std::exchange(m_toasts, {});
    for (const Toast &toast : toasts)
        ToastManager::instance().show(toast.message, ToastManager::Type(toast.type), toast.durationMs);
}

void changeLanguage(const QString &locale, TranslationLoader &translations, ChannelManager &catalogue,
                    const WindowList &windows)
{
    qInfo() << "Changing language to" << locale;
    // The new translations have to be in place before any window evaluates its texts again. The
    // string is read here as a locale name such as "de"; QLocale falls back to the C locale for
    // one it cannot interpret.
    translations.load(QLocale(locale));
    catalogue.setLanguage(locale);
    // This comes last because retranslate() evaluates the bindings at once: run before the two
    // calls above, it would fetch the old texts again.
    for (const std::unique_ptr<VxQuickView> &window : windows)
        window->engine()->retranslate();
}

} // namespace vardix::wiring
