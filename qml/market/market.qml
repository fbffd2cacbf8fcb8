import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The market: the item list with its filters on the left; the selected item's offers, details and
// statistics, the history and the own offers on the right, with the form for a new offer.
MarokDialog {
    id: market

    property QtObject controller: null
    property int selectedAppearanceTypeID: 0
    property int tradePacketSize: 1
    property string itemDetailsModel: ""
    property string itemStatisticsModel: ""
    property var buyOffersModel: []
    property var sellOffersModel: []
    property var historicBuyOffersModel: []
    property var historicSellOffersModel: []
    property var ownBuyOffersModel: []
    property var ownSellOffersModel: []
    property int maximumOfferCreationAmount: 0
    // The most the amount field takes whatever the price; the price bounds it further.
    property int maximumOfferAmount: 0
    property bool canCreateNewOffer: false

    readonly property string offerKind: sellKindButton.checked ? "sell" : "buy"
    readonly property int offerAmount: offerAmountBox.value * market.tradePacketSize
    readonly property real offerPiecePrice: offerPriceField.text.length > 0 ? Number(offerPriceField.text) : 0
    // Why Create cannot make the offer the form shows; empty when it can.
    readonly property string offerBlockedReason: !market.canCreateNewOffer ? qsTrId("market_offer_blocked_offer_count")
        : !offerAmountBox.showsItsValue || market.offerAmount <= 0 ? qsTrId("market_offer_blocked_amount")
        : market.offerPiecePrice <= 0 ? qsTrId("market_offer_blocked_price")
        : market.offerAmount > market.maximumOfferCreationAmount
          ? qsTrId("market_offer_blocked_too_many").arg(market.maximumOfferCreationAmount) : ""

    caption: qsTrId("market_caption")
    width: 980

    function setIndexForItemView(index) {
        picker.selectItemRow(index)
    }

    // The list's filters as the controller's slots take them, after the first argument.
    function selectCategory(categoryIdentifier) {
        if (market.controller)
            market.controller.onMarketCategorySelected(categoryIdentifier, picker.filterByLevel,
                                                       picker.filterByVocation, picker.onlyOneHandWeapons,
                                                       picker.onlyTwoHandWeapons, picker.showDepotOnly)
    }

    function applyNameFilter() {
        if (market.controller)
            market.controller.onMarketFilterSelected(picker.nameText, picker.filterByLevel, picker.filterByVocation,
                                                     picker.onlyOneHandWeapons, picker.onlyTwoHandWeapons,
                                                     picker.showDepotOnly)
    }

    function requestMaximumAmount() {
        if (market.controller)
            market.controller.onMarketOfferMaximumAmountRequest(market.offerKind, market.offerPiecePrice)
    }

    function close() {
        if (market.controller)
            market.controller.onCloseButtonPressed()
    }

    onSelectedAppearanceTypeIDChanged: requestMaximumAmount()
    onOfferKindChanged: requestMaximumAmount()
    onOfferPiecePriceChanged: requestMaximumAmount()

    Component.onCompleted: {
        market.onCancelPressedFunction = market.close
    }

    Connections {
        target: market.controller
        ignoreUnknownSignals: true
        function onItemListSelectionRequest(Index) {
            picker.itemIndex = Index
        }
        // A name search covers every category.
        function onSelectedCategoryChanged() {
            if (picker.nameText.length > 0)
                picker.categoryIndex = -1
        }
    }

    Item {
        width: parent.width
        height: 600

        RowLayout {
            anchors.fill: parent
            spacing: MarokStyle.margin

            // The item list and its filters.
            ObjectTypePicker {
                id: picker
                Layout.preferredWidth: 250
                Layout.maximumWidth: 250
                Layout.fillHeight: true
                categories: market.controller ? market.controller.categories : []
                itemModel: market.controller ? market.controller.appearanceTypeListModel : null
                classificationEnabled: market.controller ? market.controller.enableTierAndClassificationSelection : false
                classifications: market.controller ? market.controller.availableClassifications : []
                classificationIndex: market.controller ? market.controller.indexOfSelectedClassification : -1
                tierSelectionShown: true
                tierEnabled: market.controller ? market.controller.enableTierSelection : false
                tiers: market.controller ? market.controller.availableTiers : []
                tierIndex: market.controller ? market.controller.indexOfSelectedTier : -1
                depotOnlyShown: true
                depotOnlyChecked: market.controller ? market.controller.showLockerOnly : false
                onCategoryChosen: market.selectCategory(categoryIdentifier)
                onNameSearchRequested: market.applyNameFilter()
                onDepotOnlyClicked: picker.refilter()
                onClassificationActivated: market.controller.onClassificationFilterWasSelected(
                                               index, picker.nameText, picker.filterByLevel, picker.filterByVocation,
                                               picker.onlyOneHandWeapons, picker.onlyTwoHandWeapons, picker.showDepotOnly)
                onTierActivated: market.controller.onTierFilterWasSelected(
                                     index, picker.nameText, picker.filterByLevel, picker.filterByVocation,
                                     picker.onlyOneHandWeapons, picker.onlyTwoHandWeapons, picker.showDepotOnly)
                onItemChosen: market.controller.onMarketCategoryItemSelected(displayTypeId, upgradeTier)
            }

            // The selected item's market.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: MarokStyle.spacing

                TabBar {
                    id: pageBar
                    objectName: "pageBar"
                    Layout.fillWidth: true
                    TabButton { objectName: "offersTab"; text: qsTrId("market_tab_offers") }
                    TabButton {
                        objectName: "historyTab"
                        text: qsTrId("market_tab_history")
                        onClicked: market.controller.onMarketHistoryOpened()
                    }
                    TabButton {
                        objectName: "ownOffersTab"
                        text: qsTrId("market_tab_own_offers")
                        onClicked: market.controller.onMarketOwnOffersOpened()
                    }
                }

                StackLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    currentIndex: pageBar.currentIndex

                    // Offers, details and the offer form.
                    ColumnLayout {
                        spacing: MarokStyle.spacing

                        MarketOfferTable {
                            objectName: "buyOffers"
                            tableName: "buyOffers"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            // Equal shares of the room the details and the form leave.
                            Layout.preferredHeight: 1000
                            caption: qsTrId("market_buy_offers_nocount")
                            offers: market.buyOffersModel
                            action: "accept"
                            onAcceptRequested: market.controller.onMarketOfferAccept(
                                                   offer.terminationTimestamp, offer.terminationTimestampUniqueIdentifier, amount)
                        }

                        MarketOfferTable {
                            objectName: "sellOffers"
                            tableName: "sellOffers"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.preferredHeight: 1000
                            caption: qsTrId("market_sell_offers_nocount")
                            offers: market.sellOffersModel
                            action: "accept"
                            onAcceptRequested: market.controller.onMarketOfferAccept(
                                                   offer.terminationTimestamp, offer.terminationTimestampUniqueIdentifier, amount)
                        }

                        RowLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: false
                            Layout.preferredHeight: 120
                            spacing: MarokStyle.spacing

                            ScrollView {
                                id: detailsView
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1000
                                clip: true
                                // A text longer than the room shows its bar, so the cut line reads as more to scroll.
                                ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn
                                                                                           : ScrollBar.AsNeeded
                                Text {
                                    objectName: "detailsText"
                                    width: detailsView.availableWidth
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: MarokStyle.textDefault
                                    font.pixelSize: MarokStyle.fontSizeSmall
                                    text: market.itemDetailsModel
                                }
                            }
                            ScrollView {
                                id: statisticsView
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1000
                                clip: true
                                // A text longer than the room shows its bar, so the cut line reads as more to scroll.
                                ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn
                                                                                           : ScrollBar.AsNeeded
                                Text {
                                    objectName: "statisticsText"
                                    width: statisticsView.availableWidth
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    color: MarokStyle.textDefault
                                    font.pixelSize: MarokStyle.fontSizeSmall
                                    text: market.itemStatisticsModel
                                }
                            }
                        }

                        // The offer form.
                        GridLayout {
                            Layout.fillWidth: true
                            columns: 6
                            rowSpacing: 2
                            columnSpacing: MarokStyle.margin
                            enabled: market.selectedAppearanceTypeID !== 0

                            MarketRadioButton { id: buyKindButton; objectName: "offerKindBuy"; text: qsTrId("market_offer_buy"); checked: true }
                            MarketRadioButton { id: sellKindButton; objectName: "offerKindSell"; text: qsTrId("market_offer_sell") }
                            Text {
                                textFormat: Text.PlainText
                                color: MarokStyle.textDefault
                                font.pixelSize: MarokStyle.fontSizeNormal
                                text: qsTrId("market_offer_amount")
                            }
                            SpinBox {
                                id: offerAmountBox
                                objectName: "offerAmount"
                                Layout.preferredWidth: 120
                                from: 0
                                to: Math.max(0, Math.floor(market.maximumOfferAmount / Math.max(1, market.tradePacketSize)))
                                editable: true
                            }
                            Text {
                                textFormat: Text.PlainText
                                color: MarokStyle.textDefault
                                font.pixelSize: MarokStyle.fontSizeNormal
                                text: qsTrId("market_offer_piece_price")
                            }
                            TextField {
                                id: offerPriceField
                                objectName: "offerPrice"
                                Layout.preferredWidth: 130
                                selectByMouse: true
                                maximumLength: 12
                                validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                            }

                            Text {
                                Layout.columnSpan: 2
                                textFormat: Text.PlainText
                                color: MarokStyle.grey1
                                font.pixelSize: MarokStyle.fontSizeNormal
                                text: qsTrId("market_offer_fee")
                            }
                            Text {
                                objectName: "offerFeeText"
                                Layout.preferredWidth: 90
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: MarokStyle.textDefault
                                font.pixelSize: MarokStyle.fontSizeNormal
                                text: market.controller ? market.controller.getMarketFeeMultistring(market.offerAmount, market.offerPiecePrice) : ""
                            }
                            Text {
                                textFormat: Text.PlainText
                                color: MarokStyle.grey1
                                font.pixelSize: MarokStyle.fontSizeNormal
                                text: market.offerKind === "sell" ? qsTrId("market_offer_profit") : qsTrId("market_offer_total")
                            }
                            Text {
                                objectName: "offerTotalText"
                                Layout.preferredWidth: 120
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: MarokStyle.gold1
                                font.pixelSize: MarokStyle.fontSizeNormal
                                text: market.controller ? market.controller.getTotalPriceOrProfitMultistring(market.offerKind, market.offerAmount, market.offerPiecePrice) : ""
                            }
                            RowLayout {
                                spacing: MarokStyle.spacing
                                MarokCheckBox { id: anonymousBox; objectName: "anonymousOffer"; text: qsTrId("market_offer_anonymous") }
                                MarokDialogButton {
                                    objectName: "createOfferButton"
                                    text: qsTrId("market_create_offer")
                                    enabled: market.offerBlockedReason === ""
                                    onClicked: market.controller.onMarketOfferCreate(market.offerKind, market.offerAmount,
                                                                                     market.offerPiecePrice, anonymousBox.checked)
                                }
                            }
                            Text {
                                objectName: "offerBlockedReasonText"
                                Layout.columnSpan: 6
                                Layout.fillWidth: true
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: MarokStyle.grey1
                                font.pixelSize: MarokStyle.fontSizeSmall
                                text: market.selectedAppearanceTypeID !== 0 ? market.offerBlockedReason : ""
                            }
                        }
                    }

                    MarketOfferHistoryPage {
                        buyOffers: market.historicBuyOffersModel
                        sellOffers: market.historicSellOffersModel
                        pageName: "history"
                        action: ""
                    }

                    MarketOfferHistoryPage {
                        buyOffers: market.ownBuyOffersModel
                        sellOffers: market.ownSellOffersModel
                        pageName: "ownOffers"
                        action: "cancel"
                        onCancelRequested: market.controller.onMarketOfferCancel(
                                               offer.terminationTimestamp, offer.terminationTimestampUniqueIdentifier)
                    }
                }
            }
        }
    }

    RowLayout {
        width: parent.width
        spacing: MarokStyle.spacing

        MarokDialogButton {
            objectName: "getCoinsButton"
            text: qsTrId("market_get_coins")
            onClicked: market.controller.onGetCoinsButtonClicked()
        }
        MarokDialogButton {
            objectName: "storeDeeplinkButton"
            visible: market.controller ? market.controller.showStoreDeeplink : false
            text: qsTrId("market_store_link").arg(market.controller ? market.controller.selectedCategoryName : "")
            onClicked: market.controller.onStoreDeeplinkClicked()
        }
        Item { Layout.fillWidth: true }
        MarokDialogButton {
            objectName: "refreshButton"
            text: qsTrId("market_refresh")
            enabled: market.selectedAppearanceTypeID !== 0
            onClicked: market.controller.onMarketRefreshOffers()
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("market_close")
            onClicked: market.close()
        }
    }
}
