import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The store button at the top of the button bar, with the badges for new offers and sales.
Rectangle {
    id: storeButton

    property QtObject controller: null

    objectName: "storeButton"
    implicitHeight: 24
    color: mouse.pressed ? MarokStyle.buttonBackgroundPressed
                         : mouse.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.buttonBackground
    border.color: MarokStyle.gold2
    border.width: MarokStyle.borderWidth

    // While highlighted, our own placeholder strip plays in a loop behind the label.
    Image {
        id: highlightAnimation
        objectName: "highlightAnimation"
        property int frame: 0
        anchors.fill: parent
        visible: storeButton.controller !== null && storeButton.controller.highlighted
        opacity: 0.4
        source: visible ? "image://store-button-animation/" + frame : ""
        Timer {
            running: highlightAnimation.visible
            interval: 100
            repeat: true
            onTriggered: highlightAnimation.frame = (highlightAnimation.frame + 1) % 10
        }
    }
    Row {
        anchors.centerIn: parent
        spacing: MarokStyle.spacing
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: "/images/icon-marokstore.png"
        }
        Text {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("store")
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeSmall + 2
            font.bold: true
        }
    }
    Image {
        objectName: "newBadge"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 2
        visible: storeButton.controller !== null && storeButton.controller.newFlag
        source: "/images/button-store-new.png"
    }
    Image {
        objectName: "saleBadge"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        visible: storeButton.controller !== null && storeButton.controller.saleFlag
        source: "/images/button-store-sale.png"
    }
    MarokRectangleHighlight {
        anchors.fill: parent
        visible: storeButton.controller !== null && storeButton.controller.highlighted
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        onClicked: if (storeButton.controller) storeButton.controller.onOpenStoreButtonClicked()
    }
    PlainToolTip {
        visible: mouse.containsMouse
        text: qsTrId("store_button_tooltip")
    }
    Lenshelp {
        anchors.fill: parent
        caption: qsTrId("store_button_lenshelp_caption")
        content: qsTrId("store_button_lenshelp")
    }
}
