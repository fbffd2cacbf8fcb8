import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The choice of the new main character among the server's candidates: one row selected, then
// "buy now". Up and Down move the selection, Return buys, Escape cancels.
MarokDialog {
    id: mainCharacterDialog

    property QtObject controller: null
    readonly property var candidates: controller ? controller.mainCharInfos : []
    property int selectedRow: -1
    readonly property var columns: [
        { "textId": "maincharacterchange_column_character", "role": "characterName", "share": 0.36 },
        { "textId": "maincharacterchange_column_world", "role": "worldName", "share": 0.24 },
        { "textId": "characterselection_column_vocation", "role": "vocation", "share": 0.26 },
        { "textId": "characterselection_column_level", "role": "level", "share": 0.14 }
    ]

    caption: qsTrId("maincharacterchange_caption")
    width: 480

    function buy() {
        if (mainCharacterDialog.controller && selectedRow >= 0 && selectedRow < candidates.length)
            mainCharacterDialog.controller.requestMainCharChange(candidates[selectedRow].characterName)
    }

    function cancel() {
        if (mainCharacterDialog.controller)
            mainCharacterDialog.controller.requestClose()
    }

    function moveSelection(key) {
        if (candidates.length === 0)
            return
        if (key === Qt.Key_Down)
            selectedRow = Math.min(candidates.length - 1, selectedRow + 1)
        else if (key === Qt.Key_Up)
            selectedRow = Math.max(0, selectedRow - 1)
        candidateList.positionViewAtIndex(selectedRow, ListView.Contain)
    }

    Component.onCompleted: {
        mainCharacterDialog.onReturnPressedFunction = mainCharacterDialog.buy
        mainCharacterDialog.onCancelPressedFunction = mainCharacterDialog.cancel
        mainCharacterDialog.onKeyPressedFunction = mainCharacterDialog.moveSelection
    }

    Rectangle {
        width: parent.width
        height: 7 * MarokStyle.tableRowHeight + 2
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: 1

        Row {
            id: candidateHeader
            x: 1
            y: 1
            width: parent.width - 2
            height: MarokStyle.tableRowHeight

            Repeater {
                model: mainCharacterDialog.columns
                Rectangle {
                    width: candidateHeader.width * modelData.share
                    height: candidateHeader.height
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
            id: candidateList
            objectName: "candidateList"
            anchors.top: candidateHeader.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 1
            clip: true
            model: mainCharacterDialog.candidates
            ScrollBar.vertical: ScrollBar {}

            delegate: Rectangle {
                id: candidateRow
                objectName: "candidateRow" + index
                readonly property var candidate: modelData
                width: candidateList.width
                height: MarokStyle.tableRowHeight
                color: index === mainCharacterDialog.selectedRow ? MarokStyle.tableRowSelected
                                                                 : index % 2 === 0 ? MarokStyle.tableRowEven
                                                                                   : MarokStyle.tableRowOdd

                Row {
                    anchors.fill: parent
                    Repeater {
                        model: mainCharacterDialog.columns
                        Text {
                            width: candidateRow.width * modelData.share
                            anchors.verticalCenter: parent.verticalCenter
                            leftPadding: 4
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: MarokStyle.white2
                            font.pixelSize: MarokStyle.fontSizeNormal
                            text: String(candidateRow.candidate[modelData.role])
                        }
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: mainCharacterDialog.selectedRow = index
                    onDoubleClicked: {
                        mainCharacterDialog.selectedRow = index
                        mainCharacterDialog.buy()
                    }
                }
            }
        }

        Text {
            objectName: "noCharacterText"
            anchors.top: candidateHeader.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8
            visible: mainCharacterDialog.candidates.length === 0
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: MarokStyle.grey1
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("maincharacterchange_message_nocharacteravailable")
        }
    }

    Item {
        width: parent.width
        height: mainCharacterButtons.height

        Row {
            id: mainCharacterButtons
            anchors.right: parent.right
            spacing: 8

            MarokDialogButton {
                objectName: "buyButton"
                text: qsTrId("store_buy_now")
                enabled: mainCharacterDialog.selectedRow >= 0
                         && mainCharacterDialog.selectedRow < mainCharacterDialog.candidates.length
                onClicked: mainCharacterDialog.buy()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: mainCharacterDialog.cancel()
            }
        }
    }
}
