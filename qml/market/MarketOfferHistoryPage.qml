import QtQuick 2.15
import QtQuick.Layouts 1.15

// Two offer tables of past or own offers: buy above, sell below, with their end state.
ColumnLayout {
    id: page

    property string pageName: ""
    property var buyOffers: []
    property var sellOffers: []
    property string action: ""

    signal cancelRequested(var offer)

    spacing: 4

    MarketOfferTable {
        tableName: page.pageName + "Buy"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1000
        caption: qsTrId("market_buy_offers_nocount")
        offers: page.buyOffers
        action: page.action
        showStatus: true
        onCancelRequested: page.cancelRequested(offer)
    }

    MarketOfferTable {
        tableName: page.pageName + "Sell"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 1000
        caption: qsTrId("market_sell_offers_nocount")
        offers: page.sellOffers
        action: page.action
        showStatus: true
        onCancelRequested: page.cancelRequested(offer)
    }
}
