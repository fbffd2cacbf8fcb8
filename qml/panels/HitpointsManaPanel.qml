import QtQuick 2.15
import "qrc:/qmlcomponents"

// The character's hit points and mana; a right click offers the status bar and panel switches.
MarokSidebarPanel {
    id: panel
    objectName: "hitpointsManaPanel"

    // The option's switch, not the window's: a hidden game screen keeps the panel's place.
    readonly property bool switchedOn: panelController ? panelController.visible : true

    visible: switchedOn
    height: switchedOn ? implicitHeight : 0

    Rectangle {
        width: panel.width
        height: bars.height + 2 * MarokStyle.spacing
        color: MarokStyle.panelBackground
        border.color: MarokStyle.grey2
        border.width: MarokStyle.borderWidth

        Column {
            id: bars
            x: MarokStyle.spacing
            y: MarokStyle.spacing
            width: parent.width - 2 * MarokStyle.spacing
            spacing: 2

            EnergyBar {
                objectName: "hitpointsBar"
                width: parent.width
                symbolSource: "/images/hitpoints-symbol.png"
                borderSource: "/images/hitpoints-manapoints-bar-border.png"
                fillSource: "/images/hitpoints-bar-filled.png"
                value: panel.panelController ? panel.panelController.currentHitpoints : 0
                maximum: panel.panelController ? panel.panelController.maxHitpoints : 0
            }
            EnergyBar {
                objectName: "manaBar"
                width: parent.width
                symbolSource: "/images/mana-symbol.png"
                borderSource: "/images/hitpoints-manapoints-bar-border.png"
                fillSource: "/images/mana-bar-filled.png"
                value: panel.panelController ? panel.panelController.currentMana : 0
                maximum: panel.panelController ? panel.panelController.maxMana : 0
            }
        }

        MouseArea {
            objectName: "hitpointsManaMenuArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: if (panel.panelController) panel.panelController.requestContextMenu()
        }
    }
}
