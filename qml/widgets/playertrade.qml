import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The offers of a trade between two players: the character's own on the left, the partner's on
// the right, each under its owner's name. Closing the widget rejects the trade.
MarokSidebarWidget {
    id: trade
    objectName: "playertrade"
    caption: qsTrId("player_trade_caption")
    initialContentHeight: 160
    minContentHeight: 120

    readonly property var controller: widgetController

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
            columns: 2
            spacing: 2
            Repeater {
                model: column.offer
                delegate: Rectangle {
                    objectName: "playerTradeSlot_" + column.side + "_" + modelData.slotID
                    width: 34
                    height: 34
                    color: MarokStyle.inputBackground
                    border.color: MarokStyle.dialogBorder
                    Text {
                        anchors.centerIn: parent
                        text: modelData.appearanceID
                        textFormat: Text.PlainText
                        color: MarokStyle.white3
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    Text {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 2
                        visible: modelData.objectCount > 1
                        text: modelData.objectCount
                        textFormat: Text.PlainText
                        color: MarokStyle.white1
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (trade.controller) trade.controller.lookAtObject(column.side, modelData.slotID)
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
        anchors.bottom: acceptButton.top
        anchors.margins: MarokStyle.spacing
        spacing: MarokStyle.spacing

        OfferColumn {
            width: (offers.width - offers.spacing) / 2
            ownerName: trade.controller ? trade.controller.ownName : ""
            offer: trade.controller ? trade.controller.ownOffer : []
            side: 0
        }
        OfferColumn {
            width: (offers.width - offers.spacing) / 2
            ownerName: trade.controller ? trade.controller.counterName : ""
            offer: trade.controller ? trade.controller.counterOffer : []
            side: 1
        }
    }

    MarokDialogButton {
        id: acceptButton
        objectName: "playerTradeAcceptButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: MarokStyle.spacing
        text: qsTrId("player_trade_accept")
        enabled: trade.controller ? trade.controller.counterName !== "" : false
        onClicked: if (trade.controller) trade.controller.acceptTrade()
    }
}
