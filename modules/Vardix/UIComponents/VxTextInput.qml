import QtQuick
import "textkeys.js" as TextKeys

// A labelled single-line text field. Its undo keys act on the configuration
// presenter of the view (context property "config"); Alt+X converts between a
// hexadecimal code and its character at the cursor.
FocusScope {
    id: root

    property string label
    property real labelWidth: label !== "" ? captionText.implicitWidth : 0
    property int labelAlignment: Text.AlignLeft
    property alias validator: input.validator
    readonly property alias displayText: input.displayText
    property alias text: input.text
    property alias font: input.font
    property alias verticalAlignment: input.verticalAlignment
    property alias horizontalAlignment: input.horizontalAlignment
    property alias wrapMode: input.wrapMode
    property alias selectByMouse: input.selectByMouse
    property bool noBorder: false
    property bool roundedEdges: true
    property alias readOnly: input.readOnly
    property bool highlightOnFocus: true
    property bool externalError: false
    property alias echoMode: input.echoMode
    property string placeholderText
    readonly property alias textField: input
    readonly property bool acceptable: input.acceptableInput
    property color foregroundColor: externalError || !input.acceptableInput ? Style.colorError
                                           : input.readOnly ? Style.colorForeground
                                           : fieldHover.hovered || input.cursorVisible ? Style.colorForegroundHover
                                           : Style.colorForeground

    signal accepted()
    signal editingFinished()
    signal textEdited()

    implicitWidth: Style.dimensionControlImplicitWidth
    implicitHeight: Math.max(Style.dimensionControlImplicitHeight, input.contentHeight + 2 * Style.dimensionPadding)
    activeFocusOnTab: true
    opacity: enabled ? Style.opacityEnabled : Style.opacityDisabled

    VxText {
        id: captionText
        visible: root.label !== ""
        width: root.labelWidth
        height: root.height
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: root.labelAlignment
        elide: Text.ElideRight
        text: root.label
        font: input.font
    }

    Rectangle {
        id: field
        x: root.label !== "" ? root.labelWidth + Style.dimensionPadding * 2 : 0
        width: root.width - x
        height: root.height
        radius: root.roundedEdges ? Style.dimensionControlRadius : 0
        color: Style.colorControl
        border.width: root.noBorder || input.readOnly ? 0 : (input.activeFocus ? 2 : 1)
        border.color: Qt.lighter(root.foregroundColor, Style.lightnessControlBorder)

        HoverHandler { id: fieldHover }

        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: Style.dimensionPadding * 2
            anchors.rightMargin: Style.dimensionPadding * 2
            focus: true
            clip: true
            selectByMouse: true
            verticalAlignment: TextInput.AlignVCenter
            color: root.foregroundColor
            selectionColor: Qt.darker(Style.colorPrimary, 2)
            selectedTextColor: Style.colorForegroundHighlight

            onAccepted: root.accepted()
            onEditingFinished: root.editingFinished()
            onTextEdited: root.textEdited()
            onActiveFocusChanged: {
                if (activeFocus && root.highlightOnFocus)
                    Qt.callLater(input.selectAll)
            }

            Keys.onPressed: (event) => {
                const presenter = typeof config !== "undefined" ? config : null
                if (TextKeys.handleUndoKeys(event, presenter, input)) {
                    event.accepted = true
                } else if (TextKeys.isAltX(event) && !input.readOnly) {
                    const converted = TextKeys.convertAtCursor(input.text, input.cursorPosition)
                    if (converted) {
                        input.text = converted.text
                        input.cursorPosition = converted.cursor
                        root.textEdited()
                    }
                    event.accepted = true
                }
            }

            VxText {
                anchors.fill: parent
                visible: input.text === "" && !input.inputMethodComposing
                verticalAlignment: input.verticalAlignment
                horizontalAlignment: input.horizontalAlignment
                elide: Text.ElideRight
                font: input.font
                color: Style.colorForegroundDisabled
                text: root.placeholderText
            }
        }
    }
}
