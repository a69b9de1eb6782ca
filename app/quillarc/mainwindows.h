#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <memory>
#include <vector>

class AccessPresenter;
class ChannelManager;
class ChannelPreferencesPresenter;
class ConfigurationPresenter;
class CursorPositionProvider;
class DataLoggerPresenter;
class ExitPresenter;
class HelpPresenter;
class LiveDataListModel;
class LiveEventListModel;
class ProcessPresenter;
class RealtimeChannelData;
class RealtimeChannelValuesModel;
class ReleaseNotesPresenter;
class SavedCredentialsModel;
class SettingsPresenter;
class TelemetryClient;
class TextClient;
class VoiceClient;
class VxQuickView;

// The services every window's QML sees, filled once by the composition root before the
// first window opens. They outlive every window.
struct ServiceRecord
{
    HelpPresenter *helpPresenter = nullptr;
    ReleaseNotesPresenter *releaseNotesPresenter = nullptr;
    RealtimeChannelData *realtimeChannelData = nullptr;
    RealtimeChannelValuesModel *realtimeChannelValuesModel = nullptr;
    ConfigurationPresenter *config = nullptr;
    LiveDataListModel *liveDataListModel = nullptr;
    LiveEventListModel *liveEventListModel = nullptr;
    ChannelManager *channelManager = nullptr;
    ProcessPresenter *processPresenter = nullptr;
    SettingsPresenter *settingsPresenter = nullptr;
    SavedCredentialsModel *savedCredentialsModel = nullptr;
    VoiceClient *voiceClient = nullptr;
    TextClient *textClient = nullptr;
    // Also the windows' plot data source.
    DataLoggerPresenter *dataLoggerPresenter = nullptr;
    ExitPresenter *exitPresenter = nullptr;
    AccessPresenter *access = nullptr;
    TelemetryClient *telemetryClient = nullptr;
    ChannelPreferencesPresenter *channelPreferencesPresenter = nullptr;
    CursorPositionProvider *screenMousePosition = nullptr;
};

// The open windows, window k at position k; changed only at its end.
using WindowList = std::vector<std::unique_ptr<VxQuickView>>;

namespace vardix::windows {

inline constexpr int minimumCount = 1;
inline constexpr int maximumCount = 8;
inline constexpr bool isBetaBuild = false;

// "window0", "window1", ...: the key of each window's stored geometry.
QString windowName(int index);
// How many windows a stored count opens.
int initialCount(int storedCount);

// A complete, visible window over the services: its own QML engine with the services
// as context properties (all kept owned by the program), the root document, title and
// sizes, and its geometry restored from the store under its name.
std::unique_ptr<VxQuickView> createMainWindow(const ServiceRecord &services, const QString &name, int index);

// Opens windows at the end of the list or schedules the last ones for deletion until the
// list holds `count`; a count outside 1 to 8 changes nothing. A change of count while a
// window opens is taken up by the pass already running, which ends at the latest count.
void applyWindowCount(WindowList &windows, const ServiceRecord &services, int count);

} // namespace vardix::windows
