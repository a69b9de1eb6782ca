import QtQuick
import QtTest
import Vardix.UIComponents

Item {
    id: root
    width: 800
    height: 600

    VxReleaseNotesView {
        id: view
        anchors.fill: parent
    }

    TestCase {
        name: "ReleaseNotesView"
        when: windowShown

        function init() {
            releaseNotesPresenter.loading = false
            releaseNotesPresenter.errorString = ""
            releaseNotesPresenter.reset()
            releaseNotesPresenter.setNotes([])
        }

        function visibleOf(name) {
            return findChild(view, name).visible
        }

        function test_statesFollowThePresenter_data() {
            return [
                { tag: "list", loading: false, error: "", list: true, loadingRow: false, errorRow: false, refresh: true },
                { tag: "loading", loading: true, error: "", list: false, loadingRow: true, errorRow: false, refresh: false },
                { tag: "error", loading: false, error: "Host not found", list: false, loadingRow: false, errorRow: true, refresh: true },
                { tag: "loading hides the error", loading: true, error: "Host not found", list: false, loadingRow: true, errorRow: false, refresh: false },
            ]
        }
        function test_statesFollowThePresenter(data) {
            releaseNotesPresenter.loading = data.loading
            releaseNotesPresenter.errorString = data.error
            compare(visibleOf("notesList"), data.list)
            compare(visibleOf("loadingRow"), data.loadingRow)
            compare(visibleOf("errorRow"), data.errorRow)
            compare(visibleOf("refreshNotes"), data.refresh)
        }

        function test_refreshButtonAsksThePresenter() {
            mouseClick(findChild(view, "refreshNotes"))
            compare(releaseNotesPresenter.refreshCount, 1)
        }

        function test_entryHeadings_data() {
            return [
                { tag: "release", version: "1.2.0", channel: "stable", date: "5 Mar 2024", title: "v1.2.0", badge: false, dateShown: true },
                { tag: "beta release", version: "1.3.0", channel: "beta", date: "6 Mar 2024", title: "v1.3.0", badge: true, dateShown: true },
                { tag: "next beta", version: "next", channel: "beta", date: "7 Mar 2024", title: "Next Beta", badge: true, dateShown: false },
                { tag: "next stable", version: "next", channel: "stable", date: "", title: "Next Beta", badge: false, dateShown: false },
                { tag: "no date", version: "1.0.0", channel: "stable", date: "", title: "v1.0.0", badge: false, dateShown: false },
            ]
        }
        function test_entryHeadings(data) {
            releaseNotesPresenter.setNotes([{ version: data.version, channel: data.channel, publishedAt: data.date,
                                              releaseNotes: "Notes", knownIssues: "" }])
            const list = findChild(view, "notesList")
            tryCompare(list, "count", 1)
            tryVerify(() => list.itemAtIndex(0) !== null)
            const entry = list.itemAtIndex(0)
            compare(findChild(entry, "versionText").text, data.title)
            compare(findChild(entry, "betaBadge").visible, data.badge)
            compare(findChild(entry, "dateText").visible, data.dateShown)
        }

        function test_headingsShowAtBodySize_data() {
            return [
                { tag: "two hashes", text: "## Fixes", shown: "**Fixes**" },
                { tag: "six hashes", text: "###### Small", shown: "**Small**" },
                { tag: "seven hashes stay", text: "####### Seven", shown: "####### Seven" },
                { tag: "hash without blank stays", text: "#tag", shown: "#tag" },
                { tag: "only heading lines", text: "Intro\n# Added\n- a thing", shown: "Intro\n**Added**\n- a thing" },
            ]
        }
        function test_headingsShowAtBodySize(data) {
            compare(view.markdownForDisplay(data.text), data.shown)
        }
    }
}
