import QtQuick

// Imports one configuration element from a file: FileLoad on path, a list.
ConfigFileButton {
    saving: false
}
