import QtQuick 2.15
import "qrc:/qmlcomponents"

// An amount with its currency mark, our own placeholder art: a round token with a letter.
// A price the balance does not cover shows red; a discount shows the price struck through
// before the price that holds.
Row {
    id: token

    property string mark: "J"
    property color fill: "#c8a040"
    property string amountText: "-"
    property string discountText: ""
    property bool tooLow: false

    spacing: 3

    Rectangle {
        width: 14
        height: 14
        radius: 7
        anchors.verticalCenter: parent.verticalCenter
        color: token.fill
        border.color: Qt.darker(token.fill, 1.8)
        Text {
            anchors.centerIn: parent
            text: token.mark
            textFormat: Text.PlainText
            color: "#1c1c1c"
            font.pixelSize: 9
            font.bold: true
        }
    }
    Text {
        objectName: "tokenAmount"
        anchors.verticalCenter: parent.verticalCenter
        text: token.amountText
        textFormat: Text.PlainText
        font.strikeout: token.discountText !== ""
        color: token.discountText !== "" ? MarokStyle.grey1 : token.tooLow ? MarokStyle.red1 : MarokStyle.white3
        font.pixelSize: MarokStyle.fontSizeNormal
    }
    Text {
        objectName: "tokenDiscount"
        visible: token.discountText !== ""
        anchors.verticalCenter: parent.verticalCenter
        text: token.discountText
        textFormat: Text.PlainText
        color: MarokStyle.green1
        font.pixelSize: MarokStyle.fontSizeNormal
    }
}
