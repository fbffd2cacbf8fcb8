import QtQuick 2.15
import QtQuick.Controls 2.15

// A check box of a dialog: plain-text label; a click never takes the keyboard from the dialog's
// fields, Tab reaches it and Space toggles it.
CheckBox {
    id: checkBox

    focusPolicy: Qt.TabFocus
    spacing: 6
    padding: 2

    indicator: Rectangle {
        x: checkBox.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        radius: 2
        color: MarokStyle.inputBackground
        border.color: checkBox.hovered || checkBox.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
        border.width: checkBox.activeFocus ? 2 : 1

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
