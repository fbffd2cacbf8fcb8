import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"
import "TabFocus.js" as TabFocus

T.TextField {
    id: control

    implicitWidth: implicitBackgroundWidth + leftInset + rightInset || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    padding: 3
    leftPadding: 6
    rightPadding: 6
    font.pixelSize: MarokStyle.fontSizeNormal
    color: enabled ? MarokStyle.white2 : MarokStyle.textDisabled
    selectionColor: MarokStyle.tableRowSelected
    selectedTextColor: MarokStyle.white1
    placeholderTextColor: MarokStyle.grey2
    verticalAlignment: TextInput.AlignVCenter

    // Tab and Shift+Tab stay within the field's own dialog or sidebar widget.
    Keys.onTabPressed: event.accepted = TabFocus.move(control, true)
    Keys.onBacktabPressed: event.accepted = TabFocus.move(control, false)
    onActiveFocusChanged: if (activeFocus) TabFocus.claimKeyboard(control)

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        visible: !control.length && !control.preeditText && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: MarokStyle.buttonHeight + 4
        radius: 2
        color: control.enabled ? MarokStyle.inputBackground : MarokStyle.buttonBackgroundDisabled
        border.width: MarokStyle.borderWidth
        border.color: control.activeFocus ? MarokStyle.focusFrame : MarokStyle.dialogBorder
    }
}
