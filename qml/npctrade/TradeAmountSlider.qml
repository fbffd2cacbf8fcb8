import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A slim amount slider that fits beside its label and number field in a narrow sidebar: a thin
// groove and a small handle, in place of the style's large ones; the handle grows in the focus
// frame's colour while the arrow keys move it.
Slider {
    id: slider

    implicitHeight: 16
    padding: 0
    leftPadding: handleSize / 2
    rightPadding: handleSize / 2
    readonly property int handleSize: 10

    background: Rectangle {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: 4
        radius: 2
        color: MarokStyle.inputBackground
        border.color: MarokStyle.grey2
        border.width: MarokStyle.borderWidth

        Rectangle {
            width: slider.visualPosition * parent.width
            height: parent.height
            radius: 2
            color: slider.enabled ? MarokStyle.gold2 : MarokStyle.grey2
        }
    }

    handle: Rectangle {
        x: slider.leftPadding + slider.visualPosition * slider.availableWidth - width / 2
        y: (slider.height - height) / 2
        width: slider.handleSize
        height: slider.handleSize
        radius: slider.handleSize / 2
        color: slider.pressed ? MarokStyle.buttonBackgroundPressed : MarokStyle.buttonBackground
        border.color: slider.activeFocus ? MarokStyle.focusFrame : slider.enabled ? MarokStyle.gold1 : MarokStyle.grey2
        border.width: slider.activeFocus ? 2 * MarokStyle.borderWidth : MarokStyle.borderWidth
        scale: slider.activeFocus ? 1.4 : 1
    }
}
