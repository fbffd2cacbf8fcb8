import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A small "?" that explains what it stands beside while the pointer rests on it. The texts are
// the client's own, with line breaks as markup.
Rectangle {
    id: mark

    property string helpText: ""

    width: 14
    height: 14
    radius: 7
    visible: helpText !== ""
    color: MarokStyle.buttonBackground
    border.color: MarokStyle.dialogBorder

    Text {
        anchors.centerIn: parent
        text: "?"
        textFormat: Text.PlainText
        color: MarokStyle.gold1
        font.pixelSize: MarokStyle.fontSizeSmall
        font.bold: true
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
    }
    ToolTip.visible: hover.containsMouse
    ToolTip.delay: MarokStyle.tooltipDelay
    ToolTip.text: helpText
}
