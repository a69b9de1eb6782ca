import QtQuick
import QtQuick.Controls.Basic
import Vardix.UIComponents

// Two centre views side by side. The left one starts at the width stored
// under widthKey (half the split when unset); only the user's dragging of the
// handle stores a new width, never a resize of the window.
VxSplitView {
    id: split

    required property string widthKey
    required property Component leftView
    required property Component rightView
    readonly property var settings: typeof settingsPresenter !== "undefined" ? settingsPresenter : null

    orientation: Qt.Horizontal

    Loader {
        objectName: "leftView"
        sourceComponent: split.leftView
        SplitView.preferredWidth: {
            const stored = split.settings && split.settings.custom ? split.settings.custom[split.widthKey] : undefined
            return stored !== undefined ? Number(stored) : split.width / 2
        }
        onWidthChanged: {
            if (split.resizing && split.settings)
                split.settings.write(split.widthKey, width)
        }
    }
    Loader {
        objectName: "rightView"
        sourceComponent: split.rightView
        SplitView.fillWidth: true
    }
}
