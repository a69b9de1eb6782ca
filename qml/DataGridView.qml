import QtQuick

// The data-grid pages of the client configuration; an empty page until that view exists.
Item {
}
