import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Confirms one purchase: the offer, its price in its currency and, for a plain purchase, the box
// that stops the store from asking again. Return buys, Escape cancels.
MarokDialog {
    id: confirmationDialog

    property QtObject controller: null
    property QtObject dynamicallyLoadedImageManager: null
    readonly property QtObject offer: controller ? controller.offerToPurchase : null
    readonly property QtObject quantity: {
        if (!offer)
            return null
        for (var i = 0; i < offer.quantities.length; ++i) {
            if (offer.quantities[i].offerID === controller.offerID)
                return offer.quantities[i]
        }
        return offer.quantities.length > 0 ? offer.quantities[0] : null
    }
    readonly property string currencyKind: !quantity ? "coins"
        : quantity.currencyType === StoreOfferQuantityConfiguration.TRUSTED_MAROK_COINS ? "transferableCoins"
        : quantity.currencyType === StoreOfferQuantityConfiguration.TOURNAMENT_COINS ? "tournamentCoins" : "coins"

    caption: qsTrId("store_purchase_confirmation_caption")
    width: 420

    function buy() {
        if (confirmationDialog.controller)
            confirmationDialog.controller.purchaseRequested(!(confirmationDialog.controller.showAskAgainCheckbox
                                                              && askAgainBox.checked))
    }
    function cancel() {
        if (confirmationDialog.controller)
            confirmationDialog.controller.closeRequested()
    }

    Component.onCompleted: {
        confirmationDialog.onReturnPressedFunction = confirmationDialog.buy
        confirmationDialog.onCancelPressedFunction = confirmationDialog.cancel
    }

    Text {
        objectName: "confirmationText"
        width: parent.width
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: MarokStyle.textDefault
        font.pixelSize: MarokStyle.fontSizeNormal
        text: qsTrId("store_purchase_confirmation").arg(
                  qsTrId("store_offer_name_with_quantity").arg(confirmationDialog.quantity
                                                                   ? confirmationDialog.quantity.quantity : 1)
                  .arg(confirmationDialog.offer ? confirmationDialog.offer.name : ""))
    }

    Row {
        spacing: 12

        StoreOfferVisualisation {
            objectName: "offerVisualisation"
            visualisation: confirmationDialog.offer ? confirmationDialog.offer.visualisation : null
            imageManager: confirmationDialog.dynamicallyLoadedImageManager
            highlighted: confirmationDialog.quantity !== null
                         && confirmationDialog.quantity.highlightState !== StoreOfferQuantityConfiguration.STATE_NONE
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Row {
                spacing: 6
                Text {
                    objectName: "priceText"
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    font.strikeout: confirmationDialog.quantity !== null && confirmationDialog.quantity.isOnSale
                    text: qsTrId("store_offer_price").arg(!confirmationDialog.quantity ? "0"
                              : confirmationDialog.quantity.isOnSale ? confirmationDialog.quantity.basePriceString
                              : confirmationDialog.quantity.priceString)
                }
                Text {
                    objectName: "salePriceText"
                    visible: confirmationDialog.quantity !== null && confirmationDialog.quantity.isOnSale
                    textFormat: Text.PlainText
                    color: MarokStyle.green1
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: confirmationDialog.quantity ? confirmationDialog.quantity.priceString : ""
                }
            }
            MarokCurrentBalanceView {
                objectName: "balanceView"
                kind: confirmationDialog.currencyKind
            }
        }
    }

    MarokCheckBox {
        id: askAgainBox
        objectName: "askAgainBox"
        visible: confirmationDialog.controller !== null && confirmationDialog.controller.showAskAgainCheckbox
        text: qsTrId("confirmation_do_not_show_again")
    }

    Item {
        width: parent.width
        height: confirmationButtons.height

        Row {
            id: confirmationButtons
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "buyButton"
                text: qsTrId("buy")
                onClicked: confirmationDialog.buy()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: confirmationDialog.cancel()
            }
        }
    }
}
