import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"
import "TabFocus.js" as TabFocus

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

    // Digits with the locale's group separators wherever the player puts them (typed or pasted);
    // the range is kept by the text's own correction, so that no key is refused for it.
    validator: RegularExpressionValidator {
        regularExpression: new RegExp("^" + (Math.min(control.from, control.to) < 0 ? "-?" : "") + "[0-9"
                                      + control.locale.groupSeparator.replace(/[\]\\^-]/g, "\\$&") + "]*$")
    }
    valueFromText: function(text, locale) {
        const digits = text.split(locale.groupSeparator).join("")
        return /^-?[0-9]+$/.test(digits) ? parseInt(digits, 10) : NaN
    }
    // Whether the field shows the value the spin box holds; false only while the player types a
    // number below the range that more digits can still bring into it.
    readonly property bool showsItsValue: input.shownValue === control.value

    Keys.onTabPressed: event.accepted = TabFocus.move(control, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(control, false)
    onActiveFocusChanged: if (activeFocus) TabFocus.claimKeyboard(control)

    contentItem: TextInput {
        id: input
        z: 2
        font: control.font
        color: control.enabled ? MarokStyle.white2 : MarokStyle.textDisabled
        selectionColor: MarokStyle.tableRowSelected
        selectedTextColor: MarokStyle.white1
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        // A spin box that takes no typing keeps the keyboard itself, where its arrows step it: its
        // text would take them for its cursor.
        enabled: control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: true
        clip: true

        readonly property real shownValue: control.valueFromText(text, control.locale)
        // Set while a typed number becomes the value, whose new display text must not replace
        // what the player typed.
        property bool takingTypedValue: false

        function showValue() {
            if (text !== control.displayText)
                text = control.displayText
        }
        Component.onCompleted: showValue()
        Connections {
            target: control
            function onDisplayTextChanged() {
                if (!input.takingTypedValue)
                    input.showValue()
            }
        }
        // Return on a number below the range shows the value it corrects to, and goes no further:
        // the dialog's Return must not act on a number the player has not seen.
        Keys.onReturnPressed: {
            event.accepted = !control.showsItsValue
            if (event.accepted)
                showValue()
        }
        Keys.onEnterPressed: {
            event.accepted = !control.showsItsValue
            if (event.accepted)
                showValue()
        }
        // The group separators come back once the editing is over.
        onEditingFinished: showValue()
        onActiveFocusChanged: if (!activeFocus) showValue()

        // A typed number counts at once, as if the step buttons had set it: the dialogs' buttons take
        // no focus, so waiting for the editing to finish would act on the number before the typing.
        // A number beyond the range is corrected on screen at once; one below it waits for more
        // digits only while they can still bring it into the range.
        onTextEdited: {
            const typed = control.valueFromText(text, control.locale)
            if (isNaN(typed))
                return
            const lowest = Math.min(control.from, control.to)
            const highest = Math.max(control.from, control.to)
            let held = typed
            if (typed > highest)
                held = highest
            else if (typed < lowest && !(typed > 0 && typed * 10 <= highest))
                held = lowest
            else if (typed < lowest)
                return
            if (held !== typed)
                text = String(held)
            if (held !== control.value) {
                takingTypedValue = true
                control.value = held
                takingTypedValue = false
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
