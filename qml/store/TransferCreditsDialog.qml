import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Gives store coins to another character: a recipient and an amount in whole packets of the
// transferable coins, typed or set with the slider. Return gives when the fields hold a gift that
// can be made, Escape cancels; otherwise the dialog says what is missing.
MarokDialog {
    id: transferDialog

    property QtObject controller: null
    readonly property real packetSize: controller ? Math.max(1, controller.creditPacketSize) : 1
    readonly property real transferable: controller ? controller.transferableCredits : 0
    readonly property int largestAmount: Math.max(packetSize, transferable - transferable % packetSize)
    // Why Gift cannot give what the fields show; empty when it can.
    readonly property string blockedReason: recipientField.text.trim().length === 0
        ? qsTrId("store_gift_blocked_recipient")
        : !amountField.showsItsValue || amountField.value % packetSize !== 0
          ? qsTrId("store_gift_blocked_packets").arg(packetSize).arg(largestAmount) : ""

    caption: qsTrId("store_gift_coins_caption")
    width: 420

    function give() {
        if (transferDialog.controller && transferDialog.blockedReason === "")
            transferDialog.controller.requestTransfer(recipientField.text, amountField.value)
    }
    function cancel() {
        if (transferDialog.controller)
            transferDialog.controller.requestCancel()
    }

    Component.onCompleted: {
        transferDialog.onReturnPressedFunction = transferDialog.give
        transferDialog.onCancelPressedFunction = transferDialog.cancel
    }
    onVisibleChanged: if (visible) recipientField.forceActiveFocus()

    Text {
        objectName: "descriptionText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("store_gift_coins_description")
    }

    Column {
        width: parent.width
        spacing: 2
        Text {
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("store_gift_coins_recipient")
        }
        MarokTextField {
            id: recipientField
            objectName: "recipientField"
            width: parent.width
            focus: true
            maximumLength: transferDialog.controller ? transferDialog.controller.maximumNameLength : 29
            Keys.onReturnPressed: transferDialog.give()
            Keys.onEnterPressed: transferDialog.give()
            Keys.onEscapePressed: transferDialog.cancel()
        }
    }

    Text {
        objectName: "transferableText"
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("store_gift_marok_coins_transferable_amount").arg(
                  transferDialog.controller ? transferDialog.controller.formatCreditNumber(transferDialog.transferable)
                                            : "0")
    }

    Row {
        width: parent.width
        spacing: 8
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("store_gift_amount")
        }
        SpinBox {
            id: amountField
            objectName: "amountField"
            width: 110
            from: transferDialog.packetSize
            to: transferDialog.largestAmount
            stepSize: transferDialog.packetSize
            value: from
        }
        // The slider steps the amount in whole packets; the field holds it.
        Slider {
            id: amountSlider
            objectName: "amountSlider"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - amountField.width - 100
            from: transferDialog.packetSize
            to: transferDialog.largestAmount
            stepSize: transferDialog.packetSize
            snapMode: Slider.SnapAlways
            value: amountField.value
            onMoved: amountField.value = Math.round(value)
        }
    }

    Text {
        objectName: "blockedReasonText"
        width: parent.width
        // The dialog keeps its size while it can give.
        visible: text.length > 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
        text: transferDialog.blockedReason
    }

    Item {
        width: parent.width
        height: transferButtons.height

        Row {
            id: transferButtons
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "giftButton"
                text: qsTrId("store_gift_button")
                enabled: transferDialog.blockedReason === ""
                onClicked: transferDialog.give()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: transferDialog.cancel()
            }
        }
    }
}
