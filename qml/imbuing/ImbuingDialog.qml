import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

// The imbuing shrine: the object and its three slots on the left; on the right the imbuements
// on offer for a free slot, with costs, success rate and astral sources, or the imbuement in an
// occupied slot with its remaining time and the cost of clearing it.
MarokDialog {
    id: imbuingDialog
    objectName: "imbuingDialog"

    property QtObject controller: null
    property bool useProtectionCharm: false
    readonly property QtObject imbuement: controller ? controller.currentImbuementData : null
    readonly property QtObject existing: controller ? controller.existingImbuement : null
    readonly property bool isDummy: imbuement === null || imbuement.isDummyWhenNoImbuementAvailable
    readonly property QtObject balanceHelper: typeof storeAndResourceBalanceHelper !== "undefined"
                                              ? storeAndResourceBalanceHelper : null
    readonly property int price: imbuement === null ? 0
                                 : useProtectionCharm ? imbuement.goldPlusProtectionGoldCost : imbuement.goldCost
    readonly property bool canPay: balanceHelper === null || balanceHelper.totalGoldBalance >= price
    readonly property bool canImbue: controller !== null && existing === null && !isDummy
                                     && imbuement.enoughAstralSourcesForImbuement && canPay
                                     && (!imbuement.premiumOnly || controller.isPremium)

    caption: qsTrId("imbuing_dialog_caption")
    width: 600
    contentSpacing: 8

    // The controller picks the shown entries of the two lists.
    function updateImbuementComboBoxes(categoryIndex, imbuementIndex) {
        categoryBox.currentIndex = categoryIndex
        imbuementBox.currentIndex = imbuementIndex
    }

    function aboutToBeClosed() {
        useProtectionCharm = false
    }

    function imbuementSlotSelectionChanged() {
        useProtectionCharm = false
    }

    // The arrows step from the chosen slot to the one beside it.
    function selectSlotBeside(step) {
        var slots = controller ? controller.imbuementSlots : []
        for (var index = 0; index < slots.length; ++index) {
            var beside = index + step
            if (slots[index].isActiveInUi && beside >= 0 && beside < slots.length) {
                controller.requestSelectImbuementSlot(slots[beside].slotId)
                return
            }
        }
    }

    function openPremiumStore() {
        if (imbuingDialog.controller)
            imbuingDialog.controller.requestOpenStoreWithPremiumCategory()
    }

    function close() {
        if (imbuingDialog.controller)
            imbuingDialog.controller.requestClose()
    }

    Component.onCompleted: imbuingDialog.onCancelPressedFunction = imbuingDialog.close

    Row {
        width: parent.width
        spacing: 12

        Column {
            id: objectColumn
            width: 130
            spacing: 6

            Text {
                text: qsTrId("imbuing_item_information_caption")
                textFormat: Text.PlainText
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeNormal
            }
            Rectangle {
                objectName: "imbuedObjectFrame"
                width: 40
                height: 40
                color: MarokStyle.inputBackground
                border.color: MarokStyle.dialogBorder
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: imbuingDialog.controller ? imbuingDialog.controller.imbuedItemObjectID : 0
                    cumulativeCount: imbuingDialog.controller ? imbuingDialog.controller.imbuedItemObjectCount : 1
                }
                Text {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 2
                    visible: imbuingDialog.controller !== null && imbuingDialog.controller.imbuedItemObjectUpgradeTier > 0
                    text: imbuingDialog.controller ? "T" + imbuingDialog.controller.imbuedItemObjectUpgradeTier : ""
                    textFormat: Text.PlainText
                    color: MarokStyle.gold2
                    font.pixelSize: MarokStyle.fontSizeSmall
                }
            }
            Text {
                text: qsTrId("imbuing_select_slot")
                textFormat: Text.PlainText
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeNormal
            }
            // Tab stops at the slots, framed, and the arrows choose the slot to imbue or clear.
            Item {
                id: slotChooser
                objectName: "slotChooser"
                width: slotRow.width + 6
                height: slotRow.height + 6
                activeFocusOnTab: true
                Keys.onTabPressed: event.accepted = TabFocus.move(slotChooser, true)
                Keys.onBacktabPressed: event.accepted = TabFocus.move(slotChooser, false)
                Keys.onLeftPressed: imbuingDialog.selectSlotBeside(-1)
                Keys.onRightPressed: imbuingDialog.selectSlotBeside(1)

                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: "transparent"
                    border.width: MarokStyle.borderWidth
                    border.color: MarokStyle.focusFrame
                    visible: slotChooser.activeFocus
                }

                Row {
                    id: slotRow
                    x: 3
                    y: 3
                    spacing: 4
                    Repeater {
                        model: imbuingDialog.controller ? imbuingDialog.controller.imbuementSlots : []
                        Rectangle {
                            objectName: "slotButton" + index
                            width: 38
                            height: 38
                            color: MarokStyle.inputBackground
                            border.width: modelData.isActiveInUi ? 2 : 1
                            border.color: modelData.isActiveInUi ? MarokStyle.focusFrame : MarokStyle.buttonBackground
                            Image {
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                source: modelData.imageSource
                            }
                            MouseArea {
                                id: slotMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: if (imbuingDialog.controller)
                                               imbuingDialog.controller.requestSelectImbuementSlot(modelData.slotId)
                            }
                            ToolTip.visible: slotMouse.containsMouse
                            ToolTip.delay: MarokStyle.tooltipDelay
                            ToolTip.text: modelData.isAvailableForImbuement ? qsTrId("imbuing_time_available_slot_tooltip")
                                                                            : qsTrId("imbuing_time_locked_slot_tooltip")
                        }
                    }
                }
            }
        }

        Column {
            width: parent.width - objectColumn.width - parent.spacing
            spacing: 6

            Text {
                objectName: "slotCaption"
                width: parent.width
                text: imbuingDialog.existing !== null && imbuingDialog.imbuement !== null
                      ? qsTrId("imbuing_item_existing_slot_caption").arg(imbuingDialog.imbuement.name)
                      : qsTrId("imbuing_item_empty_slot_caption")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: MarokStyle.textCaption
                font.pixelSize: MarokStyle.fontSizeCaption
            }
            Row {
                width: parent.width
                spacing: 6
                ComboBox {
                    id: categoryBox
                    objectName: "categoryBox"
                    width: (parent.width - parent.spacing) / 2
                    focusPolicy: Qt.TabFocus
                    enabled: imbuingDialog.existing === null
                    model: imbuingDialog.controller ? imbuingDialog.controller.imbuementCategories : []
                    onActivated: if (imbuingDialog.controller)
                                     imbuingDialog.controller.requestSelectImbuementCategory(index)
                }
                ComboBox {
                    id: imbuementBox
                    objectName: "imbuementBox"
                    width: (parent.width - parent.spacing) / 2
                    focusPolicy: Qt.TabFocus
                    enabled: imbuingDialog.existing === null
                    model: imbuingDialog.controller ? imbuingDialog.controller.imbuementNamesForCategory : []
                    onActivated: if (imbuingDialog.controller) imbuingDialog.controller.requestSelectImbuement(index)
                }
            }
            Row {
                width: parent.width
                spacing: 6
                Text {
                    objectName: "descriptionText"
                    width: parent.width - premiumButton.width - parent.spacing
                    height: 48
                    text: imbuingDialog.imbuement ? imbuingDialog.imbuement.description : ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                }
                Image {
                    id: premiumButton
                    objectName: "premiumButton"
                    width: 20
                    height: 20
                    visible: imbuingDialog.imbuement !== null && imbuingDialog.imbuement.premiumOnly
                    source: imbuingDialog.controller && imbuingDialog.controller.isPremium
                            ? "/images/imbuing/imbuing-icon-premium.png" : "/images/imbuing/imbuing-icon-nopremium.png"
                    // A button: Tab reaches it, framed, and Space or Return presses it.
                    activeFocusOnTab: true
                    Keys.onTabPressed: event.accepted = TabFocus.move(premiumButton, true)
                    Keys.onBacktabPressed: event.accepted = TabFocus.move(premiumButton, false)
                    Keys.onSpacePressed: imbuingDialog.openPremiumStore()
                    Keys.onReturnPressed: imbuingDialog.openPremiumStore()
                    Keys.onEnterPressed: imbuingDialog.openPremiumStore()
                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.width: 2 * MarokStyle.borderWidth
                        border.color: MarokStyle.focusFrame
                        visible: premiumButton.activeFocus
                    }
                    MouseArea {
                        id: premiumMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: imbuingDialog.openPremiumStore()
                    }
                    ToolTip.visible: premiumMouse.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: imbuingDialog.controller && imbuingDialog.controller.isPremium
                                  ? qsTrId("imbuing_time_premium_available_tooltip")
                                  : qsTrId("imbuing_time_premium_only_tooltip")
                }
            }

            // A free slot: what imbuing costs and needs.
            Column {
                objectName: "freeSlotPanel"
                width: parent.width
                spacing: 6
                visible: imbuingDialog.existing === null && !imbuingDialog.isDummy

                Row {
                    spacing: 8
                    Text {
                        text: qsTrId("imbuing_success_rate")
                        textFormat: Text.PlainText
                        color: MarokStyle.textCaption
                        font.pixelSize: MarokStyle.fontSizeNormal
                    }
                    Text {
                        objectName: "successRateText"
                        text: imbuingDialog.useProtectionCharm ? "100%"
                              : imbuingDialog.imbuement ? imbuingDialog.imbuement.successRateString : ""
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                    }
                }
                Text {
                    text: qsTrId("imbuing_required_materials")
                    textFormat: Text.PlainText
                    color: MarokStyle.textCaption
                    font.pixelSize: MarokStyle.fontSizeNormal
                }
                Row {
                    spacing: 8
                    Repeater {
                        model: imbuingDialog.imbuement ? imbuingDialog.imbuement.astralSources : []
                        Column {
                            objectName: "astralSource" + index
                            width: 80
                            spacing: 2
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 36
                                height: 36
                                color: MarokStyle.inputBackground
                                border.color: modelData.objectID === 0 ? MarokStyle.buttonBackground
                                              : modelData.hasEnoughToImbue ? MarokStyle.green2 : MarokStyle.red2
                                SingleObjecAppearanceInstanceRenderer {
                                    anchors.centerIn: parent
                                    width: 32
                                    height: 32
                                    typeid: modelData.objectID
                                    cumulativeCount: modelData.objectCount
                                }
                                MouseArea {
                                    id: sourceMouse
                                    anchors.fill: parent
                                    hoverEnabled: true
                                }
                                ToolTip.visible: sourceMouse.containsMouse && modelData.objectID !== 0
                                ToolTip.delay: MarokStyle.tooltipDelay
                                ToolTip.text: modelData.hasEnoughToImbue
                                              ? qsTrId("imbuing_time_resource_available_tooltip")
                                              : qsTrId("imbuing_time_resource_unavailable_tooltip")
                            }
                            Text {
                                objectName: "resourceText"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData.resourceString
                                textFormat: Text.PlainText
                                color: modelData.hasEnoughToImbue ? MarokStyle.textDefault : MarokStyle.red1
                                font.pixelSize: MarokStyle.fontSizeSmall
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: MarokStyle.grey1
                                font.pixelSize: MarokStyle.fontSizeSmall
                            }
                        }
                    }
                }
                Row {
                    spacing: 8
                    MarokCheckBox {
                        id: protectionBox
                        objectName: "protectionCharmBox"
                        checked: imbuingDialog.useProtectionCharm
                        text: imbuingDialog.imbuement ? imbuingDialog.imbuement.protectionGoldCostString : ""
                        onToggled: imbuingDialog.useProtectionCharm = checked
                        ToolTip.visible: hovered
                        ToolTip.delay: MarokStyle.tooltipDelay
                        ToolTip.text: qsTrId("imbuing_protection_charm_tooltip")
                    }
                    MarokDialogButton {
                        objectName: "imbueButton"
                        width: 120
                        enabled: imbuingDialog.canImbue
                        text: imbuingDialog.imbuement === null ? ""
                              : imbuingDialog.useProtectionCharm ? imbuingDialog.imbuement.goldPlusProtectionGoldCostString
                              : imbuingDialog.imbuement.goldCostString
                        ToolTip.visible: hovered
                        ToolTip.delay: MarokStyle.tooltipDelay
                        ToolTip.text: qsTrId("imbuing_imbue_button_tooltip")
                        onClicked: if (imbuingDialog.controller)
                                       imbuingDialog.controller.requestImbue(imbuingDialog.useProtectionCharm)
                    }
                }
            }

            // An occupied slot: the time left and the cost of clearing it.
            Column {
                objectName: "occupiedSlotPanel"
                width: parent.width
                spacing: 6
                visible: imbuingDialog.existing !== null

                Text {
                    text: qsTrId("imbuing_time_remaining")
                    textFormat: Text.PlainText
                    color: MarokStyle.textCaption
                    font.pixelSize: MarokStyle.fontSizeNormal
                }
                Rectangle {
                    objectName: "remainingBar"
                    width: parent.width
                    height: 16
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.dialogBorder
                    Rectangle {
                        x: 1
                        y: 1
                        height: parent.height - 2
                        width: (parent.width - 2) * (imbuingDialog.existing ? imbuingDialog.existing.remainingDurationPercentage : 0)
                        color: MarokStyle.green2
                    }
                    Text {
                        objectName: "remainingText"
                        anchors.centerIn: parent
                        text: imbuingDialog.existing ? imbuingDialog.existing.remainingDuration : ""
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    MouseArea {
                        id: remainingMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: remainingMouse.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: qsTrId("imbuing_time_remaining_tooltip")
                }
                Row {
                    spacing: 8
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("imbuing_remove_imbuement")
                        textFormat: Text.PlainText
                        color: MarokStyle.textCaption
                        font.pixelSize: MarokStyle.fontSizeNormal
                    }
                    MarokDialogButton {
                        objectName: "clearButton"
                        width: 120
                        enabled: imbuingDialog.existing !== null && (imbuingDialog.balanceHelper === null
                                 || imbuingDialog.balanceHelper.totalGoldBalance >= imbuingDialog.existing.clearingGoldCost)
                        text: imbuingDialog.existing ? imbuingDialog.existing.clearingGoldCostString : ""
                        ToolTip.visible: hovered
                        ToolTip.delay: MarokStyle.tooltipDelay
                        ToolTip.text: qsTrId("imbuing_clear_button_tooltip")
                        onClicked: if (imbuingDialog.controller) imbuingDialog.controller.requestClearImbuement()
                    }
                }
            }
        }
    }

    Row {
        width: parent.width
        spacing: 8

        MarokCurrentBalanceView {
            objectName: "goldBalance"
            kind: "gold"
            width: 160
            height: 20
            insufficient: !imbuingDialog.canPay
        }
        Item {
            width: parent.width - 160 - closeButton.width - 2 * parent.spacing
            height: 1
        }
        MarokDialogButton {
            id: closeButton
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: imbuingDialog.close()
        }
    }
}
