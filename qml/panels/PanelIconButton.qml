import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A small square panel button drawn from the style: a short label, pressed look while checked,
// and the tooltip after the usual delay.
Rectangle {
    id: button

    property alias text: label.text
    property string tooltip: ""
    property bool checked: false
    property bool enabledLook: true

    signal clicked()

    implicitWidth: 22
    implicitHeight: 22
    color: !enabledLook ? MarokStyle.buttonBackgroundDisabled
                        : (checked || mouse.pressed) ? MarokStyle.buttonBackgroundPressed
                        : mouse.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.buttonBackground
    border.color: checked ? MarokStyle.gold2 : MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: button.enabledLook ? MarokStyle.white3 : MarokStyle.grey2
        font.pixelSize: MarokStyle.fontSizeSmall
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabledLook
        onClicked: button.clicked()
    }

    PlainToolTip {

        visible: mouse.containsMouse && button.tooltip.length > 0

        text: button.tooltip

    }
}
