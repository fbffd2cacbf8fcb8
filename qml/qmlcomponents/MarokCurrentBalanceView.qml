import QtQuick 2.15
import QtQuick.Controls 2.15

// One of the player's balances with its currency mark, as the balance helper
// ("storeAndResourceBalanceHelper") keeps it: set `kind` to one of
//   "gold" (bank and inventory), "bankGold", "inventoryGold",
//   "coins", "transferableCoins", "tournamentCoins",
//   "vouchers", "wildcards", "tokens",
//   "dust" (with its current limit), "slivers", "cores".
// A view without the client's helper (a test, a preview) may hand one in through `helper`.
Item {
    id: balanceView

    property string kind: "gold"
    property QtObject helper: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper
                                                                                   : null
    property color textColor: MarokStyle.white2
    property int fontPixelSize: MarokStyle.fontSizeNormal
    property bool showIcon: true
    // Drawn red, for a price the balance does not cover.
    property bool insufficient: false
    readonly property string amountText: amountOf(kind, helper)
    readonly property var currency: currencies[kind] !== undefined ? currencies[kind] : currencies["gold"]

    // Placeholder marks of our own: a round token per currency.
    readonly property var currencies: ({
        "gold": { "mark": "G", "fill": "#d8a820", "edge": "#8a6410", "tip": "currency_view_gold_tooltip" },
        "bankGold": { "mark": "B", "fill": "#d8a820", "edge": "#8a6410", "tip": "currency_view_bank_gold_tooltip" },
        "inventoryGold": { "mark": "I", "fill": "#d8a820", "edge": "#8a6410",
                           "tip": "currency_view_inventory_gold_tooltip" },
        "coins": { "mark": "C", "fill": "#5aa0d8", "edge": "#2a5a88", "tip": "currency_view_marokcoins_tooltip" },
        "transferableCoins": { "mark": "T", "fill": "#7ec0f0", "edge": "#2a5a88",
                               "tip": "currency_view_marokcoins_transferable_tooltip" },
        "tournamentCoins": { "mark": "R", "fill": "#c070d0", "edge": "#6a3078",
                             "tip": "currency_view_tournamentcoins_tooltip" },
        "vouchers": { "mark": "V", "fill": "#d0d0d0", "edge": "#707070", "tip": "currency_view_vouchers_tooltip" },
        "wildcards": { "mark": "W", "fill": "#e07040", "edge": "#803010", "tip": "currency_view_wildcards_tooltip" },
        "tokens": { "mark": "K", "fill": "#60c060", "edge": "#206020", "tip": "currency_view_tokens_tooltip" },
        "dust": { "mark": "D", "fill": "#b0a0e0", "edge": "#504080", "tip": "currency_view_dust_tooltip" },
        "slivers": { "mark": "S", "fill": "#80d0d0", "edge": "#306868", "tip": "currency_view_slivers_tooltip" },
        "cores": { "mark": "O", "fill": "#f08080", "edge": "#803030", "tip": "currency_view_cores_tooltip" }
    })

    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }

    function amountOf(which, source) {
        if (!source)
            return "0"
        var coins = source.storeBalance
        switch (which) {
        case "bankGold": return source.bankGoldBalanceString
        case "inventoryGold": return source.inventoryGoldBalanceString
        case "coins": return coins ? coins.totalBalanceString : "0"
        case "transferableCoins": return coins ? coins.confirmedBalanceString : "0"
        case "tournamentCoins": return coins ? coins.tournamentCoinBalanceString : "0"
        case "vouchers": return grouped(source.tournamentTicketVouchers)
        case "wildcards": return grouped(source.preyWildcards)
        case "tokens": return grouped(source.preyHuntingTaskTokens)
        case "dust": return grouped(source.exaltedDustBalance) + "/" + grouped(source.exaltedDustMaximum)
        case "slivers": return grouped(source.exaltedSliversCount)
        case "cores": return grouped(source.exaltedCoreCount)
        default: return source.totalGoldBalanceString
        }
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Text {
            objectName: "balanceAmount"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: balanceView.insufficient ? MarokStyle.red1 : balanceView.textColor
            font.pixelSize: balanceView.fontPixelSize
            text: balanceView.amountText
        }

        Rectangle {
            objectName: "balanceIcon"
            visible: balanceView.showIcon
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            radius: 6
            color: balanceView.currency.fill
            border.color: balanceView.currency.edge
            border.width: 1

            Text {
                anchors.centerIn: parent
                color: "#1c1c1c"
                font.pixelSize: 8
                font.bold: true
                text: balanceView.currency.mark
            }
        }
    }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }

    ToolTip.visible: hover.containsMouse
    ToolTip.delay: MarokStyle.tooltipDelay
    ToolTip.text: qsTrId(balanceView.currency.tip)
}
