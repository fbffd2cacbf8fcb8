import QtQuick 2.15
import "qrc:/qmlcomponents"

// The lines of a model's "line" role one under the other, or the none text for no line.
Column {
    id: column
    property alias model: repeater.model
    property string noneText: ""

    Repeater {
        id: repeater
        delegate: Text {
            objectName: "analyserLine" + index
            width: column.width
            elide: Text.ElideRight
            text: model.line
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeSmall + 1
        }
    }
    Text {
        objectName: "analyserNoLine"
        visible: repeater.count === 0
        width: column.width
        text: column.noneText
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
}
