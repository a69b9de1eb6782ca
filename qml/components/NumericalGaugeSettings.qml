import QtQuick
import QtQuick.Layouts
import Vardix 1.0
import Vardix.Misc
import Vardix.UIComponents

// Chooses the channel a numerical component of the client configuration shows.
VxPopup {
    id: popup

    // Path of one component of the client configuration.
    required property string path

    preferredWidth: 600
    preferredHeight: 100
    padding: 3

    deferredContentItem: Component {
        Rectangle {
            color: Style.colorBackground

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 20
                spacing: 6

                ConfigChannelPicker {
                    objectName: "channelPicker"
                    Layout.fillWidth: true
                    root: typeof config !== "undefined" && config ? config.clientRoot : null
                    path: popup.path + ".numericalConfig"
                    idName: "channelId"
                    label: qsTr("Channel")
                    labelWidth: 200
                    configType: ConfigurationPresenter.Client
                }
            }
        }
    }
}
