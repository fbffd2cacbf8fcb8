import QtQuick 2.15

// The tutorial's highlight of one marker: a blinking border around it and, when the step has a
// text, a hint box on the side of the marker that `textAnchor` names. The box stays inside the
// item's parent where it can.
Item {
    id: overlayItem

    property string htmlText: ""
    property string caption: ""
    property bool showBorder: false
    property string textAnchor: "topCenter"

    readonly property int gap: 6

    Rectangle {
        objectName: "blinkingBorder"
        anchors.fill: parent
        anchors.margins: -3
        visible: overlayItem.showBorder
        color: "transparent"
        border.color: "#ffd040"
        border.width: 3
        radius: 3

        SequentialAnimation on opacity {
            running: overlayItem.showBorder
            loops: Animation.Infinite
            NumberAnimation { to: 0; duration: 500 }
            NumberAnimation { to: 1; duration: 500 }
        }
    }

    Rectangle {
        id: hintBox
        objectName: "hintBox"
        z: 9999
        visible: overlayItem.htmlText !== ""
        width: Math.min(260, Math.max(captionLabel.implicitWidth, hintText.implicitWidth) + 16)
        height: hintColumn.implicitHeight + 12
        color: MarokStyle.dialogBackground
        border.color: MarokStyle.dialogBorder
        border.width: 2
        radius: 3

        // Beside, above or below the marker, as the anchor's first word says; its second word
        // aligns the box with the marker's edge or middle.
        readonly property string side: {
            var anchor = overlayItem.textAnchor
            if (anchor.indexOf("left") === 0) return "left"
            if (anchor.indexOf("right") === 0) return "right"
            if (anchor.indexOf("bottom") === 0) return "bottom"
            return "top"
        }
        readonly property string alignment: {
            var anchor = overlayItem.textAnchor.toLowerCase()
            var rest = anchor.substring(hintBox.side.length)
            return rest === "" ? "center" : rest
        }

        x: {
            if (side === "left") return -width - overlayItem.gap
            if (side === "right") return overlayItem.width + overlayItem.gap
            if (alignment === "left") return 0
            if (alignment === "right") return overlayItem.width - width
            return (overlayItem.width - width) / 2
        }
        y: {
            if (side === "top") return -height - overlayItem.gap
            if (side === "bottom") return overlayItem.height + overlayItem.gap
            if (alignment === "top") return 0
            if (alignment === "bottom") return overlayItem.height - height
            return (overlayItem.height - height) / 2
        }

        Column {
            id: hintColumn
            x: 8
            y: 6
            width: hintBox.width - 16
            spacing: 2

            Text {
                id: captionLabel
                objectName: "hintCaption"
                width: parent.width
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textCaption
                text: overlayItem.caption
            }
            // The controller leaves only bold, italic, underline, breaks and colours in it.
            Text {
                id: hintText
                objectName: "hintText"
                width: Math.min(implicitWidth, 244)
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: overlayItem.htmlText
            }
        }
    }
}
