import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The coin transactions, a page at a time: date, the change with its currency, the description,
// and the details where the server keeps them.
Item {
    id: historyPage

    property QtObject controller: null
    readonly property QtObject page: controller ? controller.transactionPage : null

    Row {
        id: header
        width: parent.width
        height: 22
        Repeater {
            model: [{ "id": "date_column_header", "w": 150 }, { "id": "store_history_caption_balance", "w": 120 },
                    { "id": "store_history_caption_description", "w": 260 }]
            Text {
                width: modelData.w
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.bold: true
                font.pixelSize: MarokStyle.fontSizeNormal
                text: qsTrId(modelData.id)
            }
        }
    }

    ListView {
        objectName: "historyList"
        anchors.top: header.bottom
        anchors.bottom: pageRow.top
        anchors.bottomMargin: 4
        width: parent.width
        clip: true
        model: historyPage.page ? historyPage.page.transactionEntries : []
        ScrollBar.vertical: ScrollBar {}
        delegate: Rectangle {
            objectName: "historyRow" + index
            width: ListView.view.width - 12
            height: MarokStyle.tableRowHeight
            color: index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
            Row {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: 150
                    textFormat: Text.PlainText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: modelData.dateString
                }
                Row {
                    width: 120
                    spacing: 4
                    Text {
                        textFormat: Text.PlainText
                        color: modelData.transactionType === TransactionHistoryEntry.TRANSACTION_TYPE_NEGATIVE
                               ? MarokStyle.red1
                               : modelData.transactionType === TransactionHistoryEntry.TRANSACTION_TYPE_POSITIVE
                                 ? MarokStyle.green1 : MarokStyle.blue1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData.changeText
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10
                        height: 10
                        radius: 5
                        color: modelData.currencyType === StoreOfferQuantityConfiguration.TOURNAMENT_COINS
                               ? "#c070d0" : "#5aa0d8"
                    }
                }
                Text {
                    width: 260
                    elide: Text.ElideRight
                    // The entry's description is the server's text, escaped.
                    textFormat: Text.StyledText
                    color: MarokStyle.textDefault
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: modelData.description
                }
                MarokDialogButton {
                    objectName: "detailsButton" + index
                    visible: modelData.detailsAvailable
                    implicitHeight: MarokStyle.tableRowHeight - 2
                    text: qsTrId("details")
                    onClicked: if (historyPage.controller)
                                   historyPage.controller.requestTransactionDetailsAndShowPage(modelData.transactionID)
                }
            }
        }
    }

    Row {
        id: pageRow
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        MarokDialogButton {
            objectName: "previousPageButton"
            text: qsTrId("previous_page")
            enabled: historyPage.page !== null && historyPage.page.canLoadPreviousPage
            onClicked: historyPage.controller.previousTransactionPage()
        }
        Text {
            objectName: "pageText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("page_current_and_max").arg(historyPage.page ? historyPage.page.currentPage + 1 : 0)
                  .arg(historyPage.page ? historyPage.page.numberOfPages : 0)
        }
        MarokDialogButton {
            objectName: "nextPageButton"
            text: qsTrId("next_page")
            enabled: historyPage.page !== null && historyPage.page.canLoadNextPage
            onClicked: historyPage.controller.nextTransactionPage()
        }
    }
}
