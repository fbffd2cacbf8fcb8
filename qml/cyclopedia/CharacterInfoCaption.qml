import QtQuick 2.15
import "qrc:/qmlcomponents"

// A heading inside a character page.
Text {
    textFormat: Text.PlainText
    font.pixelSize: MarokStyle.fontSizeNormal
    font.bold: true
    color: MarokStyle.textCaption
}
