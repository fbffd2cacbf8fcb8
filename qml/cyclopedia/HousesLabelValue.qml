import QtQuick 2.15
import "qrc:/qmlcomponents"

// A label and its value on one line of the house details. Values from the server are plain text.
Row {
    property string labelId: ""
    property string value: ""
    property string valueObjectName: ""
    spacing: 4
    Text {
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId(parent.labelId)
    }
    Text {
        objectName: parent.valueObjectName
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: parent.value
    }
}
