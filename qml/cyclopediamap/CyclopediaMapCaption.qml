import QtQuick 2.15
import "qrc:/qmlcomponents"

// A small heading inside a panel of the map's side bar.
Text {
    property string textId: ""
    textFormat: Text.PlainText
    color: MarokStyle.grey1
    font.pixelSize: MarokStyle.fontSizeNormal
    text: qsTrId(textId)
}
