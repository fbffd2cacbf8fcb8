import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.ItemDelegate {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    padding: 3
    horizontalPadding: 6
    font.pixelSize: MarokStyle.fontSizeNormal
    hoverEnabled: true

    contentItem: Text {
        text: control.text
        font: control.font
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: control.enabled ? (control.highlighted ? MarokStyle.white1 : MarokStyle.textDefault) : MarokStyle.textDisabled
    }
    background: Rectangle {
        implicitHeight: MarokStyle.tableRowHeight
        color: control.down ? MarokStyle.buttonBackgroundPressed
             : control.highlighted ? MarokStyle.tableRowSelected
             : control.hovered ? MarokStyle.buttonBackgroundHovered
             : "transparent"
    }
}
