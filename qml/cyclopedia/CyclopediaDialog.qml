import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia: the tab bar, the current tab's page, and the bottom bar with the balances and
// the buttons that belong to the current tab, then back and close. The controller decides every
// tab change; the view follows its `dialogTab`.
MarokTabbedDialog {
    id: cyclopediaDialog

    currentTab: controller ? controller.dialogTab : Cyclopedia.NoTabInitialState
    tabBarObjectName: "cyclopediaTabBar"
    pageHeight: 440
    // The client's balances of every currency, as the balance views read them.
    readonly property QtObject balanceHelper: typeof storeAndResourceBalanceHelper !== "undefined"
                                              ? storeAndResourceBalanceHelper : null

    caption: qsTrId("cyclopedia_dialog_caption")
    width: 780

    // The tab bar's order, which is not the order of the tab values.
    tabs: [
        { tabId: Cyclopedia.ItemInfo, text: qsTrId("cyclopedia_items_function"), icon: "/images/icon-cyclopedia-iteminfo.png", page: "ItemInfoDialog.qml", pageController: "itemInfoDialogController" },
        { tabId: Cyclopedia.Monsters, text: qsTrId("cyclopedia_monsters_function"), icon: "/images/icon-cyclopedia-monsterinfo.png", page: "MonstersDialog.qml", pageController: "monstersDialogController" },
        { tabId: Cyclopedia.BonusEffects, text: qsTrId("cyclopedia_bonuseffects_function"), icon: "/images/icon-cyclopedia-monsterbonusinfo.png", page: "MonsterBonusEffectsDialog.qml", pageController: "bonusEffectsDialogController" },
        { tabId: Cyclopedia.Map, text: qsTrId("cyclopedia_map_function"), icon: "/images/icon-cyclopedia-map.png", page: "CyclopediaMapDialog.qml", pageController: "mapDialogController" },
        { tabId: Cyclopedia.Houses, text: qsTrId("cyclopedia_houses_function"), icon: "/images/icon-cyclopedia-houses.png", page: "HousesInfoDialog.qml", pageController: "housesDialogController" },
        { tabId: Cyclopedia.CharacterInfo, text: qsTrId("cyclopedia_characterinfo_function"), icon: "/images/icon-cyclopedia-characterinfo.png", page: "CharacterInfoDialog.qml", pageController: "characterInfoDialogController" },
        { tabId: Cyclopedia.Bosstiary, text: qsTrId("cyclopedia_bosstiary_function"), icon: "/images/icon-cyclopedia-bosstiary.png", page: "BosstiaryDialog.qml", pageController: "bosstiaryDialogController" },
        { tabId: Cyclopedia.BossSlots, text: qsTrId("cyclopedia_bossslots_function"), icon: "/images/icon-cyclopedia-bossslots.png", page: "BossSlotsDialog.qml", pageController: "bossSlotsDialogController" }
    ]

    function isTab() {
        for (var index = 0; index < arguments.length; ++index)
            if (arguments[index] === cyclopediaDialog.currentTab)
                return true
        return false
    }

    RowLayout {
        objectName: "bottomBar"
        width: parent.width
        spacing: MarokStyle.spacing

        MarokCurrentBalanceView {
            objectName: "goldBalance"
            visible: cyclopediaDialog.isTab(Cyclopedia.Monsters, Cyclopedia.BonusEffects, Cyclopedia.Map,
                                            Cyclopedia.CharacterInfo, Cyclopedia.BossSlots)
            kind: "gold"
        }
        CyclopediaBalanceView {
            objectName: "charmPointsBalance"
            visible: cyclopediaDialog.isTab(Cyclopedia.Monsters, Cyclopedia.BonusEffects,
                                            Cyclopedia.CharacterInfo)
            balance: cyclopediaDialog.controller ? cyclopediaDialog.controller.monsterBonusPointsString : "-"
        }
        MarokDialogButton {
            objectName: "manageLootContainerButton"
            visible: cyclopediaDialog.isTab(Cyclopedia.ItemInfo)
            text: qsTrId("managelootcontainer_caption")
            onClicked: cyclopediaDialog.controller.requestOpenManageQuickLootDialog()
        }
        MarokCurrentBalanceView {
            objectName: "bankGoldBalance"
            visible: cyclopediaDialog.isTab(Cyclopedia.Houses)
            kind: "bankGold"
        }
        CyclopediaBalanceView {
            objectName: "guildBankGoldBalance"
            visible: cyclopediaDialog.isTab(Cyclopedia.Houses) && cyclopediaDialog.balanceHelper !== null
                     && cyclopediaDialog.balanceHelper.hasGuildBankGoldBalance
            gold: true
            balance: cyclopediaDialog.balanceHelper
                     ? Number(cyclopediaDialog.balanceHelper.guildBankGoldBalance).toLocaleString(Qt.locale("en_US"), "f", 0)
                     : ""
        }
        MarokDialogButton {
            objectName: "openTrackerButton"
            visible: cyclopediaDialog.isTab(Cyclopedia.Monsters)
            text: qsTrId("monsters_open_tracker")
            onClicked: cyclopediaDialog.controller.monstersDialogController.requestOpenBestiaryTrackerWidget()
        }
        Item {
            Layout.fillWidth: true
        }
        MarokDialogButton {
            objectName: "refreshButton"
            visible: cyclopediaDialog.isTab(Cyclopedia.Houses)
            text: qsTrId("refresh")
            onClicked: cyclopediaDialog.controller.housesDialogController.refresh()
        }
        MarokDialogButton {
            objectName: "backButton"
            enabled: cyclopediaDialog.controller !== null && cyclopediaDialog.controller.backPossible
            text: qsTrId("back")
            onClicked: cyclopediaDialog.controller.requestBack()
        }
        MarokDialogButton {
            objectName: "closeButton"
            text: qsTrId("close")
            onClicked: cyclopediaDialog.close()
        }
    }
}
