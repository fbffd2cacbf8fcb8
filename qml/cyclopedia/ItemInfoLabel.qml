import QtQuick 2.15
import "qrc:/qmlcomponents"

// A label or value of the item information page's rows.
Text {
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    color: MarokStyle.textDefault
    font.pixelSize: MarokStyle.fontSizeNormal
}
