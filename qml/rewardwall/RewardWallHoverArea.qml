import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Shows one of the reward wall's hover texts over its parent. They are rich text (font colours
// and line breaks, with the server's words escaped inside), so the tip sets its format itself.
// Clicks pass through to what lies below.
MouseArea {
    id: area

    // Asked each time the pointer enters, so that a time in the text is the current one.
    property var textFunction: null
    property string shownText: ""

    anchors.fill: parent
    hoverEnabled: true
    acceptedButtons: Qt.NoButton
    onEntered: area.shownText = area.textFunction ? area.textFunction() : ""

    ToolTip {
        visible: area.containsMouse && area.shownText !== ""
        delay: MarokStyle.tooltipDelay
        width: Math.min(implicitWidth, 320)
        contentItem: Text {
            objectName: "hoverText"
            text: area.shownText
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: MarokStyle.white3
            font.pixelSize: MarokStyle.fontSizeNormal
        }
        background: Rectangle {
            color: MarokStyle.windowBackground
            border.color: MarokStyle.dialogBorder
            border.width: MarokStyle.borderWidth
        }
    }
}
