import QtQml

// The settings the track map view reads, as the settings hub holds them.
QtObject {
    property QtObject settingsPresenter: QtObject {
        property string trackMapGeoJsonFilePath: ""
        property string gpxFilePath: ""
        property bool connectGpxWaypoints: true
    }
}
