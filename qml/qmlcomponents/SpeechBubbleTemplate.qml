import QtQuick 2.15

// One text over the map window: a screen message or a speech bubble. The controller places it
// and says what it shows; the item reports the size its text needs, wrapped at the controller's
// maximum width. Rich text only where the controller says so; plain texts reach it escaped.
Item {
    id: bubble

    // The controller may go before the item does, so every binding checks it itself.
    property QtObject controller: null

    x: controller ? controller.position.x : 0
    y: controller ? controller.position.y : 0
    width: label.width
    height: label.height
    visible: !!controller && controller.isVisible

    onWidthChanged: report()
    onHeightChanged: report()
    onControllerChanged: report()

    function report() {
        if (controller)
            controller.calculatedSize = Qt.size(Math.ceil(width), Math.ceil(height))
    }

    Text {
        id: label
        objectName: "bubbleText"
        readonly property int maximumWidth: bubble.controller ? bubble.controller.maximumWidth : 288
        text: bubble.controller ? bubble.controller.text : ""
        textFormat: !!bubble.controller && bubble.controller.isHtmlText ? Text.RichText : Text.PlainText
        color: !!bubble.controller && bubble.controller.textColor.valid ? bubble.controller.textColor : "white"
        style: Text.Outline
        styleColor: !!bubble.controller && bubble.controller.styleColor.valid ? bubble.controller.styleColor : "black"
        font.pixelSize: 11
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        width: Math.min(implicitWidth, maximumWidth)
    }

    Rectangle {
        anchors.fill: parent
        visible: !!bubble.controller && bubble.controller.showBoundingRect
        color: "transparent"
        border.color: "#ff00ff"
        border.width: 1
    }
}
