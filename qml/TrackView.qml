import QtQuick

// The track map; an empty page until that view exists.
Item {
}
