import QtQml
import QtQml.Models

// Stand-ins for the services a window's QML reaches, with the properties,
// signals and calls the views use; calls are counted in "calls".
QtObject {
    id: fakes

    property int windowIndex: 0
    property bool isBetaBuild: false
    property QtObject quickView: null
    property QtObject screenMousePosition: null
    property QtObject config: null
    property QtObject realtimeChannelData: null

    property QtObject settingsPresenter: QtObject {
        property int windowCount: 1
        property string locale: "en_AU"
        property bool liveDrawerClosed: false
        property real liveDrawerWidth: 350
        property real liveValuesListHeight: 400
        property string windowType0: "grid"
        property string windowType1: "plots"
        property string windowType2: "plots"
        property string windowType3: "plots"
        property string trackMapGeoJsonFilePath: ""
        property string gpxFilePath: ""
        property bool connectGpxWaypoints: true
        property int voicePttKeyCode: Qt.Key_F1
        property var custom: ({})
        property var written: []
        // The data grid's tab memory, plain values on the real settings object.
        property var currentGridGroupIndex
        property var currentGridViewIndex

        function read(key) { return custom[key] }
        function write(key, value) {
            const copy = Object.assign({}, custom)
            copy[key] = value
            custom = copy
            written = written.concat([{ key: key, value: value }])
        }
    }

    property QtObject telemetryClient: QtObject {
        property string host: ""
        property string username: ""
        property string password: ""
        property bool useSSL: false
        property bool connected: false
        property int dataRateBitPerSecond: 0
        property int connectCalls: 0
        property int disconnectCalls: 0
        function loginAndConnect() { ++connectCalls }
        function disconnect() { ++disconnectCalls }
    }

    property QtObject voiceClient: QtObject {
        property string voiceHost: ""
        property string voiceUsername: ""
        property string voicePassword: ""
        property bool voiceUseSSL: true
        property int voicePriority: 1
        property bool pushToTalkMode: false
        property bool connected: false
        property bool voiceActivityDetected: false
        property bool microphoneUnavailable: false
        property bool speakerUnavailable: false
        property string statusMessage: ""
        property int connectCalls: 0
        property int disconnectCalls: 0
        property var playback: []
        function connectToServer() { ++connectCalls }
        function disconnectFromServer() { ++disconnectCalls }
        function startAudioPlayback() { playback = playback.concat(["start"]) }
        function stopAudioPlayback() { playback = playback.concat(["stop"]) }
        function keyToString(keyCode) { return keyCode === Qt.Key_F1 ? "F1" : keyCode === Qt.Key_G ? "G" : "" }
    }

    property QtObject textClient: QtObject {
        property string textHost: ""
        property string textDisplayName: ""
        property string textUsername: ""
        property string textPassword: ""
        property bool textUseSSL: true
        property bool connected: false
        property int connectCalls: 0
        property int disconnectCalls: 0
        property var sent: []
        property ListModel messageHistory: ListModel {
            ListElement { senderName: ""; messageText: ""; isOwn: false }
            Component.onCompleted: clear()
        }
        signal loginError(string errorMessage)
        function connectToServer() { ++connectCalls }
        function disconnectFromServer() { ++disconnectCalls }
        function sendMessage(text) { sent = sent.concat([text]) }
    }

    property QtObject dataLoggerPresenter: QtObject {
        property bool paused: false
        property real defaultRealTimeWindowMs: 10000
        property string loadingLogName: ""
        property real logLoadProgress: 0
        property string savingLogName: ""
        property real logSaveProgress: 0
        property bool recordingFileBusy: false
        property var calls: []
        function clearDataLogger() { calls = calls.concat(["clear"]) }
        function saveToFile(file) { calls = calls.concat(["save " + file]); return true }
        function saveVisibleWindowToFile(file) { calls = calls.concat(["saveVisible " + file]); return true }
        function loadFromFile(file) { calls = calls.concat(["load " + file]); return true }
    }

    // remove(row) is the list model's own.
    property ListModel savedCredentialsModel: ListModel {
        ListElement { name: ""; password: "" }
        Component.onCompleted: clear()
        function nameAt(row) { return row >= 0 && row < count ? get(row).name : "" }
        function passwordAt(row) { return row >= 0 && row < count ? get(row).password : "" }
        function add(name, password) {
            for (let i = 0; i < count; ++i) {
                if (get(i).name === name) {
                    setProperty(i, "password", password)
                    return
                }
            }
            append({ name: name, password: password })
        }
    }

    property QtObject releaseNotesPresenter: QtObject {
        property bool loading: false
        property string errorString: ""
        property bool hasNewNotes: false
        property ListModel model: ListModel {}
        property int refreshCalls: 0
        property int dismissCalls: 0
        function refresh() { ++refreshCalls }
        function dismissNewNotes() { ++dismissCalls; hasNewNotes = false }
    }

    property ListModel liveDataListModel: ListModel {
        ListElement { name: ""; value: ""; units: ""; channelID: 0; accessLevel: 0; status: 0 }
        Component.onCompleted: clear()
    }
    property ListModel liveEventListModel: ListModel {
        ListElement { name: ""; channelID: 0; timeStamp: 0 }
        Component.onCompleted: clear()
    }
    property QtObject channelManager: QtObject {
        signal channelPropertiesChanged()
    }
}
