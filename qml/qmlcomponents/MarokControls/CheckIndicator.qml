import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

// The box of a check box, or the circle of a radio button when `round`.
Rectangle {
    property T.AbstractButton control: null
    property bool round: false

    implicitWidth: 14
    implicitHeight: 14
    x: control.text ? control.leftPadding : control.leftPadding + (control.availableWidth - width) / 2
    y: control.topPadding + (control.availableHeight - height) / 2
    radius: round ? width / 2 : 2
    color: control.enabled ? MarokStyle.inputBackground : MarokStyle.buttonBackgroundDisabled
    border.width: MarokStyle.borderWidth
    border.color: control.visualFocus || control.hovered ? MarokStyle.focusFrame : MarokStyle.dialogBorder

    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 6
        height: parent.height - 6
        radius: parent.round ? width / 2 : 1
        visible: parent.control.checkState === Qt.Checked || parent.control.checked
        color: parent.control.enabled ? MarokStyle.gold2 : MarokStyle.grey2
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width - 6
        height: 2
        visible: parent.control.checkState === Qt.PartiallyChecked
        color: MarokStyle.gold2
    }
}
