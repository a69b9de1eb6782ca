import QtQuick

// The logging pages (time plots); an empty page until that view exists. Its
// extra key keeps the tab and page choices of a second instance apart.
Item {
    property string settingsExtraKey: ""
}
