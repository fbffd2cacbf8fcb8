import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

// One step button of a spin box.
Rectangle {
    property T.SpinBox control: null
    property var step: null
    property alias text: sign.text

    implicitWidth: 18
    implicitHeight: MarokStyle.buttonHeight + 4
    height: control.height
    color: !enabled ? MarokStyle.buttonBackgroundDisabled
         : step.pressed ? MarokStyle.buttonBackgroundPressed
         : step.hovered ? MarokStyle.buttonBackgroundHovered
         : MarokStyle.buttonBackground
    enabled: control.enabled && (step === control.up ? control.value < control.to : control.value > control.from)
    border.width: MarokStyle.borderWidth
    border.color: MarokStyle.dialogBorder
    radius: 2

    Text {
        id: sign
        anchors.centerIn: parent
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
        color: parent.enabled ? MarokStyle.gold1 : MarokStyle.textDisabled
    }
}
