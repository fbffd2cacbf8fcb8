import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The goods of the NPC the character trades with: what the NPC sells or buys, the amount of
// the chosen good, its price and the character's balance in the trade's currency.
MarokSidebarWidget {
    id: trade
    objectName: "npctrade"
    caption: qsTrId("npc_trade_caption")
    initialContentHeight: 280
    minContentHeight: 200

    readonly property var controller: widgetController
    readonly property bool buying: controller ? controller.npcIsBuying : true
    readonly property int selectedMaximum: controller && controller.selectedTypeId !== 0 ? goodsList.selectedMaximum : 0

    captionTools: [
        MarokSidebarWidgetButton {
            id: configureButton
            objectName: "npcTradeConfigureButton"
            symbol: "\u2261"
            onClicked: if (trade.controller) trade.controller.contextMenuForObject(0, 0)
            ToolTip.visible: configureMouse.containsMouse
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("npc_trade_configure_tooltip")
            MouseArea {
                id: configureMouse
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
            }
        }
    ]

    Connections {
        target: trade.controller
        function onRequestWidgetControlToTakeFocus() { nameFilter.forceActiveFocus() }
        function onFocusChanged() {
            if (trade.controller && !trade.controller.hasFocus)
                nameFilter.focus = false
        }
    }

    Column {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: MarokStyle.spacing
        spacing: MarokStyle.spacing

        Row {
            spacing: MarokStyle.spacing
            SingleObjecAppearanceInstanceRenderer {
                objectName: "npcTradeCurrencyObject"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                visible: typeid !== 0
                typeid: trade.controller ? trade.controller.currencyTypeId : 0
            }
            Text {
                text: qsTrId("npc_trade_currency")
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }
            Text {
                objectName: "npcTradeCurrencyName"
                // Gold is named as the prices name it, not after the coin that stands for it.
                text: !trade.controller ? "" : trade.controller.currencyIsGold ? qsTrId("npc_trade_currency_gold")
                                                                                 : trade.controller.currencyName
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }
        }

        Row {
            spacing: MarokStyle.spacing
            MarokDialogButton {
                objectName: "npcTradeBuyButton"
                // The chosen direction is framed in gold.
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: "transparent"
                    border.color: MarokStyle.gold1
                    border.width: 1
                    visible: parent.checked
                }
                implicitWidth: (header.width - MarokStyle.spacing) / 2
                text: qsTrId("buy")
                checkable: true
                checked: trade.buying
                down: checked
                ToolTip.visible: hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: qsTrId(checked ? "npc_trade_buy_checked_tooltip" : "npc_trade_buy_tooltip")
                onClicked: {
                    checked = Qt.binding(function() { return trade.buying })
                    if (trade.controller)
                        trade.controller.switchToBuyItems()
                }
            }
            MarokDialogButton {
                objectName: "npcTradeSellButton"
                // The chosen direction is framed in gold.
                Rectangle {
                    anchors.fill: parent
                    radius: 2
                    color: "transparent"
                    border.color: MarokStyle.gold1
                    border.width: 1
                    visible: parent.checked
                }
                implicitWidth: (header.width - MarokStyle.spacing) / 2
                text: qsTrId("npc_trade_sell")
                checkable: true
                checked: !trade.buying
                down: checked
                ToolTip.visible: hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: qsTrId(checked ? "npc_trade_sell_checked_tooltip" : "npc_trade_sell_tooltip")
                onClicked: {
                    checked = Qt.binding(function() { return !trade.buying })
                    if (trade.controller)
                        trade.controller.switchToSellItems()
                }
            }
        }

        MarokTextField {
            id: nameFilter
            objectName: "npcTradeNameFilter"
            width: header.width
            visible: trade.controller ? trade.controller.showNameFilter : false
            placeholderText: qsTrId("npc_trade_name_filter_placeholder")
            onTextChanged: if (trade.controller) trade.controller.requestFilterByName(text)
        }
    }

    ListView {
        id: goodsList
        objectName: "npcTradeGoodsList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: footer.top
        anchors.margins: MarokStyle.spacing
        clip: true
        model: trade.controller ? trade.controller.traderInventoryModel : null

        property int selectedMaximum: 0
        property real savedContentY: 0

        delegate: Rectangle {
            id: goodRow
            objectName: "npcTradeGood_" + model.appearanceID
            readonly property bool selected: trade.controller && trade.controller.selectedTypeId === model.appearanceID
                                             && trade.controller.selectedLiquidType === model.liquidType
            width: goodsList.width
            height: 32
            color: selected ? MarokStyle.tableRowSelected : (index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven)
            opacity: model.canBeTraded ? 1.0 : 0.5

            readonly property int maximum: model.maximumTradeAmount
            // The amount slider is bounded by the chosen row's maximum.
            function publishMaximum() {
                if (selected)
                    goodsList.selectedMaximum = maximum
            }
            onSelectedChanged: publishMaximum()
            onMaximumChanged: publishMaximum()
            Component.onCompleted: publishMaximum()

            Rectangle {
                id: goodSlot
                objectName: "npcTradeGoodObject"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.leftMargin: 1
                width: 30
                height: 30
                color: MarokStyle.inputBackground
                border.color: MarokStyle.grey2
                border.width: MarokStyle.borderWidth
                SingleObjecAppearanceInstanceRenderer {
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    typeid: model.appearanceID
                    liquidType: model.liquidType
                    hookDirection: model.hookDirection
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: goodSlot.right
                anchors.leftMargin: MarokStyle.spacing
                anchors.right: parent.right
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: model.name
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                }
                Text {
                    text: model.priceAndWeight
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                }
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: {
                    if (!trade.controller)
                        return
                    if (mouse.button === Qt.RightButton)
                        trade.controller.contextMenuForObject(model.appearanceID, model.liquidType)
                    else
                        trade.controller.traderObjectSelected(model.appearanceID, model.liquidType)
                }
            }
        }

        Connections {
            target: trade.controller
            function onRequestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate() {
                goodsList.savedContentY = goodsList.contentY
            }
            function onTradableGoodsListUpdated() {
                goodsList.contentY = goodsList.savedContentY
            }
        }
    }

    Column {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: MarokStyle.spacing
        spacing: MarokStyle.spacing

        // The amount's label and field on one line and the slider below them at the full width,
        // so that the slider keeps a usable length in a narrow sidebar.
        Item {
            width: footer.width
            height: amountField.height
            Text {
                id: amountLabel
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("npc_trade_amount")
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                font.pixelSize: MarokStyle.fontSizeSmall + 1
            }
            MarokTextField {
                id: amountField
                objectName: "npcTradeAmountField"
                anchors.right: parent.right
                width: 64
                validator: IntValidator { bottom: 0; top: 10000 }
                text: trade.controller ? String(trade.controller.amountPreselected) : "0"
                // Each typed digit is the amount, so that the price follows it and Ok trades what
                // the field shows; Return and the end of the editing commit it once more.
                function commit() {
                    if (trade.controller)
                        trade.controller.setAmountPreselected(parseInt(text) || 0)
                }
                onTextEdited: commit()
                onEditingFinished: commit()
            }
        }
        TradeAmountSlider {
            id: amountSlider
            objectName: "npcTradeAmountSlider"
            width: footer.width
            from: Math.min(1, trade.selectedMaximum)
            to: Math.max(1, trade.selectedMaximum)
            stepSize: 1
            enabled: trade.selectedMaximum > 0
            value: trade.controller ? trade.controller.amountPreselected : 0
            onMoved: if (trade.controller) trade.controller.setAmountPreselected(Math.round(value))
        }

        Item {
            width: footer.width
            height: okButton.height

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: MarokStyle.spacing
                Text {
                    text: qsTrId("npc_trade_price")
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                }
                Text {
                    id: priceText
                    objectName: "npcTradePrice"
                    text: trade.controller ? trade.controller.buyOrSellPrice : ""
                    textFormat: Text.PlainText
                    color: MarokStyle.gold1
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                    MouseArea {
                        id: priceMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: priceMouse.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: trade.controller ? qsTrId("gold_balance_tooltip").arg(trade.controller.totalBalance)
                                                     .arg(trade.controller.inventoryBalance).arg(trade.controller.bankBalance) : ""
                }
                Text {
                    objectName: "npcTradePriceUnit"
                    text: qsTrId(trade.controller && trade.controller.currencyIsGold ? "npc_trade_currency_gold"
                                                                                      : "npc_trade_currency_stock")
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall + 1
                }
            }

            MarokDialogButton {
                id: okButton
                objectName: "npcTradeOkButton"
                anchors.right: parent.right
                implicitWidth: 60
                text: qsTrId("ok")
                enabled: trade.controller ? trade.controller.amountPreselected > 0 : false
                ToolTip.visible: hovered
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: qsTrId(!enabled ? (trade.buying ? "npc_trade_select_goods_to_buy_tooltip"
                                                              : "npc_trade_select_goods_to_sell_tooltip")
                                              : (trade.buying ? "npc_trade_ok_buy_tooltip" : "npc_trade_ok_sell_tooltip"))
                onClicked: if (trade.controller) trade.controller.buyOrSellSelectedGoods(trade.controller.amountPreselected)
            }
        }
    }

    Lenshelp {
        objectName: "npcTradeLenshelp"
        anchors.fill: parent
        caption: qsTrId("npc_trade_lenshelp_caption")
        content: qsTrId("npc_trade_lenshelp")
    }
}
