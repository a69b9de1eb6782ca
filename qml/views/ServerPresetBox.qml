import QtQuick
import Vardix.UIComponents

// The "Server" choice of a connection page: three regional servers of one
// service and "Custom". It opens on the preset whose host is the client's,
// else on "Custom"; choosing a region names its host, "Custom" keeps the host.
VxComboBox {
    id: box

    // The service part of the preset host names: "telemetry", "voice" or "chat".
    required property string service
    // The client's host when the page opens.
    required property string initialHost
    readonly property bool custom: currentIndex === presets.count - 1

    signal hostChosen(string host)

    // The regions' hosts are deployment values; "Custom" names none.
    function hostAt(index) {
        const region = presets.get(index).region
        return region !== "" ? region + "." + service + ".vardix.example" : ""
    }
    function presetIndexOf(host) {
        for (let i = 0; i < presets.count; ++i) {
            if (hostAt(i) !== "" && hostAt(i) === host)
                return i
        }
        return presets.count - 1
    }

    label: qsTr("Server")
    textRole: "text"
    model: ListModel {
        id: presets
        ListElement { text: qsTr("Australia"); region: "au" }
        ListElement { text: qsTr("North America"); region: "na" }
        ListElement { text: qsTr("Europe"); region: "eu" }
        ListElement { text: qsTr("Custom"); region: "" }
    }

    Component.onCompleted: currentIndex = presetIndexOf(initialHost)
    onActivated: (index) => {
        const host = hostAt(index)
        if (host !== "")
            hostChosen(host)
    }
}
