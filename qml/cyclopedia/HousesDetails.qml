import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The chosen house: its preview on a small world of its own, its state and what the player can
// do with it.
Item {
    id: details

    property QtObject controller: null
    property var house: ({})
    readonly property bool hasHouse: house.houseId !== undefined
    readonly property int houseState: hasHouse ? house.state : 6
    signal actionRequested(int action)

    property WorldMapCameraViewport cameraViewport: WorldMapCameraViewport {}

    function number(value) { return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0) }
    function handOver() {
        if (!controller)
            return
        controller.setHouseWorldMapQuickItem(preview)
        controller.setHouseCameraViewport(cameraViewport)
    }
    onControllerChanged: handOver()
    Component.onCompleted: handOver()

    Rectangle {
        id: previewFrame
        objectName: "housePreview"
        width: parent.width
        height: Math.min(200, parent.height * 0.45)
        color: "#101418"
        border.color: MarokStyle.dialogBorder
        clip: true

        WorldMap {
            id: preview
            objectName: "houseWorldMap"
            anchors.fill: parent
            anchors.margins: 1
            onWidthChanged: details.cameraViewport.size = Qt.size(width, height)
            onHeightChanged: details.cameraViewport.size = Qt.size(width, height)
        }
        Text {
            objectName: "noHouseSelected"
            anchors.centerIn: parent
            visible: !details.hasHouse
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("houses_no_house_selected")
        }
        Column {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4
            spacing: 2
            MarokDialogButton {
                objectName: "previewZoomIn"
                text: "+"
                implicitWidth: 30
                onClicked: details.cameraViewport.scaleFactor = Math.min(4, details.cameraViewport.scaleFactor * 2)
            }
            MarokDialogButton {
                objectName: "previewZoomOut"
                text: "-"
                implicitWidth: 30
                onClicked: details.cameraViewport.scaleFactor = Math.max(0.25, details.cameraViewport.scaleFactor / 2)
            }
        }
        Slider {
            objectName: "layerSlider"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 4
            orientation: Qt.Vertical
            visible: details.controller && details.controller.maximumHouseLayer > details.controller.minimumHouseLayer
            from: details.controller ? details.controller.maximumHouseLayer : 0
            to: details.controller ? details.controller.minimumHouseLayer : 0
            stepSize: 1
            onMoved: details.cameraViewport.translateToLayer(value)
        }
        Rectangle {
            objectName: "compassRose"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: 4
            width: 28
            height: 28
            radius: 14
            color: MarokStyle.buttonBackground
            border.color: MarokStyle.dialogBorder
            Rectangle {
                readonly property real angle: 2 * Math.PI * (details.controller ? details.controller.timeOfDayNormalized : 0)
                width: 6
                height: 6
                radius: 3
                color: MarokStyle.gold2
                x: 11 + 9 * Math.sin(angle)
                y: 11 + 9 * Math.cos(angle)
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (details.controller) details.controller.centerHouse()
            }
        }
    }

    Column {
        anchors.top: previewFrame.bottom
        anchors.topMargin: MarokStyle.spacing
        width: parent.width
        spacing: 3
        visible: details.hasHouse

        Row {
            spacing: 8
            Text {
                objectName: "detailsCaption"
                textFormat: Text.PlainText
                color: MarokStyle.gold2
                font.pixelSize: MarokStyle.fontSizeLarge
                text: qsTrId(details.houseState === 0 ? "houses_state_auction_caption"
                           : details.houseState === 1 ? "houses_state_empty_caption"
                           : details.houseState === 2 ? "houses_state_rented_caption"
                           : details.houseState === 3 ? "houses_state_transfer_pending_caption"
                           : details.houseState === 4 ? "houses_state_move_out_pending_caption"
                           : "houses_state_updating_caption")
            }
            MarokDialogButton {
                objectName: "showOnMap"
                text: qsTrId("houses_details_show_on_map")
                onClicked: details.controller.showOnCyclopediaMap()
            }
        }
        Text {
            objectName: "detailsHouseName"
            textFormat: Text.PlainText
            color: MarokStyle.white2
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
            text: details.hasHouse ? details.house.name : ""
        }
        Text {
            visible: details.houseState === 6
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("houses_details_updating")
        }
        Text {
            visible: details.houseState === 1
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("houses_details_unoccupied")
        }
        // An auction.
        Text {
            visible: details.houseState === 0 && !details.house.hasBids
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("houses_details_auction_no_bids")
        }
        HousesLabelValue {
            visible: details.houseState === 0 && details.house.hasBids === true
            labelId: "houses_label_highest_bidder"
            valueObjectName: "highestBidder"
            value: details.hasHouse ? details.house.highestBidderName : ""
        }
        HousesLabelValue {
            visible: details.houseState === 0
            labelId: "houses_label_end_time"
            value: details.hasHouse ? details.house.auctionEndStringMulti : ""
        }
        Row {
            visible: details.houseState === 0 && details.house.hasBids === true
            spacing: 4
            HousesLabelValue {
                labelId: "houses_label_highest_bid"
                value: details.hasHouse ? details.number(details.house.highestBid) : ""
            }
            // A gold coin, as the balance views draw it.
            Rectangle { width: 12; height: 12; radius: 6; color: "#d8a820"; border.color: "#8a6410"; y: 3 }
        }
        HousesLabelValue {
            visible: details.houseState === 0 && details.house.ownLimitSet === true
            labelId: "houses_label_your_limit"
            valueObjectName: "ownLimit"
            value: details.hasHouse ? details.number(details.house.ownBidLimit) : ""
        }
        // A rental, with a transfer or move-out pending.
        HousesLabelValue {
            visible: details.houseState >= 2 && details.houseState <= 4
            labelId: "houses_label_rentee"
            valueObjectName: "renterName"
            value: details.hasHouse ? details.house.renterName : ""
        }
        HousesLabelValue {
            visible: details.houseState >= 2 && details.houseState <= 4
            labelId: "houses_label_paid_until"
            value: details.hasHouse ? details.house.paidUntilStringMulti : ""
        }
        HousesLabelValue {
            visible: details.houseState === 3
            labelId: "houses_label_new_owner"
            value: details.hasHouse ? details.house.newOwnerName : ""
        }
        HousesLabelValue {
            visible: details.houseState === 3 || details.houseState === 4
            labelId: "houses_label_date"
            value: !details.hasHouse ? "" : details.houseState === 3 ? details.house.transferTimestampStringMulti
                                                                 : details.house.moveOutTimestampStringMulti
        }
        HousesLabelValue {
            visible: details.houseState === 3
            labelId: "houses_label_price"
            value: details.hasHouse ? details.number(details.house.transferPrice) : ""
        }

        Flow {
            width: parent.width
            spacing: 4
            Repeater {
                model: [
                    { action: 1, textId: "houses_action_name_bid", shown: details.houseState === 0, reason: "disableBidReasonString" },
                    { action: 2, textId: "houses_action_name_move_out", shown: details.houseState === 2 && details.house.isOwnHouse === true, reason: "disableMoveOutReasonString" },
                    { action: 4, textId: "houses_action_name_cancel_move_out", shown: details.houseState === 4 && details.house.isOwnHouse === true, reason: "disableCancelMoveOutReasonString" },
                    { action: 3, textId: "houses_action_name_transfer", shown: details.houseState === 2 && details.house.isOwnHouse === true, reason: "disableTransferReasonString" },
                    { action: 5, textId: "houses_action_name_cancel_transfer", shown: details.houseState === 3 && details.house.isOwnHouse === true, reason: "disableCancelTransferReasonString" },
                    { action: 6, textId: "houses_action_name_accept_transfer", shown: details.houseState === 3 && details.house.isHouseOfferedToMe === true, reason: "disableAcceptTransferReasonString" },
                    { action: 7, textId: "houses_action_name_reject_transfer", shown: details.houseState === 3 && details.house.isHouseOfferedToMe === true, reason: "disableRejectTransferReasonString" }
                ]
                delegate: MarokDialogButton {
                    objectName: "houseAction" + modelData.action
                    readonly property string reason: details.hasHouse && details.house[modelData.reason] ? details.house[modelData.reason] : ""
                    visible: modelData.shown
                    enabled: reason === ""
                    text: qsTrId(modelData.textId)
                    ToolTip.visible: hovered && reason !== ""
                    ToolTip.text: reason
                    onClicked: details.actionRequested(modelData.action)
                }
            }
        }
    }
}
