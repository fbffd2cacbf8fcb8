import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The game screen's frame: the sidebars at both edges with their action bars, the map window in
// the upper pane with its overlays, then the cooldown bar, the bottom action bars and the chat.
// Each pane is driven by its own controller, which the game client gives it by object name.
Item {
    id: gameFace

    property QtObject controller: null
    readonly property int sidebarWidth: 178

    function bindFocusToChatInput() {
        chat.forceActiveFocus()
    }

    function releaseFocusFromChatInput() {
        chat.focus = false
    }

    Rectangle {
        anchors.fill: parent
        color: "#000000"
    }

    Item {
        id: mainFrame
        objectName: "mainFrame"
        anchors.fill: parent

        Row {
            id: leftSide
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            SidebarManagerView {
                id: leftSidebarManager
                objectName: "leftSidebarManager"
                position: "left"
                placeholderName: "leftSidebarPlaceholder"
                height: parent.height
            }
            VerticalActionBarContainer {
                id: leftActionBars
                objectName: "leftActionBars"
                width: implicitWidth
                height: parent.height
            }
        }

        Row {
            id: rightSide
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            layoutDirection: Qt.RightToLeft

            SidebarManagerView {
                id: rightSidebarManager
                objectName: "rightSidebarManager"
                position: "right"
                placeholderName: "rightSidebarPlaceholder"
                height: parent.height
            }
            VerticalActionBarContainer {
                id: rightActionBars
                objectName: "rightActionBars"
                width: implicitWidth
                height: parent.height
            }
        }

        ColumnLayout {
            id: centre
            anchors.left: leftSide.right
            anchors.right: rightSide.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            spacing: 0

            Item {
                id: upperPane
                objectName: "gamewindowUpperPane"

                // Set from the options: the map pane's height the player last had. The chat below
                // stays a strip between its minimum and a fifth of the height; the map takes the
                // rest, so a taller window gives its room to the map. A status bar across the top
                // or bottom takes its own room from the chat's share, so that the map keeps the
                // scale the window gives it.
                property int desiredMapWindowHeight: 0
                readonly property int minimumChatHeight: 120
                readonly property int statusBarHeight: statusBar.topSpace + statusBar.bottomSpace
                readonly property int maximumChatHeight: Math.max(minimumChatHeight,
                                                                  Math.round(centre.height / 5) - statusBarHeight)
                readonly property int heightBetweenMapAndChat: (cooldownBar.visible ? cooldownBar.Layout.preferredHeight : 0)
                                                               + (bottomActionBars.visible ? bottomActionBars.implicitHeight : 0)
                readonly property int chatHeight: {
                    var available = centre.height - heightBetweenMapAndChat - statusBarHeight
                    var wanted = desiredMapWindowHeight > 0 ? available - desiredMapWindowHeight : maximumChatHeight
                    return Math.max(minimumChatHeight, Math.min(wanted, maximumChatHeight))
                }

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 200

                // The status bar at the edge the character chose, beside the map rather than over it.
                StatusBarPlacement {
                    id: statusBar
                    objectName: "statusBar"
                    anchors.fill: parent
                    z: 2
                    controller: gameFace.controller ? gameFace.controller.statusBarController : null
                    allowed: gameFace.controller !== null && gameFace.controller.statusBarVisible
                }

                Item {
                    id: mapArea
                    anchors.fill: parent
                    anchors.topMargin: statusBar.topSpace
                    anchors.bottomMargin: statusBar.bottomSpace
                    anchors.leftMargin: statusBar.leftSpace
                    anchors.rightMargin: statusBar.rightSpace

                    MapWindowPane {
                        id: mapWindowPane
                        objectName: "mapWindowPane"
                        onHeightChanged: if (gameFace.controller && gameFace.visible)
                                             gameFace.controller.mapWindowHeightChanged(Math.round(height))
                    }
                }

                FpsLatencyIndicator {
                    objectName: "marokFpsLatencyIndicator"
                    anchors.top: mapArea.top
                    anchors.left: mapArea.left
                    anchors.margins: 4
                    z: 3
                }

                RemainingTournamentPlaytimeIndicator {
                    objectName: "marokRemainingTournamentPlaytimeIndicator"
                    anchors.top: mapArea.top
                    anchors.right: mapArea.right
                    anchors.margins: 4
                    z: 3
                }
            }

            CooldownBar {
                id: cooldownBar
                objectName: "cooldownBar"
                Layout.fillWidth: true
                Layout.preferredHeight: 24
            }

            HorizontalActionBarContainer {
                id: bottomActionBars
                objectName: "bottomActionBars"
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
            }

            Chat {
                id: chat
                objectName: "chat"
                Layout.fillWidth: true
                Layout.preferredHeight: upperPane.chatHeight
                Layout.minimumHeight: upperPane.minimumChatHeight
            }
        }
    }

    Item {
        objectName: "tutorialOverlay"
        anchors.fill: parent
    }

    // Follows the mouse while a game object is dragged; the drag-and-drop controller sets what
    // it shows.
    Item {
        objectName: "dragApperanceInstanceIcon"
        property int typeid: 0
        property int cumulativeCount: 1
        property int liquidType: 0
        property int hookDirection: 0
        width: 32
        height: 32
        visible: false
        z: 1000
    }
}
