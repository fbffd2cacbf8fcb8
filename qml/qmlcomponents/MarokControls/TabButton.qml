import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.TabButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 4
    horizontalPadding: 8
    font.pixelSize: MarokStyle.fontSizeNormal
    hoverEnabled: true

    contentItem: ButtonText { control: control }
    background: Rectangle {
        implicitHeight: MarokStyle.buttonHeight + 6
        radius: 2
        color: control.checked ? MarokStyle.dialogBackground
             : control.down ? MarokStyle.buttonBackgroundPressed
             : control.hovered ? MarokStyle.buttonBackgroundHovered
             : MarokStyle.buttonBackground
        border.width: MarokStyle.borderWidth
        border.color: control.visualFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    }
}
