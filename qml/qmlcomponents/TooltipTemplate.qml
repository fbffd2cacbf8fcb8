import QtQuick 2.15
import com.brantel.qmlcomponents 1.0

// The text tooltip. Plain text unless the caller asks for rich text (and escaped what it shows).
Rectangle {
    id: tooltip

    property string text: ""
    property int tooltipMaxWidth: 0
    property bool useRichText: false

    readonly property int padding: MarokStyle.spacing
    readonly property int widthLimit: tooltipMaxWidth > 0 ? tooltipMaxWidth : 320

    width: Math.min(widthLimit, measure.implicitWidth + 2 * padding)
    height: label.implicitHeight + 2 * padding
    color: MarokStyle.panelBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth

    // The text's natural width on one line, to size the tooltip before wrapping it.
    Text {
        id: measure
        visible: false
        text: tooltip.text
        textFormat: tooltip.useRichText ? Text.RichText : Text.PlainText
        font.pixelSize: MarokStyle.fontSizeNormal
    }
    Text {
        id: label
        objectName: "tooltipText"
        x: tooltip.padding
        y: tooltip.padding
        width: tooltip.width - 2 * tooltip.padding
        text: tooltip.text
        textFormat: tooltip.useRichText ? Text.RichText : Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: MarokStyle.fontSizeNormal
        color: MarokStyle.textDefault
    }
}
