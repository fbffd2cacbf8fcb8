import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// Gives store coins to another character: a recipient and an amount in whole packets of the
// transferable coins. Return gives, Escape cancels.
MarokDialog {
    id: transferDialog

    property QtObject controller: null
    readonly property real packetSize: controller ? Math.max(1, controller.creditPacketSize) : 1
    readonly property real transferable: controller ? controller.transferableCredits : 0

    caption: qsTrId("store_gift_coins_caption")
    width: 420

    function give() {
        if (transferDialog.controller)
            transferDialog.controller.requestTransfer(recipientField.text, amountSlider.value)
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
        Slider {
            id: amountSlider
            objectName: "amountSlider"
            width: parent.width - 180
            focusPolicy: Qt.NoFocus
            from: transferDialog.packetSize
            to: Math.max(transferDialog.packetSize,
                         transferDialog.transferable - transferDialog.transferable % transferDialog.packetSize)
            stepSize: transferDialog.packetSize
            snapMode: Slider.SnapAlways
            value: from
        }
        Text {
            objectName: "amountText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            text: transferDialog.controller ? transferDialog.controller.formatCreditNumber(amountSlider.value) : ""
        }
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
                enabled: recipientField.text.trim().length > 0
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
