import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// An inspected player: the ten equipment slots around the outfit, and the details of the chosen
// entry. From here the player copies the details, opens their own character information or the
// inspected player's skill wheel.
MarokDialog {
    id: inspectPlayerDialog
    objectName: "inspectPlayerDialog"

    property QtObject controller: null
    readonly property var entries: controller ? controller.inspectObjectList : []
    // The outfit entry is chosen first: it names the player.
    property int selectedIndex: 10
    readonly property QtObject selectedEntry: selectedIndex >= 0 && selectedIndex < entries.length
                                              ? entries[selectedIndex] : null
    readonly property bool smoothFiltering: controller ? controller.clientSettingSmoothFiltering : false

    // The slot rows beside the outfit: head, neck, back, torso, right and left hand, legs,
    // feet, finger, hip (positions 1 to 10).
    readonly property var leftSlots: [1, 3, 4, 6, 9]
    readonly property var rightSlots: [2, 5, 7, 8, 10]

    caption: qsTrId("inspect_player_caption")
    width: 560

    function close() {
        if (inspectPlayerDialog.controller)
            inspectPlayerDialog.controller.okButtonClicked()
    }

    function select(index) {
        if (index >= 0 && index < entries.length)
            selectedIndex = index
    }

    Component.onCompleted: {
        inspectPlayerDialog.onReturnPressedFunction = inspectPlayerDialog.close
        inspectPlayerDialog.onCancelPressedFunction = inspectPlayerDialog.close
    }

    Text {
        objectName: "emptyInspection"
        visible: inspectPlayerDialog.entries.length === 0
        text: "-"
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
    }

    Row {
        visible: inspectPlayerDialog.entries.length > 0
        width: parent.width
        spacing: 12

        Row {
            id: equipment
            spacing: 6

            Component {
                id: slotComponent
                InspectObjectPicture {
                    property int slotIndex: 0
                    objectName: "slot" + (slotIndex + 1)
                    entry: slotIndex < inspectPlayerDialog.entries.length ? inspectPlayerDialog.entries[slotIndex] : null
                    smoothFiltering: inspectPlayerDialog.smoothFiltering
                    selected: inspectPlayerDialog.selectedIndex === slotIndex
                    ToolTip.visible: slotArea.containsMouse
                    ToolTip.text: qsTrId("inspect_equipment_details_tooltip")
                    MouseArea {
                        id: slotArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: inspectPlayerDialog.select(parent.slotIndex)
                    }
                }
            }

            Column {
                spacing: 4
                Repeater {
                    model: inspectPlayerDialog.leftSlots
                    Loader {
                        sourceComponent: slotComponent
                        onLoaded: item.slotIndex = modelData - 1
                    }
                }
            }

            InspectObjectPicture {
                objectName: "outfitEntry"
                width: 96
                height: 96
                outfit: true
                entry: inspectPlayerDialog.entries.length > 10 ? inspectPlayerDialog.entries[10] : null
                smoothFiltering: inspectPlayerDialog.smoothFiltering
                selected: inspectPlayerDialog.selectedIndex === 10
                anchors.verticalCenter: parent.verticalCenter
                ToolTip.visible: outfitArea.containsMouse
                ToolTip.text: qsTrId("inspect_player_details_toolitp")
                MouseArea {
                    id: outfitArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: inspectPlayerDialog.select(10)
                }
            }

            Column {
                spacing: 4
                Repeater {
                    model: inspectPlayerDialog.rightSlots
                    Loader {
                        sourceComponent: slotComponent
                        onLoaded: item.slotIndex = modelData - 1
                    }
                }
            }
        }

        ScrollView {
            width: parent.width - equipment.width - parent.spacing
            height: equipment.height
            clip: true
            InspectDetails {
                objectName: "selectedDetails"
                width: inspectPlayerDialog.width - equipment.width - 60
                entry: inspectPlayerDialog.selectedEntry
            }
        }
    }

    Item {
        width: parent.width
        height: okButton.height

        Row {
            anchors.left: parent.left
            spacing: 6

            MarokDialogButton {
                objectName: "copyButton"
                text: qsTrId("inspect_copy_information")
                enabled: inspectPlayerDialog.selectedEntry !== null
                onClicked: inspectPlayerDialog.controller.copyToClipboarClicked(
                               inspectPlayerDialog.selectedEntry.clipboardReadyText)
            }

            MarokDialogButton {
                objectName: "characterInfoButton"
                visible: inspectPlayerDialog.controller ? inspectPlayerDialog.controller.showCharacterInfoButton : false
                text: qsTrId("inspect_open_charinfo")
                ToolTip.visible: hovered
                ToolTip.text: qsTrId("inspect_open_charinfo_tooltip")
                onClicked: inspectPlayerDialog.controller.openCharacterInfoClicked()
            }

            MarokDialogButton {
                objectName: "skillWheelButton"
                text: qsTrId("inspect_character_skillwheel_tooltip")
                onClicked: inspectPlayerDialog.controller.openSkillWheelDialog()
            }
        }

        MarokDialogButton {
            id: okButton
            objectName: "okButton"
            anchors.right: parent.right
            text: qsTrId("ok")
            onClicked: inspectPlayerDialog.close()
        }
    }
}
