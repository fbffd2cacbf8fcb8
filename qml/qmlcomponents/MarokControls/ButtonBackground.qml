import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

// The face of every push button of the style, by state.
Rectangle {
    property T.AbstractButton control: null

    implicitWidth: 64
    implicitHeight: MarokStyle.buttonHeight + 4
    radius: 2
    color: !control.enabled ? MarokStyle.buttonBackgroundDisabled
         : control.down ? MarokStyle.buttonBackgroundPressed
         : control.checked || control.highlighted ? MarokStyle.tableRowSelected
         : control.hovered ? MarokStyle.buttonBackgroundHovered
         : MarokStyle.buttonBackground
    border.color: control.visualFocus || control.highlighted ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth
}
