import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/MarokControls/TabFocus.js" as TabFocus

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

    // The row of the chosen boss in the list as it is sorted and filtered, -1 for none.
    function chosenRow() {
        return podiumDialog.controller ? podiumDialog.controller.bossSkinsModel.rowOfRace(podiumDialog.controller.chosenRace)
                                       : -1
    }

    function chooseRow(row, race) {
        var skins = podiumDialog.controller.bossSkinsModel
        podiumDialog.controller.onIndexChanged(skins.mapToSource(skins.index(row, 0)).row, race)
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
                id: bossList
                objectName: "bossList"
                width: parent.width
                height: 230
                clip: true
                model: podiumDialog.controller ? podiumDialog.controller.bossSkinsModel : null
                ScrollBar.vertical: ScrollBar {}
                // Tab stops at the list, framed, and the arrows choose the boss from the chosen one on.
                activeFocusOnTab: true
                keyNavigationEnabled: true
                Keys.onTabPressed: event.accepted = TabFocus.move(bossList, true)
                Keys.onBacktabPressed: event.accepted = TabFocus.move(bossList, false)
                onActiveFocusChanged: if (activeFocus) currentIndex = podiumDialog.chosenRow()
                onCurrentItemChanged: if (activeFocus && currentItem) currentItem.choose()

                MarokListFocusFrame { list: bossList }

                // The row takes the list's focus as its current item; the list, framed, shows it.
                delegate: Item {
                    id: bossEntry

                    function choose() {
                        podiumDialog.chooseRow(index, race)
                    }

                    width: ListView.view.width
                    height: MarokStyle.tableRowHeight

                    Rectangle {
                        objectName: "bossRow" + index
                        anchors.fill: parent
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
                                // With the keyboard on the list, a new current row chooses itself.
                                var choosesItself = bossList.activeFocus && bossList.currentIndex !== index
                                bossList.currentIndex = index
                                if (!choosesItself)
                                    bossEntry.choose()
                            }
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
