import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Puts the status bar at the edge its controller names, across the top or bottom or down a side
// of this item, and shows nothing while the bar is off or not allowed.
Item {
    id: placement

    property QtObject controller: null
    property bool allowed: true

    readonly property int anchor: controller ? controller.dialogAnchor : StatusBarController.Invalid
    readonly property bool horizontal: anchor === StatusBarController.Top || anchor === StatusBarController.Bottom
    readonly property bool shown: bar.active && bar.status === Loader.Ready
    // The room the bar takes at each edge, for what must stay clear of it.
    readonly property int topSpace: shown && anchor === StatusBarController.Top ? bar.height : 0
    readonly property int bottomSpace: shown && anchor === StatusBarController.Bottom ? bar.height : 0
    readonly property int leftSpace: shown && anchor === StatusBarController.Left ? bar.width : 0
    readonly property int rightSpace: shown && anchor === StatusBarController.Right ? bar.width : 0

    Loader {
        id: bar
        objectName: "statusBarLoader"
        active: placement.allowed && placement.anchor !== StatusBarController.Invalid
        source: placement.anchor === StatusBarController.Left ? "qrc:/qmlcomponents/StatusBarLeft.qml"
                : placement.anchor === StatusBarController.Right ? "qrc:/qmlcomponents/StatusBarRight.qml"
                : placement.horizontal ? "qrc:/qmlcomponents/StatusBar.qml" : ""
        x: placement.anchor === StatusBarController.Right && item ? placement.width - item.width : 0
        y: placement.anchor === StatusBarController.Bottom && item ? placement.height - item.height : 0
        width: placement.horizontal ? placement.width : (item ? item.implicitWidth : 0)
        height: placement.horizontal ? (item ? item.implicitHeight : 0) : placement.height
        onLoaded: item.controller = Qt.binding(function() { return placement.controller })
    }
}
