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
    readonly property bool loaded: controller !== null && !controller.dataIsLoading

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

        // General and combat statistics: the rows the updater filled, and beside them the
        // account or the combat values.
        ListView {
            id: statsList
            objectName: "statsList"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: MarokStyle.margin
            width: (parent.width - 3 * MarokStyle.margin) / 2
            clip: true
            visible: characterPage.loaded && characterPage.isCategory(CharacterInfo.GeneralStats, CharacterInfo.CombatStats)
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
                    // A spacer's caption is a placeholder: only values and captions are written.
                    text: modelData.separatorType === 0 || modelData.separatorType === 3 ? modelData.caption : ""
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
        Flickable {
            objectName: "statsSide"
            anchors.left: statsList.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: MarokStyle.margin
            clip: true
            contentHeight: characterPage.category === CharacterInfo.GeneralStats ? accountView.height : combatView.height
            boundsBehavior: Flickable.StopAtBounds
            visible: statsList.visible

            CharacterInfoAccountView {
                id: accountView
                objectName: "accountView"
                width: parent.width
                visible: characterPage.category === CharacterInfo.GeneralStats && account !== null && account.canShowAccountInfos
                account: characterPage.controller ? characterPage.controller.accountInfos : null
            }
            CharacterInfoCombatView {
                id: combatView
                objectName: "combatView"
                width: parent.width
                visible: characterPage.category === CharacterInfo.CombatStats && stats !== null
                controller: characterPage.controller
                stats: characterPage.controller ? characterPage.controller.combatStats : null
                concoctions: characterPage.controller ? characterPage.controller.characterConcoctionsBlock : []
            }
        }

        CharacterInfoEventsPage {
            objectName: "paginatedList"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            visible: characterPage.isCategory(CharacterInfo.Deaths, CharacterInfo.Kills)
            controller: characterPage.controller
            kills: characterPage.category === CharacterInfo.Kills
        }
        CharacterInfoAchievementsPage {
            objectName: "achievementsPage"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            visible: characterPage.loaded && characterPage.category === CharacterInfo.Achievements
            achievements: characterPage.controller ? characterPage.controller.achievementsController : null
        }
        CharacterInfoItemsPage {
            objectName: "itemsPage"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            visible: characterPage.loaded && characterPage.category === CharacterInfo.Items
            controller: characterPage.controller
            summary: characterPage.controller ? characterPage.controller.itemSummary : null
        }
        CharacterInfoOutfitsPage {
            objectName: "outfitsPage"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            visible: characterPage.loaded && characterPage.category === CharacterInfo.OutfitsMountsSummonSkins
            controller: characterPage.controller
            looks: characterPage.controller ? characterPage.controller.outfitMountModel : null
        }
        CharacterInfoStorePurchasesPage {
            objectName: "storePurchasesPage"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            visible: characterPage.loaded && characterPage.category === CharacterInfo.StorePurchases
            purchases: characterPage.controller ? characterPage.controller.storePurchases : null
        }
        CharacterInfoInspectionPage {
            objectName: "inspectionPage"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            visible: characterPage.loaded && characterPage.category === CharacterInfo.InspectCharacter
            entries: characterPage.controller ? characterPage.controller.inspectPlayerList : []
            smoothFiltering: characterPage.controller !== null && characterPage.controller.clientSettingSmoothFiltering
        }
        CharacterInfoTitlesPage {
            objectName: "titlesPage"
            anchors.fill: parent
            anchors.margins: MarokStyle.margin
            visible: characterPage.loaded && characterPage.category === CharacterInfo.Titles
            controller: characterPage.controller
            titles: characterPage.controller ? characterPage.controller.titlesInfo : null
        }
    }
}
