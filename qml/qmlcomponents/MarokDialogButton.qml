import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents/MarokControls" as MarokControls

// A button of a dialog's button row: plain-text label, with its picture beside it where it has
// one. A click never takes the keyboard from the dialog's fields; Tab reaches it, and then
// Return or Space presses it.
// A highlighted button marks the chosen one of a row of choices.
Button {
    id: dialogButton

    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: if (enabled) dialogButton.clicked()
    Keys.onEnterPressed: if (enabled) dialogButton.clicked()
    implicitWidth: Math.max(86, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: MarokStyle.buttonHeight + 8

    contentItem: MarokControls.ButtonContent {
        control: dialogButton
        cutsLabel: false
    }
    background: Rectangle {
        radius: 2
        color: !dialogButton.enabled ? MarokStyle.buttonBackgroundDisabled
             : dialogButton.down ? MarokStyle.buttonBackgroundPressed
             : dialogButton.highlighted ? MarokStyle.tableRowSelected
             : dialogButton.hovered ? MarokStyle.buttonBackgroundHovered
             : MarokStyle.buttonBackground
        border.color: dialogButton.highlighted || dialogButton.activeFocus ? MarokStyle.focusFrame
                                                                           : MarokStyle.dialogBorder
        border.width: dialogButton.activeFocus ? 2 * MarokStyle.borderWidth : MarokStyle.borderWidth
    }
}
