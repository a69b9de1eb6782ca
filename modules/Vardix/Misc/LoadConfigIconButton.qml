import QtQuick

// Imports one configuration element from a file: FileLoad on path, a list.
ConfigFileIconButton {
    saving: false
}
