import QtQuick
import QtTest
import Vardix 1.0
import Vardix.UIComponents

// The logging page's time plot over a configuration entry, and what it writes back.
Item {
    id: root
    width: 1400
    height: 900

    readonly property int channelA: 0x0100F001
    readonly property int channelB: 0x0100F002
    readonly property int channelC: 0x0100F003
    readonly property int channelD: 0x0100F004

    property var component: null

    Component {
        id: dragSource
        Item {
            property int draggedChannelID: 0
            width: 10
            height: 10
            Drag.keys: ["VardixID"]
            Drag.hotSpot.x: 5
            Drag.hotSpot.y: 5
        }
    }

    SignalSpy { id: settingsSpy; signalName: "settingsChanged" }

    TestCase {
        name: "TimePlotComponent"
        when: windowShown

        // The entry's fields follow what is written to them, as the page's loader binds them.
        function init() {
            const path = "pages[1].components[3].timePlot"
            const entry = {
                channelId1: channelA, channelId2: channelB, channelId3: channelC, channelId4: 0,
                channelId5: 0, channelId6: 0, channelId7: 0, channelId8: 0,
                yAxisMinimum: -5, yAxisMaximum: 250, autoScaleChannelIndex: 2
            }
            const values = {}
            for (const field of Object.keys(entry))
                values[path + "." + field] = entry[field]
            config.values = values
            config.edits = []
            config.undoGroups = []
            const file = Qt.createComponent(qmlSourceDir + "/components/TimePlotComponent.qml")
            verify(file.status === Component.Ready, file.errorString())
            component = createTemporaryObject(file, root, { width: 800, height: 400, path: path })
            verify(component)
            for (const field of Object.keys(entry))
                component[field] = Qt.binding(() => config.values[path + "." + field])
            settingsSpy.target = component
            settingsSpy.clear()
        }

        function dropChannel(channelId) {
            const source = createTemporaryObject(dragSource, root, { draggedChannelID: channelId, x: 100, y: 100 })
            source.Drag.active = true
            source.Drag.drop()
            source.Drag.active = false
        }

        // Opens a setup popup, waits for its content and closes it again.
        function openAndClose(change) {
            component.openSettings()
            const popup = findChild(component, component.quickAddMode ? "quickAddPopup" : "setupPopup")
            tryVerify(() => popup.opened && popup.loadedContent !== null, waitCeilingMs)
            if (change)
                change(popup.loadedContent)
            popup.close()
            tryVerify(() => !popup.visible, waitCeilingMs)
        }

        function edits() {
            return config.edits.map(edit => [edit.path, edit.value])
        }

        function test_startsFromTheEntry() {
            compare(Array.from(component.plottedIds), [channelA, channelB, channelC, 0, 0, 0, 0, 0])
            compare(component.valueMin, -5)
            compare(component.valueMax, 250)
            compare(component.autoscaleIndex, 2)
            compare(component.presenter, dataLoggerPresenter)
            compare(component.quickAddMode, true)
            compare(Qt.colorEqual(component.backgroundColor, Style.colorBackground), true)
        }

        function test_closingWritesElevenFieldsInOrder() {
            openAndClose(null)

            compare(settingsSpy.count, 1)
            const path = "pages[1].components[3].timePlot"
            compare(edits(), [
                [path + ".channelId1", channelA], [path + ".channelId2", channelB], [path + ".channelId3", channelC],
                [path + ".channelId4", 0], [path + ".channelId5", 0], [path + ".channelId6", 0],
                [path + ".channelId7", 0], [path + ".channelId8", 0],
                [path + ".yAxisMinimum", -5], [path + ".yAxisMaximum", 250], [path + ".autoScaleChannelIndex", 2]
            ])
            for (const edit of config.edits) {
                compare(edit.context, component)
                compare(edit.command, ConfigurationCommand.Edit)
                compare(edit.configType, ConfigurationPresenter.Client)
            }
        }

        function test_autoscaleOffWritesMinusOne() {
            openAndClose(content => findChild(content, "autoscale").activated(0))

            compare(component.autoscaleIndex, -1)
            compare(edits()[10], ["pages[1].components[3].timePlot.autoScaleChannelIndex", -1])
        }

        function test_legacySetupWritesTheSameFields() {
            component.quickAddMode = false
            openAndClose(content => findChild(content, "autoscale").activated(4))

            compare(config.edits.length % 11, 0)
            compare(edits()[10], ["pages[1].components[3].timePlot.autoScaleChannelIndex", 3])
            compare(edits()[config.edits.length - 1], ["pages[1].components[3].timePlot.autoScaleChannelIndex", 3])
        }

        // A drop reaches the entry as the setup does: the same eleven fields at once.
        function test_dropReachesTheEntryAtOnce() {
            dropChannel(channelD)
            compare(Array.from(component.plottedIds), [channelA, channelB, channelC, channelD, 0, 0, 0, 0])
            compare(settingsSpy.count, 1)
            const path = "pages[1].components[3].timePlot"
            compare(edits(), [
                [path + ".channelId1", channelA], [path + ".channelId2", channelB], [path + ".channelId3", channelC],
                [path + ".channelId4", channelD], [path + ".channelId5", 0], [path + ".channelId6", 0],
                [path + ".channelId7", 0], [path + ".channelId8", 0],
                [path + ".yAxisMinimum", -5], [path + ".yAxisMaximum", 250], [path + ".autoScaleChannelIndex", 2]
            ])
        }

        // What the user changes: a drop, or the setup's channels, minimum and autoscale slot.
        function userChanges() {
            return [
                { tag: "drop", change: () => dropChannel(channelD) },
                { tag: "setup", change: () => openAndClose(content => {
                    content.removeAt(0)
                    const minimum = findChild(content, "yAxisMinimum")
                    minimum.text = "-7"
                    minimum.editingFinished()
                    findChild(content, "autoscale").activated(0)
                }) },
            ]
        }

        // The plot's own values end its bindings to the entry; it still shows the entry
        // when that changes back, as undo changes it.
        function test_followsTheEntryAfterAUserChange_data() {
            return userChanges()
        }
        function test_followsTheEntryAfterAUserChange(data) {
            const entryIds = [channelA, channelB, channelC, 0, 0, 0, 0, 0]
            const before = config.values
            data.change()
            verify(String(Array.from(component.plottedIds)) !== String(entryIds), "the plot shows the change")

            config.values = before
            compare(Array.from(component.plottedIds), entryIds)
            compare(component.valueMin, -5)
            compare(component.valueMax, 250)
            compare(component.autoscaleIndex, 2)
        }

        // The eleven fields of each change go in as one undo step; what closing a setup
        // writes again makes none.
        function test_oneUndoStepPerChange_data() {
            return [
                { tag: "drop", change: () => dropChannel(channelD), edits: 11, groups: [[true, 0], [false, 11]] },
                { tag: "setup", change: () => openAndClose(content => {
                    content.removeAt(0)
                    findChild(content, "autoscale").activated(0)
                }), edits: 33, groups: [[true, 0], [false, 11], [true, 11], [false, 22]] },
                { tag: "setup unchanged", change: () => openAndClose(null), edits: 11, groups: [] },
            ]
        }
        function test_oneUndoStepPerChange(data) {
            data.change()
            compare(config.edits.length, data.edits)
            compare(config.undoGroups.map(group => [group.opens, group.after]), data.groups)
        }

        // Nothing to plot: a channel already there, the "no channel" id, a full plot.
        function test_dropsThatChangeNothing_data() {
            return [
                { tag: "plotted already", channel: channelB, plotted: [channelA, channelB, channelC, 0, 0, 0, 0, 0] },
                { tag: "no channel", channel: 0, plotted: [channelA, channelB, channelC, 0, 0, 0, 0, 0] },
                { tag: "full plot", channel: 9, plotted: [channelA, channelB, channelC, channelD, 5, 6, 7, 8] },
            ]
        }
        function test_dropsThatChangeNothing(data) {
            component.plottedIds = data.plotted
            dropChannel(data.channel)
            compare(Array.from(component.plottedIds), data.plotted)
            compare(settingsSpy.count, 0)
            compare(config.edits.length, 0)
        }
    }
}
