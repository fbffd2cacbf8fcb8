import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A small button that scrolls an action bar, with its tooltip.
Rectangle {
    id: scrollButton

    property string glyph: ""
    property string tooltipTextId: ""

    signal clicked()

    color: mouseArea.pressed ? MarokStyle.buttonBackgroundPressed
           : (mouseArea.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.buttonBackground)
    border.color: MarokStyle.dialogBorder
    border.width: 1

    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: MarokStyle.gold1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: scrollButton.glyph
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: scrollButton.clicked()
    }

    TooltipArea {
        anchors.fill: parent
        autoShow: scrollButton.tooltipTextId !== ""
        delegate: Component {
            TooltipTemplate {
                text: qsTrId(scrollButton.tooltipTextId)
            }
        }
    }
}
