import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"
import "TabFocus.js" as TabFocus

T.Slider {
    id: control

    Keys.onTabPressed: event.accepted = TabFocus.move(control, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(control, false)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitHandleHeight + topPadding + bottomPadding)
    padding: 3
    hoverEnabled: true

    handle: Rectangle {
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width) : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : control.visualPosition * (control.availableHeight - height))
        implicitWidth: 12
        implicitHeight: 12
        radius: 6
        color: !control.enabled ? MarokStyle.grey2 : control.pressed ? MarokStyle.gold1 : MarokStyle.gold2
        border.width: MarokStyle.borderWidth
        border.color: control.visualFocus || control.hovered ? MarokStyle.white2 : MarokStyle.dialogBorder
    }

    // The handle is too small for a border to show the keyboard's place: the whole control is framed,
    // as the style frames its other controls.
    Rectangle {
        objectName: "sliderFocusFrame"
        anchors.fill: parent
        visible: control.visualFocus
        color: "transparent"
        radius: 3
        border.width: MarokStyle.borderWidth
        border.color: MarokStyle.focusFrame
    }

    background: Rectangle {
        x: control.leftPadding + (control.horizontal ? 0 : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : 0)
        implicitWidth: control.horizontal ? 160 : 4
        implicitHeight: control.horizontal ? 4 : 160
        width: control.horizontal ? control.availableWidth : implicitWidth
        height: control.horizontal ? implicitHeight : control.availableHeight
        radius: 2
        color: MarokStyle.inputBackground
        border.width: MarokStyle.borderWidth
        border.color: MarokStyle.dialogBorder
        scale: control.horizontal && control.mirrored ? -1 : 1

        Rectangle {
            y: control.horizontal ? 0 : control.visualPosition * parent.height
            width: control.horizontal ? control.position * parent.width : parent.width
            height: control.horizontal ? parent.height : control.position * parent.height
            radius: 2
            color: control.enabled ? MarokStyle.dialogBorder : MarokStyle.grey2
        }
    }
}
