pragma Singleton
import QtQml

// The filter texts last typed into the configuration channel pickers, so the
// next picker of the same kind opens with them. One pair per window (engine).
QtObject {
    property string lastConfigChannelPickerText: ""
    property string lastConfigChannelPickerEventText: ""
}
