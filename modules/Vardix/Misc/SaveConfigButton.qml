import QtQuick

// Exports one configuration element to a file: FileSave of path, an element.
ConfigFileButton {
    saving: true
}
