/*
 * Builds the program's services, joins them, and runs them from the first window to shutdown. The
 * constructor takes the create and connect steps in an order where each finds the objects it
 * dereferences; openWindows then lets the queued catalogue load run and opens the windows, and
 * exec enters the event loop. The unique_ptr members own the services and everything else gets
 * plain pointers or references. The windows reach the services through m_services, so they have to
 * be gone before the first service is.
 */
#include "quillarcprogram.h"

#include "qmltypes.h"
#include "startup.h"
#include "wiring.h"

#include "platform/settingsstore.h"
#include "platform/terminationrequests.h"
#include "presenter/access/accesspresenter.h"
#include "presenter/channels/channelpreferencespresenter.h"
#include "presenter/configuration/configurationpresenter.h"
#include "presenter/configuration/messagefiles.h"
#include "presenter/livedata/livedatachain.h"
#include "presenter/livedata/livedatalistmodel.h"
#include "presenter/livedata/liveeventlistmodel.h"
#include "presenter/livedata/realtimechannelvaluesmodel.h"
#include "presenter/plotdata/dataloggerlinks.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/releasenotes/releasenotespresenter.h"
#include "presenter/settings/savedcredentialsmodel.h"
#include "presenter/settings/settingspresenter.h"
#include "presenter/shell/cursorpositionprovider.h"
#include "presenter/shell/exitpresenter.h"
#include "presenter/shell/helppresenter.h"
#include "presenter/shell/processpresenter.h"
#include "service/catalogue/channelmanager.h"
#include "service/chat/textclient.h"
#include "service/datalogger/datalogger.h"
#include "service/livedata/livedatacoalescer.h"
#include "service/livedata/livedatafilter.h"
#include "service/livedata/livedatamux.h"
#include "service/livedata/livedatathrottle.h"
#include "service/livedata/livevaluedispatcher.h"
#include "service/livedata/realtimechanneldata.h"
#include "service/shell/applicationfonts.h"
#include "service/shell/applogfile.h"
#include "service/shell/commandlineparser.h"
#include "service/shell/translationloader.h"
#include "service/shell/workinglocale.h"
#include "service/telemetry/telemetryclient.h"
#include "service/voice/pttkeyeventfilter.h"
#include "service/voice/voiceclient.h"
#include "view/window/vxquickview.h"

#include "constants.pb.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

namespace {

constexpr QLatin1StringView programCatalogue("quillarc");
constexpr QLatin1StringView releaseNotesProduct("quillarc");

// An empty result tells the locale choice that the command line named none, which a default
// QLocale could not express.
std::optional<QLocale> commandLineLocale(const vardix::CommandLineParser &commandLine)
{
    return commandLine.localeIsSet() ? std::optional<QLocale>(commandLine.locale()) : std::nullopt;
}

} // namespace

// The order of the steps is a chain of dependencies. The data folder comes before the log and the
// client configuration kept in it, the settings before the clients that copy them, and the
// catalogue before the logger, models and filter that take its pointer. A new member also needs
// its place in the class, since the declaration order decides when it is destroyed.
QuillarcProgram::QuillarcProgram(const vardix::CommandLineParser &commandLine)
{
    vardix::startup::setSurfaceDefaults();
    vardix::applicationfonts::install();
    m_appDataFolder = vardix::startup::prepareAppDataFolder();
    m_logFile = std::make_unique<AppLogFile>(m_appDataFolder);
    qInfo() << "\n\n=== App Start ===\n";
    createSettingsAndLocale(commandLine);
    createCatalogueAndConfiguration();
    m_deviceFolder = vardix::startup::prepareDeviceFolder(m_appDataFolder);
    createDataLogger();
    createLiveModels();
    // Needs the presenter from createDataLogger and the models from createLiveModels, so it can
    // stand no earlier.
    connectDataLoggerPause();
    m_channelPreferences = std::make_unique<ChannelPreferencesPresenter>(m_channelManager.get());
    createClients();
    createLiveDataChain();
    createPresenters();
    connectReactions();
    m_pttKeyFilter = std::make_unique<PttKeyEventFilter>(m_voiceClient.get(), m_settings.get());
    // An event filter on the application object sees events before their receivers do. Qt calls
    // the filter installed last first, so this one runs ahead of the exit presenter's, installed
    // in createDataLogger.
    QCoreApplication::instance()->installEventFilter(m_pttKeyFilter.get());
    vardix::qmltypes::registerQmlTypes();
    // Comes last because it copies plain pointers: a service created after it would stay null in
    // the record and so in QML.
    fillServiceRecord();
}

QuillarcProgram::~QuillarcProgram()
{
    // First the log, the network library and the windows, in the order they opened; the
    // services follow as the members go, before the application object.
    m_logFile->close();
    vardix::startup::releaseProcess();
    // Destroying the members would also remove the windows before the services, but this fixes the
    // order among the windows themselves.
    closeWindows();
}

void QuillarcProgram::openWindows()
{
    // The catalogue load queued at its creation runs here, before any window exists;
    // what it tells the user waits for the windows.
    vardix::wiring::HeldToasts heldToasts;
    // Runs the load queued by createCatalogueAndConfiguration, so the windows open on a catalogue
    // whose load has already been tried.
    QCoreApplication::processEvents();
    heldToasts.stopHolding();
    // Connected before the first windows open, so that a count changed while they open reaches the
    // pass in progress instead of being missed.
    QObject::connect(m_settings.get(), &SettingsPresenter::windowCountChanged,
                     [this](int count) { vardix::windows::applyWindowCount(m_windows, m_services, count); });
    // initialCount is needed here because applyWindowCount ignores a count out of range: a stored
    // 0 passed on as it is would leave the program without a window.
    vardix::windows::applyWindowCount(m_windows, m_services, vardix::windows::initialCount(m_settings->windowCount()));
    // Connected only now, so the locale that createSettingsAndLocale may write to the settings
    // does not set off a language change during start-up. The lambda uses members of this object,
    // while its connection is bound to the application object.
    QObject::connect(m_settings.get(), &SettingsPresenter::localeChanged, QCoreApplication::instance(),
                     [this](const QString &locale) {
                         vardix::wiring::changeLanguage(locale, *m_translations, *m_channelManager, m_windows);
                     });
    // Held back until this point because the windows that can show the messages exist only now.
    heldToasts.show();
}

int QuillarcProgram::exec()
{
    // While the loop runs, the requests to end from the system and the terminal wait for a
    // recording being saved. Before it nothing is at stake, and after it nothing would carry
    // them out: there they end the program at once, as they do any other.
    TerminationRequests terminationRequests;
    // The object is local to exec, so it goes as soon as the event loop has returned.
    vardix::wiring::connectTerminationRequests(*m_exit, *m_dataLogger, terminationRequests);
    return QCoreApplication::exec();
}

// Settles the locale from three sources: the system's default, the stored setting and the command
// line. The settings presenter must exist before the choice, and the translations are loaded only
// after it, so that they are read once, for the final locale.
void QuillarcProgram::createSettingsAndLocale(const vardix::CommandLineParser &commandLine)
{
    m_workingLocale = QLocale();
    qInfo() << "Default locale " << m_workingLocale.name();
    vardix::protectSettingsStore();
    m_settings = std::make_unique<SettingsPresenter>();
    m_savedCredentials = std::make_unique<SavedCredentialsModel>();
    const vardix::workinglocale::Choice choice =
        vardix::workinglocale::choose(m_workingLocale, m_settings->locale(), commandLineLocale(commandLine));
    // An empty optional means the stored setting stays as it is; the chosen locale is used below
    // in either case.
    if (choice.settingToStore)
        m_settings->set_locale(*choice.settingToStore);
    m_workingLocale = choice.locale;
    m_translations = std::make_unique<TranslationLoader>(QCoreApplication::instance(), programCatalogue);
    qInfo() << "Using locale " << m_workingLocale.name();
    m_translations->load(m_workingLocale);
}

void QuillarcProgram::createCatalogueAndConfiguration()
{
    // The catalogue starts in English whatever the locale; only a later language change
    // reaches it. Its database is read when events are first processed.
    m_channelManager = std::make_unique<ChannelManager>(QString(), QStringLiteral("en"));
    // Set before the load is queued, so the path is known whenever the load runs.
    m_channelManager->setBundledCatalogueFilePath(vardix::startup::bundledCataloguePath());
    // Queued instead of called, so it runs in openWindows, when connectCatalogueToasts has already
    // linked the catalogue to the messages. Qt discards the queued call if the catalogue is
    // destroyed first.
    QMetaObject::invokeMethod(m_channelManager.get(), &ChannelManager::loadFixedChannelsFromDatabaseFile,
                              Qt::QueuedConnection);
    m_config = std::make_unique<ConfigurationPresenter>(m_channelManager.get(), QStringLiteral("api"),
                                                        api::EnumReflectionAnchor_descriptor());
    const std::optional<QString> setAside = vardix::configuration::attachClientConfiguration(
        *m_config, m_appDataFolder.filePath(QStringLiteral("client.bin")));
    // No window exists yet to show the warning, so it is put off until events run.
    if (setAside)
        vardix::wiring::showWarningToastOnceEventsRun(*setAside);
}

// The presenter and the exit presenter both take a pointer to the logger, so it is created first.
// As it is also declared first, it is destroyed after both of them.
void QuillarcProgram::createDataLogger()
{
    m_dataLogger = std::make_unique<DataLogger>(m_channelManager.get());
    m_dataLoggerPresenter = std::make_unique<DataLoggerPresenter>(m_dataLogger.get(), m_channelManager.get());
    m_exit = std::make_unique<ExitPresenter>(m_dataLogger.get());
    // On the application object the exit presenter sees events meant for any window, including
    // those opened later.
    QCoreApplication::instance()->installEventFilter(m_exit.get());
}

void QuillarcProgram::createLiveModels()
{
    // Nothing uses the dispatcher until createLiveDataChain joins it to the telemetry client and
    // the models.
    m_dispatcher = std::make_unique<LiveValueDispatcher>();
    m_liveDataListModel = std::make_unique<LiveDataListModel>(m_channelManager.get());
    m_liveEventListModel = std::make_unique<LiveEventListModel>(m_channelManager.get());
    m_realtimeChannelData = std::make_unique<RealtimeChannelData>(m_channelManager.get());
}

void QuillarcProgram::connectDataLoggerPause()
{
    vardix::datalogger::wireStatusAgingToPause({*m_dataLoggerPresenter, *m_liveDataListModel, *m_realtimeChannelData});
}

// Each client gets its settings straight after it is created. The toasts are connected later, in
// connectReactions, so changes made by this copying raise none through those connections.
void QuillarcProgram::createClients()
{
    m_telemetryClient = std::make_unique<TelemetryClient>();
    vardix::wiring::copyTelemetrySettings(*m_settings, *m_telemetryClient);
    m_voiceClient = std::make_unique<VoiceClient>();
    vardix::wiring::copyVoiceSettings(*m_settings, *m_voiceClient);
    m_textClient = std::make_unique<TextClient>();
    vardix::wiring::copyTextSettings(*m_settings, *m_textClient);
}

void QuillarcProgram::createLiveDataChain()
{
    m_liveDataCoalescer = std::make_unique<LiveDataCoalescer>();
    m_liveDataFilter = std::make_unique<LiveDataFilter>(m_channelManager.get());
    m_liveDataMux = std::make_unique<LiveDataMux>();
    m_liveDataThrottle = std::make_unique<LiveDataThrottle>();
    // Built on the channel data from createLiveModels, and declared after it, so it is destroyed
    // before the data it points to.
    m_realtimeChannelValues = std::make_unique<RealtimeChannelValuesModel>(m_realtimeChannelData.get());
    // Dereferences all ten objects, four of them made in createLiveModels and one in
    // createClients, so both steps must have run. A stage added to the chain has to be created
    // above this call.
    vardix::livedata::wireLiveDataChain({*m_telemetryClient, *m_liveDataCoalescer, *m_dispatcher,
                                         *m_liveEventListModel, *m_liveDataFilter, *m_liveDataMux,
                                         *m_liveDataThrottle, *m_liveDataListModel, *m_realtimeChannelData,
                                         *m_realtimeChannelValues});
    // Behind the chain: a batch is recorded once the views have been given it, or, when
    // the views are behind and hold it to show merged with others, at once.
    vardix::datalogger::wireDataLogger({*m_telemetryClient, *m_dataLogger, *m_liveDataMux});
}

void QuillarcProgram::createPresenters()
{
    m_access = std::make_unique<AccessPresenter>();
    // A process-wide instance held by plain pointer: it is not created here and must not be
    // deleted here.
    m_processPresenter = &ProcessPresenter::instance();
    m_cursorPosition = std::make_unique<CursorPositionProvider>();
    m_help = std::make_unique<HelpPresenter>(HelpPresenter::defaultBaseUrl());
    // The release notes get the same beta flag that QML sees as isBetaBuild, so the two cannot
    // disagree.
    m_releaseNotes = std::make_unique<ReleaseNotesPresenter>(releaseNotesProduct, vardix::windows::isBetaBuild);
}

// Touches the clients, the logger, its presenter, the catalogue, the settings and the exit
// presenter, and therefore follows all the create steps. What these objects signalled earlier in
// the constructor is not repeated to the connections made here.
void QuillarcProgram::connectReactions()
{
    vardix::wiring::connectAudioStart(*m_voiceClient);
    vardix::wiring::connectConnectionToasts(*m_telemetryClient, *m_voiceClient, *m_textClient);
    vardix::wiring::connectFileToasts(*m_dataLoggerPresenter, *m_settings);
    vardix::wiring::connectCatalogueToasts(*m_channelManager);
    vardix::wiring::connectDataLoggerToasts(*m_dataLogger);
    vardix::wiring::connectExitToasts(*m_exit);
}

// The record owns nothing. A service added for QML needs a field in ServiceRecord, a line here and
// one in publishServices; if the line here is forgotten, QML finds null under its name.
void QuillarcProgram::fillServiceRecord()
{
    m_services.helpPresenter = m_help.get();
    m_services.releaseNotesPresenter = m_releaseNotes.get();
    m_services.realtimeChannelData = m_realtimeChannelData.get();
    m_services.realtimeChannelValuesModel = m_realtimeChannelValues.get();
    m_services.config = m_config.get();
    m_services.liveDataListModel = m_liveDataListModel.get();
    m_services.liveEventListModel = m_liveEventListModel.get();
    m_services.channelManager = m_channelManager.get();
    m_services.processPresenter = m_processPresenter;
    m_services.settingsPresenter = m_settings.get();
    m_services.savedCredentialsModel = m_savedCredentials.get();
    m_services.voiceClient = m_voiceClient.get();
    m_services.textClient = m_textClient.get();
    m_services.dataLoggerPresenter = m_dataLoggerPresenter.get();
    m_services.exitPresenter = m_exit.get();
    m_services.access = m_access.get();
    m_services.telemetryClient = m_telemetryClient.get();
    m_services.channelPreferencesPresenter = m_channelPreferences.get();
    m_services.screenMousePosition = m_cursorPosition.get();
}

void QuillarcProgram::closeWindows()
{
    // Resets the windows from first to last and leaves null entries behind, so the list keeps its
    // length during the loop; clear then drops the empty entries.
    for (std::unique_ptr<VxQuickView> &window : m_windows)
        window.reset();
    m_windows.clear();
}
