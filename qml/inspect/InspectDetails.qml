import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The name, the imbuements and the details table of one inspection entry. The table is the
// controller's HTML, its server texts escaped; the name is plain text.
Column {
    id: details

    property QtObject entry: null

    spacing: 4

    Text {
        objectName: "entryName"
        width: details.width
        text: details.entry !== null ? details.entry.objectName : ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: MarokStyle.gold1
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
    }

    Row {
        objectName: "imbuementIcons"
        spacing: 2
        visible: details.entry !== null && details.entry.imbumentIcons.length > 0
        Repeater {
            model: details.entry !== null ? details.entry.imbumentIcons : []
            Image {
                width: 16
                height: 16
                source: modelData
            }
        }
    }

    Text {
        objectName: "entryDetails"
        width: details.width
        text: details.entry !== null ? details.entry.objectInformation : ""
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
    }
}
