import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A small square button of a sidebar widget's caption that shows one symbol; its tooltip says
// what the symbol stands for.
Rectangle {
    id: button

    property string symbol: ""
    property string tooltip: ""
    property bool checked: false
    readonly property bool hovered: mouse.containsMouse
    signal clicked()

    width: 16
    height: 16
    radius: 2
    color: mouse.pressed ? MarokStyle.buttonBackgroundPressed
                         : (mouse.containsMouse || checked ? MarokStyle.buttonBackgroundHovered
                                                           : MarokStyle.buttonBackground)
    border.color: MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    Text {
        anchors.centerIn: parent
        text: button.symbol
        textFormat: Text.PlainText
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeNormal
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    ToolTip.visible: mouse.containsMouse && tooltip !== ""
    ToolTip.text: tooltip
}
