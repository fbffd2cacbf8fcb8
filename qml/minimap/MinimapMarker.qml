import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One marker on the sidebar minimap: its symbol, 12 x 12 pixels centred on the marked field,
// and its description as a tooltip when there is one. A click goes to the overlay that holds
// it, when that overlay takes marker clicks (a function markerClicked(info, button, modifiers)).
Item {
    id: marker

    property QtObject minimapMarkerInfo: null

    width: 12
    height: 12

    Image {
        objectName: "minimapMarkerSymbol"
        anchors.fill: parent
        source: marker.minimapMarkerInfo ? marker.minimapMarkerInfo.symbol : ""
        smooth: false
    }

    MouseArea {
        objectName: "minimapMarkerMouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: {
            if (marker.parent && typeof marker.parent.markerClicked === "function")
                marker.parent.markerClicked(marker.minimapMarkerInfo, mouse.button, mouse.modifiers)
        }
    }

    TooltipArea {
        anchors.fill: parent
        autoShow: marker.minimapMarkerInfo !== null && marker.minimapMarkerInfo.tooltiptext !== ""
        delegate: Component {
            TooltipTemplate {
                text: marker.minimapMarkerInfo ? marker.minimapMarkerInfo.tooltiptext : ""
            }
        }
    }
}
