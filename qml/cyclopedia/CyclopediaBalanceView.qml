import QtQuick 2.15
import "qrc:/qmlcomponents"

// A balance of the cyclopedia's bottom bar: the amount as the frame writes it (a multi-length
// text shows its longest form that fits) beside a round mark of gold or of charm points.
Rectangle {
    id: balanceView

    property string balance: ""
    property bool gold: false

    implicitWidth: 132
    implicitHeight: MarokStyle.buttonHeight + 4
    radius: 2
    color: MarokStyle.inputBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth

    Text {
        objectName: "balanceText"
        anchors.left: parent.left
        anchors.right: mark.left
        anchors.margins: 4
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeNormal
        text: balanceView.balance
    }

    Rectangle {
        id: mark
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: balanceView.gold ? "#d8a820" : "#b060d0"
        border.color: balanceView.gold ? "#8a6410" : "#60307a"
        border.width: 1
    }
}
