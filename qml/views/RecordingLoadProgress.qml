import QtQuick
import QtQuick.Layouts
import Vardix 1.0
import Vardix.UIComponents 1.0

// A card at the foot of the window while a recording loads or saves: its name
// and how far the load or save has come, and whether the program closes once the
// save is done. The window stays usable meanwhile.
Rectangle {
    id: card

    // The data logger's presenter; null while there is none.
    property var logger: null
    // The program was asked to close and waits for the save.
    property bool closingAfterSave: false
    readonly property string loadingName: logger ? logger.loadingLogName : ""
    readonly property string savingName: logger ? logger.savingLogName : ""
    readonly property bool saving: savingName !== ""
    readonly property real progress: logger ? (saving ? logger.logSaveProgress : logger.logLoadProgress) : 0

    visible: loadingName !== "" || saving
    width: Math.min(360, parent ? parent.width - 32 : 360)
    height: content.implicitHeight + 20
    color: Style.colorLayer4
    radius: 4
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.12)

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            VxText {
                objectName: "recordingLoadText"
                Layout.fillWidth: true
                text: card.saving ? qsTr("Saving recording %1").arg(card.savingName)
                                  : qsTr("Loading recording %1").arg(card.loadingName)
                font.pixelSize: 13
                elide: Text.ElideMiddle
            }
            VxText {
                objectName: "recordingLoadPercent"
                text: qsTr("%1%").arg(Math.round(card.progress * 100))
                font.pixelSize: 13
            }
        }
        VxText {
            objectName: "recordingCloseNotice"
            Layout.fillWidth: true
            visible: card.saving && card.closingAfterSave
            text: qsTr("The program closes once the recording is written")
            font.pixelSize: 13
            wrapMode: Text.WordWrap
            color: Style.colorWarning
        }
        Rectangle {
            objectName: "recordingLoadBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 4
            radius: 2
            color: Qt.rgba(1, 1, 1, 0.1)

            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, card.progress))
                height: parent.height
                radius: 2
                color: Style.colorPrimary
            }
        }
    }
}
