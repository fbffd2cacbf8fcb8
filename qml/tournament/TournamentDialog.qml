import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The tournament dialog: the three tabs, the current tab's page, the four balances, the news
// button and the close button. The controller decides every tab change; the view follows its
// `currentTab`.
MarokTabbedDialog {
    id: tournamentDialog
    objectName: "tournamentDialog"

    currentTab: controller ? controller.dialogTab : TournamentDialogController.NoTabInitialState
    tabBarObjectName: "tournamentTabBar"
    pageHeight: 520

    caption: qsTrId("tournament_dialog_caption")
    width: 820

    tabs: [
        { tabId: TournamentDialogController.Information, text: qsTrId("tournament_info_function"),
          icon: "/images/icon-tournament-overview.png", page: "TournamentInformationPage.qml",
          pageController: "informationController" },
        { tabId: TournamentDialogController.Leaderboard, text: qsTrId("tournament_leaderboard_function"),
          icon: "/images/icon-tournament-leaderboards.png", page: "TournamentLeaderboardPage.qml",
          pageController: "leaderboardController" },
        { tabId: TournamentDialogController.Characters, text: qsTrId("tournament_characters_function"),
          icon: "/images/icon-cyclopedia-characterinfo.png", page: "TournamentCharacterPage.qml",
          pageController: "characterController" }
    ]

    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }

    Component.onCompleted: {
        // Tab moves to the next page, Shift+Tab to the previous one.
        tournamentDialog.onKeyPressedFunction = function(key, modifiers) {
            if (!tournamentDialog.controller || (key !== Qt.Key_Tab && key !== Qt.Key_Backtab))
                return
            var step = key === Qt.Key_Tab ? 1 : 2
            tournamentDialog.controller.requestTabSwitch((tournamentDialog.currentTab - 1 + step) % 3 + 1)
        }
    }

    RowLayout {
        objectName: "balanceRow"
        width: parent.width
        spacing: MarokStyle.spacing * 3

        Repeater {
            model: [
                { name: "marokCoinBalance", mark: "C", fill: "#5aa0d8", tip: "currency_view_marokcoins_tooltip" },
                { name: "goldBalance", mark: "G", fill: "#d8a820", tip: "currency_view_gold_tooltip" },
                { name: "tournamentCoinBalance", mark: "R", fill: "#c070d0", tip: "currency_view_tournamentcoins_tooltip" },
                { name: "tournamentTicketVouchers", mark: "V", fill: "#d0d0d0", tip: "currency_view_vouchers_tooltip" }
            ]

            Row {
                objectName: modelData.name
                spacing: 4

                Text {
                    objectName: "balanceAmount"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: tournamentDialog.controller ? tournamentDialog.grouped(tournamentDialog.controller[modelData.name]) : "0"
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    radius: 7
                    color: modelData.fill
                    border.color: Qt.darker(modelData.fill, 1.8)
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData.mark
                        color: "#202020"
                        font.pixelSize: 9
                        font.bold: true
                    }
                    MouseArea {
                        id: balanceMouse
                        anchors.fill: parent
                        hoverEnabled: true
                    }
                    ToolTip.visible: balanceMouse.containsMouse
                    ToolTip.delay: MarokStyle.tooltipDelay
                    ToolTip.text: qsTrId(modelData.tip)
                }
            }
        }
        Item {
            Layout.fillWidth: true
        }
        MarokDialogButton {
            objectName: "newsButton"
            implicitWidth: 40
            ToolTip.visible: hovered
            ToolTip.delay: MarokStyle.tooltipDelay
            ToolTip.text: qsTrId("buttonbar_news_open_tooltip")
            Image {
                anchors.centerIn: parent
                source: parent.down ? "/images/button-news-down.png" : "/images/button-news-up.png"
            }
            onClicked: if (tournamentDialog.controller) tournamentDialog.controller.onOpenNewsButtonClicked()
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: tournamentDialog.close()
        }
    }
}
