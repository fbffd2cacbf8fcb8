import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.Pane {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: 8
    font.pixelSize: MarokStyle.fontSizeNormal

    background: Rectangle {
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder
        border.width: 0
    }
}
