import QtQuick 2.15
import QtQuick.Controls 2.15

// One imbuement of an imbued object: its icon in a frame that tells how much time is left, and
// that time below it; an empty slot says so. The remaining time is a multi-length text, of which
// the longest that fits is shown.
Item {
    id: info

    property string name: ""
    property int iconId: 0
    property string remainingTimeString: ""
    // MarokEnums.EVisualizationType: 0 almost new, 1 used, 2 almost gone.
    property int visualization: 2
    readonly property bool empty: name === ""
    readonly property string shortestFittingTime: remainingTimeString.split("\u009c")[0]

    width: 40
    height: 40

    Rectangle {
        id: frame
        objectName: "imbuementFrame"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 28
        height: 28
        color: MarokStyle.inputBackground
        border.width: info.empty ? 1 : 2
        border.color: info.empty ? MarokStyle.buttonBackground
                      : info.visualization === 0 ? MarokStyle.green1
                      : info.visualization === 1 ? MarokStyle.orange1 : MarokStyle.red1

        Image {
            anchors.fill: parent
            anchors.margins: 2
            visible: !info.empty
            source: info.empty ? "" : "image://imbuement-icons/" + info.iconId
        }
        Text {
            anchors.centerIn: parent
            visible: info.empty
            text: "\u2013"
            textFormat: Text.PlainText
            color: MarokStyle.grey2
            font.pixelSize: MarokStyle.fontSizeSmall
        }
    }
    Text {
        objectName: "imbuementTimeText"
        anchors.top: frame.bottom
        anchors.topMargin: 1
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: info.empty ? "" : info.remainingTimeString
        textFormat: Text.PlainText
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall - 1
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse
    ToolTip.delay: MarokStyle.tooltipDelay
    ToolTip.text: info.empty ? qsTrId("imbuement_tracker_empty_slot")
                             : "%1\n\n%2 %3".arg(info.name).arg(qsTrId("imbuing_time_remaining")).arg(info.shortestFittingTime)
}
