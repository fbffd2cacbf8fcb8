import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// The lens-help panel: a caption and a text beside what the pointer rests on. Its controller
// places it and tells it when to show.
Rectangle {
    id: panel

    property QtObject controller: null

    objectName: "lenshelpPanel"
    visible: controller !== null && controller.lenshelpVisible
    z: 10000
    width: 260
    height: column.implicitHeight + 2 * MarokStyle.margin
    color: MarokStyle.dialogBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth
    radius: 3

    Column {
        id: column
        x: MarokStyle.margin
        y: MarokStyle.margin
        width: panel.width - 2 * MarokStyle.margin
        spacing: MarokStyle.spacing

        Text {
            objectName: "lenshelpCaption"
            width: parent.width
            text: panel.controller ? panel.controller.caption : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: MarokStyle.fontSizeCaption
            font.bold: true
            color: MarokStyle.textCaption
        }
        Text {
            objectName: "lenshelpContent"
            width: parent.width
            text: panel.controller ? panel.controller.content : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: MarokStyle.fontSizeNormal
            color: MarokStyle.textDefault
        }
    }
}
