import QtQuick 2.15

// One text over the map window: a screen message or a speech bubble. The controller places it
// and says what it shows; the item reports the size its text needs, wrapped at the controller's
// maximum width. Rich text only where the controller says so; plain texts reach it escaped.
Item {
    id: bubble

    property QtObject controller: null
    readonly property bool hasController: controller !== null

    x: hasController ? controller.position.x : 0
    y: hasController ? controller.position.y : 0
    width: label.width
    height: label.height
    visible: hasController && controller.isVisible

    onWidthChanged: report()
    onHeightChanged: report()
    onControllerChanged: report()

    function report() {
        if (hasController)
            controller.calculatedSize = Qt.size(Math.ceil(width), Math.ceil(height))
    }

    Text {
        id: label
        objectName: "bubbleText"
        readonly property int maximumWidth: bubble.hasController ? bubble.controller.maximumWidth : 288
        text: bubble.hasController ? bubble.controller.text : ""
        textFormat: bubble.hasController && bubble.controller.isHtmlText ? Text.RichText : Text.PlainText
        color: bubble.hasController && bubble.controller.textColor.valid ? bubble.controller.textColor : "white"
        style: Text.Outline
        styleColor: bubble.hasController && bubble.controller.styleColor.valid ? bubble.controller.styleColor : "black"
        font.pixelSize: 11
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        width: Math.min(implicitWidth, maximumWidth)
    }

    Rectangle {
        anchors.fill: parent
        visible: bubble.hasController && bubble.controller.showBoundingRect
        color: "transparent"
        border.color: "#ff00ff"
        border.width: 1
    }
}
