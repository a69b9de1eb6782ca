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
            tryCompare(list, "count", 1, waitCeilingMs)
            tryVerify(() => list.itemAtIndex(0) !== null, waitCeilingMs)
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
                { tag: "heading in fenced code stays", text: "```\n# comment\n```\n# Title", shown: "```\n# comment\n```\n**Title**" },
            ]
        }
        function test_headingsShowAtBodySize(data) {
            compare(view.markdownForDisplay(data.text), data.shown)
        }

        function anchor(url, label) {
            return "<a href=\"" + url + "\" style=\"color:#0080ff\">" + label + "</a>"
        }
        function test_linksShowInTheLooksColour_data() {
            return [
                { tag: "written link", text: "See [Docs](https://docs.vardix.example/voice).",
                  shown: "See " + anchor("https://docs.vardix.example/voice", "Docs") + "." },
                { tag: "link with a title", text: "[Docs](https://docs.vardix.example \"Manual\")",
                  shown: anchor("https://docs.vardix.example", "Docs") },
                { tag: "angle brackets", text: "<https://docs.vardix.example>",
                  shown: anchor("https://docs.vardix.example", "https://docs.vardix.example") },
                { tag: "bare address", text: "Read https://docs.vardix.example/a_b, then",
                  shown: "Read " + anchor("https://docs.vardix.example/a_b", "https://docs.vardix.example/a_b") + ", then" },
                { tag: "bare www address", text: "(www.vardix.example)",
                  shown: "(" + anchor("http://www.vardix.example", "www.vardix.example") + ")" },
                { tag: "escaped", text: "[a < b](https://x.example/?a=1&b=2)",
                  shown: anchor("https://x.example/?a=1&amp;b=2", "a &lt; b") },
                { tag: "image stays", text: "![logo](https://x.example/logo.png)", shown: "![logo](https://x.example/logo.png)" },
                { tag: "inline code stays", text: "`[a](https://x.example)` and `https://x.example`",
                  shown: "`[a](https://x.example)` and `https://x.example`" },
                { tag: "fenced code stays", text: "~~~\nhttps://x.example\n~~~", shown: "~~~\nhttps://x.example\n~~~" },
            ]
        }
        function test_linksShowInTheLooksColour(data) {
            compare(view.markdownForDisplay(data.text), data.shown)
        }

        // Counts the pixels of an item, in a grab of the whole view, near the
        // look's primary colour and in the palette's pure blue.
        function linkColours(item) {
            const image = grabImage(view)
            const origin = item.mapToItem(view, 0, 0)
            const counts = { primary: 0, paletteBlue: 0 }
            for (let x = Math.max(0, origin.x); x < Math.min(image.width, origin.x + item.width); ++x) {
                for (let y = Math.max(0, origin.y); y < Math.min(image.height, origin.y + item.height); ++y) {
                    const pixel = image.pixel(x, y)
                    if (Math.abs(pixel.r - Style.colorPrimary.r) < 0.05 && Math.abs(pixel.g - Style.colorPrimary.g) < 0.05
                            && Math.abs(pixel.b - Style.colorPrimary.b) < 0.05)
                        ++counts.primary
                    if (pixel.r < 0.05 && pixel.g < 0.05 && pixel.b > 0.9)
                        ++counts.paletteBlue
                }
            }
            return counts
        }
        function test_aDrawnLinkHasTheLooksColourAndOpens() {
            releaseNotesPresenter.setNotes([{ version: "1.0.0", channel: "stable", publishedAt: "",
                                              releaseNotes: "[Voice manual](https://docs.vardix.example/voice)",
                                              knownIssues: "" }])
            const list = findChild(view, "notesList")
            tryVerify(() => list.itemAtIndex(0) !== null, waitCeilingMs)
            const notes = findChild(list.itemAtIndex(0), "notesText")
            tryVerify(() => linkColours(notes).primary > 20, waitCeilingMs)
            compare(linkColours(notes).paletteBlue, 0)
            compare(notes.linkAt(5, notes.contentHeight / 2), "https://docs.vardix.example/voice")
        }
    }
}
