import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic

// The content of the release-notes pop-up: every published release with its
// notes and known issues, from the context property "releaseNotesPresenter".
Item {
    id: view

    readonly property var presenter: typeof releaseNotesPresenter !== "undefined" ? releaseNotesPresenter : null
    readonly property bool loading: presenter !== null && presenter.loading
    readonly property string errorString: presenter !== null ? presenter.errorString : ""

    // The notes as they are shown: headings at body size, each a bold line,
    // and links in the look's colour. Code is shown as written.
    function markdownForDisplay(text) {
        return outsideOf(/(```[\s\S]*?(?:```|$)|~~~[\s\S]*?(?:~~~|$))/, text, (prose) => {
            const headingsBold = prose.replace(/^#{1,6}[ \t]+(.+?)[ \t]*$/gm, "**$1**")
            return outsideOf(/(`[^`\n]*`)/, headingsBold, (words) => linksInColour(words, String(Style.colorPrimary)))
        })
    }

    // Applies change to the parts of text that the pattern (one capturing
    // group) does not match.
    function outsideOf(pattern, text, change) {
        return text.split(pattern).map((part, i) => i % 2 === 1 ? part : change(part)).join("")
    }

    // The Markdown reader paints links in the palette's link colour, whatever
    // the text's link colour says: each link (written, in angle brackets, or a
    // bare address) becomes an anchor that names its colour. Images stay.
    function linksInColour(text, colour) {
        const escaped = (s) => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;")
        const anchor = (label, url) => "<a href=\"" + escaped(url) + "\" style=\"color:" + colour + "\">"
                                       + escaped(label) + "</a>"
        const links = /(!?)\[([^\[\]\n]+)\]\(\s*<?([^\s<>()]+)>?(?:\s+"[^"\n]*")?\s*\)|<((?:https?|ftp|mailto):[^\s<>]+)>|(^|[\s(])((?:https?:\/\/|www\.)[^\s<>()]*[^\s<>().,;:!?'"*_~])/gm
        return text.replace(links, (match, image, label, url, angled, before, bare) => {
            if (image)
                return match
            if (label !== undefined)
                return anchor(label, url)
            if (angled !== undefined)
                return anchor(angled, angled)
            return before + anchor(bare, bare.startsWith("www.") ? "http://" + bare : bare)
        })
    }

    implicitWidth: 700
    implicitHeight: 600

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 38
            color: Style.colorLayer1

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 10

                VxText {
                    text: qsTr("Release Notes")
                    font.bold: true
                    font.pixelSize: 14
                }
                Item { Layout.fillWidth: true }
                VxFontIconButton {
                    objectName: "refreshNotes"
                    visible: !view.loading
                    codePoint: FontIcons.refresh
                    toolTipText: qsTr("Refresh")
                    onClicked: if (view.presenter) view.presenter.refresh()
                }
            }
        }

        Item {
            objectName: "loadingRow"
            visible: view.loading
            Layout.fillWidth: true
            Layout.preferredHeight: 40

            VxText {
                anchors.centerIn: parent
                text: qsTr("Loading\u2026")
                color: Style.colorBorder
            }
        }

        Item {
            objectName: "errorRow"
            visible: !view.loading && view.errorString !== ""
            Layout.fillWidth: true
            Layout.preferredHeight: 40

            VxText {
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: view.errorString
                color: Style.colorError
            }
        }

        ListView {
            id: list
            objectName: "notesList"
            visible: !view.loading && view.errorString === ""
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: view.presenter ? view.presenter.model : null
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: VxScrollBar { id: notesScrollBar }

            delegate: Item {
                id: entry

                required property string version
                required property string channel
                required property string publishedAt
                required property string releaseNotes
                required property string knownIssues
                readonly property bool isNext: version === "next"

                objectName: "noteEntry"
                width: list.width - notesScrollBar.implicitWidth
                height: entryColumn.implicitHeight + 20

                ColumnLayout {
                    id: entryColumn
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 12
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 6

                    RowLayout {
                        spacing: 8

                        VxText {
                            objectName: "versionText"
                            text: entry.isNext ? qsTr("Next Beta") : "v" + entry.version
                            font.bold: true
                            font.pixelSize: 13
                        }
                        Rectangle {
                            objectName: "betaBadge"
                            visible: entry.channel === "beta"
                            color: "transparent"
                            border.width: 1
                            border.color: "#f0a500"
                            radius: 3
                            implicitWidth: betaText.implicitWidth + 8
                            implicitHeight: betaText.implicitHeight + 2

                            Text {
                                id: betaText
                                anchors.centerIn: parent
                                text: qsTr("BETA")
                                font.pixelSize: 10
                                color: "#f0a500"
                            }
                        }
                        VxText {
                            objectName: "dateText"
                            visible: !entry.isNext && entry.publishedAt !== ""
                            text: entry.publishedAt
                            font.pixelSize: 11
                            color: Style.colorBorder
                        }
                    }
                    VxText {
                        objectName: "notesText"
                        visible: entry.releaseNotes !== ""
                        Layout.fillWidth: true
                        textFormat: Text.MarkdownText
                        text: view.markdownForDisplay(entry.releaseNotes)
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        linkColor: Style.colorPrimary
                        onLinkActivated: (link) => Qt.openUrlExternally(link)
                    }
                    ColumnLayout {
                        visible: entry.knownIssues !== ""
                        Layout.fillWidth: true
                        spacing: 3

                        Text {
                            text: qsTr("Known Issues")
                            font.pixelSize: 11
                            font.bold: true
                            color: "#e08000"
                        }
                        VxText {
                            objectName: "knownIssuesText"
                            Layout.fillWidth: true
                            textFormat: Text.MarkdownText
                            text: view.markdownForDisplay(entry.knownIssues)
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            linkColor: Style.colorPrimary
                            onLinkActivated: (link) => Qt.openUrlExternally(link)
                        }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Style.colorBorderAlt
                }
            }
        }
    }
}
