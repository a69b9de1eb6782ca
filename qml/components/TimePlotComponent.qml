import QtQuick

// A time plot of up to eight channels; an empty cell until the plot view exists. It takes
// the component settings the loader binds.
Item {
    property real channelId1: 0
    property real channelId2: 0
    property real channelId3: 0
    property real channelId4: 0
    property real channelId5: 0
    property real channelId6: 0
    property real channelId7: 0
    property real channelId8: 0
    property real yAxisMinimum: 0
    property real yAxisMaximum: 0
    property int autoScaleChannelIndex: -1
    property string path: ""
}
