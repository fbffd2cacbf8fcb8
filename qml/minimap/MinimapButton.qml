import QtQuick 2.15

// A minimap panel button drawn from its up and down images, e.g. "zoomin" for
// "/images/automap-button-zoomin-up.png".
Image {
    id: button

    property string name: ""
    property string tooltip: ""

    signal clicked()

    width: 20
    height: 20
    source: "/images/automap-button-" + name + (buttonMouse.pressed ? "-down.png" : "-up.png")
    smooth: false

    MouseArea {
        id: buttonMouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: button.clicked()
    }

    PlainToolTip {
        visible: buttonMouse.containsMouse && button.tooltip.length > 0
        text: button.tooltip
    }
}
