import QtQuick
import QtQuick.Layouts

// The value range and the autoscale slot of a time plot, as both setup views
// edit them: a bound is written when editing ends with a number that keeps the
// minimum at or below the maximum; "Off" writes -1. Each field follows the
// plot's value when that changes from elsewhere (an undo). Without a plot the
// fields show nothing and write nothing.
GridLayout {
    id: options

    property Item plotComponent: null
    property font font: Qt.application.font

    function showMinimum() {
        minimum.text = plotComponent ? String(plotComponent.valueMin) : ""
    }

    function showMaximum() {
        maximum.text = plotComponent ? String(plotComponent.valueMax) : ""
    }

    function showAutoscale() {
        const choice = plotComponent && plotComponent.autoscaleIndex !== undefined
                       ? plotComponent.autoscaleIndex + 1 : 0
        autoscale.currentIndex = choice >= 0 && choice < autoscale.count ? choice : -1
    }

    function syncFromPlot() {
        showMinimum()
        showMaximum()
        showAutoscale()
    }

    // The number typed in `field` when it is one and `accepts` it, else null.
    function typedNumber(field, accepts) {
        const value = Number(field.text)
        return field.text.trim() !== "" && isFinite(value) && accepts(value) ? value : null
    }

    columns: 3
    columnSpacing: Style.dimensionSpacing * 2
    rowSpacing: Style.dimensionSpacing

    VxTextInput {
        id: minimum
        objectName: "yAxisMinimum"
        Layout.preferredWidth: 300
        label: qsTr("Y Axis Min")
        font: options.font
        validator: DoubleValidator {}
        onEditingFinished: {
            if (!options.plotComponent)
                return
            const value = options.typedNumber(minimum, v => v <= options.plotComponent.valueMax)
            if (value !== null)
                options.plotComponent.changeSettings({ valueMin: value })
            options.showMinimum()
        }
    }

    VxTextInput {
        id: maximum
        objectName: "yAxisMaximum"
        Layout.preferredWidth: 300
        label: qsTr("Y Axis Max")
        font: options.font
        validator: DoubleValidator {}
        onEditingFinished: {
            if (!options.plotComponent)
                return
            const value = options.typedNumber(maximum, v => v >= options.plotComponent.valueMin)
            if (value !== null)
                options.plotComponent.changeSettings({ valueMax: value })
            options.showMaximum()
        }
    }

    VxComboBox {
        id: autoscale
        objectName: "autoscale"
        Layout.preferredWidth: 300
        label: qsTr("Autoscale")
        font: options.font
        model: [qsTr("Off"), qsTr("Channel 1"), qsTr("Channel 2"), qsTr("Channel 3"), qsTr("Channel 4"),
                qsTr("Channel 5"), qsTr("Channel 6"), qsTr("Channel 7"), qsTr("Channel 8")]
        onActivated: (index) => {
            if (options.plotComponent)
                options.plotComponent.changeSettings({ autoscaleIndex: index - 1 })
        }
    }

    Connections {
        target: options.plotComponent
        function onValueMinChanged() { options.showMinimum() }
        function onValueMaxChanged() { options.showMaximum() }
        function onAutoscaleIndexChanged() { options.showAutoscale() }
    }
}
