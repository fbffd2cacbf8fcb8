import QtQuick 2.15
import "qrc:/qmlcomponents"

// One analyser's button of the analytics selector: shown pressed while the analyser is open.
Rectangle {
    id: button

    property alias text: label.text
    property bool checked: false
    signal clicked()

    height: 18
    radius: 2
    color: mouse.pressed || checked ? MarokStyle.buttonBackgroundPressed
                                    : (mouse.containsMouse ? MarokStyle.buttonBackgroundHovered
                                                           : MarokStyle.buttonBackground)
    border.color: checked ? MarokStyle.focusFrame : MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    Text {
        id: label
        anchors.fill: parent
        anchors.leftMargin: MarokStyle.spacing
        anchors.rightMargin: MarokStyle.spacing
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: button.checked ? MarokStyle.white1 : MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
