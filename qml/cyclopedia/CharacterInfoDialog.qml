import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A character's information page of the cyclopedia; `controller` is its tab's controller. On
// the left who the character is and the categories, on the right the chosen category's page.
CyclopediaPage {
    id: characterPage
    objectName: "characterInfoPage"
    titleTextId: "cyclopedia_characterinfo_function"

    readonly property int category: controller ? controller.dialogCategory : CharacterInfo.GeneralStats
    readonly property QtObject baseInfo: controller ? controller.characterBaseInfo : null

    readonly property var categories: [
        { category: CharacterInfo.GeneralStats, textId: "charinfo_category_general_stats" },
        { category: CharacterInfo.CombatStats, textId: "charinfo_category_combat_stats" },
        { category: CharacterInfo.Deaths, textId: "charinfo_category_deaths" },
        { category: CharacterInfo.Kills, textId: "charinfo_category_kills" },
        { category: CharacterInfo.Achievements, textId: "charinfo_category_achievements" },
        { category: CharacterInfo.Items, textId: "charinfo_category_items" },
        { category: CharacterInfo.OutfitsMountsSummonSkins, textId: "charinfo_category_outfits" },
        { category: CharacterInfo.StorePurchases, textId: "charinfo_category_store_purchases" },
        { category: CharacterInfo.InspectCharacter, textId: "charinfo_category_inspect" },
        { category: CharacterInfo.Titles, textId: "charinfo_category_titles" }
    ]

    function isCategory() {
        for (var index = 0; index < arguments.length; ++index)
            if (arguments[index] === characterPage.category)
                return true
        return false
    }

    Column {
        id: menuColumn
        objectName: "categoryMenu"
        width: 170
        height: parent.height
        spacing: MarokStyle.spacing

        Text {
            objectName: "characterName"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: MarokStyle.textCaption
            font.pixelSize: MarokStyle.fontSizeCaption
            text: characterPage.baseInfo ? characterPage.baseInfo.name : ""
        }
        Text {
            objectName: "characterTitle"
            width: parent.width
            visible: text !== ""
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            elide: Text.ElideRight
            color: MarokStyle.gold2
            text: characterPage.baseInfo ? characterPage.baseInfo.title : ""
        }
        Text {
            objectName: "characterVocationAndLevel"
            width: parent.width
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            elide: Text.ElideRight
            color: MarokStyle.textDefault
            text: characterPage.baseInfo
                  ? qsTrId("charinfo_vocation_and_level").arg(characterPage.baseInfo.vocation).arg(characterPage.baseInfo.level)
                  : ""
        }
        Item { width: 1; height: MarokStyle.spacing }

        Repeater {
            model: characterPage.categories
            delegate: MarokDialogButton {
                objectName: "category" + modelData.category
                width: menuColumn.width
                highlighted: characterPage.category === modelData.category
                text: qsTrId(modelData.textId)
                onClicked: {
                    if (characterPage.controller)
                        characterPage.controller.setDialogCategory(modelData.category)
                }
            }
        }
    }

    Rectangle {
        id: contentArea
        objectName: "categoryContent"
        anchors.left: menuColumn.right
        anchors.leftMargin: MarokStyle.margin
        anchors.right: parent.right
        height: parent.height
        color: MarokStyle.inputBackground
        border.color: MarokStyle.dialogBorder
        border.width: MarokStyle.borderWidth

        Text {
            objectName: "loadingText"
            anchors.centerIn: parent
            visible: characterPage.controller !== null && characterPage.controller.dataIsLoading
            textFormat: Text.PlainText

            font.pixelSize: MarokStyle.fontSizeNormal
            color: MarokStyle.grey1
            text: qsTrId("charinfo_loading")
        }

        // General and combat statistics: the rows the updater filled.
        ListView {
            id: statsList
            objectName: "statsList"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            clip: true
            visible: characterPage.controller !== null && !characterPage.controller.dataIsLoading
                     && characterPage.isCategory(CharacterInfo.GeneralStats, CharacterInfo.CombatStats)
            model: !characterPage.controller ? []
                   : characterPage.category === CharacterInfo.GeneralStats
                     ? characterPage.controller.characterStatsFirstBlock.concat(characterPage.controller.characterStatsSecondBlock)
                     : characterPage.controller.characterStatsSecondBlock
            delegate: Item {
                width: statsList.width
                height: modelData.entryVisible ? MarokStyle.tableRowHeight : 0
                visible: modelData.entryVisible

                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText

                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: modelData.separatorType === 3 ? MarokStyle.textCaption : MarokStyle.textDefault
                    font.bold: modelData.separatorType === 3
                    text: modelData.separatorType === 4 ? "" : modelData.caption
                }
                MarokDialogButton {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: MarokStyle.buttonHeight
                    visible: modelData.separatorType === 4 && modelData.showButton
                    text: qsTrId("charinfo_xp_boost_button")
                    onClicked: characterPage.controller.openStoreWithXpBoostCategory()
                }
                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.white2
                    text: modelData.separatorType === 0 ? modelData.valueString : ""
                }
            }
        }

        // Deaths and kills, page by page.
        Item {
            objectName: "paginatedList"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            visible: characterPage.isCategory(CharacterInfo.Deaths, CharacterInfo.Kills)

            ListView {
                id: eventList
                objectName: "eventList"
                width: parent.width
                anchors.top: parent.top
                anchors.bottom: pagingRow.top
                clip: true
                model: !characterPage.controller ? []
                       : characterPage.category === CharacterInfo.Deaths ? characterPage.controller.characterDeaths
                       : characterPage.controller.characterKills
                delegate: Column {
                    width: eventList.width
                    Text {
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeNormal
                        color: MarokStyle.grey1
                        text: modelData.time
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeNormal
                        color: MarokStyle.textDefault
                        text: modelData.description
                    }
                }
            }
            Row {
                id: pagingRow
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: MarokStyle.spacing
                MarokDialogButton {
                    objectName: "previousPageButton"
                    enabled: characterPage.controller !== null && characterPage.controller.currentPage > 1
                    text: qsTrId("charinfo_previous_page")
                    onClicked: characterPage.controller.previousPaginatedPage()
                }
                Text {
                    objectName: "pageText"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: MarokStyle.fontSizeNormal
                    color: MarokStyle.textDefault
                    text: characterPage.controller
                          ? qsTrId("charinfo_page_of").arg(characterPage.controller.currentPage).arg(characterPage.controller.numberOfPages)
                          : ""
                }
                MarokDialogButton {
                    objectName: "nextPageButton"
                    enabled: characterPage.controller !== null
                             && characterPage.controller.currentPage < characterPage.controller.numberOfPages
                    text: qsTrId("charinfo_next_page")
                    onClicked: characterPage.controller.nextPaginatedPage()
                }
            }
        }

        // The categories whose own pages come later show what the server sent in short.
        Column {
            objectName: "otherCategory"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            spacing: MarokStyle.spacing
            visible: !characterPage.isCategory(CharacterInfo.GeneralStats, CharacterInfo.CombatStats,
                                               CharacterInfo.Deaths, CharacterInfo.Kills)
                     && characterPage.controller !== null && !characterPage.controller.dataIsLoading

            Text {
                objectName: "currentTitleText"
                visible: characterPage.controller !== null && characterPage.category === CharacterInfo.Titles
                         && characterPage.controller.titlesInfo !== null
                textFormat: Text.PlainText

                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: visible ? qsTrId("charinfo_current_title").arg(characterPage.controller.titlesInfo.currentTitleName) : ""
            }
            Text {
                objectName: "storePurchasesText"
                visible: characterPage.controller !== null && characterPage.category === CharacterInfo.StorePurchases
                         && characterPage.controller.storePurchases !== null
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: visible ? qsTrId("charinfo_prey_slots").arg(characterPage.controller.storePurchases.preySlots) : ""
            }
        }
    }
}
