import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

Item {
    id: root
    width: 800
    height: 600

    VxToastOverlay {
        id: overlay
        anchors.fill: parent
    }

    TestCase {
        name: "ToastOverlay"
        when: windowShown

        function init() {
            overlay.toasts.clear()
            overlay.notificationLog.clear()
            overlay.unreadCount = 0
            overlay.logPanelShown = false
            root.width = 800
            root.height = 600
        }

        function cards() {
            const stack = findChild(overlay, "toastStack")
            return Array.from(stack.children).filter(child => child.objectName === "toastCard")
        }
        function messages() {
            const shown = []
            for (let i = 0; i < overlay.toasts.count; ++i)
                shown.push(overlay.toasts.get(i).message)
            return shown
        }

        function test_boundsOfScreenAndLog_data() {
            return [
                { tag: "sixth toast drops the oldest", count: 6, type: 3, shown: ["t1", "t2", "t3", "t4", "t5"], logged: 0 },
                { tag: "fifty-first warning drops the oldest entry", count: 51, type: 1, logged: 50, firstLogged: "t1" },
                { tag: "errors are logged", count: 3, type: 2, logged: 3, firstLogged: "t0" },
                { tag: "successes are not logged", count: 3, type: 0, logged: 0 },
            ]
        }
        function test_boundsOfScreenAndLog(data) {
            for (let i = 0; i < data.count; ++i)
                ToastManager.show("t" + i, data.type, 60000)
            compare(overlay.toasts.count, Math.min(data.count, 5))
            if (data.shown)
                compare(messages(), data.shown)
            compare(overlay.notificationLog.count, data.logged)
            if (data.firstLogged)
                compare(overlay.notificationLog.get(0).logMessage, data.firstLogged)
            compare(overlay.unreadCount, data.logged === 0 ? 0 : data.count)
        }

        function test_logEntryCarriesTypeAndTime() {
            ToastManager.show("Telemetry error: refused", 2, 60000)
            const entry = overlay.notificationLog.get(0)
            compare(entry.logType, 2)
            verify(/^\d\d:\d\d:\d\d$/.test(entry.logTime), entry.logTime)
        }

        function test_badgeCountsUnreadUpToNine_data() {
            return [
                { tag: "none", count: 0, visible: false },
                { tag: "one", count: 1, visible: true, text: "1" },
                { tag: "nine", count: 9, visible: true, text: "9" },
                { tag: "eleven", count: 11, visible: true, text: "9+" },
            ]
        }
        function test_badgeCountsUnreadUpToNine(data) {
            for (let i = 0; i < data.count; ++i)
                ToastManager.show("w" + i, 1, 60000)
            const badge = findChild(overlay, "unreadBadge")
            compare(badge.visible, data.visible)
            if (data.visible)
                compare(findChild(overlay, "unreadCount").text, data.text)
        }

        function test_openPanelReadsTheLog() {
            ToastManager.show("first", 1, 60000)
            compare(overlay.unreadCount, 1)
            mouseClick(findChild(overlay, "bell"))
            verify(findChild(overlay, "notificationLog").visible)
            compare(overlay.unreadCount, 0)
            // A warning while the panel is open is logged but not counted.
            ToastManager.show("second", 1, 60000)
            compare(overlay.notificationLog.count, 2)
            compare(overlay.unreadCount, 0)
            mouseClick(findChild(overlay, "clearLog"))
            compare(overlay.notificationLog.count, 0)
            mouseClick(findChild(overlay, "bell"))
            verify(!findChild(overlay, "notificationLog").visible)
        }

        // The bell keeps its corner and the log opens above it whatever the window's size;
        // the corner the window keeps its controls out of holds the bell, its badge and a
        // margin around them.
        function test_bellAndLogInTheCorner_data() {
            return [
                { tag: "800 x 600", width: 800, height: 600 },
                { tag: "smallest window", width: 960, height: 540 },
                { tag: "large window", width: 2400, height: 1400 },
            ]
        }
        function test_bellAndLogInTheCorner(data) {
            root.width = data.width
            root.height = data.height
            ToastManager.show("unread", 1, 60000)
            const bell = findChild(overlay, "bell")
            const badge = findChild(overlay, "unreadBadge")
            compare(Qt.rect(bell.x, bell.y, bell.width, bell.height),
                    Qt.rect(data.width - 16 - 28, data.height - 8 - 28, 28, 28))
            overlay.logPanelShown = true
            const log = findChild(overlay, "notificationLog")
            compare(Qt.rect(log.x, log.y, log.width, log.height),
                    Qt.rect(data.width - 16 - 340, bell.y - 6 - 400, 340, 400))
            const badgeTop = badge.mapToItem(overlay, 0, 0)
            const corner = overlay.bellCorner
            verify(data.width - corner.width <= bell.x - 16, "corner " + corner.width + " wide")
            verify(data.height - corner.height <= badgeTop.y - 8, "corner " + corner.height + " high")
        }

        function test_toastsDismissThemselves() {
            ToastManager.show("short", 3, 50)
            ToastManager.show("long", 3, 60000)
            ToastManager.show("negative", 3, -5)
            compare(overlay.toasts.count, 3)
            tryCompare(overlay.toasts, "count", 1, 30000)
            compare(messages(), ["long"])
        }

        function test_closingOneLeavesTheOthers() {
            // b must outlive the cards' settling, however slow the machine, to expire after the click.
            ToastManager.show("a", 3, 60000)
            ToastManager.show("b", 3, 5000)
            ToastManager.show("c", 3, 60000)
            compare(cards().length, 3)
            // Let the cards slide into their places first.
            tryVerify(() => {
                const laid = cards().sort((a, b) => a.y - b.y)
                return laid[0].y < laid[1].y && laid[1].y < laid[2].y
                        && laid.every(card => card.x === 0 && card.opacity === 1)
            }, 30000)
            const first = cards().find(card => card.message === "a")
            mouseClick(findChild(first, "toastClose"))
            compare(messages(), ["b", "c"])
            // b's timer still runs and removes b, not another card.
            tryCompare(overlay.toasts, "count", 1, 30000)
            compare(messages(), ["c"])
        }

        function test_cardLookByType_data() {
            return [
                { tag: "success", type: 0, accent: Style.colorGood, glyph: FontIcons.check_circle },
                { tag: "warning", type: 1, accent: Style.colorWarning, glyph: FontIcons.warning },
                { tag: "error", type: 2, accent: Style.colorError, glyph: FontIcons.error },
                { tag: "info", type: 3, accent: "#4fc3f7", glyph: FontIcons.info },
                { tag: "unknown", type: 7, accent: "#4fc3f7", glyph: FontIcons.info },
            ]
        }
        function test_cardLookByType(data) {
            verify(Qt.colorEqual(overlay.accentColor(data.type), data.accent))
            compare(overlay.glyph(data.type), data.glyph)
        }
    }
}
