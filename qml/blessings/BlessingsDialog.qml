import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The character's blessings: charges of each (a click opens its offer in the store), what a
// death costs, how premium time lowers the loss, and the history of gained and lost blessings.
MarokDialog {
    id: blessingsDialog

    property QtObject controller: null
    readonly property QtObject blessings: controller ? controller.blessingsData : null

    caption: qsTrId("blessings_dialog_caption")
    width: 560

    function close() {
        if (blessingsDialog.controller)
            blessingsDialog.controller.requestClose()
    }

    Component.onCompleted: {
        blessingsDialog.onReturnPressedFunction = blessingsDialog.close
        blessingsDialog.onCancelPressedFunction = blessingsDialog.close
    }

    component Headline: Text {
        color: MarokStyle.textCaption
        font.pixelSize: MarokStyle.fontSizeNormal
        font.bold: true
    }

    Headline {
        text: qsTrId("blessings_dialog_blessings_headline")
    }

    Flow {
        objectName: "blessingTiles"
        width: parent.width
        spacing: 6

        Repeater {
            model: blessingsDialog.blessings ? blessingsDialog.blessings.blessingsWithCharges : []

            Rectangle {
                objectName: "blessingTile" + modelData.blessingId
                width: 128
                height: 72
                radius: 2
                color: blessingMouse.containsMouse ? MarokStyle.buttonBackgroundHovered : MarokStyle.panelBackground
                border.color: modelData.blessingCharges > 0 ? MarokStyle.gold2 : MarokStyle.dialogBorder
                border.width: 1

                Image {
                    id: blessingIcon
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    source: modelData.blessingImage
                    opacity: modelData.blessingCharges > 0 ? 1 : 0.4
                }
                Column {
                    anchors.left: blessingIcon.right
                    anchors.leftMargin: 4
                    anchors.right: parent.right
                    anchors.rightMargin: 2
                    anchors.verticalCenter: parent.verticalCenter

                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData.blessingName
                    }
                    Text {
                        objectName: "blessingCharges"
                        width: parent.width
                        wrapMode: Text.Wrap
                        color: MarokStyle.gold1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: qsTrId(modelData.blessingCharges === 1 ? "blessings_dialog_charges_singular"
                                                                      : "blessings_dialog_charges")
                              .arg(modelData.blessingCharges)
                              .arg(modelData.blessingChargesFromStore)
                    }
                }
                MouseArea {
                    id: blessingMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: blessingsDialog.controller.requestOpenStoreWithBlessingOffer(modelData.blessingId)
                }
            }
        }
    }

    Headline {
        text: qsTrId("blessings_dialog_death_penalty_headline")
    }

    Column {
        width: parent.width
        spacing: 2

        Repeater {
            model: blessingsDialog.blessings ? blessingsDialog.blessings.deathPenaltyText : []
            Text {
                objectName: "deathPenaltyLine" + index
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: MarokStyle.textDefault
                font.pixelSize: MarokStyle.fontSizeNormal
                text: modelData
            }
        }
    }

    Row {
        width: parent.width
        spacing: 8

        Text {
            objectName: "promotionText"
            width: parent.width - (premiumButton.visible ? premiumButton.width + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: blessingsDialog.blessings ? blessingsDialog.blessings.promotionLossReductionText : ""
        }
        MarokDialogButton {
            id: premiumButton
            objectName: "premiumButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: blessingsDialog.blessings ? !blessingsDialog.blessings.isPremium : false
            text: qsTrId("blessings_dialog_get_premium")
            onClicked: blessingsDialog.controller.requestOpenStoreWithPremiumCategory()
        }
    }

    Headline {
        text: qsTrId("blessings_dialog_history_headline")
    }

    Rectangle {
        width: parent.width
        height: 5 * MarokStyle.tableRowHeight + 2
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        ListView {
            id: historyList
            objectName: "historyList"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: blessingsDialog.blessings ? blessingsDialog.blessings.blessingHistory : []
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                objectName: "historyRow" + index
                width: historyList.width
                height: MarokStyle.tableRowHeight
                color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                Row {
                    anchors.fill: parent
                    spacing: 6
                    Text {
                        width: 130
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 4
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData.timestamp
                    }
                    Text {
                        objectName: "historyDescription"
                        width: parent.width - 136
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: modelData.blessingWasGained ? MarokStyle.green1 : MarokStyle.red1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: modelData.description
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: MarokStyle.buttonHeight + 8

        MarokDialogButton {
            objectName: "closeButton"
            anchors.right: parent.right
            text: qsTrId("close")
            onClicked: blessingsDialog.close()
        }
    }
}
