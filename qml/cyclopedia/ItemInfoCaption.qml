import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// A section caption of the item information page.
Text {
    Layout.fillWidth: true
    textFormat: Text.PlainText
    color: MarokStyle.textCaption
    font.pixelSize: MarokStyle.fontSizeNormal
    font.bold: true
}
