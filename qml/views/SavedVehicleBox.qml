import QtQuick
import Vardix.UIComponents

// The "Saved Vehicles" choice of a connection page: choosing an entry hands
// its name and password to the page.
VxComboBox {
    id: box

    readonly property var credentials: typeof savedCredentialsModel !== "undefined" ? savedCredentialsModel : null

    signal vehicleChosen(string name, string password)

    label: qsTr("Saved Vehicles")
    model: credentials
    textRole: "name"
    currentIndex: -1
    onActivated: (index) => {
        if (credentials)
            vehicleChosen(credentials.nameAt(index), credentials.passwordAt(index))
    }
}
