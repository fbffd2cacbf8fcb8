import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// The character's values in the controller's fixed row order. The menu button and a right
// click open the context menu that resets the experience counter and picks the shown bars.
MarokSidebarWidget {
    id: skills
    objectName: "skillswidget"
    caption: qsTrId("skills_caption")
    initialContentHeight: 260

    signal requestContextMenu()
    signal beforeTooltipShow()
    signal openStoreWithXpBoost()

    captionTools: [
        MarokSidebarWidgetButton {
            id: menuButton
            objectName: "skillsContextMenuButton"
            symbol: "\u2261"
            onClicked: skills.requestContextMenu()

            HoverHandler { id: menuHover }
            PlainToolTip {
                visible: menuHover.hovered
                text: qsTrId("skills_configure_tooltip")
            }
        }
    ]

    MouseArea {
        objectName: "skillsRightClickArea"
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: skills.requestContextMenu()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.margins: MarokStyle.spacing
        clip: true
        contentHeight: rows.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

        Column {
            id: rows
            objectName: "skillsRows"
            width: flick.width - (flick.contentHeight > flick.height ? MarokStyle.scrollBarWidth : 0)

            Repeater {
                objectName: "skillsRepeater"
                model: skills.widgetController ? skills.widgetController.skillsModel : []
                delegate: SkillsWidgetEntry {
                    width: rows.width
                    entry: modelData
                    onOpenStoreWithXpBoost: skills.openStoreWithXpBoost()
                    onTooltipRequested: skills.beforeTooltipShow()
                }
            }
        }
    }
}
