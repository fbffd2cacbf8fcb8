import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The daily reward wall: the resting-area bonuses the streak unlocks, the streak with its time
// left and the jokers that keep it, the row of daily rewards with the next one to collect, the
// premium note, the balances and, instead of all that, the history. Return does nothing here;
// Escape closes.
MarokDialog {
    id: wall
    objectName: "rewardWallDialog"

    property QtObject controller: null
    property bool historyShown: false

    // The streak states as the controller reports them.
    readonly property int stateAlreadyCollected: 0
    readonly property int stateExpired: 1
    readonly property int stateRunning: 2
    readonly property int stateFrozen: 3
    readonly property int stateNeverCollected: 4

    readonly property int streakState: controller ? controller.dailyRewardStreakState : stateExpired
    readonly property int streakLength: controller ? controller.rewardStreakLength : 0
    readonly property int nextPosition: controller ? controller.nextDailyRewardPosition : 0
    readonly property int jokersNeeded: controller ? controller.jokersNeededForCollecting : 0
    readonly property int maxJokers: controller ? controller.maxDailyRewardJokerAmount : 3
    readonly property color orange: MarokStyle.orange1

    caption: qsTrId("rewardwall_caption")
    width: 506 + 2 * framePadding
    contentSpacing: 8

    function numberText(value) {
        return wall.controller ? String(value) : "-"
    }
    function close() {
        if (wall.controller)
            wall.controller.closeButtonClicked()
    }
    function stateText() {
        switch (wall.streakState) {
        case wall.stateAlreadyCollected:
            return qsTrId("rewardwall_reward_streak_already_collected") + "<br>"
        case wall.stateExpired:
            return qsTrId("rewardwall_reward_streak_expired").arg(qsTrId("currency_view_daily_reward_joker_tooltip"))
        case wall.stateRunning:
            var first = wall.jokersNeeded > 0 ? qsTrId("rewardwall_reward_streak_running_was_protected")
                                              : qsTrId("rewardwall_reward_streak_running")
            var jokers = wall.controller ? wall.controller.dailyRewardJokerAmount : 0
            var second = wall.jokersNeeded < jokers
                    ? qsTrId("rewardwall_reward_streak_protected").arg(MarokStyle.green1)
                    : qsTrId("rewardwall_reward_streak_not_protected").arg(MarokStyle.red1)
            return first + "<br>" + second
        case wall.stateFrozen:
            return qsTrId("rewardwall_reward_streak_already_frozen")
        default:
            return qsTrId("rewardwall_reward_streak_never_collected")
        }
    }

    Component.onCompleted: {
        wall.onReturnPressedFunction = function() {}
        wall.onCancelPressedFunction = wall.close
    }

    // ---- The content: bonuses, streak, rewards, premium ----
    Column {
        id: content
        objectName: "wallContent"
        width: parent.width
        spacing: 8
        visible: !wall.historyShown

        Text {
            text: qsTrId("rewardwall_resting_area_bonuses_header")
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: wall.controller ? wall.controller.restingAreaBonuses : []
                delegate: Rectangle {
                    objectName: "bonusTile" + index
                    readonly property bool locked: modelData.isLockedByPremium || modelData.isLockedByRewardStreakLength
                    width: 44
                    height: 52
                    color: MarokStyle.inputBackground
                    border.color: locked ? MarokStyle.buttonBackground : MarokStyle.gold2
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 4
                        width: 24
                        height: 24
                        source: "image://resting-area-bonuses-levels/" + index
                    }
                    Rectangle {
                        objectName: "bonusDisabledOverlay"
                        anchors.fill: parent
                        visible: parent.locked
                        color: "#a0141414"
                    }
                    Rectangle {
                        objectName: "premiumBanner"
                        visible: modelData.isLockedByPremium
                        anchors.top: parent.top
                        anchors.right: parent.right
                        width: 14
                        height: 12
                        color: MarokStyle.gold2
                        Text {
                            anchors.centerIn: parent
                            text: "P"
                            textFormat: Text.PlainText
                            font.pixelSize: 9
                            font.bold: true
                            color: "#1c1c1c"
                        }
                    }
                    Text {
                        objectName: "daysBanner"
                        visible: modelData.isLockedByRewardStreakLength
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 3
                        text: modelData.neededRewardStreakLength
                        textFormat: Text.PlainText
                        color: MarokStyle.white3
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    RewardWallHoverArea {
                        textFunction: function() { return wall.controller ? wall.controller.restingBonusHoverText(index) : "" }
                    }
                }
            }
        }

        // The streak, its state and time left, the jokers it needs.
        RowLayout {
            width: parent.width
            spacing: 8

            Item {
                objectName: "streakLength"
                Layout.preferredWidth: 64
                Layout.preferredHeight: 40
                readonly property color medal: wall.streakLength >= 100 ? "#e0c040"
                                             : wall.streakLength >= 50 ? "#c0c0c8"
                                             : wall.streakLength >= 25 ? "#c07838" : MarokStyle.buttonBackground
                readonly property string medalName: wall.streakLength >= 100 ? "gold"
                                                  : wall.streakLength >= 50 ? "silver"
                                                  : wall.streakLength >= 25 ? "bronze" : "default"
                Rectangle {
                    id: medal
                    width: 28
                    height: 28
                    radius: 14
                    anchors.verticalCenter: parent.verticalCenter
                    color: parent.medal
                    border.color: MarokStyle.dialogBorder
                }
                Text {
                    objectName: "streakLengthText"
                    anchors.left: medal.right
                    anchors.leftMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    text: wall.numberText(wall.streakLength)
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeLarge
                    font.bold: true
                }
                RewardWallHoverArea {
                    textFunction: function() { return wall.controller ? wall.controller.rewardStreakLengthHoverText() : "" }
                }
            }
            Item {
                objectName: "streakState"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                Text {
                    anchors.centerIn: parent
                    visible: wall.streakState === wall.stateAlreadyCollected || wall.streakState === wall.stateNeverCollected
                    text: "\u2713"
                    textFormat: Text.PlainText
                    color: MarokStyle.green1
                    font.pixelSize: MarokStyle.fontSizeLarge
                }
                RewardWallLock {
                    anchors.centerIn: parent
                    visible: wall.streakState === wall.stateFrozen
                }
                RewardWallHoverArea {
                    textFunction: function() { return wall.controller ? wall.controller.rewardStreakStateHoverText() : "" }
                }
            }
            Rectangle {
                objectName: "streakTimeBar"
                Layout.fillWidth: true
                Layout.preferredHeight: 18
                color: MarokStyle.inputBackground
                border.color: MarokStyle.dialogBorder
                Rectangle {
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: (parent.width - 2) * (wall.controller ? wall.controller.rewardStreakTimeLeftProgress : 1.0)
                    color: wall.streakState === wall.stateRunning ? wall.orange : MarokStyle.grey2
                }
                Text {
                    objectName: "streakTimeLeft"
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: wall.controller ? wall.controller.rewardStreakTimeLeft : "00:00"
                    textFormat: Text.PlainText
                    color: MarokStyle.white1
                    font.pixelSize: MarokStyle.fontSizeSmall
                }
            }
            Item {
                objectName: "jokersNeeded"
                Layout.preferredWidth: jokersToken.width
                Layout.preferredHeight: 18
                RewardWallToken {
                    id: jokersToken
                    anchors.verticalCenter: parent.verticalCenter
                    mark: "J"
                    fill: "#8fc060"
                    amountText: !wall.controller ? "-"
                              : wall.jokersNeeded <= wall.maxJokers ? String(wall.jokersNeeded)
                              : ">%1".arg(wall.maxJokers)
                    tooLow: wall.controller !== null && wall.controller.dailyRewardJokerAmount < wall.jokersNeeded
                }
                RewardWallHoverArea {
                    textFunction: function() { return wall.controller ? wall.controller.jokersNeededCurrencyViewhHoverText() : "" }
                }
            }
        }
        Text {
            objectName: "streakStateText"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            text: wall.stateText()
            color: MarokStyle.white3
            font.pixelSize: MarokStyle.fontSizeNormal
        }

        Text {
            text: qsTrId("rewardwall_daily_rewards_header")
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeNormal
            font.bold: true
        }
        Row {
            spacing: 2
            Repeater {
                id: rewardRepeater
                model: wall.controller ? wall.controller.dailyRewards : []
                delegate: Row {
                    id: slot
                    spacing: 2
                    readonly property bool collected: index < wall.nextPosition
                    readonly property bool current: index === wall.nextPosition
                    readonly property bool ready: current && wall.controller !== null && !wall.controller.isDailyRewardLocked

                    Rectangle {
                        objectName: "rewardTile" + index
                        width: 54
                        height: 86
                        color: MarokStyle.inputBackground
                        border.color: slot.current ? MarokStyle.focusFrame : MarokStyle.buttonBackground
                        border.width: slot.current ? 2 : 1

                        Rectangle {
                            id: rewardIcon
                            objectName: "rewardIcon"
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 6
                            width: 36
                            height: 36
                            radius: 4
                            readonly property string kind: modelData.containsXPBoost ? "XP"
                                                         : modelData.isFixedItemsReward ? "F"
                                                         : modelData.isPickItemsReward ? "?" : ""
                            color: kind === "XP" ? "#5a7fb0" : kind === "F" ? "#8a6d3b" : "#6a8a3b"
                            border.color: collectButton.hovered && collectButton.enabled ? MarokStyle.focusFrame : "transparent"
                            Text {
                                anchors.centerIn: parent
                                text: rewardIcon.kind
                                textFormat: Text.PlainText
                                color: MarokStyle.white1
                                font.pixelSize: MarokStyle.fontSizeCaption
                                font.bold: true
                            }
                            AbstractButton {
                                id: collectButton
                                objectName: "collectButton"
                                anchors.fill: parent
                                enabled: slot.ready
                                visible: enabled
                                focusPolicy: Qt.NoFocus
                                hoverEnabled: true
                                onClicked: if (wall.controller) wall.controller.collectRewardButtonClicked()
                            }
                            RewardWallHoverArea {
                                textFunction: function() { return wall.controller ? wall.controller.dailyRewardHoverText(index) : "" }
                            }
                        }
                        Item {
                            objectName: "rewardState"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.margins: 4
                            height: 30

                            RewardWallToken {
                                objectName: "instantAccessPrice"
                                anchors.centerIn: parent
                                visible: slot.ready
                                mark: "A"
                                fill: "#60a0d8"
                                amountText: "1"
                                discountText: wall.controller && wall.controller.isUsingRewardShrine ? "0" : ""
                                tooLow: wall.controller !== null && !wall.controller.isUsingRewardShrine
                                        && wall.controller.instantRewardAccessAmount < 1
                            }
                            Text {
                                objectName: "collectedMark"
                                anchors.centerIn: parent
                                visible: slot.collected
                                text: "\u2713"
                                textFormat: Text.PlainText
                                color: MarokStyle.green1
                                font.pixelSize: MarokStyle.fontSizeLarge
                            }
                            Rectangle {
                                objectName: "rewardProgress"
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                height: 14
                                visible: !slot.collected && !slot.ready
                                readonly property bool unlocking: slot.current
                                color: MarokStyle.windowBackground
                                border.color: MarokStyle.buttonBackground
                                Rectangle {
                                    x: 1
                                    y: 1
                                    height: parent.height - 2
                                    width: (parent.width - 2) * (!parent.unlocking ? 1.0
                                                                 : wall.controller ? wall.controller.dailyRewardTimeToUnlockProgress : 0)
                                    color: parent.unlocking ? wall.orange : MarokStyle.grey2
                                }
                                Text {
                                    objectName: "unlockTime"
                                    anchors.fill: parent
                                    visible: parent.unlocking
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    text: wall.controller ? wall.controller.dailyRewardTimeToUnlock : "00:00"
                                    textFormat: Text.PlainText
                                    color: MarokStyle.white1
                                    font.pixelSize: MarokStyle.fontSizeSmall
                                }
                                RewardWallLock {
                                    anchors.centerIn: parent
                                    visible: !parent.unlocking
                                }
                            }
                            RewardWallHoverArea {
                                textFunction: function() { return wall.controller ? wall.controller.dailyRewardStateHoverText(index) : "" }
                            }
                        }
                        Rectangle {
                            objectName: "rewardDisabledOverlay"
                            anchors.fill: parent
                            visible: !slot.current
                            color: "#80141414"
                        }
                    }
                    Text {
                        objectName: "rewardArrow"
                        visible: index < rewardRepeater.count - 1
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u203a"
                        textFormat: Text.PlainText
                        color: slot.collected ? MarokStyle.gold2 : MarokStyle.grey2
                        font.pixelSize: MarokStyle.fontSizeLarge
                    }
                }
            }
            Text {
                objectName: "loopArrow"
                anchors.verticalCenter: parent.verticalCenter
                text: "\u21bb"
                textFormat: Text.PlainText
                color: wall.streakLength !== 0 && wall.nextPosition === 0 ? MarokStyle.gold2 : MarokStyle.grey2
                font.pixelSize: MarokStyle.fontSizeLarge
            }
        }

        RowLayout {
            width: parent.width
            spacing: 8
            Text {
                objectName: "premiumText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: wall.controller && wall.controller.isPremium ? qsTrId("rewardwall_premium_rewards_active")
                                                                   : qsTrId("rewardwall_get_better_rewards_with_premium")
                textFormat: Text.PlainText
                color: MarokStyle.gold1
                font.pixelSize: MarokStyle.fontSizeNormal
            }
            MarokDialogButton {
                objectName: "premiumButton"
                text: qsTrId("rewardwall_get_premium")
                onClicked: if (wall.controller) wall.controller.getPremiumClicked()
            }
        }
    }

    // ---- The history, in place of the content ----
    Column {
        objectName: "historyTable"
        width: parent.width
        visible: wall.historyShown
        spacing: 0

        Row {
            width: parent.width
            Repeater {
                model: [qsTrId("date_column_header"), qsTrId("rewardwall_history_reward_streak_header"),
                        qsTrId("rewardwall_history_event_header")]
                delegate: Rectangle {
                    width: index === 0 ? 140 : index === 1 ? 80 : parent.width - 220
                    height: MarokStyle.tableRowHeight + 4
                    color: MarokStyle.dialogCaptionBackground
                    border.color: MarokStyle.dialogBorder
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: modelData
                        textFormat: Text.PlainText
                        color: MarokStyle.textCaption
                        font.pixelSize: MarokStyle.fontSizeNormal
                    }
                }
            }
        }
        ListView {
            id: historyList
            objectName: "historyList"
            width: parent.width
            height: 300
            clip: true
            model: wall.controller ? wall.controller.history : []
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: Rectangle {
                objectName: "historyRow" + index
                width: historyList.width
                height: Math.max(MarokStyle.tableRowHeight, eventText.implicitHeight + 4)
                color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                readonly property color textColour: modelData.changedBySupport ? MarokStyle.green1 : MarokStyle.white3
                Row {
                    anchors.fill: parent
                    Text {
                        width: 140
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 4
                        text: modelData.timestamp
                        textFormat: Text.PlainText
                        color: parent.parent.textColour
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    Text {
                        width: 80
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 4
                        text: modelData.newRewardStreakLength
                        textFormat: Text.PlainText
                        color: parent.parent.textColour
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                    Text {
                        id: eventText
                        objectName: "historyDescription"
                        width: parent.width - 220
                        anchors.verticalCenter: parent.verticalCenter
                        leftPadding: 4
                        wrapMode: Text.Wrap
                        text: modelData.description
                        textFormat: Text.PlainText
                        color: parent.parent.textColour
                        font.pixelSize: MarokStyle.fontSizeSmall
                    }
                }
                MouseArea {
                    id: supportHover
                    anchors.fill: parent
                    hoverEnabled: modelData.changedBySupport
                    acceptedButtons: Qt.NoButton
                }
                ToolTip.visible: supportHover.containsMouse
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: qsTrId("rewardwall_history_changed_by_support_tooltip")
            }
        }
    }

    // ---- Balances, history and close ----
    RowLayout {
        width: parent.width
        spacing: 10

        RewardWallToken {
            objectName: "jokerBalance"
            mark: "J"
            fill: "#8fc060"
            amountText: wall.numberText(wall.controller ? wall.controller.dailyRewardJokerAmount : 0)
        }
        RewardWallToken {
            objectName: "instantAccessBalance"
            mark: "A"
            fill: "#60a0d8"
            amountText: wall.numberText(wall.controller ? wall.controller.instantRewardAccessAmount : 0)
        }
        Button {
            objectName: "storeButton"
            implicitWidth: 28
            implicitHeight: MarokStyle.buttonHeight + 4
            focusPolicy: Qt.NoFocus
            icon.source: "/images/icon-store-16x10.png"
            icon.color: "transparent"
            display: AbstractButton.IconOnly
            onClicked: if (wall.controller) wall.controller.getMoreInstantRewardAccessClicked()
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("rewardwall_get_more_instant_reward_access_tooltip")
        }
        Item { Layout.fillWidth: true }
        MarokDialogButton {
            objectName: "historyButton"
            text: wall.historyShown ? qsTrId("back") : qsTrId("history")
            onClicked: {
                if (!wall.historyShown && wall.controller)
                    wall.controller.historyButtonClicked()
                wall.historyShown = !wall.historyShown
            }
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: wall.close()
        }
    }
}
