import QtQuick
import QtTest
import Vardix.UIComponents

// Every control builds without errors or warnings in an empty context.
Item {
    id: root
    width: 600
    height: 400

    TestCase {
        name: "Instantiate"
        when: windowShown

        function test_build_data() {
            return ["VxText", "VxFontIcon", "VxFontIconButton", "VxToolTip", "VxButton", "VxCheckBox",
                    "VxComboBox", "VxConfirmButton", "VxConfirmPopup", "VxDrawer", "VxMenuBar", "VxMenu",
                    "VxMenuItem", "VxMenuSeparator", "VxPopup", "VxRadioButton", "VxScrollBar", "VxSlider",
                    "VxSpinBox", "VxSplitView", "VxTabBar", "VxTabButton", "VxTextInput", "VxTitleBar",
                    "VxTitleBarButton", "VxWindowEdges"].map(name => ({ tag: name, name: name }))
        }
        function test_build(data) {
            failOnWarning(/.*/)
            const object = Qt.createQmlObject("import Vardix.UIComponents\n" + data.name + " {}", root, data.name)
            verify(object)
            object.destroy()
        }
    }
}
