import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// One side of an offer list as a table: who (or, for own and past offers, what), how many, the piece price, the total and the end.
// Dubious prices show red. Below it the table's action: accepting a chosen amount of the selected
// offer, or cancelling an own offer.
Rectangle {
    id: offerTable

    property string tableName: ""
    property string caption: ""
    property var offers: []
    // "accept", "cancel" or "" for a table without an action.
    property string action: ""
    property bool showStatus: false
    // The row the player chose; the list's own current index follows the model, not the player.
    property int selectedRow: -1
    readonly property var selectedOffer: selectedRow >= 0 && selectedRow < offers.length ? offers[selectedRow] : null

    signal acceptRequested(var offer, int amount)
    signal cancelRequested(var offer)

    color: MarokStyle.panelBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth

    onOffersChanged: selectedRow = -1

    // The columns' share of the width, in the order of the header.
    readonly property var columnShares: [0.28, 0.12, 0.18, 0.2, 0.22]

    function columnWidth(column) {
        return Math.floor((offerList.width - 8) * columnShares[column])
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 2

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.bold: true
            font.pixelSize: MarokStyle.fontSizeNormal
            elide: Text.ElideRight
            text: offerTable.caption
        }

        Row {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Repeater {
                model: [qsTrId("market_column_bidder"), qsTrId("market_column_amount"),
                        qsTrId("market_column_piece_price"), qsTrId("market_column_total"),
                        offerTable.showStatus ? qsTrId("market_column_status") : qsTrId("market_column_ends_at")]
                Text {
                    width: offerTable.columnWidth(index)
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    elide: Text.ElideRight
                    text: modelData
                }
            }
        }

        ListView {
            id: offerList
            objectName: offerTable.tableName + "List"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: offerTable.offers
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { }

            delegate: Rectangle {
                id: offerRow
                objectName: offerTable.tableName + "Row" + index
                width: offerList.width
                height: MarokStyle.tableRowHeight
                color: offerTable.selectedRow === index ? MarokStyle.tableRowSelected
                                              : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                readonly property color rowTextColor: modelData.isDubious ? MarokStyle.red1 : MarokStyle.textDefault

                Row {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    Repeater {
                        // Own and past offers carry no character's name: they name what was offered.
                        model: [offerTable.showStatus ? modelData.itemNameWithTier : modelData.bidder,
                                modelData.amountText, modelData.piecePriceText, modelData.totalPriceText,
                                offerTable.showStatus ? modelData.auctionStatus : modelData.endsAtTime]
                        Text {
                            objectName: offerRow.objectName + "Column" + index
                            width: offerTable.columnWidth(index)
                            height: MarokStyle.tableRowHeight
                            verticalAlignment: Text.AlignVCenter
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: MarokStyle.fontSizeNormal
                            color: offerRow.rowTextColor
                            text: modelData
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: offerTable.selectedRow = index
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: offerTable.action !== ""
            spacing: MarokStyle.spacing

            SpinBox {
                id: acceptAmount
                objectName: offerTable.tableName + "AcceptAmount"
                visible: offerTable.action === "accept"
                Layout.preferredWidth: 110
                Layout.preferredHeight: MarokStyle.buttonHeight + 8
                from: 1
                to: offerTable.selectedOffer ? Math.max(1, offerTable.selectedOffer.maximumAcceptAmount) : 1
                editable: true
            }

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeSmall
                elide: Text.ElideRight
                text: offerTable.action === "accept" && offerTable.selectedOffer
                      ? offerTable.selectedOffer.formatTotalValue(acceptAmount.value) : ""
            }

            MarokDialogButton {
                objectName: offerTable.tableName + "ActionButton"
                text: offerTable.action === "cancel" ? qsTrId("market_cancel_offer") : qsTrId("market_accept")
                enabled: offerTable.selectedOffer !== null
                         && (offerTable.action === "cancel" || offerTable.selectedOffer.maximumAcceptAmount > 0)
                onClicked: {
                    if (offerTable.action === "cancel")
                        offerTable.cancelRequested(offerTable.selectedOffer)
                    else
                        offerTable.acceptRequested(offerTable.selectedOffer, acceptAmount.value)
                }
            }
        }
    }
}
