import QtQuick 2.15
import "qrc:/qmlcomponents"

// An amount of coins or gold with thousand separators and a round currency mark.
Row {
    id: currencyAmount

    property var amount: 0
    property bool gold: false
    property bool showSign: false
    property color textColor: MarokStyle.white2

    spacing: 4

    function formatted(value) {
        var number = Number(value)
        var text = Math.abs(number).toLocaleString(Qt.locale("en_US"), "f", 0)
        if (number < 0)
            return "-" + text
        return (currencyAmount.showSign && number > 0) ? "+" + text : text
    }

    Text {
        objectName: "amountText"
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: currencyAmount.textColor
        font.pixelSize: MarokStyle.fontSizeNormal
        text: currencyAmount.formatted(currencyAmount.amount)
    }

    Rectangle {
        objectName: currencyAmount.gold ? "goldIcon" : "coinIcon"
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: currencyAmount.gold ? "#d8a820" : "#5aa0d8"
        border.color: currencyAmount.gold ? "#8a6410" : "#2a5a88"
        border.width: 1

        Text {
            anchors.centerIn: parent
            color: "#1c1c1c"
            font.pixelSize: 8
            font.bold: true
            text: currencyAmount.gold ? "G" : "C"
        }
    }
}
