import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.TextArea {
    id: control

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding, implicitBackgroundHeight + topInset + bottomInset,
                             placeholder.implicitHeight + topPadding + bottomPadding)
    padding: 4
    leftPadding: 6
    font.pixelSize: MarokStyle.fontSizeNormal
    color: enabled ? MarokStyle.white2 : MarokStyle.textDisabled
    selectionColor: MarokStyle.tableRowSelected
    selectedTextColor: MarokStyle.white1
    placeholderTextColor: MarokStyle.grey2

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
        wrapMode: Text.WordWrap
        renderType: control.renderType
    }

    background: Rectangle {
        implicitWidth: 160
        implicitHeight: 40
        radius: 2
        color: control.enabled ? MarokStyle.inputBackground : MarokStyle.buttonBackgroundDisabled
        border.width: control.activeFocus ? MarokStyle.borderWidth : 0
        border.color: MarokStyle.focusFrame
    }
}
