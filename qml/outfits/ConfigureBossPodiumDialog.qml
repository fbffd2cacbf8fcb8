import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A boss podium: the unlocked bosses by name, the preview of the chosen one, whether the boss,
// the podium and the floor show, and the way the boss looks.
MarokDialog {
    id: podiumDialog
    objectName: "configureBossPodiumDialog"

    property QtObject controller: null
    property bool clientSettingSmoothFiltering: false

    caption: qsTrId("configure_boss_podium_dialog_caption")
    width: 520

    function accept() {
        if (podiumDialog.controller)
            podiumDialog.controller.onOkClicked()
    }

    function cancel() {
        if (podiumDialog.controller)
            podiumDialog.controller.onCancelClicked()
    }

    Component.onCompleted: {
        podiumDialog.onReturnPressedFunction = podiumDialog.accept
        podiumDialog.onCancelPressedFunction = podiumDialog.cancel
    }

    Row {
        width: parent.width
        spacing: 12

        Column {
            spacing: 6

            OutfitPreview {
                objectName: "bossPreview"
                width: 150
                height: 150
                preset: podiumDialog.controller ? podiumDialog.controller.outfitPreset : null
                direction: podiumDialog.controller ? podiumDialog.controller.direction : 2
                floorShown: podiumDialog.controller ? podiumDialog.controller.showFloor : true
                smoothFiltering: podiumDialog.clientSettingSmoothFiltering
            }

            Row {
                spacing: 4
                MarokDialogButton {
                    objectName: "rotateLeftButton"
                    implicitWidth: 73
                    text: "\u21b6"
                    onClicked: podiumDialog.controller.direction = (podiumDialog.controller.direction + 3) % 4
                }
                MarokDialogButton {
                    objectName: "rotateRightButton"
                    implicitWidth: 73
                    text: "\u21b7"
                    onClicked: podiumDialog.controller.direction = (podiumDialog.controller.direction + 1) % 4
                }
            }

            MarokCheckBox {
                objectName: "showOutfitCheckBox"
                text: qsTrId("configure_boss_podium_show_outfit")
                checked: podiumDialog.controller ? podiumDialog.controller.showOutfit : true
                onToggled: podiumDialog.controller.showOutfit = checked
            }
            MarokCheckBox {
                objectName: "showSocketCheckBox"
                text: qsTrId("configure_boss_podium_show_podium")
                checked: podiumDialog.controller ? podiumDialog.controller.showSocket : true
                onToggled: podiumDialog.controller.showSocket = checked
            }
            MarokCheckBox {
                objectName: "showFloorCheckBox"
                text: qsTrId("configure_boss_podium_show_floor")
                checked: podiumDialog.controller ? podiumDialog.controller.showFloor : true
                onToggled: podiumDialog.controller.showFloor = checked
            }
        }

        Column {
            width: parent.width - 162
            spacing: 4

            MarokTextField {
                objectName: "bossFilter"
                width: parent.width
                placeholderText: qsTrId("outfit_dialog_filter_placeholder")
                onTextChanged: if (podiumDialog.controller) podiumDialog.controller.bossSkinsModel.outfitNameFilter = text
            }

            ListView {
                objectName: "bossList"
                width: parent.width
                height: 230
                clip: true
                model: podiumDialog.controller ? podiumDialog.controller.bossSkinsModel : null
                ScrollBar.vertical: ScrollBar {}
                delegate: Rectangle {
                    objectName: "bossRow" + index
                    width: ListView.view.width
                    height: MarokStyle.tableRowHeight
                    color: podiumDialog.controller && race === podiumDialog.controller.chosenRace
                           ? MarokStyle.tableRowSelected : index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: outfitName
                        textFormat: Text.PlainText
                        color: MarokStyle.textDefault
                        font.pixelSize: MarokStyle.fontSizeNormal
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            var sourceIndex = podiumDialog.controller.bossSkinsModel.mapToSource(
                                        podiumDialog.controller.bossSkinsModel.index(index, 0)).row
                            podiumDialog.controller.onIndexChanged(sourceIndex, race)
                        }
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        height: podiumButtons.height
        Row {
            id: podiumButtons
            anchors.right: parent.right
            spacing: 6
            MarokDialogButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: podiumDialog.accept()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: podiumDialog.cancel()
            }
        }
    }
}
