import QtQml

// The configuration presenter, standing in: it records the edits it is asked for, and
// where undo groups open and close among them (the number of edits made before); the
// value each path was last edited to is kept in `values`.
QtObject {
    property QtObject config: QtObject {
        property var edits: []
        property var values: ({})
        property var undoGroups: []
        function startUndoGroup(context) {
            undoGroups = undoGroups.concat([{ opens: true, after: edits.length }])
        }
        function endUndoGroup(context) {
            undoGroups = undoGroups.concat([{ opens: false, after: edits.length }])
        }
        function modify(context, command, path, value, configType) {
            edits = edits.concat([{ context: context, command: command, path: path, value: value,
                                    configType: configType }])
            values = Object.assign({}, values, { [path]: value })
        }
        function undo(context) {}
        function redo(context) {}
    }
}
