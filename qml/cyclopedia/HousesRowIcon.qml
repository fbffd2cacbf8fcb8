import QtQuick 2.15
import QtQuick.Controls 2.15

// A small picture beside a house's name, with what it means on hover.
Image {
    id: icon
    property bool shown: false
    property int iconId: 0
    property string tooltipId: ""
    visible: shown
    width: shown ? 14 : 0
    height: 14
    source: shown ? "image://store-description-icons/" + iconId : ""
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
    }
    ToolTip.visible: hover.containsMouse
    ToolTip.text: qsTrId(tooltipId)
}
