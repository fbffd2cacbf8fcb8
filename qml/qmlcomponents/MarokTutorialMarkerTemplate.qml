import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// The tutorial's pointer at one map field: a pulsing frame the size of the field.
MarokTutorialMarker {
    id: marker

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "#ffd040"
        border.width: Math.max(2, Math.round(marker.width / 16))
        radius: marker.width / 8

        SequentialAnimation on opacity {
            loops: Animation.Infinite
            NumberAnimation { from: 1.0; to: 0.4; duration: 600 }
            NumberAnimation { from: 0.4; to: 1.0; duration: 600 }
        }
    }
}
