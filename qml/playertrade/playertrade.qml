import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The offers of a trade between two players: the character's own on the left, the partner's on
// the right, each under its owner's name. A click looks at an object, a right click offers to
// look at or inspect it. Closing the widget or rejecting ends the trade.
MarokSidebarWidget {
    id: trade
    objectName: "playertrade"
    caption: qsTrId("player_trade_caption")
    initialContentHeight: 190
    minContentHeight: 140

    readonly property var controller: widgetController
    readonly property bool partnerOffered: controller !== null && controller.counterOffer.length > 0

    component OfferColumn: Column {
        id: column
        property string ownerName: ""
        property var offer: []
        property int side: 0
        spacing: 2

        Text {
            objectName: "playerTradeName_" + column.side
            width: column.width
            text: column.ownerName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MarokStyle.gold1
            font.pixelSize: MarokStyle.fontSizeSmall + 1
        }
        Grid {
            columns: Math.max(1, Math.floor((column.width + 2) / 36))
            spacing: 2
            Repeater {
                model: column.offer
                delegate: Rectangle {
                    objectName: "playerTradeSlot_" + column.side + "_" + modelData.slotID
                    width: 34
                    height: 34
                    color: MarokStyle.inputBackground
                    border.color: slotMouse.containsMouse ? MarokStyle.gold2 : MarokStyle.grey2
                    border.width: MarokStyle.borderWidth

                    SingleObjecAppearanceInstanceRenderer {
                        objectName: "slotObject"
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        typeid: modelData.appearanceID
                        cumulativeCount: modelData.objectCount
                        liquidType: modelData.liquidType
                        hookDirection: modelData.hookDirection
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 2
                        visible: modelData.objectCount > 1
                        text: modelData.objectCount
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        style: Text.Outline
                        styleColor: "black"
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    Text {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.margins: 2
                        visible: modelData.objectUpgradeTier > 0
                        text: modelData.objectUpgradeTier
                        textFormat: Text.PlainText
                        color: MarokStyle.gold1
                        style: Text.Outline
                        styleColor: "black"
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    MouseArea {
                        id: slotMouse
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: {
                            if (!trade.controller)
                                return
                            const right = mouse.button === Qt.RightButton
                            if (column.side === 0) {
                                if (right)
                                    trade.controller.showContextMenuOwnTradeSide(modelData.slotID)
                                else
                                    trade.controller.lookOwnTradeSide(modelData.slotID)
                            } else if (right) {
                                trade.controller.showContextMenuCounterOfferTradeSide(modelData.slotID)
                            } else {
                                trade.controller.lookCounterOfferTradeSide(modelData.slotID)
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        id: offers
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: statusText.top
        anchors.margins: MarokStyle.spacing
        spacing: MarokStyle.spacing
        // A long offer in a short widget scrolls out of sight instead of covering the status line.
        clip: true

        OfferColumn {
            width: (offers.width - offers.spacing) / 2
            ownerName: trade.controller ? trade.controller.ownName : ""
            offer: trade.controller ? trade.controller.ownOffer : []
            side: 0
        }
        OfferColumn {
            width: (offers.width - offers.spacing) / 2
            ownerName: trade.controller ? trade.controller.tradePartnerName : ""
            offer: trade.controller ? trade.controller.counterOffer : []
            side: 1
        }
    }

    // Until the partner offers, the character waits for the offer; afterwards for the partner
    // to accept as well.
    Text {
        id: statusText
        objectName: "playerTradeStatus"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons.top
        anchors.margins: MarokStyle.spacing
        text: qsTrId(trade.partnerOffered ? "player_trade_wait_for_partner" : "player_trade_wait_for_offer")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: MarokStyle.grey1
        font.pixelSize: MarokStyle.fontSizeSmall
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: MarokStyle.spacing
        spacing: MarokStyle.spacing

        MarokDialogButton {
            objectName: "playerTradeAcceptButton"
            implicitWidth: (trade.width - 3 * MarokStyle.spacing) / 2
            visible: trade.partnerOffered
            text: qsTrId("accept")
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("player_trade_accept_tooltip")
            onClicked: if (trade.controller) trade.controller.acceptTrade()
        }
        MarokDialogButton {
            objectName: "playerTradeRejectButton"
            implicitWidth: (trade.width - 3 * MarokStyle.spacing) / 2
            text: qsTrId(trade.partnerOffered ? "player_trade_reject" : "cancel")
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId(trade.partnerOffered ? "player_trade_reject_tooltip" : "player_trade_cancel_tooltip")
            onClicked: if (trade.controller) trade.controller.rejectTrade()
        }
    }

    Lenshelp {
        objectName: "playerTradeLenshelp"
        anchors.fill: parent
        caption: qsTrId("player_trade_lenshelp_caption")
        content: qsTrId("player_trade_lenshelp")
    }
}
