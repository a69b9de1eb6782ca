import QtQuick
import QtTest
import Vardix.UIComponents

Item {
    id: root
    width: 1400
    height: 1000

    property var created: []

    TestCase {
        name: "Main"
        when: windowShown

        function createMain(contextProperties) {
            const window = contextFactory.create(qmlSourceDir + "/Main.qml", contextProperties || {}, root)
            verify(window, "Main.qml builds")
            window.width = root.width
            window.height = root.height
            created.push(window)
            return window
        }

        function init() {
            settingsPresenter.windowType0 = "grid"
            settingsPresenter.windowType1 = "plots"
            settingsPresenter.liveDrawerClosed = false
            settingsPresenter.liveDrawerWidth = 350
            settingsPresenter.custom = ({})
            settingsPresenter.written = []
            telemetryClient.connected = false
            voiceClient.connected = false
            voiceClient.microphoneUnavailable = false
            voiceClient.speakerUnavailable = false
            textClient.connected = false
            telemetryClient.username = ""
            voiceClient.voiceUsername = ""
            textClient.textUsername = ""
            dataLoggerPresenter.paused = false
            releaseNotesPresenter.hasNewNotes = false
        }
        function cleanup() {
            for (const window of created)
                contextFactory.dispose(window)
            created = []
            wait(0)
        }

        function test_telemetryStatus_data() {
            return [
                { tag: "disconnected", connected: false, rate: 5000, text: "Telemetry Disconnected", colour: Style.colorForegroundDisabled },
                { tag: "1234 bit/s", connected: true, rate: 1234, text: "Telemetry [car7] 1.23 kbit/s", colour: Style.colorGood },
                { tag: "idle", connected: true, rate: 0, text: "Telemetry [car7] 0.00 kbit/s", colour: Style.colorGood },
            ]
        }
        function test_telemetryStatus(data) {
            const main = createMain()
            telemetryClient.username = "car7"
            telemetryClient.dataRateBitPerSecond = data.rate
            telemetryClient.connected = data.connected
            const status = findChild(main, "telemetryStatus")
            compare(findChild(status, "statusText").text, data.text)
            verify(Qt.colorEqual(findChild(status, "statusText").color, data.colour))
            verify(Qt.colorEqual(findChild(status, "statusIcon").color, data.colour))
        }

        function test_voiceAndChatStatus() {
            const main = createMain()
            const voice = findChild(main, "voiceStatus")
            const chat = findChild(main, "chatStatus")
            compare(findChild(voice, "statusText").text, "Voice Disconnected")
            compare(findChild(chat, "statusText").text, "Chat Disconnected")
            voiceClient.voiceUsername = "pit"
            voiceClient.connected = true
            textClient.textUsername = "crew"
            textClient.connected = true
            compare(findChild(voice, "statusText").text, "Voice Connected [pit]")
            compare(findChild(chat, "statusText").text, "Chat Connected [crew]")
            // The microphone shows voice activity, not the connection.
            verify(Qt.colorEqual(findChild(voice, "statusIcon").color, Style.colorForegroundDisabled))
            voiceClient.voiceActivityDetected = true
            verify(Qt.colorEqual(findChild(voice, "statusIcon").color, Style.colorGood))
            voiceClient.voiceActivityDetected = false
        }

        function test_voiceStatusWithAMissingDevice_data() {
            return [
                { tag: "both there", microphone: true, speaker: true, text: "Voice Connected [pit]", warn: false },
                { tag: "no microphone", microphone: false, speaker: true, text: "Voice [pit]: No Microphone", warn: true },
                { tag: "no speaker", microphone: true, speaker: false, text: "Voice [pit]: No Speaker", warn: true },
                { tag: "neither", microphone: false, speaker: false, text: "Voice [pit]: No Microphone or Speaker",
                  warn: true },
            ]
        }
        function test_voiceStatusWithAMissingDevice(data) {
            const main = createMain()
            const text = findChild(findChild(main, "voiceStatus"), "statusText")
            voiceClient.voiceUsername = "pit"
            voiceClient.microphoneUnavailable = !data.microphone
            voiceClient.speakerUnavailable = !data.speaker
            compare(text.text, "Voice Disconnected")
            voiceClient.connected = true
            compare(text.text, data.text)
            verify(Qt.colorEqual(text.color, data.warn ? Style.colorWarning : Style.colorGood))
        }

        function centreName(main) {
            const item = findChild(main, "centreLoader").item
            return item ? String(item).replace(/_QMLTYPE.*|\(.*/, "") : ""
        }

        function test_centreViewByWindowType_data() {
            return [
                { tag: "grid", type: "grid", centre: "DataGridView" },
                { tag: "plots", type: "plots", centre: "DataLoggingView" },
                { tag: "track", type: "track", centre: "TrackView" },
                { tag: "track+grid", type: "track+grid", centre: "CentreSplit", left: "TrackView", right: "DataGridView" },
                { tag: "plot+grid", type: "plot+grid", centre: "CentreSplit", left: "DataLoggingView", right: "DataGridView" },
                { tag: "plot+plot", type: "plot+plot", centre: "CentreSplit", left: "DataLoggingView", right: "DataLoggingView" },
                { tag: "empty", type: "", centre: "" },
                { tag: "unknown", type: "map", centre: "" },
            ]
        }
        function test_centreViewByWindowType(data) {
            settingsPresenter.windowType0 = data.type
            const main = createMain()
            compare(centreName(main), data.centre)
            if (!data.left)
                return
            const split = findChild(main, "centreLoader").item
            compare(String(findChild(split, "leftView").item).replace(/_QMLTYPE.*|\(.*/, ""), data.left)
            compare(String(findChild(split, "rightView").item).replace(/_QMLTYPE.*|\(.*/, ""), data.right)
            if (data.type === "plot+plot") {
                compare(findChild(split, "leftView").item.settingsExtraKey, "")
                compare(findChild(split, "rightView").item.settingsExtraKey, "plot+plot")
            }
        }

        function test_changingTheTypeReplacesTheCentre() {
            const main = createMain()
            compare(centreName(main), "DataGridView")
            settingsPresenter.windowType0 = "plots"
            compare(centreName(main), "DataLoggingView")
        }

        function test_fifthWindowHasAnEmptyCentreAndAWorkingDrawer() {
            const main = createMain({ windowIndex: 4 })
            compare(centreName(main), "")
            const drawer = findChild(main, "liveDrawer")
            drawer.toggleDrawer()
            compare(settingsPresenter.liveDrawerClosed, true)
        }

        function test_splitStartsAtTheStoredWidthOrHalf_data() {
            return [
                { tag: "unset", stored: undefined, expected: (root.width - 350 - 4) / 2 },
                { tag: "stored", stored: 420, expected: 420 },
            ]
        }
        function test_splitStartsAtTheStoredWidthOrHalf(data) {
            if (data.stored !== undefined)
                settingsPresenter.write("windowType0TrackPlusGridLeftWidth", data.stored)
            settingsPresenter.windowType0 = "track+grid"
            const main = createMain()
            const split = findChild(main, "centreLoader").item
            tryVerify(() => split.width > 0, waitCeilingMs)
            tryCompare(findChild(split, "leftView"), "width", data.expected, waitCeilingMs)
            // A window resize stores nothing.
            compare(settingsPresenter.written.filter(entry => entry.key.endsWith("LeftWidth")).length,
                    data.stored !== undefined ? 1 : 0)
        }

        function test_drawerIsSharedByAllWindows() {
            const first = createMain()
            const second = createMain({ windowIndex: 1 })
            const firstDrawer = findChild(first, "liveDrawer")
            const secondDrawer = findChild(second, "liveDrawer")
            mouseClick(findChild(firstDrawer, "drawerToggle"))
            compare(settingsPresenter.liveDrawerClosed, true)
            verify(secondDrawer.isClosed)
            tryCompare(secondDrawer, "width", 14, waitCeilingMs)
            // Closing never stores the drawer's width.
            compare(settingsPresenter.liveDrawerWidth, 350)
            settingsPresenter.liveDrawerClosed = false
            verify(!firstDrawer.isClosed)
            verify(!secondDrawer.isClosed)
        }

        // Only the user's dragging of a handle stores a size, and a closed drawer keeps its stored width.
        function test_draggingAHandleStoresTheSize_data() {
            return [
                { tag: "drawer", split: "outerSplit", before: "mainArea", dx: -50, dy: 0,
                  stored: () => settingsPresenter.liveDrawerWidth, size: main => findChild(main, "liveDrawer").width,
                  expected: 400 },
                { tag: "closed drawer", closed: true, split: "outerSplit", before: "mainArea", dx: -50, dy: 0,
                  stored: () => settingsPresenter.liveDrawerWidth, size: main => 350, expected: 350 },
                { tag: "live panels", split: "liveSplit", before: "liveDataPanel", dx: 0, dy: 30,
                  stored: () => settingsPresenter.liveValuesListHeight,
                  size: main => findChild(main, "liveDataPanel").height, expected: 430 },
                { tag: "track + grid", type: "track+grid", split: "centreLoader", before: "leftView", dx: 40, dy: 0,
                  stored: () => settingsPresenter.custom.windowType0TrackPlusGridLeftWidth,
                  size: main => findChild(main, "leftView").width, expected: (1400 - 350 - 4) / 2 + 40 },
            ]
        }
        function test_draggingAHandleStoresTheSize(data) {
            settingsPresenter.liveValuesListHeight = 400
            settingsPresenter.liveDrawerClosed = data.closed === true
            if (data.type)
                settingsPresenter.windowType0 = data.type
            const main = createMain()
            waitForRendering(main)
            const before = findChild(main, data.before)
            tryVerify(() => before.width > 0 && before.height > 0, waitCeilingMs)
            const start = data.dx !== 0 ? before.mapToItem(root, before.width + 2, before.height / 2)
                                        : before.mapToItem(root, before.width / 2, before.height + 2)
            mousePress(root, start.x, start.y)
            for (let step = 1; step <= 5; ++step)
                mouseMove(root, start.x + data.dx * step / 5, start.y + data.dy * step / 5)
            mouseRelease(root, start.x + data.dx, start.y + data.dy)
            compare(data.size(main), data.expected)
            compare(data.stored(), data.expected)
        }

        function test_drawerOpensAsStored() {
            settingsPresenter.liveDrawerClosed = true
            const main = createMain()
            verify(findChild(main, "liveDrawer").isClosed)
        }

        function test_betaBadge_data() {
            return [ { tag: "release", beta: false }, { tag: "beta", beta: true } ]
        }
        function test_betaBadge(data) {
            const main = createMain({ isBetaBuild: data.beta })
            compare(findChild(main, "betaBadge").visible, data.beta)
        }

        function test_pauseButtonTogglesTheLogger() {
            const main = createMain()
            const button = findChild(main, "pauseButton")
            compare(button.codePoint, FontIcons.pause)
            mouseClick(button)
            verify(dataLoggerPresenter.paused)
            compare(button.codePoint, FontIcons.resume)
            mouseClick(button)
            verify(!dataLoggerPresenter.paused)
        }

        function test_chatButtonShowsTheChat() {
            const main = createMain()
            verify(main.chatOverlay)
            verify(!main.chatOverlay.showChat)
            verify(main.chatOverlay.textClient === textClient)
            // Once the window's rows are laid out at its width.
            tryCompare(main.chatOverlay, "x", main.width - 420, waitCeilingMs)
            tryCompare(main.chatOverlay, "y", 80, waitCeilingMs)
            mouseClick(findChild(main, "chatButton"))
            verify(main.chatOverlay.showChat)
        }

        function test_releaseNotesOpenWhenNew() {
            const refreshes = releaseNotesPresenter.refreshCalls
            const main = createMain()
            compare(releaseNotesPresenter.refreshCalls, refreshes + 1)
            const popup = findChild(main, "releaseNotesPopup")
            verify(!popup.opened)
            releaseNotesPresenter.hasNewNotes = true
            tryVerify(() => popup.opened, waitCeilingMs)
            const dismissed = releaseNotesPresenter.dismissCalls
            keyClick(Qt.Key_Escape)
            tryVerify(() => !popup.opened, waitCeilingMs)
            compare(releaseNotesPresenter.dismissCalls, dismissed + 1)
        }

        // Services that do not exist yet are null context properties: the window
        // and its pages still build and react without a binding error.
        function test_nullServicesRaiseNoErrors() {
            const services = ["quickView", "screenMousePosition", "config", "settingsPresenter", "telemetryClient",
                              "voiceClient", "textClient", "dataLoggerPresenter", "releaseNotesPresenter",
                              "savedCredentialsModel", "liveDataListModel", "liveEventListModel", "channelManager",
                              "realtimeChannelData"]
            const nulls = {}
            for (const name of services)
                nulls[name] = null
            failOnWarning(/.*/)
            const main = createMain(nulls)
            waitForRendering(main)
            compare(centreName(main), "")
            mouseClick(findChild(main, "pauseButton"))
            mouseClick(findChild(main, "chatButton"))
            verify(main.chatOverlay.showChat)
            main.chatOverlay.showChat = false
            // Without a configuration the undo keys of a text field do nothing.
            const filter = findChild(main, "liveFilter")
            filter.text = "rpm"
            filter.forceActiveFocus()
            keyClick(Qt.Key_Z, Qt.ControlModifier)
            keyClick(Qt.Key_Y, Qt.ControlModifier)
            compare(filter.text, "rpm")
            findChild(main, "liveDrawer").toggleDrawer()
            const menu = findChild(main, "mainMenu")
            for (const action of ["connectAction", "disconnectAction", "connectVoiceAction", "connectChatAction",
                                  "defaultWindowAction", "clearAction", "saveLogAction", "loadLogAction"])
                verify(!findChild(menu, action).enabled, action)
            for (const page of [["connectionSettingsAction", "connectionPopup"], ["voiceSettingsAction", "voicePopup"],
                                ["textSettingsAction", "textPopup"], ["credentialsAction", "credentialsPopup"]]) {
                findChild(menu, page[0]).trigger()
                const popup = findChild(menu, page[1])
                tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
                const connect = findChild(popup.loadedContent, "connectButton")
                if (connect)
                    mouseClick(connect)
                keyClick(Qt.Key_Escape)
                tryVerify(() => !popup.opened, waitCeilingMs)
            }
            findChild(menu, "releaseNotesAction").trigger()
            const notes = findChild(main, "releaseNotesPopup")
            tryVerify(() => notes.opened && notes.loadedContent !== null, waitCeilingMs)
            mouseClick(findChild(notes.loadedContent, "refreshNotes"))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !notes.opened, waitCeilingMs)
        }

        function test_geometryOfTheBars() {
            const main = createMain()
            waitForRendering(main)
            compare(findChild(main, "titleBar").height, 26)
            const menu = findChild(main, "mainMenu")
            const toolBar = findChild(main, "toolBar")
            compare(findChild(main, "menuRow").height, 30)
            compare(menu.width, main.width / 2)
            compare(toolBar.width, main.width / 2)
            compare(toolBar.x, main.width / 2)
            compare(findChild(main, "liveDrawer").width, 350)
        }

        // Where the menus and the tool bar do not fit side by side, the tool bar takes a line
        // of its own below the menus; where even that line is too short, the status texts
        // give way and every item stays inside the tool bar.
        function test_narrowWindowKeepsMenusAndToolBarApart_data() {
            return [
                { tag: "side by side", width: 1400, vehicle: "car-7", stacked: false, elided: false },
                { tag: "a line of its own", width: 960, vehicle: "pit-car-12", stacked: true,
                  elided: false },
                { tag: "texts give way", width: 960, vehicle: "a vehicle name far too long to be shown whole",
                  stacked: true, elided: true },
            ]
        }
        function test_narrowWindowKeepsMenusAndToolBarApart(data) {
            for (const client of [telemetryClient, voiceClient, textClient])
                client.connected = true
            telemetryClient.username = data.vehicle
            voiceClient.voiceUsername = data.vehicle
            textClient.textUsername = data.vehicle
            const main = createMain()
            main.width = data.width
            main.height = 540
            waitForRendering(main)
            const menu = findChild(main, "mainMenu")
            const toolBar = findChild(main, "toolBar")
            tryCompare(findChild(main, "menuRow"), "height", data.stacked ? 60 : 30, waitCeilingMs)
            verify(menu.width >= menu.implicitWidth, "the menu titles have their room")
            if (data.stacked) {
                compare(Qt.rect(toolBar.x, toolBar.y, toolBar.width, toolBar.height), Qt.rect(0, 30, data.width, 30))
                compare(menu.width, data.width)
            } else {
                compare(toolBar.y, 0)
                compare(toolBar.x, menu.width)
            }
            const chatButton = findChild(main, "chatButton")
            verify(chatButton.mapToItem(toolBar, 0, 0).x + chatButton.width <= toolBar.width)
            const texts = ["telemetryStatus", "voiceStatus", "chatStatus"].map(name => findChild(findChild(main, name),
                                                                                                "statusText"))
            compare(texts.some(text => text.truncated), data.elided)
        }

        // The tool bar stays still as the telemetry rate changes: its items do not slide,
        // nor does it move between the menus' line and a line of its own.
        function test_toolBarStaysStillAsTheRateChanges() {
            telemetryClient.username = "car7"
            telemetryClient.dataRateBitPerSecond = 1234
            telemetryClient.connected = true
            const main = createMain()
            main.width = 960
            main.height = 540
            waitForRendering(main)
            const menuRow = findChild(main, "menuRow")
            const pause = findChild(main, "pauseButton")
            const place = () => Qt.point(pause.mapToItem(main, 0, 0).x, menuRow.height)
            const before = place()
            for (const rate of [56780, 345670, 0]) {
                telemetryClient.dataRateBitPerSecond = rate
                waitForRendering(main)
                compare(place(), before, rate + " bit/s")
            }
        }

        // However high the stored live-value panel, the event list below keeps its minimum
        // height inside a short window, and its Clear button with it.
        function test_eventListKeepsItsRoomInAShortWindow() {
            settingsPresenter.liveValuesListHeight = 400
            const main = createMain()
            main.width = 960
            main.height = 540
            waitForRendering(main)
            const events = findChild(main, "liveEventPanel")
            const clear = findChild(events, "clearEvents")
            tryVerify(() => events.height >= 200, waitCeilingMs)
            verify(clear.mapToItem(main, 0, clear.height).y <= main.height)
            main.height = 1000
            tryCompare(findChild(main, "liveDataPanel"), "height", 400, waitCeilingMs)
        }
    }
}
