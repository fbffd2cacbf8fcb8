import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// One page of the tournament ranking: the world and the search above, the ranked characters,
// and the paging, the own place and the refresh countdown below.
Item {
    id: leaderboardPage
    objectName: "tournamentLeaderboardPage"

    // The page buttons lead only to pages there are, and wait while a request is on its way.
    readonly property bool idle: controller !== null && !controller.showLoadingComponent
    readonly property bool canGoBack: idle && controller.selectedPage > 1
    readonly property bool canGoForward: idle && controller.selectedPage < controller.totalPages

    property QtObject controller: null
    readonly property QtObject entries: controller && controller.tournamentLeaderboardData
                                        ? controller.tournamentLeaderboardData.leaderboardEntryModel : null

    function grouped(value) {
        return Number(value).toLocaleString(Qt.locale("en_US"), "f", 0)
    }

    function search() {
        if (leaderboardPage.controller && searchField.text.trim() !== "")
            leaderboardPage.controller.onClickedSearchForCharacter(searchField.text.trim())
    }

    Rectangle {
        id: configuration
        objectName: "configurationPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 62
        color: MarokStyle.panelBackground
        border.color: MarokStyle.dialogBorder

        Text {
            x: MarokStyle.margin
            y: 4
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.bold: true
            text: qsTrId("tournament_leaderboard_configuration_caption")
        }
        Row {
            x: MarokStyle.margin
            y: 24
            spacing: MarokStyle.spacing
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: MarokStyle.white2
                text: qsTrId("tournament_leaderboard_selectworld_caption")
            }
            ComboBox {
                objectName: "worldBox"
                width: 260
                focusPolicy: Qt.TabFocus
                model: leaderboardPage.controller ? leaderboardPage.controller.availableWorlds : []
                currentIndex: leaderboardPage.controller ? leaderboardPage.controller.indexOfSelectedWorld : 0
                onActivated: if (leaderboardPage.controller) leaderboardPage.controller.onSelectedWorldChanged(index)
            }
            Item { width: 30; height: 1 }
            MarokTextField {
                id: searchField
                objectName: "searchField"
                width: 200
                placeholderText: qsTrId("type_to_search_placeholder")
                maximumLength: 29
                Keys.onReturnPressed: leaderboardPage.search()
                Keys.onEnterPressed: leaderboardPage.search()
            }
            MarokDialogButton {
                objectName: "searchButton"
                implicitWidth: 30
                Image {
                    anchors.centerIn: parent
                    source: "/images/icon-search.png"
                }
                onClicked: leaderboardPage.search()
            }
        }
    }

    // The column heads and the rows.
    Item {
        id: table
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: configuration.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.bottom: footer.top
        anchors.bottomMargin: MarokStyle.spacing

        readonly property real rankWidth: 110
        readonly property real scoreWidth: 130

        Row {
            id: heads
            width: parent.width
            height: 20
            Text {
                width: table.rankWidth
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                text: qsTrId("tournament_leaderboard_rank_column_title")
            }
            Text {
                width: table.width - table.rankWidth - table.scoreWidth
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                text: qsTrId("tournament_leaderboard_character_column_title")
            }
            Text {
                width: table.scoreWidth
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                color: MarokStyle.grey1
                text: qsTrId("tournament_leaderboard_score_column_title")
            }
        }

        ListView {
            id: rows
            objectName: "leaderboardRows"
            anchors.top: heads.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            interactive: false
            visible: leaderboardPage.controller !== null && leaderboardPage.controller.dataAvailable
            model: leaderboardPage.entries

            delegate: Rectangle {
                objectName: "leaderboardRow" + index
                width: rows.width
                height: 20
                readonly property bool selected: leaderboardPage.controller !== null && leaderboardPage.controller.selectedIndex === index
                color: selected ? MarokStyle.tableRowSelected : index % 2 === 0 ? MarokStyle.tableRowEven : MarokStyle.tableRowOdd

                Row {
                    width: table.rankWidth
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        objectName: "rank"
                        width: 40
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        color: MarokStyle.white1
                        text: String(model.rank)
                    }
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: model.movement !== 0
                        source: model.movement === 1 ? (model.showMovementInIntenseColors ? "/images/icon-arrow-up.png" : "/images/icon-arrow-up-dim.png")
                              : model.movement === 2 ? (model.showMovementInIntenseColors ? "/images/icon-arrow-down.png" : "/images/icon-arrow-down-dim.png")
                              : ""
                    }
                    Text {
                        textFormat: Text.PlainText
                        color: MarokStyle.grey1
                        font.pixelSize: MarokStyle.fontSizeSmall
                        text: model.previousRank > 0 ? "(" + model.previousRank + ")" : ""
                    }
                }
                Text {
                    objectName: "characterName"
                    x: table.rankWidth
                    width: table.width - table.rankWidth - table.scoreWidth - 8
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: model.isOnline ? MarokStyle.green1 : MarokStyle.white2
                    text: model.character + "  (" + model.vocation + ")"
                }
                Text {
                    objectName: "score"
                    x: table.width - table.scoreWidth
                    width: table.scoreWidth - 4
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    color: MarokStyle.white1
                    text: model.score
                }
                MouseArea {
                    id: rowMouse
                    anchors.fill: parent
                    hoverEnabled: true
                }
                ToolTip.visible: rowMouse.containsMouse && (model.tournamentCoins > 0 || model.marokCoins > 0 || model.vouchers > 0)
                ToolTip.delay: MarokStyle.tooltipDelay
                ToolTip.text: leaderboardPage.grouped(model.tournamentCoins) + " R   " + leaderboardPage.grouped(model.marokCoins)
                              + " C   " + leaderboardPage.grouped(model.vouchers) + " V"
            }
        }

        Image {
            objectName: "loadingImage"
            anchors.centerIn: rows
            visible: leaderboardPage.controller !== null && leaderboardPage.controller.showLoadingComponent
                     && leaderboardPage.controller.dataAvailable
            source: "/images/dynamic/dynamic-image-loading.png"
        }
        Text {
            objectName: "noDataText"
            anchors.centerIn: rows
            visible: leaderboardPage.controller !== null && !leaderboardPage.controller.dataAvailable
            textFormat: Text.PlainText
            color: MarokStyle.white3
            text: qsTrId("tournament_leaderboard_no_data")
        }
    }

    Row {
        id: footer
        objectName: "footer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: MarokStyle.buttonHeight + 8
        spacing: MarokStyle.spacing

        MarokDialogButton {
            objectName: "showMeButton"
            text: qsTrId("tournament_leaderboard_showme_button_title")
            enabled: leaderboardPage.controller !== null && leaderboardPage.controller.showOwnRankEnabled
            onClicked: leaderboardPage.controller.onClickedShowMyPlaceButton()
        }
        Item { width: 40; height: 1 }
        MarokDialogButton {
            objectName: "firstPageButton"
            implicitWidth: 36
            text: "|<"
            enabled: leaderboardPage.canGoBack
            onClicked: if (leaderboardPage.controller) leaderboardPage.controller.onClickedFirstPage()
        }
        MarokDialogButton {
            objectName: "previousPageButton"
            implicitWidth: 36
            text: "<"
            enabled: leaderboardPage.canGoBack
            onClicked: if (leaderboardPage.controller) leaderboardPage.controller.onClickedPreviousPage()
        }
        Text {
            objectName: "pageText"
            width: 80
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: MarokStyle.white2
            // No page to count before the first answer.
            text: leaderboardPage.controller && leaderboardPage.controller.totalPages > 0
                  ? qsTrId("count_slash_total").arg(leaderboardPage.controller.selectedPage)
                                               .arg(leaderboardPage.controller.totalPages) : ""
        }
        MarokDialogButton {
            objectName: "nextPageButton"
            implicitWidth: 36
            text: ">"
            enabled: leaderboardPage.canGoForward
            onClicked: if (leaderboardPage.controller) leaderboardPage.controller.onClickedNextPage()
        }
        MarokDialogButton {
            objectName: "lastPageButton"
            implicitWidth: 36
            text: ">|"
            enabled: leaderboardPage.canGoForward
            onClicked: if (leaderboardPage.controller) leaderboardPage.controller.onClickedLastPage()
        }
        Item { width: 20; height: 1 }
        Text {
            objectName: "refreshText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.grey1
            // The countdown runs only between an answer and the next request.
            text: leaderboardPage.idle ? qsTrId("tournament_leaderboard_refreshtext").arg(leaderboardPage.controller.remainingSeconds) : ""
        }
    }
}
