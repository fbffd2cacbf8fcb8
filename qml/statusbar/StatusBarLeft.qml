import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar down the left edge of the game window.
StatusBarContent {
    vertical: true
}
