import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The tournament's information: the cycle, the ticket for either server type, the phases with a
// countdown, and the rule, score and reward tables.
Item {
    id: informationPage
    objectName: "tournamentInformationPage"

    property QtObject controller: null
    readonly property QtObject purchase: controller ? controller.purchaseData : null
    readonly property QtObject phase: controller ? controller.phaseData : null
    readonly property QtObject configuration: controller ? controller.configurationData : null
    readonly property QtObject balances: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper
                                                                                                 : null
    // 1 regular, 2 restricted store.
    property int serverType: 1
    property int remainingPhaseSeconds: 0

    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }

    // Days and hours, hours and minutes, minutes and seconds, or seconds: the two largest units.
    function shortDuration(seconds) {
        var days = Math.floor(seconds / 86400)
        var hours = Math.floor(seconds % 86400 / 3600)
        var minutes = Math.floor(seconds % 3600 / 60)
        if (days > 0)
            return days + "d " + hours + "h"
        if (hours > 0)
            return hours + "h " + minutes + "m"
        if (minutes > 0)
            return minutes + "m " + seconds % 60 + "s"
        return seconds + "s"
    }

    readonly property int vouchers: balances ? balances.tournamentTicketVouchers : 0
    readonly property var goldBalance: balances ? balances.totalGoldBalance : 0
    readonly property var coinBalance: balances && balances.storeBalance ? balances.storeBalance.totalBalance : 0
    readonly property int ticketPrice: !purchase ? 0 : serverType === 1 ? purchase.regularTicketGoldPrice
                                                                         : purchase.restrictedTicketCoinPrice
    // Why the ticket of the shown type cannot be bought, one reason a line.
    readonly property var cantBuyReasons: {
        var reasons = []
        if (!purchase || !controller)
            return reasons
        if (purchase.ticketPurchaseState >= 2)
            reasons.push(qsTrId("tournament_cant_buy_ticket_reason_already_bought"))
        if (vouchers === 0 && serverType === 1 && goldBalance < purchase.regularTicketGoldPrice)
            reasons.push(qsTrId("tournament_cant_buy_ticket_reason_balance_gold"))
        if (vouchers === 0 && serverType === 2 && coinBalance < purchase.restrictedTicketCoinPrice)
            reasons.push(qsTrId("tournament_cant_buy_ticket_reason_balance_marokcoins"))
        if (controller.currentPlayerLevel < purchase.minimumLevelForTicket)
            reasons.push(qsTrId("tournament_cant_buy_ticket_reason_level"))
        if (serverType === 1 ? !purchase.hasRegularTournamentCharacter : !purchase.hasRestrictedTournamentCharacter)
            reasons.push(qsTrId("tournament_cant_buy_ticket_reason_character"))
        if (!controller.isPremiumAccount)
            reasons.push(qsTrId("tournament_cant_buy_ticket_reason_premium"))
        return reasons
    }
    // "configure", "pending", "redeem", "buy" or "none".
    readonly property string ticketButtonState: {
        if (!purchase)
            return "none"
        if (purchase.ticketPurchaseState === 1)
            return "pending"
        if (purchase.possibleTicketAction === 2)
            return "configure"
        if (purchase.possibleTicketAction === 1)
            return vouchers > 0 ? "redeem" : "buy"
        return "none"
    }

    Timer {
        interval: 1000
        repeat: true
        running: informationPage.controller !== null && informationPage.phase !== null
        triggeredOnStart: true
        onTriggered: informationPage.remainingPhaseSeconds = informationPage.controller.calculateCurrentRemainingPhaseSeconds()
    }

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { width: MarokStyle.scrollBarWidth }

        Column {
            id: content
            width: flick.width - MarokStyle.scrollBarWidth - 4
            spacing: MarokStyle.spacing * 2

            Item {
                width: parent.width
                height: 40
                Image {
                    anchors.fill: parent
                    source: "/images/backdrop-tournament-title.png"
                    fillMode: Image.Stretch
                }
                Text {
                    objectName: "cycleName"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: MarokStyle.gold1
                    font.pixelSize: MarokStyle.fontSizeLarge
                    font.bold: true
                    text: informationPage.configuration ? informationPage.configuration.cycleName : ""
                }
            }

            Row {
                width: parent.width
                spacing: MarokStyle.spacing * 2

                // The ticket of the chosen server type.
                Rectangle {
                    objectName: "serverTypePanel"
                    width: (parent.width - parent.spacing) / 2
                    height: 190
                    color: MarokStyle.panelBackground
                    border.color: MarokStyle.dialogBorder

                    Column {
                        anchors.fill: parent
                        anchors.margins: MarokStyle.margin
                        spacing: MarokStyle.spacing

                        Text {
                            textFormat: Text.PlainText
                            color: MarokStyle.textCaption
                            font.bold: true
                            text: qsTrId("tournament_information_server_type_caption")
                        }
                        Row {
                            spacing: 4
                            MarokDialogButton {
                                objectName: "regularTypeButton"
                                text: qsTrId("tournament_type_regular")
                                highlighted: informationPage.serverType === 1
                                onClicked: informationPage.serverType = 1
                            }
                            MarokDialogButton {
                                objectName: "restrictedTypeButton"
                                text: qsTrId("tournament_type_restricted_store")
                                highlighted: informationPage.serverType === 2
                                onClicked: informationPage.serverType = 2
                            }
                        }
                        Text {
                            objectName: "ticketPrice"
                            textFormat: Text.PlainText
                            color: MarokStyle.white2
                            visible: informationPage.purchase !== null
                                     && (informationPage.serverType === 1 || informationPage.purchase.restrictedTicketCoinPriceAvailable)
                            text: informationPage.grouped(informationPage.ticketPrice)
                                  + (informationPage.serverType === 1 ? " G" : " C")
                        }
                        MarokDialogButton {
                            objectName: "ticketButton"
                            text: informationPage.ticketButtonState === "pending" ? qsTrId("tournament_information_buy_pending_ticket_button")
                                : informationPage.ticketButtonState === "configure" ? qsTrId("tournament_information_configure_ticket_button")
                                : informationPage.ticketButtonState === "redeem" ? qsTrId("tournament_information_redeem_ticket_button")
                                : qsTrId("tournament_information_buy_ticket_button")
                            enabled: informationPage.ticketButtonState === "configure"
                                     || ((informationPage.ticketButtonState === "buy" || informationPage.ticketButtonState === "redeem")
                                         && informationPage.cantBuyReasons.length === 0)
                            ToolTip.visible: hovered && informationPage.cantBuyReasons.length > 0
                            ToolTip.delay: MarokStyle.tooltipDelay
                            ToolTip.text: informationPage.cantBuyReasons.join("\n")
                            onClicked: {
                                if (informationPage.ticketButtonState === "configure")
                                    informationPage.controller.configureTicket(informationPage.serverType)
                                else
                                    informationPage.controller.buyTicket(informationPage.serverType)
                            }
                        }
                        Text {
                            objectName: "cantBuyReasons"
                            width: parent.width
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            color: MarokStyle.red1
                            font.pixelSize: MarokStyle.fontSizeSmall
                            visible: informationPage.ticketButtonState !== "configure" && text !== ""
                            text: informationPage.cantBuyReasons.join("\n")
                        }
                        Text {
                            objectName: "createCharacterLink"
                            textFormat: Text.PlainText
                            color: linkMouse.containsMouse ? MarokStyle.linkHovered : MarokStyle.link
                            font.underline: true
                            text: qsTrId("create_tournament_character")
                            MouseArea {
                                id: linkMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: if (informationPage.controller) informationPage.controller.createTournamentCharacter()
                            }
                        }
                    }
                }

                // The three phases and the countdown of the current one.
                Rectangle {
                    objectName: "phasePanel"
                    width: (parent.width - parent.spacing) / 2
                    height: 190
                    color: MarokStyle.panelBackground
                    border.color: MarokStyle.dialogBorder

                    Column {
                        anchors.fill: parent
                        anchors.margins: MarokStyle.margin
                        spacing: MarokStyle.spacing

                        Text {
                            textFormat: Text.PlainText
                            color: MarokStyle.textCaption
                            font.bold: true
                            text: qsTrId("tournament_current_phase_caption")
                        }
                        Repeater {
                            model: [
                                { phase: 0, name: "tournament_phase_signup", date: "registrationBeginDate" },
                                { phase: 1, name: "tournament_phase_running", date: "cycleBeginDate" },
                                { phase: 2, name: "tournament_phase_finished", date: "cycleEndDate" }
                            ]
                            Column {
                                objectName: "phase" + modelData.phase
                                width: parent.width
                                spacing: 2
                                visible: informationPage.phase !== null
                                readonly property bool current: informationPage.phase !== null
                                                                && informationPage.phase.currentTournamentPhase === modelData.phase
                                Text {
                                    objectName: "phaseText"
                                    textFormat: Text.PlainText
                                    color: parent.current ? MarokStyle.gold1 : MarokStyle.white3
                                    font.bold: parent.current
                                    text: qsTrId(modelData.name) + "  "
                                          + (informationPage.phase ? qsTrId("tournament_phase_date").arg(informationPage.phase[modelData.date]) : "")
                                }
                                Rectangle {
                                    visible: parent.current
                                    width: parent.width
                                    height: 14
                                    color: MarokStyle.inputBackground
                                    border.color: MarokStyle.dialogBorder
                                    Rectangle {
                                        objectName: "phaseProgress"
                                        x: 1
                                        y: 1
                                        height: parent.height - 2
                                        width: {
                                            var total = informationPage.phase ? informationPage.phase.completePhaseSeconds : 0
                                            if (total <= 0)
                                                return 0
                                            var done = Math.max(0, total - informationPage.remainingPhaseSeconds)
                                            return (parent.width - 2) * Math.min(1, done / total)
                                        }
                                        color: MarokStyle.green2
                                    }
                                    Text {
                                        objectName: "phaseCountdown"
                                        anchors.centerIn: parent
                                        textFormat: Text.PlainText
                                        color: MarokStyle.white1
                                        font.pixelSize: MarokStyle.fontSizeSmall
                                        text: informationPage.shortDuration(informationPage.remainingPhaseSeconds)
                                    }
                                }
                            }
                        }
                    }

                    MarokEmptyListText {
                        objectName: "phasesEmptyText"
                        visible: informationPage.phase === null
                        text: qsTrId("tournament_phases_empty_caption")
                    }
                }
            }

            // Rules.
            TournamentTable {
                objectName: "ruleTable"
                caption: qsTrId("tournament_information_anchor_rule_set")
                firstColumn: qsTrId("tournament_information_table_rule_column")
                secondColumn: qsTrId("tournament_information_table_setting_column")
                model: informationPage.configuration ? informationPage.configuration.ruleModel : null
                firstRole: "rule"
                secondRole: "setting"
            }
            // Scores; a sub-entry is indented under its row.
            TournamentTable {
                objectName: "scoreTable"
                caption: qsTrId("tournament_information_anchor_score_set")
                firstColumn: qsTrId("action_column_header")
                secondColumn: qsTrId("tournament_information_table_score_column")
                model: informationPage.configuration ? informationPage.configuration.scoreModel : null
                firstRole: "action"
                secondRole: "score"
                indentRole: "subentry"
            }

            // Rewards per range of ranks.
            Column {
                objectName: "rewardTable"
                width: parent.width
                spacing: 1

                Text {
                    textFormat: Text.PlainText
                    color: MarokStyle.textCaption
                    font.bold: true
                    text: qsTrId("tournament_information_anchor_reward")
                }
                Row {
                    width: parent.width
                    Text {
                        width: parent.width * 0.3
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        text: qsTrId("tournament_information_table_rank_column")
                    }
                    Text {
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        text: qsTrId("tournament_information_table_reward_column")
                    }
                }
                Repeater {
                    model: informationPage.configuration ? informationPage.configuration.rewardModel : null
                    Rectangle {
                        objectName: "rewardRow" + index
                        width: parent.width
                        height: MarokStyle.tableRowHeight
                        color: index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd
                        readonly property bool empty: model.tournamentcoins === 0 && model.marokcoins === 0 && model.vouchers === 0
                                                      && model.trophyid === 0 && model.rewarditemid === 0 && model.deedid === 0
                        Text {
                            objectName: "rankRange"
                            x: 4
                            width: parent.width * 0.3 - 4
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            color: MarokStyle.white2
                            text: model.rankingrangebegin === model.rankingrangeend ? String(model.rankingrangebegin)
                                                                                    : model.rankingrangebegin + " - " + model.rankingrangeend
                        }
                        Text {
                            objectName: "rewardText"
                            x: parent.width * 0.3
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            color: MarokStyle.white2
                            text: {
                                if (parent.empty)
                                    return qsTrId("tournament_information_character_no_rewards")
                                var parts = []
                                if (model.tournamentcoins > 0)
                                    parts.push(informationPage.grouped(model.tournamentcoins) + " R")
                                if (model.marokcoins > 0)
                                    parts.push(informationPage.grouped(model.marokcoins) + " C")
                                if (model.vouchers > 0)
                                    parts.push(informationPage.grouped(model.vouchers) + " V")
                                if (model.trophyid > 0)
                                    parts.push("T#" + model.trophyid)
                                if (model.rewarditemid > 0)
                                    parts.push("I#" + model.rewarditemid)
                                if (model.deedid > 0)
                                    parts.push("D#" + model.deedid)
                                return parts.join("   ")
                            }
                        }
                    }
                }
            }

            Row {
                spacing: 6
                visible: informationPage.configuration !== null
                Text {
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    text: qsTrId("tournament_information_voucher_win_probability")
                    MouseArea {
                        id: probabilityMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: probabilityMouse.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: qsTrId("tournament_information_voucher_win_probability_tooltip")
                }
                Text {
                    objectName: "voucherWinProbability"
                    textFormat: Text.PlainText
                    color: MarokStyle.gold1
                    text: qsTrId("tournament_information_voucher_win_probability_percentage")
                          .arg(informationPage.configuration ? informationPage.configuration.voucherWinProbability : 0)
                }
            }
        }
    }
}
