import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A tooltip that never reads markup: the texts may carry what the server sent. The client's
// control style draws every tooltip as plain text; this one names that need where it is used.
ToolTip {
    delay: MarokStyle.tooltipDelay
}
