import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The details of a coin transaction that went through the market: one purchase or sale, or an
// offer served in parts with its history. It waits until the store has the details.
MarokDialog {
    id: transactionDetailsDialog

    property QtObject controller: null
    readonly property bool loaded: controller ? controller.transactionLoaded : false
    readonly property bool multi: controller ? controller.transactionType === 1 : false
    readonly property int labelWidth: 190

    caption: qsTrId("transaction_details_dialog_caption")
    width: 520

    function close() {
        if (transactionDetailsDialog.controller)
            transactionDetailsDialog.controller.requestClose()
    }

    Component.onCompleted: {
        transactionDetailsDialog.onCancelPressedFunction = transactionDetailsDialog.close
        transactionDetailsDialog.onReturnPressedFunction = transactionDetailsDialog.close
    }

    component DetailLine: Row {
        property string label: ""
        default property alias value: valueHolder.data
        width: parent ? parent.width : 0
        height: MarokStyle.tableRowHeight

        Text {
            width: transactionDetailsDialog.labelWidth
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: parent.label
        }
        Item {
            id: valueHolder
            width: parent.width - transactionDetailsDialog.labelWidth
            height: parent.height
        }
    }

    component ValueText: Text {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: MarokStyle.white2
        font.pixelSize: MarokStyle.fontSizeNormal
    }

    Row {
        objectName: "waitingIndicator"
        visible: !transactionDetailsDialog.loaded
        spacing: 8

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            source: "/images/dynamic/dynamic-image-loading.png"
        }
        Text {
            objectName: "waitingText"
            anchors.verticalCenter: parent.verticalCenter
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("data_loading_wait")
        }
    }

    Column {
        objectName: "singleTransactionDetails"
        width: parent.width
        visible: transactionDetailsDialog.loaded && !transactionDetailsDialog.multi

        DetailLine {
            label: qsTrId("transaction_details_date")
            ValueText {
                objectName: "singleDateText"
                text: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.singleTransactionDate : ""
            }
        }
        DetailLine {
            label: qsTrId("transaction_details_description")
            ValueText {
                objectName: "singleDescriptionText"
                text: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.singleTransactionDescription : ""
            }
        }
        DetailLine {
            label: qsTrId("transaction_details_character")
            ValueText {
                objectName: "singleCharacterText"
                text: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.singleTransactionCharacterName : ""
            }
        }
        DetailLine {
            objectName: "singleCoinLine"
            label: qsTrId(transactionDetailsDialog.controller && transactionDetailsDialog.controller.singleTransactionCoinBalanceChange < 0
                          ? "transaction_details_coins_sold" : "transaction_details_coins_purchased")
            CurrencyAmount {
                anchors.verticalCenter: parent.verticalCenter
                amount: transactionDetailsDialog.controller ? Math.abs(transactionDetailsDialog.controller.singleTransactionCoinBalanceChange) : 0
            }
        }
        DetailLine {
            label: qsTrId("transaction_details_piece_price")
            CurrencyAmount {
                anchors.verticalCenter: parent.verticalCenter
                gold: true
                amount: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.singleTransactionPiecePrice : 0
            }
        }
        DetailLine {
            objectName: "singleGoldLine"
            label: qsTrId(transactionDetailsDialog.controller && transactionDetailsDialog.controller.singleTransactionGoldBalanceChange < 0
                          ? "transaction_details_gold_balance_negative" : "transaction_details_gold_balance_positive")
            CurrencyAmount {
                anchors.verticalCenter: parent.verticalCenter
                gold: true
                amount: transactionDetailsDialog.controller ? Math.abs(transactionDetailsDialog.controller.singleTransactionGoldBalanceChange) : 0
            }
        }
    }

    Column {
        objectName: "multiTransactionDetails"
        width: parent.width
        spacing: 6
        visible: transactionDetailsDialog.loaded && transactionDetailsDialog.multi

        Column {
            width: parent.width

            DetailLine {
                label: qsTrId("transaction_details_character")
                ValueText {
                    objectName: "multiCharacterText"
                    text: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.multiTransactionCharacterName : ""
                }
            }
            DetailLine {
                label: qsTrId("transaction_details_total_offer")
                CurrencyAmount {
                    anchors.verticalCenter: parent.verticalCenter
                    amount: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.multiTransactionTotalCoins : 0
                }
            }
            DetailLine {
                label: qsTrId("transaction_details_piece_price")
                CurrencyAmount {
                    anchors.verticalCenter: parent.verticalCenter
                    gold: true
                    amount: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.multiTransactionPiecePrice : 0
                }
            }
            DetailLine {
                label: qsTrId("transaction_details_received_gold")
                CurrencyAmount {
                    anchors.verticalCenter: parent.verticalCenter
                    gold: true
                    amount: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.multiTransactionReceivedGold : 0
                }
            }
            DetailLine {
                label: qsTrId("transaction_details_sold_coins")
                CurrencyAmount {
                    anchors.verticalCenter: parent.verticalCenter
                    amount: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.multiTransactionSoldCoins : 0
                }
            }
            DetailLine {
                label: qsTrId("transaction_details_coins_remaining_market")
                CurrencyAmount {
                    anchors.verticalCenter: parent.verticalCenter
                    amount: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.multiTransactionCoinsReainingInMarket : 0
                }
            }
        }

        Text {
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
            text: qsTrId("transaction_details_history_headline")
        }

        Rectangle {
            width: parent.width
            height: 6 * MarokStyle.tableRowHeight + 2
            color: MarokStyle.inputBackground
            border.color: MarokStyle.dialogBorder
            border.width: 1

            Row {
                id: historyHeader
                x: 1
                y: 1
                width: parent.width - 2
                height: MarokStyle.tableRowHeight

                Repeater {
                    model: [
                        { "textId": "date_column_header", "share": 0.32 },
                        { "textId": "transaction_details_description_column", "share": 0.40 },
                        { "textId": "transaction_details_balance_column", "share": 0.28 }
                    ]
                    Rectangle {
                        width: historyHeader.width * modelData.share
                        height: historyHeader.height
                        color: MarokStyle.dialogCaptionBackground
                        Text {
                            anchors.fill: parent
                            anchors.leftMargin: 4
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: MarokStyle.textCaption
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: qsTrId(modelData.textId)
                        }
                    }
                }
            }

            ListView {
                id: historyList
                objectName: "historyList"
                anchors.top: historyHeader.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 1
                clip: true
                model: transactionDetailsDialog.controller ? transactionDetailsDialog.controller.multiTransactionChildTransactionList : []
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    objectName: "historyRow" + index
                    width: historyList.width
                    height: MarokStyle.tableRowHeight
                    color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                    Row {
                        anchors.fill: parent

                        Text {
                            width: parent.width * 0.32
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 4
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: MarokStyle.white2
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: modelData.dateString
                        }
                        Text {
                            objectName: "historyDescription"
                            width: parent.width * 0.40
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 4
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: MarokStyle.white2
                            font.pixelSize: MarokStyle.fontSizeSmall
                            text: modelData.description
                        }
                        Item {
                            width: parent.width * 0.28
                            height: parent.height
                            CurrencyAmount {
                                objectName: "historyBalance"
                                anchors.right: parent.right
                                anchors.rightMargin: 4
                                anchors.verticalCenter: parent.verticalCenter
                                showSign: true
                                gold: modelData.currency === 1
                                amount: modelData.balanceChange
                                textColor: modelData.balanceChange < 0 ? MarokStyle.red1 : MarokStyle.green1
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: MarokStyle.buttonHeight

        MarokDialogButton {
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: transactionDetailsDialog.close()
        }
    }
}
