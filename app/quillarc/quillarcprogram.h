#pragma once

#include "mainwindows.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>

#include <memory>

class AccessPresenter;
class AppLogFile;
class ChannelManager;
class ChannelPreferencesPresenter;
class ConfigurationPresenter;
class CursorPositionProvider;
class DataLogger;
class DataLoggerPresenter;
class ExitPresenter;
class HelpPresenter;
class LiveDataCoalescer;
class LiveDataFilter;
class LiveDataListModel;
class LiveDataMux;
class LiveDataThrottle;
class LiveEventListModel;
class LiveValueDispatcher;
class ProcessPresenter;
class PttKeyEventFilter;
class RealtimeChannelData;
class RealtimeChannelValuesModel;
class ReleaseNotesPresenter;
class SavedCredentialsModel;
class SettingsPresenter;
class TelemetryClient;
class TextClient;
class TranslationLoader;
class VoiceClient;

namespace vardix {
class CommandLineParser;
}

// The composition root: creates every long-lived service once, in a fixed order, wires
// them, registers what QML sees and opens the windows; at the end it closes the log,
// releases the windows first (in the order they opened) and then the services, in the
// reverse order of their creation, which is the order the members are declared in.
class QuillarcProgram
{
public:
    // Everything up to the QML registrations: fonts and surface defaults, the data
    // folders and log, settings, locale and translations, the services and their wiring.
    explicit QuillarcProgram(const vardix::CommandLineParser &commandLine);
    ~QuillarcProgram();

    QuillarcProgram(const QuillarcProgram &) = delete;
    QuillarcProgram &operator=(const QuillarcProgram &) = delete;

    // Lets the queued catalogue load run, then opens the stored number of windows and
    // follows later changes of the window count and of the language.
    void openWindows();
    // The event loop; its result is the program's exit status. While it runs, the requests to
    // end from the system and the terminal close the program as File > Exit does.
    int exec();

    const ServiceRecord &services() const { return m_services; }
    const WindowList &windows() const { return m_windows; }
    const QDir &appDataFolder() const { return m_appDataFolder; }
    // The windows reach it only through its presenter; tests hold its saves where they look.
    DataLogger &dataLogger() const { return *m_dataLogger; }

private:
    void createSettingsAndLocale(const vardix::CommandLineParser &commandLine);
    void createCatalogueAndConfiguration();
    void createDataLogger();
    void createLiveModels();
    void connectDataLoggerPause();
    void createClients();
    void createLiveDataChain();
    void createPresenters();
    void connectReactions();
    void fillServiceRecord();
    void closeWindows();

    QDir m_appDataFolder;
    std::unique_ptr<AppLogFile> m_logFile;
    QLocale m_workingLocale;
    std::unique_ptr<SettingsPresenter> m_settings;
    std::unique_ptr<SavedCredentialsModel> m_savedCredentials;
    std::unique_ptr<TranslationLoader> m_translations;
    std::unique_ptr<ChannelManager> m_channelManager;
    // Holds the client configuration, read from and saved to "client.bin".
    std::unique_ptr<ConfigurationPresenter> m_config;
    QDir m_deviceFolder;
    std::unique_ptr<DataLogger> m_dataLogger;
    std::unique_ptr<DataLoggerPresenter> m_dataLoggerPresenter;
    // Decides every request to close the program; waits for a recording being saved.
    std::unique_ptr<ExitPresenter> m_exit;
    std::unique_ptr<LiveValueDispatcher> m_dispatcher;
    std::unique_ptr<LiveDataListModel> m_liveDataListModel;
    std::unique_ptr<LiveEventListModel> m_liveEventListModel;
    std::unique_ptr<RealtimeChannelData> m_realtimeChannelData;
    std::unique_ptr<ChannelPreferencesPresenter> m_channelPreferences;
    std::unique_ptr<TelemetryClient> m_telemetryClient;
    std::unique_ptr<VoiceClient> m_voiceClient;
    std::unique_ptr<TextClient> m_textClient;
    std::unique_ptr<LiveDataCoalescer> m_liveDataCoalescer;
    std::unique_ptr<LiveDataFilter> m_liveDataFilter;
    std::unique_ptr<LiveDataMux> m_liveDataMux;
    std::unique_ptr<LiveDataThrottle> m_liveDataThrottle;
    std::unique_ptr<RealtimeChannelValuesModel> m_realtimeChannelValues;
    std::unique_ptr<AccessPresenter> m_access;
    ProcessPresenter *m_processPresenter = nullptr; // process-wide, outlives the program
    std::unique_ptr<CursorPositionProvider> m_cursorPosition;
    std::unique_ptr<HelpPresenter> m_help;
    std::unique_ptr<ReleaseNotesPresenter> m_releaseNotes;
    std::unique_ptr<PttKeyEventFilter> m_pttKeyFilter;
    WindowList m_windows;
    ServiceRecord m_services;
};
