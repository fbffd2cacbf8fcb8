import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One hunting-task slot laid out by its state: the races to choose from with the hunt amount,
// the running or finished hunt with its reward, the locked slot's unlock buttons, or the
// exhausted mark. The page hands in its four prices.
Rectangle {
    id: taskView

    property QtObject task: null
    property int goldRerollPrice: -1
    property int raceSelectionPrice: -1
    property int cancelHuntingTaskPrice: -1
    property int rerollRewardPrice: -1
    property string hoverText: ""
    property int selectedRaceId: -1
    property bool bigAmount: false
    readonly property var selectedRace: selectedRaceOf(task ? task.races : null, selectedRaceId)

    function selectedRaceOf(model, raceId) {
        if (!model || raceId < 0)
            return null
        for (var row = 0; row < model.rowCount(); ++row) {
            var index = model.index(row, 0)
            if (model.data(index, 257) === raceId)
                return { id: raceId, bigHuntAmountUnlocked: model.data(index, 265) }
        }
        return null
    }

    HuntingTaskHelper {
        id: helper
        task: taskView.task
    }

    objectName: task ? "huntingTaskSlot" + task.slotId : "huntingTaskSlot"
    width: 236
    implicitHeight: column.implicitHeight + 12
    color: MarokStyle.panelBackground
    border.color: MarokStyle.dialogBorder
    border.width: MarokStyle.borderWidth

    onTaskChanged: {
        selectedRaceId = -1
        bigAmount = false
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 6
        spacing: 6

        PreySlotCaption {
            text: helper.caption
        }

        // The races to choose from.
        ColumnLayout {
            visible: helper.selecting
            Layout.fillWidth: true
            spacing: 4

            MarokTextField {
                objectName: "raceFilter"
                visible: helper.state === helper.selectionAll
                Layout.fillWidth: true
                placeholderText: qsTrId("type_to_search_placeholder")
                onTextChanged: if (taskView.task) taskView.task.setRacesFilter(text)
            }
            // The arrows walk the races and Space or Return chooses the framed one, as a click does.
            MarokSelectionList {
                id: raceList
                objectName: "raceList"
                Layout.fillWidth: true
                Layout.preferredHeight: 140
                model: helper.selecting ? taskView.task.races : null
                onPicked: taskView.selectedRaceId = currentItem.raceId
                delegate: Rectangle {
                    objectName: "race_" + model.id
                    readonly property int raceId: model.id
                    width: ListView.view.width
                    height: MarokStyle.tableRowHeight
                    color: model.id === taskView.selectedRaceId ? MarokStyle.tableRowSelected
                         : index % 2 ? MarokStyle.tableRowOdd : MarokStyle.tableRowEven
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 4
                        width: parent.width - 8
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: model.isPreySelected ? MarokStyle.textDisabled : MarokStyle.white2
                        font.pixelSize: MarokStyle.fontSizeNormal
                        text: model.name + "  (" + model.smallHuntAmount + "/" + model.bigHuntAmount + ")"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: raceList.pick(index)
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                color: MarokStyle.white3
                font.pixelSize: MarokStyle.fontSizeNormal
                text: qsTrId("preyhuntingtask_hunt_amount_caption")
            }
            RowLayout {
                spacing: 2
                RadioButton {
                    objectName: "smallAmountButton"
                    focusPolicy: Qt.TabFocus
                    checked: !taskView.bigAmount
                    onClicked: taskView.bigAmount = false
                }
                Text {
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: qsTrId("preyhuntingtask_small_amount")
                }
                RadioButton {
                    id: bigAmountButton
                    objectName: "bigAmountButton"
                    Layout.leftMargin: 12
                    focusPolicy: Qt.TabFocus
                    enabled: taskView.selectedRace !== null && taskView.selectedRace.bigHuntAmountUnlocked
                    checked: taskView.bigAmount
                    onClicked: taskView.bigAmount = true
                }
                Text {
                    textFormat: Text.PlainText
                    color: bigAmountButton.enabled ? MarokStyle.white2 : MarokStyle.textDisabled
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: qsTrId("preyhuntingtask_big_amount")
                }
            }
            MarokDialogButton {
                objectName: "startHuntButton"
                Layout.fillWidth: true
                icon.source: "/images/preyhuntingtask-select.png"
                text: qsTrId("preyhuntingtask_start")
                enabled: taskView.selectedRaceId >= 0
                onClicked: taskView.task.startPreyHuntTask(taskView.selectedRaceId, taskView.bigAmount)
            }
            MarokDialogButton {
                objectName: "listRerollButton"
                visible: helper.state === helper.selectionGrid
                Layout.fillWidth: true
                icon.source: "/images/prey-list-reroll.png"
                text: taskView.task && taskView.task.freeListRerollAvailable
                      ? qsTrId("prey_list_reroll") + " (" + qsTrId("prey_list_reroll_is_free") + ")"
                      : qsTrId("prey_list_reroll") + " (" + helper.amountText(taskView.goldRerollPrice) + ")"
                enabled: taskView.task !== null && (taskView.task.freeListRerollAvailable || helper.canAffordGold(taskView.goldRerollPrice))
                onClicked: taskView.task.rerollRaces()
            }
            MarokDialogButton {
                objectName: "selectAllButton"
                visible: helper.state === helper.selectionGrid
                Layout.fillWidth: true
                icon.source: "/images/prey-choose-prey.png"
                text: qsTrId("preyhuntingtask_select_all") + " (" + helper.amountText(taskView.raceSelectionPrice) + ")"
                enabled: helper.canAffordWildcards(taskView.raceSelectionPrice)
                onClicked: taskView.task.selectAllRaces()
            }
        }

        // The hunt.
        ColumnLayout {
            visible: helper.hunting
            Layout.fillWidth: true
            spacing: 4

            Text {
                objectName: "raceName"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                color: MarokStyle.white2
                font.pixelSize: MarokStyle.fontSizeNormal
                text: taskView.task ? taskView.task.raceName : ""
            }
            Item {
                Layout.fillWidth: true
                height: 14
                Image {
                    anchors.fill: parent
                    source: visible ? "/images/progressbar-orange-large.png" : ""
                    opacity: 0.35
                }
                Image {
                    objectName: "huntProgress"
                    height: parent.height
                    width: helper.progress * parent.width
                    source: !visible ? "" : helper.state === helper.finished ? "/images/progressbar-green-large.png"
                                                                          : "/images/progressbar-orange-large.png"
                }
                Text {
                    objectName: "huntCount"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: MarokStyle.white1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: taskView.task ? taskView.task.amountHunted + " / " + taskView.task.amountToHunt : ""
                }
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 1
                Repeater {
                    model: 5
                    Image {
                        source: !visible ? "" : taskView.task && index < taskView.task.rewardRating ? "/images/icon-star-active.png"
                                                                                   : "/images/icon-star-inactive.png"
                    }
                }
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 4
                Image {
                    source: visible ? "/images/preyhuntingtask-tokens.png" : ""
                }
                Text {
                    objectName: "rewardTokens"
                    textFormat: Text.PlainText
                    color: MarokStyle.gold2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: taskView.task ? taskView.task.rewardTokens : ""
                }
            }
            MarokDialogButton {
                objectName: "claimButton"
                visible: helper.state === helper.finished
                Layout.fillWidth: true
                icon.source: "/images/preyhuntingtask-finish.png"
                text: qsTrId("preyhuntingtask_claim_reward")
                onClicked: taskView.task.claimReward()
            }
            MarokDialogButton {
                objectName: "rewardRerollButton"
                Layout.fillWidth: true
                icon.source: "/images/preyhuntingtask-reroll-huntingtaskbonus.png"
                text: qsTrId("preyhuntingtask_reward_reroll") + " (" + helper.amountText(taskView.rerollRewardPrice) + ")"
                enabled: helper.canAffordWildcards(taskView.rerollRewardPrice)
                onClicked: taskView.task.rerollReward()
            }
            MarokDialogButton {
                objectName: "cancelButton"
                Layout.fillWidth: true
                icon.source: "/images/preyhuntingtask-cancel.png"
                text: qsTrId("preyhuntingtask_cancel") + " (" + helper.amountText(taskView.cancelHuntingTaskPrice) + ")"
                enabled: helper.canAffordGold(taskView.cancelHuntingTaskPrice)
                onClicked: taskView.task.cancelHuntingTask()
            }
        }

        PreyUnlockButtons {
            visible: helper.state === helper.locked
            unlockOption: taskView.task ? taskView.task.unlockOption : PreyRenderInfo.UNLOCK_OPTION_NONE
            onUnlockPermanentlyClicked: taskView.task.unlockSlotPermanently()
            onUnlockWithPremiumClicked: taskView.task.unlockSlotWithPremium()
        }

        Image {
            visible: helper.state === helper.exhausted
            Layout.alignment: Qt.AlignHCenter
            source: visible ? "/images/preyhuntingtask-exhausted.png" : ""
        }

        Item {
            Layout.fillHeight: true
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        onEntered: taskView.hoverText = helper.caption
    }
}
