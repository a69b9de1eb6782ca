import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// Screenshots of the main window, 1400 x 1000, rendered with OpenGL: item
// geometry, texts and sampled pixel colours against the look's values.
Item {
    id: root
    width: 1400
    height: 1000

    property var main: null

    TestCase {
        name: "Screens"
        when: windowShown

        function init() {
            settingsPresenter.windowType0 = "grid"
            settingsPresenter.liveDrawerClosed = false
            settingsPresenter.liveDrawerWidth = 350
            releaseNotesPresenter.hasNewNotes = false
            releaseNotesPresenter.model.clear()
            liveDataListModel.clear()
            liveDataListModel.append({ name: "Engine Speed", value: "3500", units: "rpm", channelID: 1, accessLevel: 0, status: 0 })
            liveDataListModel.append({ name: "Oil Pressure", value: "4.20", units: "bar", channelID: 2, accessLevel: 0, status: 1 })
            liveDataListModel.append({ name: "Coolant Temperature", value: "91", units: "\u00b0C", channelID: 3, accessLevel: 0, status: 2 })
            liveEventListModel.clear()
            liveEventListModel.append({ name: "Shift Light", channelID: 0x21000001, timeStamp: Date.now() })
            main = contextFactory.create(qmlSourceDir + "/Main.qml", {}, root)
            main.width = root.width
            main.height = root.height
            waitForRendering(main)
        }
        function cleanup() {
            contextFactory.dispose(main)
            main = null
        }

        function colourAt(image, item, x, y) {
            const point = item.mapToItem(root, x, y)
            return image.pixel(Math.round(point.x), Math.round(point.y))
        }
        function compareColour(actual, expectedColour, what) {
            const expected = Qt.lighter(expectedColour, 1.0)
            const tolerance = 3 / 255
            const same = Math.abs(actual.r - expected.r) <= tolerance && Math.abs(actual.g - expected.g) <= tolerance
                      && Math.abs(actual.b - expected.b) <= tolerance
            verify(same, what + ": " + actual + " is not " + expected)
        }
        function shoot(name) {
            waitForRendering(main)
            const image = grabImage(root)
            image.save(screenshotDir + "/" + name + ".png")
            return image
        }

        function test_defaultWindow() {
            const image = shoot("default-window")
            compare(image.width, 1400)
            const titleBar = findChild(main, "titleBar")
            compare(titleBar.height, 26)
            compare(findChild(titleBar, "titleText").text, Qt.application.organization + " " + Qt.application.name
                    + " - " + Qt.application.version)
            compareColour(colourAt(image, titleBar, 300, 3), Style.colorTitleBarBg, "title bar")
            const menu = findChild(main, "mainMenu")
            const toolBar = findChild(main, "toolBar")
            compare(menu.width, 700)
            compare(toolBar.width, 700)
            compare(findChild(main, "menuRow").height, 30)
            compareColour(colourAt(image, toolBar, 1, 2), "black", "tool bar, left end")
            compareColour(colourAt(image, toolBar, toolBar.width - 1, 2), Style.colorLayer2, "tool bar, right end")
            const drawer = findChild(main, "liveDrawer")
            compare(drawer.width, 350)
            compare(drawer.x + drawer.width, 1400)
            compareColour(colourAt(image, drawer, 30, 7), Style.colorBackgroundAlt, "drawer title row")
            const mainArea = findChild(main, "mainArea")
            compareColour(colourAt(image, mainArea, 20, 20), Style.colorBackground, "main area")
            const status = findChild(findChild(main, "telemetryStatus"), "statusText")
            compare(status.text, "Telemetry Disconnected")
            const valueRow = findChild(main, "liveValues")
            verify(valueRow.count === 3)
        }

        // Lines as long as a client takes, a single word and prose, in bubbles of the
        // open chat: each stays in its bubble, the list beside it shows its own colour.
        function test_chatWithLongLines() {
            mouseClick(findChild(main, "chatButton"))
            const overlay = main.chatOverlay
            tryCompare(overlay, "opacity", 1, waitCeilingMs)
            const history = textClient.messageHistory
            history.clear()
            history.append({ senderName: "Pit wall", messageText: "x".repeat(60000), isOwn: false, arrivedAt: new Date(2024, 4, 1, 11, 32) })
            history.append({ senderName: "Pit wall", messageText: "gearbox temperatures rising ".repeat(2300), isOwn: false, arrivedAt: new Date(2024, 4, 1, 11, 32) })
            history.append({ senderName: "Car 7", messageText: "Copy, boxing", isOwn: true, arrivedAt: new Date(2024, 4, 1, 11, 32) })
            const list = findChild(overlay, "chatMessages")
            // The list shows the newest line first; then it is scrolled back to the oldest.
            tryCompare(list, "currentIndex", 2, waitCeilingMs)
            list.positionViewAtBeginning()
            const image = shoot("chat-long-lines")
            const bubble = findChild(list.itemAtIndex(0), "bubble")
            verify(bubble.width <= 212.5, "bubble " + bubble.width + " wide")
            compareColour(colourAt(image, bubble, 3, bubble.height / 2), "#333333", "bubble")
            compareColour(colourAt(image, bubble, bubble.width + 20, 20), "#252525", "list beside the bubble")
            history.clear()
        }

        function test_toastsOfEachTypeAndTheBadge() {
            ToastManager.show("Telemetry connected", 0, 60000)
            ToastManager.show("Telemetry disconnected", 1, 60000)
            ToastManager.show("Telemetry error: Host not found: car.local", 2, 60000)
            ToastManager.show("Release notes updated", 3, 60000)
            const overlay = findChild(main, "toastOverlay")
            const stack = findChild(overlay, "toastStack")
            // Laid out (distinct places) and slid in.
            tryVerify(() => {
                const cards = Array.from(stack.children).filter(child => child.objectName === "toastCard")
                                                          .sort((a, b) => a.y - b.y)
                return cards.length === 4 && cards.every((card, i) => i === 0 || card.y > cards[i - 1].y)
                        && cards.every(card => card.x === 0 && card.opacity === 1)
            }, waitCeilingMs)
            const image = shoot("toasts")
            compare(stack.width, 320)
            compare(stack.x + stack.width, 1400 - 16)
            compare(stack.y + stack.height, 1000 - 40)
            const cards = Array.from(stack.children).filter(child => child.objectName === "toastCard")
                                                      .sort((a, b) => a.y - b.y)
            const accents = [Style.colorGood, Style.colorWarning, Style.colorError, "#4fc3f7"]
            for (let i = 0; i < 4; ++i) {
                compareColour(colourAt(image, cards[i], 2, cards[i].height / 2), accents[i], "accent strip " + i)
                compareColour(colourAt(image, cards[i], 200, 4), Style.colorLayer4, "card " + i)
            }
            compare(cards[1].y - cards[0].y - cards[0].height, 6)
            const badge = findChild(overlay, "unreadBadge")
            verify(badge.visible)
            compare(findChild(overlay, "unreadCount").text, "2")
            compareColour(colourAt(image, badge, 7, 1), Style.colorError, "badge")
        }

        function test_drawerClosed() {
            settingsPresenter.liveDrawerClosed = true
            const drawer = findChild(main, "liveDrawer")
            tryCompare(drawer, "width", 14, waitCeilingMs)
            const image = shoot("drawer-closed")
            compare(drawer.x, 1400 - 14)
            compareColour(colourAt(image, findChild(drawer, "drawerStrip"), 7, 100), Style.colorBackground, "closed strip")
            const mainArea = findChild(main, "mainArea")
            compare(mainArea.width, 1400 - 14 - 4)
        }

        function test_releaseNotesOverAFixture() {
            const notes = [
                { version: "next", channel: "beta", publishedAt: "", releaseNotes: "## Coming\n- Lap timing overlay", knownIssues: "" },
                { version: "0.0.4", channel: "stable", publishedAt: "5 Mar 2024",
                  releaseNotes: "# Added\n- Voice push-to-talk\n- [Docs](https://docs.vardix.example/voice)",
                  knownIssues: "Track map ignores **altitude**." },
                { version: "0.0.3", channel: "beta", publishedAt: "1 Feb 2024", releaseNotes: "Fixed the event list.", knownIssues: "" },
            ]
            for (const note of notes)
                releaseNotesPresenter.model.append(note)
            releaseNotesPresenter.hasNewNotes = true
            const popup = findChild(main, "releaseNotesPopup")
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            compare(popup.width, 760)
            compare(popup.height, 850)
            const list = findChild(popup.loadedContent, "notesList")
            tryCompare(list, "count", 3, waitCeilingMs)
            tryVerify(() => list.itemAtIndex(2) !== null, waitCeilingMs)
            compare(findChild(list.itemAtIndex(0), "versionText").text, "Next Beta")
            compare(findChild(list.itemAtIndex(1), "versionText").text, "v0.0.4")
            const image = shoot("release-notes")
            compareColour(colourAt(image, popup.contentItem, 5, 5), Style.colorLayer1, "release notes header")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.opened, waitCeilingMs)
        }

        function test_settingsPages_data() {
            return [
                { tag: "credentials", action: "credentialsAction", popup: "credentialsPopup", shot: "credentials" },
                { tag: "connection", action: "connectionSettingsAction", popup: "connectionPopup", shot: "connection-settings" },
                { tag: "voice", action: "voiceSettingsAction", popup: "voicePopup", shot: "voice-settings" },
                { tag: "text chat", action: "textSettingsAction", popup: "textPopup", shot: "text-chat-settings" },
            ]
        }
        function test_settingsPages(data) {
            savedCredentialsModel.clear()
            savedCredentialsModel.append({ name: "Car 7", password: "seven" })
            const menu = findChild(main, "mainMenu")
            findChild(menu, data.action).trigger()
            const popup = findChild(menu, data.popup)
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            const page = popup.loadedContent
            tryVerify(() => page.width > 0, waitCeilingMs)
            const image = shoot(data.shot)
            compareColour(colourAt(image, page, page.width / 2, 0), Qt.lighter(Style.colorForeground, Style.lightnessControlBorder), "page frame")
            compareColour(colourAt(image, page, 4, page.height - 4), Style.colorLayer1, "page")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.opened, waitCeilingMs)
        }
    }
}
