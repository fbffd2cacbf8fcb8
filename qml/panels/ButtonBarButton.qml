import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One picture button of the button bar: its up picture, or its down picture while pressed or
// checked (a single picture is sunk instead), a tooltip, lens help, and a highlight frame. A
// disabled button is veiled and swallows every click.
Item {
    id: button

    property string upImage: ""
    property string downImage: ""
    property string tooltip: ""
    property string lenshelpCaption: ""
    property string lenshelpText: ""
    property bool checked: false
    property bool highlighted: false
    property bool greyed: false
    property bool enabledButton: true
    readonly property bool shownDown: checked || mouse.pressed

    signal clicked()

    implicitWidth: picture.implicitWidth > 0 ? picture.implicitWidth : 32
    implicitHeight: picture.implicitHeight > 0 ? picture.implicitHeight : 22

    Image {
        id: picture
        objectName: "picture"
        anchors.fill: parent
        source: button.shownDown && button.downImage.length > 0 ? button.downImage : button.upImage
        // A picture without a down face sinks by a pixel.
        anchors.topMargin: button.shownDown && button.downImage.length === 0 ? 1 : 0
        anchors.leftMargin: anchors.topMargin
        opacity: button.greyed ? 0.45 : 1.0
    }
    Rectangle {
        objectName: "pressedFrame"
        anchors.fill: parent
        visible: button.shownDown && button.downImage.length === 0
        color: "#40000000"
        border.color: MarokStyle.gold2
        border.width: 1
    }
    MarokRectangleHighlight {
        objectName: "highlight"
        anchors.fill: parent
        visible: button.highlighted
    }
    Rectangle {
        objectName: "disabledOverlay"
        anchors.fill: parent
        visible: !button.enabledButton
        color: "#a0101010"
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: button.enabledButton ? Qt.LeftButton : Qt.AllButtons
        onClicked: if (button.enabledButton) button.clicked()
    }
    PlainToolTip {
        visible: mouse.containsMouse && button.tooltip.length > 0
        text: button.tooltip
    }
    Lenshelp {
        anchors.fill: parent
        caption: button.lenshelpCaption
        content: button.lenshelpText
    }
}
