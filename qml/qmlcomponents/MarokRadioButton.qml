import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One choice of several, drawn like the dialogs' check boxes; plain-text label. A click never
// takes the keyboard from the dialog's fields; Tab reaches it and Space chooses it.
RadioButton {
    id: radioButton
    property color disabledTextColor: MarokStyle.textDisabled

    focusPolicy: Qt.TabFocus
    spacing: 6
    padding: 2

    indicator: Rectangle {
        x: radioButton.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 14
        height: 14
        radius: 7
        color: MarokStyle.inputBackground
        border.color: radioButton.hovered || radioButton.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
        border.width: radioButton.activeFocus ? 2 : 1

        Rectangle {
            anchors.centerIn: parent
            width: 6
            height: 6
            radius: 3
            visible: radioButton.checked
            color: MarokStyle.gold2
        }
    }

    contentItem: Text {
        leftPadding: radioButton.indicator.width + radioButton.spacing
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: radioButton.enabled ? MarokStyle.textDefault : radioButton.disabledTextColor
        font.pixelSize: MarokStyle.fontSizeNormal
        text: radioButton.text
    }
}
