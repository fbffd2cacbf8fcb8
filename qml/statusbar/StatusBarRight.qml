import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar down the right edge of the game window.
StatusBarContent {
    vertical: true
}
