import QtQuick 2.15

// The root of every sidebar panel. The panel's controller sets itself as panelController; the
// sidebar numbers the panels through identifier; a panel that moves within its sidebar says so.
Item {
    id: panel

    property QtObject panelController: null
    property int identifier: -1

    signal positionInSidebarChanged()

    width: parent ? parent.width : 0
    implicitHeight: childrenRect.height
    height: implicitHeight
}
