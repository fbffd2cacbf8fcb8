import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.Switch {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 3
    spacing: 6
    font.pixelSize: MarokStyle.fontSizeNormal
    hoverEnabled: true

    indicator: Rectangle {
        implicitWidth: 28
        implicitHeight: 14
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? MarokStyle.tableRowSelected : MarokStyle.inputBackground
        border.width: MarokStyle.borderWidth
        border.color: control.visualFocus || control.hovered ? MarokStyle.focusFrame : MarokStyle.dialogBorder

        Rectangle {
            x: Math.max(2, Math.min(parent.width - width - 2, control.visualPosition * parent.width - width / 2))
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 10
            radius: 5
            color: control.enabled ? (control.checked ? MarokStyle.gold2 : MarokStyle.white4) : MarokStyle.grey2
        }
    }
    contentItem: CheckLabel { control: control }
}
