import QtQuick 2.15
import "qrc:/qmlcomponents"

// The caption over a group of a page's options.
Text {
    property string textId: ""

    topPadding: 4
    textFormat: Text.PlainText
    color: MarokStyle.gold2
    font.bold: true
    font.pixelSize: MarokStyle.fontSizeNormal
    text: qsTrId(textId)
}
