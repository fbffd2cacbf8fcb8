import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The offers of a category or of a search: filter and sort above the list, the selected offer
// with its picture, buy buttons, try-on and description beside it.
Item {
    id: offerPage

    property QtObject controller: null
    readonly property var offers: controller ? controller.availableOffers : []
    readonly property int selectedIndex: controller ? controller.selectedOfferIndex : -1
    readonly property QtObject selectedOffer: selectedIndex >= 0 && selectedIndex < offers.length
                                              ? offers[selectedIndex] : null
    readonly property QtObject balanceHelper: typeof storeAndResourceBalanceHelper !== "undefined"
                                              ? storeAndResourceBalanceHelper : null

    function balanceFor(quantity) {
        var balance = balanceHelper ? balanceHelper.storeBalance : null
        if (!balance)
            return 0
        if (quantity.currencyType === StoreOfferQuantityConfiguration.TRUSTED_MAROK_COINS)
            return balance.confirmedBalance
        if (quantity.currencyType === StoreOfferQuantityConfiguration.TOURNAMENT_COINS)
            return balance.tournamentCoinBalance
        return balance.totalBalance
    }
    function notEnoughReason(quantity) {
        if (quantity.currencyType === StoreOfferQuantityConfiguration.TRUSTED_MAROK_COINS)
            return qsTrId("store_offer_disabled_reason_not_enough_transferable_coins")
        if (quantity.currencyType === StoreOfferQuantityConfiguration.TOURNAMENT_COINS)
            return qsTrId("store_offer_disabled_reason_not_enough_tournament_coins")
        return qsTrId("store_offer_disabled_reason_not_enough_coins")
    }

    Row {
        id: filterRow
        width: parent.width
        spacing: 8
        ComboBox {
            objectName: "filterBox"
            width: 200
            focusPolicy: Qt.TabFocus
            model: offerPage.controller ? offerPage.controller.filterTagsModel : []
            currentIndex: offerPage.controller ? offerPage.controller.selectedFilterTagIndex : 0
            onActivated: if (offerPage.controller) offerPage.controller.selectedFilterTagIndex = index
        }
        ComboBox {
            objectName: "sortBox"
            width: 190
            focusPolicy: Qt.TabFocus
            model: offerPage.controller ? offerPage.controller.sortOrderModel : []
            currentIndex: offerPage.controller ? offerPage.controller.selectedSortOrderIndex : 0
            onActivated: if (offerPage.controller) offerPage.controller.selectedSortOrderIndex = index
        }
    }

    // The arrows walk the offers and Space or Return picks one, as a click does.
    MarokSelectionList {
        id: offerList
        objectName: "offerList"
        anchors.top: filterRow.bottom
        anchors.topMargin: 6
        anchors.bottom: parent.bottom
        width: 230
        model: offerPage.offers
        // A Binding, which a pick writing the list's own index leaves in place: the list goes on
        // from every row chosen for it later.
        Binding {
            target: offerList
            property: "selectedIndex"
            value: offerPage.selectedIndex
        }
        onPicked: if (offerPage.controller) offerPage.controller.selectedOfferIndex = index
        delegate: Rectangle {
            objectName: "offer" + index
            width: offerList.width - 12
            height: 40
            color: index === offerPage.selectedIndex ? MarokStyle.tableRowSelected
                   : index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
            Text {
                anchors.left: parent.left
                anchors.leftMargin: 6
                anchors.right: priceText.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: modelData.name
            }
            Text {
                id: priceText
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeSmall
                text: modelData.quantities.length > 0 ? modelData.quantities[0].priceString : ""
            }
            MouseArea {
                anchors.fill: parent
                onClicked: offerList.pick(index)
            }
        }
    }

    Column {
        objectName: "offerDetails"
        anchors.left: offerList.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.top: filterRow.bottom
        anchors.topMargin: 6
        spacing: 6
        visible: offerPage.selectedOffer !== null

        Text {
            objectName: "selectedOfferName"
            width: parent.width
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeCaption
            font.bold: true
            text: offerPage.selectedOffer ? offerPage.selectedOffer.name : ""
        }

        Row {
            spacing: 8
            StoreOfferVisualisation {
                objectName: "selectedVisualisation"
                width: 96
                height: 96
                visualisation: offerPage.selectedOffer ? offerPage.selectedOffer.visualisation : null
                imageManager: offerPage.controller ? offerPage.controller.dynamicallyLoadedImageManager : null
            }
            Column {
                spacing: 4
                visible: offerPage.selectedOffer !== null && offerPage.selectedOffer.visualisation !== null
                         && offerPage.selectedOffer.visualisation.visualisationType
                            === StoreVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                MarokDialogButton {
                    objectName: "maleButton"
                    text: qsTrId("store_male")
                    onClicked: offerPage.selectedOffer.visualisation.genderToShow = StoreVisualisation.MALE
                }
                MarokDialogButton {
                    objectName: "femaleButton"
                    text: qsTrId("store_female")
                    onClicked: offerPage.selectedOffer.visualisation.genderToShow = StoreVisualisation.FEMALE
                }
            }
        }

        Repeater {
            model: offerPage.selectedOffer ? offerPage.selectedOffer.quantities : []
            Row {
                spacing: 8
                readonly property bool affordable: offerPage.balanceFor(modelData) >= modelData.price
                MarokDialogButton {
                    objectName: "buyButton" + index
                    text: offerPage.selectedOffer.needsUserConfiguration ? qsTrId("configure")
                          : offerPage.selectedOffer.quantities.length > 1
                            ? qsTrId("store_buy_quantity").arg(modelData.quantity) : qsTrId("buy")
                    enabled: modelData.canBeBought && parent.affordable
                    onClicked: if (offerPage.controller) offerPage.controller.buyOffer(modelData.offerID)
                    ToolTip.visible: hovered && !enabled
                    ToolTip.text: modelData.disabledReasons.length > 0
                                  ? qsTrId("store_offer_disabled_reason").arg(modelData.disabledReasons.join("<br/>"))
                                  : !modelData.canBeBought ? qsTrId("store_offer_quantity_disabled")
                                  : offerPage.notEnoughReason(modelData)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: parent.affordable ? MarokStyle.white2 : MarokStyle.red1
                    font.pixelSize: MarokStyle.fontSizeNormal
                    font.strikeout: modelData.isOnSale
                    text: modelData.isOnSale ? modelData.basePriceString : modelData.priceString
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.isOnSale
                    textFormat: Text.PlainText
                    color: MarokStyle.green1
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData.priceString
                }
            }
        }

        MarokDialogButton {
            objectName: "tryOnButton"
            visible: offerPage.selectedOffer !== null && offerPage.selectedOffer.canTryOn
            text: qsTrId("store_try_outfit")
            onClicked: if (offerPage.controller) offerPage.controller.tryOutfitForCurrentOffer()
        }

        Rectangle {
            width: parent.width
            height: 200
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            Flickable {
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                contentHeight: descriptionText.implicitHeight
                Text {
                    id: descriptionText
                    objectName: "descriptionText"
                    width: parent.width
                    wrapMode: Text.Wrap
                    // The offer's description is rich text made from escaped server texts.
                    textFormat: Text.StyledText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: {
                        var offer = offerPage.selectedOffer
                        if (!offer)
                            return ""
                        var note = ""
                        if (!offer.canBeBought)
                            note = qsTrId(offer.needsUserConfiguration ? "store_offer_disabled_with_configure_description"
                                                                       : "store_offer_disabled_description")
                        else if (offer.oneOrMoreQuantitiesDisabled)
                            note = qsTrId(offer.needsUserConfiguration
                                          ? "store_offer_parts_disabled_with_configure_description"
                                          : "store_offer_parts_disabled_description")
                        var bundle = ""
                        if (offer.products.length > 1) {
                            var names = []
                            for (var i = 0; i < offer.products.length; ++i)
                                names.push(offer.products[i].name.replace(/&/g, "&amp;").replace(/</g, "&lt;"))
                            bundle = qsTrId("store_offer_bundle_contents").arg(names.join(", ")) + "<br/>"
                        }
                        return (note !== "" ? note + "<br/>" : "") + bundle + offer.description
                    }
                }
            }
        }
    }
}
