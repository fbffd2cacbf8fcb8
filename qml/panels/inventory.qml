import QtQuick 2.15
import "qrc:/qmlcomponents"

// The character's equipment, capacity, soul points, states and fight modes, maximised or
// minimised to one row.
MarokSidebarPanel {
    id: panel
    objectName: "inventoryPanel"

    property var inventoryContainerSlotsModel: []
    readonly property bool minimized: panelController ? panelController.inventoryMinimized : false

    signal slotClicked(int slot, int button, int modifiers)
    signal slotEntered(int slot)
    signal slotExited(int slot)
    signal slotStartDrag(int slot, QtObject sourceItem)
    signal slotDragDropped(int slot)
    signal slotTargetSelected(int slot)
    signal stopClicked()

    function slotInfo(position) {
        return position < inventoryContainerSlotsModel.length ? inventoryContainerSlotsModel[position] : null
    }

    Rectangle {
        width: panel.width
        height: (panel.minimized ? minimizedForm.height : maximizedForm.height) + 2 * MarokStyle.spacing
        color: MarokStyle.panelBackground
        border.color: MarokStyle.grey2
        border.width: MarokStyle.borderWidth

        // The maximised form: the slots in three columns with soul points and capacity under the
        // side columns, the fight modes beside them, and the states and stop button below.
        Column {
            id: maximizedForm
            objectName: "inventoryMaximized"
            visible: !panel.minimized
            x: MarokStyle.spacing
            y: MarokStyle.spacing
            spacing: MarokStyle.spacing

            Row {
                spacing: MarokStyle.spacing

                Grid {
                    columns: 3
                    spacing: 2
                    flow: Grid.TopToBottom
                    rows: 4

                    Repeater {
                        // Left column, middle column, right column, each from the top.
                        model: [2, 6, 9, -1, 1, 4, 7, 8, 3, 5, 10, -2]

                        Item {
                            width: 32
                            height: 32

                            InventorySlot {
                                visible: modelData > 0
                                position: Math.max(modelData, 0)
                                slotInfo: panel.slotInfo(position)
                                inventoryView: panel
                            }
                            ValueBox {
                                visible: modelData === -1
                                objectName: "soulpointsBox"
                                caption: qsTrId("inventory_soulpoints")
                                value: panel.panelController ? panel.panelController.soulpoints : 0
                                tooltip: qsTrId("inventory_soulpoints_tooltip")
                            }
                            ValueBox {
                                visible: modelData === -2
                                objectName: "capacityBox"
                                caption: qsTrId("inventory_capacity")
                                value: panel.panelController ? panel.panelController.capacity : 0
                                tooltip: qsTrId("inventory_capacity_tooltip")
                                valueColor: !panel.panelController ? MarokStyle.white3
                                            : panel.panelController.hasZeroCapacity ? MarokStyle.red1
                                            : panel.panelController.hasCapacityBoost ? MarokStyle.green1
                                            : MarokStyle.white3
                            }
                        }
                    }
                }

                Column {
                    spacing: 2

                    CombatControls {
                        controller: panel.panelController
                    }
                    Row {
                        spacing: 2
                        PanelIconButton {
                            objectName: "blessingsButton"
                            text: "\u271a"
                            tooltip: panel.panelController ? panel.panelController.blessings : ""
                            color: !panel.panelController ? MarokStyle.buttonBackground
                                   : panel.panelController.blessingButtonColor === "green" ? MarokStyle.green2
                                   : panel.panelController.blessingButtonColor === "gold" ? MarokStyle.gold2
                                   : MarokStyle.buttonBackground
                            onClicked: panel.panelController.onBlessingsButtonClicked()
                        }
                        PanelIconButton {
                            objectName: "storeInboxButton"
                            text: "\u2709"
                            tooltip: qsTrId("inventory_store_inbox_button_tooltip")
                            onClicked: panel.panelController.onStoreInboxButtonClicked()
                        }
                    }
                }

                PanelIconButton {
                    objectName: "minimizeButton"
                    implicitWidth: 12
                    implicitHeight: 12
                    text: "\u2212"
                    tooltip: qsTrId("inventory_minimize_inventory_tooltip")
                    onClicked: panel.panelController.inventoryMinimized = true
                }
            }

            Row {
                spacing: MarokStyle.spacing

                StatesBar {
                    objectName: "statesBar"
                    states: panel.panelController ? panel.panelController.playerStates : []
                }
                StopButton {
                    onClicked: panel.stopClicked()
                }
            }
        }

        // The minimised form: the states with the stop and maximise buttons, the fight modes in a
        // row, and a drop area that takes objects dragged onto it.
        Column {
            id: minimizedForm
            objectName: "inventoryMinimized"
            visible: panel.minimized
            x: MarokStyle.spacing
            y: MarokStyle.spacing
            spacing: 2

            Row {
                spacing: MarokStyle.spacing

                StatesBar {
                    implicitWidth: 100
                    states: panel.panelController ? panel.panelController.playerStates : []
                }
                StopButton {
                    onClicked: panel.stopClicked()
                }
                PanelIconButton {
                    objectName: "maximizeButton"
                    implicitWidth: 12
                    implicitHeight: 12
                    text: "+"
                    tooltip: qsTrId("inventory_maximize_inventory_tooltip")
                    onClicked: panel.panelController.inventoryMinimized = false
                }
            }
            Row {
                spacing: 2

                CombatControls {
                    controller: panel.panelController
                    compact: true
                }
            }

            DropArea {
                width: panel.width - 2 * MarokStyle.spacing
                height: 4
                keys: ["application/x-move-marok-object"]
                onDropped: panel.slotDragDropped(0)
            }
        }
    }
}
