import QtQml
import QtQml.Models

// Stand-ins for the services the live panels read. The list models declare
// their roles up front, as the program's models do, and start empty.
QtObject {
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
