import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

// A number with its down and up steps at its sides; the steps stay narrow so that the value
// keeps the room.
T.SpinBox {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding, implicitBackgroundHeight,
                             up.implicitIndicatorHeight, down.implicitIndicatorHeight)
    padding: 2
    leftPadding: padding + (down.indicator ? down.indicator.width : 0)
    rightPadding: padding + (up.indicator ? up.indicator.width : 0)
    font.pixelSize: MarokStyle.fontSizeNormal
    hoverEnabled: true
    editable: true

    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    contentItem: TextInput {
        z: 2
        text: control.displayText
        font: control.font
        color: control.enabled ? MarokStyle.white2 : MarokStyle.textDisabled
        selectionColor: MarokStyle.tableRowSelected
        selectedTextColor: MarokStyle.white1
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: true
        clip: true
        // A typed number counts at once, as if the step buttons had set it: the dialogs' buttons take
        // no focus, so waiting for the editing to finish would act on the number before the typing.
        onTextEdited: {
            if (!acceptableInput)
                return
            const typed = control.valueFromText(text, control.locale)
            if (typed !== control.value) {
                control.value = typed
                control.valueModified()
            }
        }
    }

    up.indicator: SpinBoxStep {
        control: control
        step: control.up
        x: control.mirrored ? 0 : control.width - width
        text: "+"
    }
    down.indicator: SpinBoxStep {
        control: control
        step: control.down
        x: control.mirrored ? control.width - width : 0
        text: "\u2212"
    }

    background: Rectangle {
        implicitWidth: 80
        implicitHeight: MarokStyle.buttonHeight + 4
        radius: 2
        color: control.enabled ? MarokStyle.inputBackground : MarokStyle.buttonBackgroundDisabled
        border.width: MarokStyle.borderWidth
        border.color: control.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    }
}
