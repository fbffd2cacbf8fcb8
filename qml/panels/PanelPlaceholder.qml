import QtQuick 2.15
import "qrc:/qmlcomponents"

// The frame of a panel whose content is still to come, named by its caption.
Rectangle {
    property alias text: label.text

    color: MarokStyle.panelBackground
    border.color: MarokStyle.grey2
    border.width: MarokStyle.borderWidth

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
}
