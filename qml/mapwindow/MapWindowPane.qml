import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// The map window: the game world drawn at the largest whole scale at which the 15 x 11 fields of
// the view fit the pane, centred on a dark background.
Item {
    id: mapWindowPane
    objectName: "mapWindowPane"

    property QtObject mapWindowController: null
    readonly property int mapWidth: 480
    readonly property int mapHeight: 352
    readonly property real mapWindowScaleFactor: Math.max(1, Math.floor(Math.min(width / mapWidth,
                                                                                  height / mapHeight)))

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: "#101010"
    }

    Item {
        id: mapWindow
        objectName: "mapWindow"
        anchors.centerIn: parent
        width: mapWindowPane.mapWidth * mapWindowPane.mapWindowScaleFactor
        height: mapWindowPane.mapHeight * mapWindowPane.mapWindowScaleFactor
        clip: true

        WorldMap {
            id: worldmap
            objectName: "worldmap"
            anchors.fill: parent
            renderScaleFactor: mapWindowPane.mapWindowScaleFactor
        }
    }
}
