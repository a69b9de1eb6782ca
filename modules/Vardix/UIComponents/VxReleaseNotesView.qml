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

    // Headings show at body size: each becomes a bold line.
    function markdownForDisplay(text) {
        return text.replace(/^#{1,6}[ \t]+(.+?)[ \t]*$/gm, "**$1**")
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
                                text: "BETA"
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
