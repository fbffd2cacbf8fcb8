import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    hoverEnabled: true

    contentItem: Rectangle {
        implicitWidth: control.interactive ? 6 : 2
        implicitHeight: control.interactive ? 6 : 2
        radius: width / 2
        color: control.pressed ? MarokStyle.gold2 : control.hovered ? MarokStyle.white4 : MarokStyle.grey1
        opacity: control.policy === T.ScrollBar.AlwaysOn || (control.size < 1.0 && (control.active || control.policy === T.ScrollBar.AsNeeded)) ? 0.9 : 0.0
    }
    background: Rectangle {
        visible: control.size < 1.0 && control.interactive
        color: MarokStyle.inputBackground
        opacity: 0.6
    }
}
