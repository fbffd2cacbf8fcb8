import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// The tutorial's pointer at one map field or list row: a pulsing frame its size. The frame
// follows the smaller side, so that a wide, low row keeps its text readable inside it.
MarokTutorialMarker {
    id: marker

    readonly property real side: Math.min(width, height)

    Rectangle {
        objectName: "tutorialMarkerFrame"
        anchors.fill: parent
        color: "transparent"
        border.color: "#ffd040"
        border.width: Math.max(2, Math.round(marker.side / 16))
        radius: marker.side / 8

        SequentialAnimation on opacity {
            loops: Animation.Infinite
            NumberAnimation { from: 1.0; to: 0.4; duration: 600 }
            NumberAnimation { from: 0.4; to: 1.0; duration: 600 }
        }
    }
}
