import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// An analyser's lines one under the other, scrolled when they are taller than the widget. The
// scroll bar's room is kept free, so that it never covers the values on the right; the lines are
// as wide as `lineWidth`.
Flickable {
    id: flick
    default property alias content: column.data
    property alias spacing: column.spacing
    property alias columnObjectName: column.objectName
    readonly property alias lineWidth: column.width

    clip: true
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

    Column {
        id: column
        width: flick.width - MarokStyle.scrollBarWidth
    }
}
