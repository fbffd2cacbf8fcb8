import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The cyclopedia: the tab bar, the current tab's page, and the bottom bar with the balances and
// the buttons that belong to the current tab, then back and close. The controller decides every
// tab change; the view follows its `dialogTab`.
MarokDialog {
    id: cyclopediaDialog

    property QtObject controller: null
    readonly property int currentTab: controller ? controller.dialogTab : Cyclopedia.NoTabInitialState
    // The client's balances of every currency, as the balance views read them.
    readonly property QtObject balanceHelper: typeof storeAndResourceBalanceHelper !== "undefined"
                                              ? storeAndResourceBalanceHelper : null

    caption: qsTrId("cyclopedia_dialog_caption")
    width: 780

    // The tab bar's order, which is not the order of the tab values.
    readonly property var tabs: [
        { tabId: Cyclopedia.ItemInfo, text: qsTrId("cyclopedia_items_function"), icon: "/images/icon-cyclopedia-iteminfo.png" },
        { tabId: Cyclopedia.Monsters, text: qsTrId("cyclopedia_monsters_function"), icon: "/images/icon-cyclopedia-monsterinfo.png" },
        { tabId: Cyclopedia.BonusEffects, text: qsTrId("cyclopedia_bonuseffects_function"), icon: "/images/icon-cyclopedia-monsterbonusinfo.png" },
        { tabId: Cyclopedia.Map, text: qsTrId("cyclopedia_map_function"), icon: "/images/icon-cyclopedia-map.png" },
        { tabId: Cyclopedia.Houses, text: qsTrId("cyclopedia_houses_function"), icon: "/images/icon-cyclopedia-houses.png" },
        { tabId: Cyclopedia.CharacterInfo, text: qsTrId("cyclopedia_characterinfo_function"), icon: "/images/icon-cyclopedia-characterinfo.png" },
        { tabId: Cyclopedia.Bosstiary, text: qsTrId("cyclopedia_bosstiary_function"), icon: "/images/icon-cyclopedia-bosstiary.png" },
        { tabId: Cyclopedia.BossSlots, text: qsTrId("cyclopedia_bossslots_function"), icon: "/images/icon-cyclopedia-bossslots.png" }
    ]

    function isTab() {
        for (var index = 0; index < arguments.length; ++index)
            if (arguments[index] === cyclopediaDialog.currentTab)
                return true
        return false
    }

    function pageUrl(tab) {
        switch (tab) {
        case Cyclopedia.ItemInfo: return "qrc:/qml/ItemInfoDialog.qml"
        case Cyclopedia.Monsters: return "qrc:/qml/MonstersDialog.qml"
        case Cyclopedia.BonusEffects: return "qrc:/qml/MonsterBonusEffectsDialog.qml"
        case Cyclopedia.Map: return "qrc:/qml/CyclopediaMapDialog.qml"
        case Cyclopedia.CharacterInfo: return "qrc:/qml/CharacterInfoDialog.qml"
        case Cyclopedia.Houses: return "qrc:/qml/HousesInfoDialog.qml"
        case Cyclopedia.Bosstiary: return "qrc:/qml/BosstiaryDialog.qml"
        case Cyclopedia.BossSlots: return "qrc:/qml/BossSlotsDialog.qml"
        default: return ""
        }
    }

    function tabController(tab) {
        var c = cyclopediaDialog.controller
        if (!c)
            return null
        switch (tab) {
        case Cyclopedia.ItemInfo: return c.itemInfoDialogController
        case Cyclopedia.Monsters: return c.monstersDialogController
        case Cyclopedia.BonusEffects: return c.bonusEffectsDialogController
        case Cyclopedia.Map: return c.mapDialogController
        case Cyclopedia.CharacterInfo: return c.characterInfoDialogController
        case Cyclopedia.Houses: return c.housesDialogController
        case Cyclopedia.Bosstiary: return c.bosstiaryDialogController
        case Cyclopedia.BossSlots: return c.bossSlotsDialogController
        default: return null
        }
    }

    function close() {
        if (cyclopediaDialog.controller)
            cyclopediaDialog.controller.requestClose()
    }

    Component.onCompleted: cyclopediaDialog.onCancelPressedFunction = cyclopediaDialog.close

    MarokDialogTabBar {
        objectName: "cyclopediaTabBar"
        width: parent.width
        tabs: cyclopediaDialog.tabs
        currentTabId: cyclopediaDialog.currentTab
        onTabRequested: {
            if (cyclopediaDialog.controller)
                cyclopediaDialog.controller.requestTabSwitch(tabId)
        }
    }

    Item {
        width: parent.width
        height: 440

        Loader {
            id: pageLoader
            objectName: "pageLoader"
            anchors.fill: parent
            source: cyclopediaDialog.pageUrl(cyclopediaDialog.currentTab)
            onLoaded: item.controller = cyclopediaDialog.tabController(cyclopediaDialog.currentTab)
        }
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
