import QtQuick

// One remembered tab: an index kept under a custom key of the settings hub, so that it
// survives the run. The index starts at 0 and follows the key whenever the key holds a
// whole number of tabs; while it holds nothing usable (never written, or something else
// read from the settings file) the index stays where it was.
QtObject {
    id: memory

    property string key
    property int index: 0
    readonly property var settings: typeof settingsPresenter !== "undefined" ? settingsPresenter : null
    // Keys written after a read are not seen by a binding on the custom map, only their
    // write notice is; counting the notices makes the stored value read again.
    property int writes: 0
    readonly property var stored: {
        writes
        return settings && settings.custom ? settings.custom[key] : undefined
    }

    function store(tab) {
        if (settings)
            settings.write(key, tab)
    }
    function adoptStored() {
        const value = stored
        if (typeof value === "number" && Number.isInteger(value) && value >= 0 && value <= 2147483647)
            index = value
    }

    onStoredChanged: adoptStored()
    Component.onCompleted: adoptStored()

    property Connections notices: Connections {
        target: memory.settings
        ignoreUnknownSignals: true
        function onPropertyWritten(name) {
            if (name === memory.key)
                ++memory.writes
        }
        function onCustomChanged() {
            ++memory.writes
        }
    }
}
