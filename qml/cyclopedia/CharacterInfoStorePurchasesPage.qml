import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// What the character bought in the store: boosts, blessings, prey, daily reward, charms,
// hirelings and house items.
Flickable {
    id: purchasesPage

    // TStorePurchasesQmlData
    property QtObject purchases: null

    clip: true
    contentHeight: purchasesColumn.height
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: purchasesColumn
        width: purchasesPage.width
        spacing: 2
        visible: purchasesPage.purchases !== null

        CharacterInfoCaption { text: qsTrId("charinfo_store_xpboosts") }
        CharacterInfoValueRow {
            objectName: "storeXpBoost"
            caption: qsTrId("charinfo_store_storexpboost_time")
            value: purchasesPage.purchases ? purchasesPage.purchases.remainingStoreXpBoost : ""
        }
        CharacterInfoValueRow {
            objectName: "dailyRewardXpBoost"
            caption: qsTrId("charinfo_store_dailyrewardxpboost_time")
            value: purchasesPage.purchases ? purchasesPage.purchases.remainingDailyRewardXpBoost : ""
        }
        CharacterInfoCaption { text: qsTrId("charinfo_store_blessings") }
        Text {
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            color: MarokStyle.grey1
            text: qsTrId("charinfo_store_available_blessings")
        }
        Repeater {
            model: purchasesPage.purchases ? purchasesPage.purchases.storeBlessings : null
            delegate: Text {
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: qsTrId("charinfo_store_count_display").arg(model.name).arg(model.count)
            }
        }
        CharacterInfoCaption { text: qsTrId("charinfo_store_prey") }
        CharacterInfoValueRow {
            objectName: "preySlots"
            caption: qsTrId("charinfo_store_preyslots")
            value: purchasesPage.purchases ? purchasesPage.purchases.preySlots : ""
        }
        CharacterInfoValueRow {
            objectName: "preyWildcards"
            caption: qsTrId("charinfo_store_preywildcards")
            value: purchasesPage.purchases ? purchasesPage.purchases.preyWildcards : ""
        }
        CharacterInfoCaption { text: qsTrId("charinfo_store_dailyreward") }
        CharacterInfoValueRow {
            objectName: "collectionTokens"
            caption: qsTrId("charinfo_store_collectiontokens")
            value: purchasesPage.purchases ? purchasesPage.purchases.collectionTokens : ""
        }
        CharacterInfoCaption { text: qsTrId("charinfo_store_charms") }
        CharacterInfoValueRow {
            objectName: "charmExpansion"
            caption: qsTrId("charinfo_store_charmexpansion")
            value: purchasesPage.purchases && purchasesPage.purchases.hasCharmExpansion ? qsTrId("yes") : qsTrId("no")
        }
        CharacterInfoCaption { text: qsTrId("charinfo_store_hirelings") }
        CharacterInfoValueRow {
            objectName: "hirelings"
            caption: qsTrId("charinfo_store_hireling_count")
            value: purchasesPage.purchases ? purchasesPage.purchases.hirelings : ""
        }
        CharacterInfoValueRow {
            objectName: "hirelingJobs"
            caption: qsTrId("charinfo_store_hireling_jobs")
            value: purchasesPage.purchases ? purchasesPage.purchases.hirelingJobs.join(", ") : ""
        }
        Text {
            textFormat: Text.PlainText
            font.pixelSize: MarokStyle.fontSizeNormal
            color: MarokStyle.grey1
            text: qsTrId("charinfo_store_hireling_outfits")
        }
        Repeater {
            model: purchasesPage.purchases ? purchasesPage.purchases.hirelingOutfits : null
            delegate: Text {
                textFormat: Text.PlainText
                font.pixelSize: MarokStyle.fontSizeNormal
                color: MarokStyle.textDefault
                text: qsTrId("charinfo_store_count_display").arg(model.name).arg(model.count)
            }
        }
        CharacterInfoCaption { text: qsTrId("charinfo_store_available_house_items") }
        Flow {
            width: parent.width
            spacing: MarokStyle.spacing
            Repeater {
                model: purchasesPage.purchases ? purchasesPage.purchases.houseItems : null
                delegate: Row {
                    spacing: 2
                    SingleObjecAppearanceInstanceRenderer {
                        width: 32
                        height: 32
                        typeid: model.appearanceTypeID
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: MarokStyle.fontSizeNormal
                        color: MarokStyle.textDefault
                        text: qsTrId("charinfo_store_house_item_and_count").arg(model.name).arg(model.count)
                    }
                }
            }
        }
    }
}
