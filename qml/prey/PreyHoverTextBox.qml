import QtQuick 2.15
import "qrc:/qmlcomponents"

// The box below a prey page's slots that says what the part under the mouse is.
Rectangle {
    property alias text: hoverText.text

    height: 40
    color: MarokStyle.inputBackground
    border.color: MarokStyle.grey2

    Text {
        id: hoverText
        objectName: "hoverText"
        anchors.fill: parent
        anchors.margins: 4
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeSmall
    }
}
