import QtQml

// The configuration presenter, standing in: it records the edits it is asked for.
QtObject {
    property QtObject config: QtObject {
        property var edits: []
        function modify(context, command, path, value, configType) {
            edits = edits.concat([{ context: context, command: command, path: path, value: value,
                                    configType: configType }])
        }
        function undo(context) {}
        function redo(context) {}
    }
}
