import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// One marker on the sidebar minimap: its symbol, 12 x 12 pixels centred on the marked field,
// and its description as a tooltip when there is one.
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
