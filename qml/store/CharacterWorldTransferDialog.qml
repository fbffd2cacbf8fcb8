import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The target world of a bought world transfer, on two pages: what blocks the transfer and the
// world to go to, then the consequences to confirm.
MarokDialog {
    id: transferDialog

    property QtObject controller: null
    // 1 or 2; -1 for a moment while switching, so that the page bindings run again.
    property int page: 1
    readonly property var worlds: controller ? controller.worlds : []
    readonly property bool canTransfer: controller !== null && controller.canTransfer
    readonly property QtObject selectedWorld: worldBox.currentIndex >= 0 && worldBox.currentIndex < worlds.length
                                              ? worlds[worldBox.currentIndex] : null
    // A world locked for transfers cannot be bought; the first page says why.
    readonly property bool defaultEnabled: page === 1 ? canTransfer && selectedWorld !== null && !selectedWorld.lockedForTransfer
                                                      : confirmBox.checked

    caption: qsTrId(controller && controller.isExpressWorldTransfer ? "characterworldtransfer_express_caption"
                                                                      : "characterworldtransfer_caption")
             .arg(Math.max(1, page)).arg(2)
    width: 450

    // The keys go to the page's first control, as Tab would bring them there.
    function showPage(target) {
        transferDialog.page = -1
        transferDialog.page = target
        if (target === 2)
            confirmBox.forceActiveFocus(Qt.TabFocusReason)
        else if (worldBox.visible)
            worldBox.forceActiveFocus(Qt.TabFocusReason)
    }
    function proceed() {
        if (!transferDialog.defaultEnabled || !transferDialog.controller)
            return
        if (transferDialog.page === 1)
            transferDialog.showPage(2)
        else if (transferDialog.selectedWorld)
            transferDialog.controller.requestWorldTransfer(transferDialog.selectedWorld.worldName)
    }
    function cancel() {
        if (transferDialog.controller)
            transferDialog.controller.requestClose()
    }

    Component.onCompleted: {
        transferDialog.onReturnPressedFunction = transferDialog.proceed
        transferDialog.onCancelPressedFunction = transferDialog.cancel
    }
    onWorldsChanged: if (worlds.length > 0) worldBox.currentIndex = 0

    // Page 1: the character, the conditions and the world.
    Column {
        objectName: "firstPage"
        width: parent.width
        spacing: 6
        visible: transferDialog.page === 1

        Text {
            objectName: "characterNameText"
            width: parent.width
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: transferDialog.controller
                  ? qsTrId("characterworldtransfer_charactername").arg(transferDialog.controller.characterName)
                  : qsTrId("dummy_unknown")
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("characterworldtransfer_restriction_explanation")
        }
        Repeater {
            model: transferDialog.controller ? transferDialog.controller.conditions : []
            Row {
                objectName: "condition" + index
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    radius: 6
                    color: modelData.meetsCondition ? MarokStyle.green2 : MarokStyle.red2
                    Text {
                        anchors.centerIn: parent
                        color: MarokStyle.white1
                        font.pixelSize: 9
                        font.bold: true
                        text: modelData.meetsCondition ? "\u2713" : "\u2717"
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    color: modelData.meetsCondition ? MarokStyle.textDefault : MarokStyle.red1
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData.conditionText
                }
            }
        }
        Text {
            objectName: "possibleText"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: transferDialog.canTransfer ? MarokStyle.green1 : MarokStyle.red1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId(transferDialog.canTransfer ? "characterworldtransfer_transfer_possible"
                                                    : "characterworldtransfer_transfer_not_possible")
        }
        Column {
            objectName: "worldRow"
            width: parent.width
            spacing: 4
            visible: transferDialog.canTransfer

            Text {
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: qsTrId("characterworldtransfer_select_world")
            }
            ComboBox {
                id: worldBox
                objectName: "worldBox"
                width: parent.width
                // Tab reaches it and the arrows choose the world; a click opens it without
                // taking the keyboard.
                focusPolicy: Qt.TabFocus
                model: transferDialog.worlds
                textRole: "detailedWorldName"
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeSmall
                text: qsTrId("characterworldtransfer_missing_world_explanation")
            }
            Text {
                objectName: "lockedText"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: MarokStyle.red1
                font.pixelSize: MarokStyle.fontSizeSmall
                opacity: transferDialog.selectedWorld && transferDialog.selectedWorld.lockedForTransfer ? 1 : 0
                text: qsTrId("characterworldtransfer_locked_explanation")
            }
        }
    }

    // Page 2: what the transfer brings with it.
    Column {
        objectName: "secondPage"
        width: parent.width
        spacing: 6
        visible: transferDialog.page === 2

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("characterworldtransfer_confirmation")
        }
        Text {
            objectName: "targetWorldText"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("characterworldtransfer_targetworld").arg(
                      transferDialog.selectedWorld ? transferDialog.selectedWorld.detailedWorldName
                                                   : qsTrId("dummy_unknown"))
        }
        Repeater {
            model: ["characterworldtransfer_guild_kick", "characterworldtransfer_divorce",
                    "characterworldtransfer_housebid_cancel", "characterworldtransfer_market_cancel",
                    "characterworldtransfer_latency_warning", "characterworldtransfer_departure_platform"]
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: "\u2022 " + qsTrId(modelData)
            }
        }
        MarokCheckBox {
            id: confirmBox
            objectName: "confirmBox"
            text: qsTrId("characterworldtransfer_confirm_checkbox")
        }
    }

    Item {
        width: parent.width
        height: worldButtons.height

        Row {
            id: worldButtons
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "backButton"
                visible: transferDialog.page === 2
                text: qsTrId("back")
                onClicked: transferDialog.showPage(1)
            }
            MarokDialogButton {
                objectName: "defaultButton"
                text: qsTrId(transferDialog.page === 2 ? "store_buy_now" : "next")
                enabled: transferDialog.defaultEnabled
                // Blue while the purchase can go out, grey otherwise.
                property string colorStyle: transferDialog.page === 2 && enabled ? "blue" : "grey"
                onClicked: transferDialog.proceed()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: transferDialog.cancel()
            }
        }
    }
}
