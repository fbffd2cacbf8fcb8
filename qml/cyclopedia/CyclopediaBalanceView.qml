import QtQuick 2.15
import "qrc:/qmlcomponents"

// A balance of the cyclopedia's bottom bar that the balance views of every currency do not hold:
// the charm points as the frame writes them (a multi-length text shows its longest form that
// fits) or the guild's bank gold, beside a round mark.
Row {
    id: balanceView

    property string balance: ""
    property bool gold: false

    spacing: 4

    Text {
        objectName: "balanceText"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 120)
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: balanceView.balance
    }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: balanceView.gold ? "#d8a820" : "#b060d0"
        border.color: balanceView.gold ? "#8a6410" : "#60307a"
        border.width: 1
    }
}
