import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The undo keys of the text fields reach the program's presenter: Ctrl+Z undoes the last
// configuration edit recorded under the field's undo tag, never the typing in the field.
Item {
    id: root
    width: 600
    height: 300

    Item {
        property string undoTag: "names"
        VxTextInput {
            id: nameField
            width: 300
            onEditingFinished: config.modify(nameField, ConfigurationCommand.Edit, "gridGroups[0].name", text,
                                             ConfigurationPresenter.Client)
        }
    }
    Item {
        y: 50
        property string undoTag: "layout"
        VxSpinBox {
            id: rowsField
            from: 0
            to: 9
            value: 1
            onValueModified: config.modify(rowsField.contentItem, ConfigurationCommand.Edit,
                                           "gridGroups[0].gridViews[0].rows", value, ConfigurationPresenter.Client)
        }
    }

    TestCase {
        name: "UndoKeys"
        when: windowShown

        function init() {
            testContext.mountClient('gridGroups { name: "A" gridViews { rows: 1 } }')
        }

        function type(field, text) {
            field.forceActiveFocus()
            field.selectAll ? field.selectAll() : field.textField.selectAll()
            for (const character of text)
                keyClick(character)
            keyClick(Qt.Key_Return)
        }

        function test_keysOfTheConfiguration() {
            type(nameField, "B")
            rowsField.contentItem.forceActiveFocus()
            rowsField.increase()
            rowsField.valueModified()
            compare(testContext.clientText(), 'gridGroups { name: "B" gridViews { rows: 2 } }')

            nameField.forceActiveFocus()
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(testContext.clientText(), 'gridGroups { name: "A" gridViews { rows: 2 } }')
            compare(nameField.text, "B")
            keyClick(Qt.Key_Y, Qt.ControlModifier)
            compare(testContext.clientText(), 'gridGroups { name: "B" gridViews { rows: 2 } }')
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
            compare(testContext.clientText(), 'gridGroups { name: "B" gridViews { rows: 2 } }')

            rowsField.contentItem.forceActiveFocus()
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            compare(testContext.clientText(), 'gridGroups { name: "B" gridViews { rows: 1 } }')
        }
    }
}
