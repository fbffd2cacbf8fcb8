import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// The name of an area over the cyclopedia map, centred in the area's screen rectangle. The map
// sets the position, size and fade; only the label takes clicks, so the map around it still
// drags.
Item {
    id: caption

    property QtObject controller: null

    readonly property string captionText: controller ? controller.caption : ""
    readonly property int raids: controller ? controller.numberOfImminentRaids : 0
    readonly property bool improvedRespawn: controller ? controller.isImprovedRespawnActive : false
    // A transparent decoration colour reads as "no colour of its own".
    readonly property color textColor: controller && controller.captionColor !== "#000000"
                                       ? controller.captionColor : MarokStyle.white1

    Row {
        id: label
        objectName: "areaCaptionLabel"
        anchors.centerIn: parent
        spacing: MarokStyle.spacing

        Text {
            objectName: "areaCaptionText"
            anchors.verticalCenter: parent.verticalCenter
            text: caption.captionText
            textFormat: Text.PlainText
            color: caption.textColor
            style: Text.Outline
            styleColor: "#000000"
            font.pixelSize: MarokStyle.fontSizeCaption
            font.bold: true
        }
        Rectangle {
            objectName: "areaCaptionRaids"
            visible: caption.raids > 0
            anchors.verticalCenter: parent.verticalCenter
            width: raidCount.implicitWidth + 2 * MarokStyle.spacing
            height: raidCount.implicitHeight
            radius: height / 2
            color: "#b02020"
            border.color: "#000000"
            border.width: MarokStyle.borderWidth

            Text {
                id: raidCount
                anchors.centerIn: parent
                text: caption.raids
                textFormat: Text.PlainText
                color: MarokStyle.white1
                font.pixelSize: MarokStyle.fontSizeSmall
                font.bold: true
            }
        }
        Text {
            objectName: "areaCaptionRespawn"
            visible: caption.improvedRespawn
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2605"
            textFormat: Text.PlainText
            color: MarokStyle.gold2
            style: Text.Outline
            styleColor: "#000000"
            font.pixelSize: MarokStyle.fontSizeCaption
        }
    }

    MouseArea {
        objectName: "areaCaptionMouseArea"
        anchors.fill: label
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: if (caption.controller) caption.controller.onHovered()
        onClicked: if (caption.controller) caption.controller.onClicked()
    }
}
