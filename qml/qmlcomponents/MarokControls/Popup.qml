import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding)
    padding: 8
    font.pixelSize: MarokStyle.fontSizeNormal

    background: Rectangle {
        color: MarokStyle.dialogBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth
    }
    T.Overlay.modal: Rectangle { color: "#80000000" }
    T.Overlay.modeless: Rectangle { color: "#40000000" }
}
