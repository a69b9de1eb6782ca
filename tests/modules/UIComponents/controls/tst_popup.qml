import QtQuick
import QtTest
import Vardix.UIComponents

// A pop-up in windows of several sizes: its own size where there is room, else inside the
// window with its close button, never below nothing, and a page taller than the pop-up
// scrolls to its bottom.
Item {
    id: root
    width: 600
    height: 400

    Item {
        id: window
    }

    VxPopup {
        id: popup
        parent: window
        preferredWidth: 600
        preferredHeight: 400
        deferredContentItem: Component {
            Column {
                Rectangle { width: 100; height: 500 }
                Rectangle { objectName: "lastRow"; width: 100; height: 30 }
            }
        }
    }

    // A page the engine builds over many steps.
    VxPopup {
        id: largePopup
        parent: window
        preferredWidth: 600
        preferredHeight: 400
        deferredContentItem: Component {
            Column {
                Repeater {
                    model: 2000
                    Text { text: "row " + index }
                }
                TextInput {
                    objectName: "firstField"
                    width: 100
                    height: 20
                    focus: true
                }
            }
        }
    }

    TestCase {
        name: "Popup"
        when: windowShown

        function cleanup() {
            popup.close()
            tryVerify(() => !popup.visible, waitCeilingMs)
        }

        // A part of the page shown before the rest would stand where the rest pushes it
        // away from, under a person's pointer. The whole page takes the keys at once.
        function test_showsThePageOnlyWhole() {
            window.width = 1400
            window.height = 1000
            largePopup.open()
            const loader = largePopup.contentItem.contentItem.children[0]
            let partsSeen = 0
            while (largePopup.loadedContent === null) {
                if (loader.children.length > 0) {
                    ++partsSeen
                    verify(!loader.children[0].visible, "a part of the page showed while it was being built")
                }
                wait(0)
            }
            verify(partsSeen > 0, "the page was built in one step")
            verify(largePopup.loadedContent.visible)
            // What is typed goes to the page's chosen field, as it did when parts showed early.
            const field = findChild(largePopup.loadedContent, "firstField")
            tryVerify(() => field.activeFocus, waitCeilingMs)
            keyClick(Qt.Key_A)
            compare(field.text, "a")
            largePopup.close()
            tryVerify(() => !largePopup.visible, waitCeilingMs)
        }

        function test_fitsTheWindow_data() {
            return [
                { tag: "room to spare", window: Qt.size(1400, 1000), size: Qt.size(600, 400) },
                { tag: "just room, close button included", window: Qt.size(692, 412), size: Qt.size(600, 400) },
                { tag: "too low", window: Qt.size(960, 300), size: Qt.size(600, 288) },
                { tag: "too narrow for the close button", window: Qt.size(660, 1000), size: Qt.size(568, 400) },
                { tag: "smaller than its margins", window: Qt.size(60, 8), size: Qt.size(0, 0) },
            ]
        }
        function test_fitsTheWindow(data) {
            window.width = data.window.width
            window.height = data.window.height
            popup.open()
            tryVerify(() => popup.opened, waitCeilingMs)
            compare(Qt.size(popup.width, popup.height), data.size)
            if (data.size.width === 0)
                return
            const close = findChild(popup.background, "popupClose")
            const closeRight = close.mapToItem(window, close.width, 0).x
            verify(closeRight <= window.width, "the close button ends at " + closeRight)
            verify(popup.x >= 0 && popup.y >= 0 && popup.y + popup.height <= window.height)

            // The page keeps its own height and the view scrolls down to its last row.
            tryVerify(() => popup.loadedContent !== null, waitCeilingMs)
            const view = popup.contentItem
            compare(view.contentHeight, 530)
            view.contentY = view.contentHeight - view.height
            const lastRow = findChild(popup.loadedContent, "lastRow")
            const rowBottom = lastRow.mapToItem(view, 0, lastRow.height).y
            verify(rowBottom <= view.height + 0.5, "the last row ends at " + rowBottom + " of " + view.height)
        }
    }
}
