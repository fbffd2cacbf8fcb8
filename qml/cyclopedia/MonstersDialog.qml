import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The bestiary page of the cyclopedia; `controller` is its tab's controller. One view per state:
// the classification grid, the race grid of a classification or a search, and a race's page.
CyclopediaPage {
    id: monstersPage
    objectName: "monstersPage"
    titleTextId: "cyclopedia_monsters_function"

    readonly property int dialogState: controller ? controller.dialogState : 0
    readonly property QtObject monster: controller ? controller.singleMonster : null

    // The top line: back, the view's caption and the search.
    Item {
        id: topLine
        width: parent.width
        height: 30

        MarokDialogButton {
            objectName: "monstersBackButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: monstersPage.dialogState !== 0
            text: qsTrId("back")
            onClicked: {
                if (monstersPage.dialogState === 2)
                    monstersPage.controller.requestSwitchBackToRaceSummary()
                else
                    monstersPage.controller.requestSwitchBackToClassificationSummary()
            }
        }

        Text {
            objectName: "monstersCaption"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeCaption
            text: monstersPage.dialogState === 2 && monstersPage.monster ? monstersPage.monster.name
                : qsTrId("cyclopedia_monsters_function")
        }

        MarokTextField {
            id: searchField
            objectName: "monsterSearchField"
            anchors.right: parent.right
            width: 200
            height: 28
            maximumLength: 29
            placeholderText: qsTrId("type_to_search_placeholder")
            onAccepted: if (monstersPage.controller) monstersPage.controller.requestMonsterSearch(text)
        }
    }

    // The page buttons of the grid shown.
    Row {
        id: pager
        objectName: "monstersPager"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: MarokStyle.margin
        visible: monstersPage.dialogState !== 2

        readonly property bool classifications: monstersPage.dialogState === 0
        readonly property int current: !monstersPage.controller ? 0
            : classifications ? monstersPage.controller.monsterClassificationCurrentPage
            : monstersPage.controller.monsterRacesCurrentPage
        readonly property int total: !monstersPage.controller ? 0
            : classifications ? monstersPage.controller.monsterClassificationTotalPages
            : monstersPage.controller.monsterRacesTotalPages

        function switchTo(page) {
            if (classifications)
                monstersPage.controller.requestClassificationPageSwitch(page)
            else
                monstersPage.controller.requestMonsterPageSwitch(page)
        }

        MarokDialogButton {
            objectName: "previousPageButton"
            text: "<"
            enabled: pager.current > 1
            onClicked: pager.switchTo(pager.current - 1)
        }
        Text {
            objectName: "pageText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: MarokStyle.textDefault
            font.pixelSize: MarokStyle.fontSizeNormal
            text: qsTrId("count_slash_total").arg(pager.current).arg(pager.total)
        }
        MarokDialogButton {
            objectName: "nextPageButton"
            text: ">"
            enabled: pager.current < pager.total
            onClicked: pager.switchTo(pager.current + 1)
        }
    }

    // The classifications, five a row.
    Grid {
        objectName: "classificationGrid"
        anchors.top: topLine.bottom
        anchors.topMargin: MarokStyle.margin
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 5
        spacing: MarokStyle.spacing
        visible: monstersPage.dialogState === 0

        Repeater {
            id: classificationRepeater
            model: monstersPage.controller ? monstersPage.controller.monsterClassificationSummary : []
            delegate: MonsterTile {
                objectName: "classification_" + modelData.name
                onActivated: monstersPage.controller.requestClassificationSelection(modelData.name)

                Image {
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 32
                    height: 32
                    source: modelData.imageSource
                }
                Text {
                    anchors.bottom: countText.top
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData.name
                }
                Text {
                    id: countText
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    color: MarokStyle.grey1
                    font.pixelSize: MarokStyle.fontSizeSmall
                    text: qsTrId("monsters_classification_count").arg(modelData.knownMonsters)
                          .arg(modelData.totalMonsters)
                }
            }
        }
    }

    // The races of a classification or a search, five a row.
    Grid {
        objectName: "raceGrid"
        anchors.top: topLine.bottom
        anchors.topMargin: MarokStyle.margin
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 5
        spacing: MarokStyle.spacing
        visible: monstersPage.dialogState === 1

        Repeater {
            id: raceRepeater
            model: monstersPage.controller ? monstersPage.controller.monsterRaceSummary : []
            delegate: MonsterTile {
                id: raceTile
                objectName: "race_" + modelData.raceID
                onActivated: monstersPage.controller.onMonsterRaceClicked(modelData.raceID)

                Image {
                    objectName: "unknownRaceMark"
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    visible: modelData.isUnknown
                    source: "qrc:/images/icon-questionmark.png"
                }
                TrackerPicture {
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    visible: !modelData.isUnknown
                    name: modelData.name
                    seed: modelData.raceID
                }
                // The research is complete.
                Rectangle {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 4
                    width: 10
                    height: 10
                    radius: 5
                    visible: modelData.isFullyUnlocked
                    color: MarokStyle.green2
                    border.color: MarokStyle.green1
                }
                Text {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                    color: MarokStyle.white2
                    font.pixelSize: MarokStyle.fontSizeNormal
                    text: modelData.isUnknown ? "?" : modelData.name
                }
                // Below the cell: above the first row it would cover the page's title.
                ToolTip {
                    objectName: "raceUnlockStateToolTip"
                    y: parent.height + 3
                    visible: raceTile.hovered
                    delay: MarokStyle.tooltipDelay
                    text: modelData.unlockState
                }
            }
        }
    }

    MonsterRacePage {
        objectName: "monsterRacePage"
        anchors.top: topLine.bottom
        anchors.topMargin: MarokStyle.spacing
        anchors.bottom: parent.bottom
        width: parent.width
        visible: monstersPage.dialogState === 2 && monster !== null
        controller: monstersPage.controller
        monster: monstersPage.monster
    }

    MarokEmptyListText {
        anchors.centerIn: undefined
        anchors.top: topLine.bottom
        anchors.topMargin: 4 * MarokStyle.margin
        anchors.horizontalCenter: parent.horizontalCenter
        visible: (monstersPage.dialogState === 0 && classificationRepeater.count === 0)
                 || (monstersPage.dialogState === 1 && raceRepeater.count === 0)
    }
}
