import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A framed area of a team-finder page with its caption above its content.
Rectangle {
    id: frame

    property string caption: ""
    // A frame that fills the room its layout gives it; otherwise it is as high as its content.
    property bool fillContent: false
    default property alias content: frameContent.data

    color: "transparent"
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth
    implicitHeight: fillContent ? 0 : frameContent.implicitHeight + captionText.height + 2 * MarokStyle.margin

    Text {
        id: captionText
        x: MarokStyle.margin
        y: MarokStyle.margin / 2
        textFormat: Text.PlainText
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
        text: frame.caption
    }
    ColumnLayout {
        id: frameContent
        anchors.top: captionText.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: frame.fillContent ? parent.bottom : undefined
        anchors.margins: MarokStyle.margin
        spacing: MarokStyle.spacing
    }
}
