import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import "qrc:/qmlcomponents"

// The client's tooltip: dark, plain text (the texts may carry what the server sent), wrapped
// before it grows wider than maximumWidth.
T.ToolTip {
    id: control

    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 3
    readonly property int maximumWidth: 360
    implicitWidth: Math.min(maximumWidth, Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                                   implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)
    margins: 6
    padding: 5
    delay: MarokStyle.tooltipDelay
    font.pixelSize: MarokStyle.fontSizeSmall + 1
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: Text {
        objectName: "toolTipText"
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        wrapMode: Text.Wrap
        color: MarokStyle.textDefault
    }
    background: Rectangle {
        color: MarokStyle.windowBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth
        radius: 2
    }
}
