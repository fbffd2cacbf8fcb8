import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar across the top or bottom edge of the game window.
StatusBarContent {
    vertical: false
}
