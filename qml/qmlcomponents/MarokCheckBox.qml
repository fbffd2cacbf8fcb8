import QtQuick 2.15
import QtQuick.Controls 2.15

// A check box of a dialog: plain-text label, never takes the keyboard from the dialog.
CheckBox {
    id: checkBox

    focusPolicy: Qt.NoFocus
    spacing: 6
    padding: 2

    indicator: Rectangle {
        x: checkBox.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        radius: 2
        color: MarokStyle.inputBackground
        border.color: checkBox.hovered ? MarokStyle.focusFrame : MarokStyle.dialogBorder
        border.width: 1

        Rectangle {
            anchors.centerIn: parent
            width: 8
            height: 8
            radius: 1
            visible: checkBox.checked
            color: MarokStyle.gold2
        }
    }
    contentItem: Text {
        leftPadding: checkBox.indicator.width + checkBox.spacing
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: checkBox.text
    }
}
