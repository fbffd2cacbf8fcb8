import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A tooltip that never reads markup: the texts may carry what the server sent.
ToolTip {
    id: tip

    delay: MarokStyle.tooltipDelay
    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeSmall + 1
    }
}
