import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The sidebars of one side of the game window and the strip beside them whose buttons open
// another sidebar or close the one next to the game window. The sidebar manager sets itself as
// controller; the sidebars come into the placeholder, the first one at the window's edge.
Item {
    id: managerView

    property QtObject controller: null
    // "left" or "right", as the manager's invokables take it.
    property string position: "right"
    property alias placeholderName: placeholder.objectName
    readonly property bool canOpen: controller !== null && controller.canOpenSidebar
    readonly property bool canClose: controller !== null
                                     && (position === "left" ? controller.canCloseLeftSidebar
                                                             : controller.canCloseRightSidebar)

    width: buttonStrip.width + placeholder.width
    height: parent ? parent.height : 0

    Row {
        anchors.fill: parent
        layoutDirection: managerView.position === "left" ? Qt.LeftToRight : Qt.RightToLeft

        Column {
            id: buttonStrip
            objectName: "sidebarManagerButtons"
            width: 18
            height: parent.height
            spacing: 2
            topPadding: 2

            MarokSidebarWidgetButton {
                id: addButton
                objectName: "sidebarManagerAddButton"
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "+"
                opacity: managerView.canOpen ? 1.0 : 0.4
                onClicked: if (managerView.canOpen) managerView.controller.openAdditionalSidebar(managerView.position)

                ToolTip.visible: addButton.hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: managerView.canOpen ? qsTrId("sidebar_manager_add_tooltip")
                                                  : qsTrId("sidebar_manager_add_not_possible_tooltip")
            }

            MarokSidebarWidgetButton {
                id: removeButton
                objectName: "sidebarManagerRemoveButton"
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "\u2013"
                opacity: managerView.canClose ? 1.0 : 0.4
                onClicked: if (managerView.canClose)
                               managerView.controller.closeSidebarClosestToGamewindow(managerView.position)

                ToolTip.visible: removeButton.hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: managerView.canClose ? qsTrId("sidebar_manager_remove_tooltip")
                                                   : qsTrId("sidebar_manager_remove_not_possible_tooltip")
            }

            MarokSidebarWidgetButton {
                id: helpButton
                objectName: "sidebarManagerHelpButton"
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "?"

                ToolTip.visible: helpButton.hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: qsTrId("sidebar_manager_lenshelp_caption") + "\n" + qsTrId("sidebar_manager_lenshelp")
            }
        }

        // The sidebars in the order they opened: the first one at the window's edge, the last
        // one next to the game window.
        Item {
            id: placeholder
            height: parent.height
            width: sidebarWidth * children.length

            readonly property int sidebarWidth: 176

            function placeSidebars() {
                var count = children.length
                for (var i = 0; i < count; ++i) {
                    var index = managerView.position === "left" ? i : count - 1 - i
                    children[i].x = index * sidebarWidth
                    children[i].y = 0
                }
            }

            onChildrenChanged: placeSidebars()
        }
    }
}
