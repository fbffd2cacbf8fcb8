// The cyclopedia's bestiary, charms and boss tabs with their views against the fake game server,
// over the kit's assets: the server's answers fill the pages, and the clicks reach the server as
// the bytes it sees.
#include "bestiarybytes.h"
#include "cyclopediacatalogue.h"
#include "cyclopedialivefixture.h"
#include "wirebytes.h"

#include "appearances/appearancesmanager.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameactionrouter.h"
#include "game/gameprotocolmessagehandler.h"
#include "gamewindow/cyclopedia/bossesmodel.h"
#include "gamewindow/cyclopedia/bossslotsdialogcontroller.h"
#include "gamewindow/cyclopedia/bosstiarydialogcontroller.h"
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"
#include "gamewindow/cyclopedia/monsterbonuseffectsdialogcontroller.h"
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"
#include "gamewindow/cyclopedia/qmlmonsterobjects.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "main/testwaits.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "store/storegameactions.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace cyclopedialive_view_test {

namespace bytes = marok::test::bestiarybytes;
using marok::gamewindow::TMonsterDialogController;
using marok::gamewindow::test::dialogShows;
using marok::test::waitLimitMilliseconds;

QJsonObject answer(const QString& on, const QList<QByteArray>& bodies)
{
    QJsonArray hex;
    for (const QByteArray& body : bodies)
        hex.append(QString::fromLatin1(body.toHex()));
    return QJsonObject{{"on", on}, {"bodies", hex}};
}

const marok::test::TCyclopediaCatalogue& catalogue()
{
    return marok::test::TCyclopediaCatalogue::shared();
}

// The catalogue's first classification and its races, which the test walks through.
const marok::test::TBestiaryCatalogueClassification& firstClassification()
{
    return catalogue().bestiary.at(0);
}

// The first race's details: its resistances and places from the catalogue; crafted around them
// 12.34% mitigation, a pelt and a secret rare object, and a charm to choose.
QByteArray greyRatDetails()
{
    bytes::TRaceDetails rat;
    rat.raceId = firstClassification().races.at(0).first;
    rat.name = firstClassification().name.toUtf8();
    // On the wire, 1 is "several".
    rat.loot = {{140, "Beast Pelt", 1, 0, false}, {0, "", 0, 3, false}};
    rat.resistances = catalogue().resistances;
    for (const QString& location : catalogue().locations)
        rat.locations.push_back(location.toUtf8());
    rat.mitigationHundredths = 1234;
    return bytes::raceDetails(rat);
}

std::vector<bytes::TClassification> catalogueClassifications()
{
    std::vector<bytes::TClassification> classifications;
    for (const auto& classification : catalogue().bestiary)
        classifications.push_back(
            {classification.name.toUtf8(), unsigned(classification.races.size()), classification.knownRaces()});
    return classifications;
}

std::vector<bytes::TListedRace> catalogueRaces(const marok::test::TBestiaryCatalogueClassification& classification)
{
    std::vector<bytes::TListedRace> races;
    for (const auto& race : classification.races)
        races.push_back({race.first, race.second, race.second != 0 ? 1u : 0u});
    return races;
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// The bosstiary's static tables (bane 5/25/50), two bosses, and the boss slots: slot 1 free, slot
// 2 locked at 1000 points, the boosted 500 at a reset price of 1234567; the podium notice follows
// a slot change.
QByteArray bosstiaryStaticData()
{
    marok::test::TWireBytes bytes;
    bytes.u8(97);
    for (const unsigned value : {5, 25, 50, 10, 30, 60, 1, 3, 5, 10, 30, 60, 20, 60, 120, 40, 120, 240})
        bytes.u16(value);
    return bytes;
}

QByteArray bosstiaryBosses()
{
    return marok::test::TWireBytes().u8(115).u16(2).u32(500).u8(2).u32(0).u8(0).u32(501).u8(1).u32(30).u8(2);
}

QByteArray bossSlotsBody()
{
    marok::test::TWireBytes bytes;
    bytes.u8(98).u32(300).u32(1000).u16(25).u16(30);
    bytes.u8(1).u32(0);
    bytes.u8(0).u32(1000);
    bytes.u8(1).u32(500).u8(2).u32(3).u16(25).u8(2).u8(1).u32(1234567).u8(1);
    return bytes.u8(1).u16(2).u32(500).u8(2).u32(501).u8(1);
}

// An inspection of the iron helm (Armor 2, Weight 35.00 oz), for the inspect window (0) or the
// item information (1).
QByteArray ironHelmInspection(bool forItemInformation)
{
    return QByteArray::fromHex(QByteArrayLiteral("76") + (forItemInformation ? "0001" : "0000") + "0000000001"
                               + "090049726f6e2048656c6d" + "8200" + "00" + "02" + "050041726d6f72" + "010032"
                               + "0600576569676874" + "080033352e3030206f7a");
}

// The first race's details (0xe3).
QString raceRequest()
{
    return hex(marok::test::TWireBytes().u8(0xe3).u16(firstClassification().races.at(0).first));
}

QJsonArray cyclopediaAnswers()
{
    // The catalogue's charms, the ones the fake world serves too.
    std::vector<bytes::TBonusEffect> catalogueCharms;
    for (const auto& charm : catalogue().charms)
        catalogueCharms.push_back({charm.id, charm.name.toUtf8(), charm.kind, charm.cost, charm.unlocked, charm.race,
                                   charm.clearPrice, charm.description.toUtf8()});
    const QByteArray charms = bytes::bonusEffects(catalogue().bonusPoints, catalogueCharms, 2, {1});
    return QJsonArray{
        answer("e1", {bytes::monsterCyclopedia(catalogueClassifications()), charms}),
        answer("e200",
               {bytes::classificationMonsters(firstClassification().name.toUtf8(),
                                              catalogueRaces(firstClassification()))}),
        answer(raceRequest(), {greyRatDetails()}),
        answer("ae", {bosstiaryStaticData(), bosstiaryBosses()}),
        answer("af", {bossSlotsBody()}),
        answer("b001", {bytes::showMessageDialog(60, "<b>A podium</b> for you")}),
        // The item information asks about the helm and the pelt; the pelt's answer names the
        // inspect window.
        answer("cd038200", {ironHelmInspection(true)}),
        answer("cd038c00", {ironHelmInspection(false)}),
    };
}

class CyclopediaLiveView : public marok::gamewindow::test::CyclopediaKitLiveTest
{
protected:
    QJsonArray serverAnswers() const override { return cyclopediaAnswers(); }

    void SetUp() override
    {
        CyclopediaKitLiveTest::SetUp();
        if (HasFatalFailure())
            return;
        // The client's router passes the frame's publications on to the session's.
        QObject::connect(&dialog(), &marok::gamewindow::TCyclopediaDialogController::publishGameAction,
                         m_pLive->getGameActionRouter().get(), &marok::game::TGameActionRouter::handleGameAction);
        QObject::connect(m_pLive->getGameActionRouter()->getInternalRouter(),
                         &marok::game::TInternalGameActionRouter::publishGameActionInternal, &dialog(),
                         &marok::gamewindow::TCyclopediaDialogController::handleGameAction);
    }

    // The client's frames after the first `since`, without the balance requests of the frame and
    // the item prices' one market statistics request, which a page showing loot sends when the
    // prices are first wanted: on a busy machine it reaches the server during a later step.
    QStringList framesSince(int since)
    {
        QStringList bodies = framesSeen().mid(since);
        bodies.erase(std::remove_if(bodies.begin(), bodies.end(),
                                    [](const QString& body) {
                                        return body.startsWith(QStringLiteral("ed")) || body == QStringLiteral("d1");
                                    }),
                     bodies.end());
        return bodies;
    }
};

TEST_F(CyclopediaLiveView, TheBestiaryFromTheClassificationsToACharmOnTheGreyRat)
{
    // 1. The bestiary asks for the classifications; the answer fills the grid and the charms.
    QTest::qWait(200);
    int since = framesSeen().size();
    open(1);
    ASSERT_TRUE(serverSees(QStringLiteral("e1")));
    const auto& first = firstClassification();
    ASSERT_GE(catalogue().bestiary.size(), 2u);
    ASSERT_GE(first.races.size(), 2u);
    QQuickItem* pVermin = waitForItem(QStringLiteral("classification_") + first.name);
    ASSERT_NE(pVermin, nullptr);
    const auto& tab = dialog().monstersTab();
    const QList<QObject*> classifications = tab.monsterClassificationSummary();
    ASSERT_EQ(classifications.size(), int(catalogue().bestiary.size()));
    // The kit's images of the catalogue's vermin and amphibic classifications.
    EXPECT_EQ(classifications[0]->property("imageSource").toString(),
              QStringLiteral("image://monster-classifications/20"));
    EXPECT_EQ(classifications[1]->property("imageSource").toString(),
              QStringLiteral("image://monster-classifications/1"));
    EXPECT_EQ(classifications[1]->property("name").toString(), catalogue().bestiary[1].name);
    EXPECT_EQ(classifications[0]->property("knownMonsters").toUInt(), first.knownRaces());

    // 2. The classification's races: the grey rat by name, the unknown one as a question mark.
    clickItem(pVermin);
    ASSERT_TRUE(serverSees(hex(marok::test::TWireBytes().u8(0xe2).u8(0).text(first.name.toUtf8()))));
    QQuickItem* pRat = waitForItem(QStringLiteral("race_%1").arg(first.races[0].first));
    ASSERT_NE(pRat, nullptr);
    const QList<QObject*> races = tab.monsterRaceSummary();
    ASSERT_EQ(races.size(), int(first.races.size()));
    EXPECT_EQ(races[0]->property("name").toString(), QStringLiteral("Grey Rat"));
    ASSERT_EQ(first.races[1].second, 0u) << "the test looks at the second race as an unknown one";
    EXPECT_TRUE(races[1]->property("isUnknown").toBool());
    EXPECT_TRUE(findItem(item(QStringLiteral("race_%1").arg(first.races[1].first)), QStringLiteral("unknownRaceMark"))
                    ->isVisible());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("live-monsters-races"));

    // 3. The grey rat's page.
    clickItem(pRat);
    ASSERT_TRUE(serverSees(raceRequest()));
    ASSERT_NE(waitForItem(QStringLiteral("monsterRacePage")), nullptr);
    auto* pMonster = qobject_cast<marok::gamewindow::TQmlMonsterRace*>(tab.singleMonster());
    ASSERT_NE(pMonster, nullptr);
    EXPECT_EQ(pMonster->mitigationString(), QStringLiteral("12.34%"));
    const auto sensitivity = [&](int row) {
        return qobject_cast<marok::gamewindow::TQmlMonsterSensitivity*>(pMonster->monsterSensitivities().at(row));
    };
    // The catalogue's edge values: a weakness to fire, the third bar, and healing by ice, the
    // seventh; the six others are unknown.
    const auto& resistances = catalogue().resistances;
    ASSERT_EQ(resistances.size(), 2u);
    ASSERT_EQ(std::make_pair(resistances[0].first, resistances[1].first), std::make_pair(1u, 4u));
    ASSERT_TRUE(resistances[0].second > 100 && resistances[1].second < 0) << "a weakness and a healing";
    EXPECT_EQ(sensitivity(2)->readableSensitivity(),
              englishText("monsters_sensitivity")
                  .arg("fire")
                  .arg(resistances[0].second)
                  .arg(englishText("monsters_sensitivity_weak")));
    EXPECT_NEAR(sensitivity(2)->fillPercentage(), 0.83333, 1e-6);
    EXPECT_EQ(sensitivity(6)->readableSensitivity(),
              englishText("monsters_sensitivity")
                  .arg("ice")
                  .arg(resistances[1].second)
                  .arg(englishText("monsters_sensitivity_healing")));
    EXPECT_NEAR(sensitivity(6)->fillPercentage(), 0.033333, 1e-6);
    int unknown = 0;
    for (int row = 0; row < 8; ++row)
        unknown += sensitivity(row)->readableSensitivity() == englishText("monsters_unknown_data") ? 1 : 0;
    EXPECT_EQ(unknown, 6);
    ASSERT_EQ(pMonster->monsterLoot().size(), 2);
    const auto* pCommon = qobject_cast<marok::gamewindow::TQmlLootOfRarity*>(pMonster->monsterLoot()[0]);
    const auto* pRare = qobject_cast<marok::gamewindow::TQmlLootOfRarity*>(pMonster->monsterLoot()[1]);
    EXPECT_EQ(pCommon->rarityString(), englishText("monsters_object_rarity_common"));
    EXPECT_EQ(pRare->rarityString(), englishText("monsters_object_rarity_rare"));
    EXPECT_EQ(std::make_pair(pCommon->lootItems().size(), pRare->lootItems().size()), std::make_pair(15, 15));
    EXPECT_EQ(pCommon->lootItems()[0]->property("name").toString(), QStringLiteral("Beast Pelt"));
    EXPECT_EQ(pCommon->lootItems()[0]->property("dropCountString").toString(),
              englishText("monsters_dropcount_several"));
    EXPECT_TRUE(pRare->lootItems()[0]->property("isSecretOrUnknown").toBool());
    EXPECT_EQ(pMonster->availableBonusEffects(), QStringList{"Wound"});
    EXPECT_EQ(findItem(item(QStringLiteral("monsterRacePage")), QStringLiteral("mitigationLine"))
                  ->property("value")
                  .toString(),
              QStringLiteral("12.34%"));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("live-monsters-race"));

    // 4. Wound on the grey rat: NO sends nothing, YES sends the assignment and asks again.
    for (const bool yes : {false, true}) {
        since = framesSeen().size();
        QQuickItem* pAssign = waitForItem(QStringLiteral("bonusEffectButton"));
        ASSERT_NE(pAssign, nullptr);
        clickItem(pAssign);
        auto& confirmation = tab.confirmationDialog();
        ASSERT_TRUE(dialogShows(confirmation));
        clickItem(findItem(confirmation.dialogItem(), yes ? QStringLiteral("button0") : QStringLiteral("button1")));
        if (yes) {
            ASSERT_TRUE(serverSees(QStringLiteral("e30100"), 2));
            EXPECT_EQ(framesSince(since), (QStringList{"e405010100", "e30100"}));
        } else {
            QTest::qWait(300);
            EXPECT_EQ(framesSince(since), QStringList());
        }
    }
    since = framesSeen().size();
    clickItem(waitForItem(QStringLiteral("trackMonsterCheckBox")));
    ASSERT_TRUE(serverSees(QStringLiteral("2a010001")));

    // The search by name over the kit's monsters.
    const std::pair<const char*, const char*> searches[] = {
        {"RAT", "e20101000100"}, {"a", "e2010300010003007011"}, {"zzz", "e2010000"}};
    for (const auto& [text, body] : searches) {
        dialog().monstersTab().requestMonsterSearch(QString::fromLatin1(text));
        EXPECT_TRUE(serverSees(QString::fromLatin1(body))) << text;
    }

    // 5. The charms by the tab bar: their order, an unlock after YES, the creatures and the store.
    clickItem(item(QStringLiteral("tab%1").arg(int(DialogTab::BonusEffects))));
    ASSERT_EQ(dialog().dialogTab(), DialogTab::BonusEffects);
    auto& charms = dialog().bonusEffectsTab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return charms.monsterBonusEffects().size() == 3; }, waitLimitMilliseconds()));
    QStringList order;
    for (QObject* pCharm : charms.monsterBonusEffects())
        order << pCharm->property("name").toString();
    EXPECT_EQ(order, (QStringList{"Dodge", "Wound", "Enflame"}));
    EXPECT_TRUE(charms.monsterBonusEffects()[2]->property("notEnoughResource").toBool()) << "120 of 500 points";
    ASSERT_EQ(charms.monsterInfos().size(), 1);
    EXPECT_EQ(charms.monsterInfos()[0]->property("name").toString(), QStringLiteral("Grey Rat"));
    clickItem(waitForItem(QStringLiteral("bonusEffect_6")));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("live-charms"));
    since = framesSeen().size();
    clickItem(waitForItem(QStringLiteral("bonusEffectActionButton")));
    ASSERT_TRUE(dialogShows(charms.confirmationDialog()));
    clickItem(findItem(charms.confirmationDialog().dialogItem(), QStringLiteral("button0")));
    ASSERT_TRUE(serverSees(QStringLiteral("e40600")));
    m_published.clear();
    clickItem(waitForItem(QStringLiteral("charmsStoreButton")));
    ASSERT_EQ(m_published.size(), 1u);
    const auto* pOpenStore = dynamic_cast<marok::gameactions::TGameActionOpenStore*>(m_published[0].get());
    ASSERT_NE(pOpenStore, nullptr);
    const auto store = pOpenStore->getParameters();
    EXPECT_EQ(std::make_tuple(store.openType, store.categoryDeeplink, store.categoryNameOrSearchText, store.filterName,
                              store.offerDeeplink, store.offerId, store.sortOrder, store.deeplinkSource),
              std::make_tuple(1, 0, QString(), QString(), -1, decltype(store.offerId)(0), 0, 0));
}

TEST_F(CyclopediaLiveView, TheBosstiaryAndTheBossSlotsAgainstTheServer)
{
    // 6. The bosstiary: the static tables and two bosses; the search and a stage switch.
    QTest::qWait(200);
    open(6);
    ASSERT_TRUE(serverSees(QStringLiteral("ae")));
    auto& bosstiary = dialog().bosstiaryTab();
    const auto names = [&bosstiary] {
        QStringList rows;
        for (int row = 0; row < bosstiary.bossesModel().rowCount(); ++row)
            rows << bosstiary.bossesModel()
                        .data(bosstiary.bossesModel().index(row), marok::gamewindow::TBossesModel::NameRole)
                        .toString();
        return rows;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return names().size() == 2; }, waitLimitMilliseconds()));
    EXPECT_EQ(names(), (QStringList{"Mire Matron", "The Hollow King"}));
    EXPECT_EQ(
        bosstiary.bossesModel().data(bosstiary.bossesModel().index(0), marok::gamewindow::TBossesModel::KillsRole),
        QVariant(30));
    EXPECT_EQ(bosstiary.bossesModel().data(bosstiary.bossesModel().index(1),
                                           marok::gamewindow::TBossesModel::KillsForProwessRole),
              QVariant(1))
        << "nemesis";
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("live-bosstiary"));
    const std::pair<const char*, QStringList> searches[] = {
        {"matron", {"Mire Matron"}}, {"hollow", {}}, {"", {"Mire Matron", "The Hollow King"}}};
    for (const auto& [search, shown] : searches) {
        bosstiary.setSearchString(QString::fromLatin1(search));
        EXPECT_EQ(names(), shown) << search;
    }
    bosstiary.setShowExpertiseBosses(false);
    EXPECT_EQ(names(), QStringList{"The Hollow King"}) << "30 archfoe kills are expertise";

    // 7. The boss slots: a free, a locked and the boosted slot; a boss chosen for slot 1.
    open(7);
    ASSERT_TRUE(serverSees(QStringLiteral("af")));
    auto& bossSlots = dialog().bossSlotsTab();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bossSlots.boostedSlot()->property("raceID").toInt() == 500; },
                                waitLimitMilliseconds()));
    EXPECT_EQ(bossSlots.boostedSlot()->property("priceForReset").toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(bossSlots.boostedSlot()->property("name").toString(), QStringLiteral("The Hollow King"));
    EXPECT_TRUE(bossSlots.firstSlot()->property("unlocked").toBool());
    EXPECT_FALSE(bossSlots.secondSlot()->property("unlocked").toBool());
    EXPECT_EQ(bossSlots.secondSlot()->property("unlockBosspoints").toInt(), 1000);
    QQuickItem* pFirst = waitForItem(QStringLiteral("firstSlotView"));
    ASSERT_NE(pFirst, nullptr);
    QQuickItem* pMatron = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (pMatron = findItem(pFirst, QStringLiteral("selectableBoss_501"))) != nullptr; },
                        waitLimitMilliseconds()));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("live-bossslots"));
    clickItem(pMatron);
    clickItem(findItem(pFirst, QStringLiteral("selectBossButton")));
    ASSERT_TRUE(serverSees(QStringLiteral("b001f5010000")));

    // 8. The server's podium notice (a message dialog of kind 60), as plain text.
    auto& notice = bosstiary.messageDialog();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogShows(notice); }, waitLimitMilliseconds()));
    EXPECT_EQ(findItem(notice.dialogItem(), QStringLiteral("captionText"))->property("text").toString(),
              englishText("bosstiary_free_podium_received"));
    QQuickItem* pText = findItem(notice.dialogItem(), QStringLiteral("messageText"));
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("<b>A podium</b> for you"));
    EXPECT_EQ(pText->property("textFormat").toInt(), int(Qt::PlainText));
}

TEST_F(CyclopediaLiveView, TheItemInformationAgainstTheServer)
{
    QTest::qWait(200);
    auto& items = dialog().itemInfoTab();
    const auto inspection = [&items] {
        const auto* pData = qobject_cast<marok::gamewindow::TInspectObjectQMLData*>(items.inspectData());
        return pData != nullptr ? pData->getClipboardReadyText().section(QLatin1Char('\n'), 1).trimmed() : QString();
    };
    const QString loading = QStringLiteral("%1: %2").arg(englishText("status"),
                                                         englishText("iteminfo_loading_second_column"));
    const auto cells = [](const QStringList& lines) {
        std::vector<QStringList> table;
        for (const QString& line : lines)
            table.push_back(line.split(QLatin1Char('\t')));
        return table;
    };
    const QString gold = englishText("iteminfo_npcdata_common_currency");
    const QString several = englishText("iteminfo_npc_multiple_locations");

    // 1. The helm: the request no sooner than 100 ms after the selection, "loading" until the
    // answer for the item information replaces it.
    const int framesBefore = framesSeen().size();
    QElapsedTimer sinceSelection;
    sinceSelection.start();
    open(0, 130);
    EXPECT_EQ(inspection(), loading);
    ASSERT_TRUE(serverSees(QStringLiteral("cd03820000")));
    EXPECT_GE(sinceSelection.elapsed(), 100);
    EXPECT_EQ(framesSince(framesBefore).count(QStringLiteral("cd03820000")), 1) << "one request";
    ASSERT_TRUE(QTest::qWaitFor([&] { return inspection() != loading; }, waitLimitMilliseconds()));
    EXPECT_TRUE(inspection().startsWith(QStringLiteral("Armor: 2"))) << inspection().toStdString();
    EXPECT_TRUE(itemText(QStringLiteral("inspectionText")).contains(QStringLiteral("35.00 oz")));

    // 2. Its NPC tables; the rusty helm's menu entry opens the same entry.
    EXPECT_EQ(cells(items.npcBuyData()), (std::vector<QStringList>{{"20", gold, "Orvel", several}}));
    EXPECT_EQ(cells(items.npcSellData()), (std::vector<QStringList>{{"50", gold, "Orvel", several}}));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("live-item-info"));
    marok::gameactions::TGameActions actions;
    marok::input::TGenericObjectGameActionProvider::appendCyclopediaItemInformation(
        actions,
        m_pKit->m_pAppearancesManager->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, 133));
    ASSERT_EQ(actions.size(), 1U);
    dialog().handleGameAction(actions.front());
    EXPECT_EQ(items.selectedAppearanceTypeId(), 130);
    EXPECT_EQ(cells(items.npcBuyData()), (std::vector<QStringList>{{"20", gold, "Orvel", several}}));

    // 3. Creature products, then the pelt: three buyers, no seller; an answer for the inspect
    // window leaves the page loading.
    QSignalSpy answers(m_pLive->getGameProtocolMessageHandler().get(),
                       &marok::game::TGameProtocolMessageHandler::inspectObjectDataReceived);
    clickItem(waitForItem(QStringLiteral("category24")));
    clickItem(waitForItem(QStringLiteral("item140_0")));
    EXPECT_EQ(cells(items.npcBuyData()),
              (std::vector<QStringList>{{"10", gold, "Dara", "Ashford"},
                                        {"9", gold, "Emmet", "Bramble Hollow"},
                                        {"8", gold, "Tom", "Harbour"}}));
    EXPECT_TRUE(items.npcSellData().isEmpty());
    ASSERT_TRUE(serverSees(QStringLiteral("cd038c0000")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.count() > 0; }, waitLimitMilliseconds()));
    EXPECT_EQ(inspection(), loading);

    // 4. The guild charter's sellers, cheapest first, in their currencies.
    items.requestItemSelect(131);
    EXPECT_EQ(cells(items.npcSellData()),
              (std::vector<QStringList>{
                  {"3", englishText("iteminfo_npcdata_other_currency").arg(QStringLiteral("Marok Token")), "Brisa",
                   "Ashford"},
                  {"80", gold, "Brisa", "Ashford"},
                  {"100", englishText("iteminfo_npcdata_other_currency").arg(QStringLiteral("Guild Tokens")), "Brisa",
                   "Ashford"}}));

    // 5. Tracking: the pelt joins the storage; without premium the sixth type is refused and the
    // hint shows. The quick-loot box adds and removes the pelt.
    const auto pManager = m_pLive->getCharacterConfigurationManager();
    items.requestItemSelect(140);
    clickItem(waitForItem(QStringLiteral("trackingBox")));
    EXPECT_TRUE(pManager->getItemTrackingStorage()->isItemTracked(140));
    for (int type = 141; type <= 144; ++type) {
        items.requestItemSelect(type);
        items.requestItemTracking(true);
    }
    items.requestItemSelect(145);
    EXPECT_FALSE(items.canTrackAdditionalItems());
    EXPECT_TRUE(waitForItem(QStringLiteral("trackingLimitHint")) != nullptr);
    EXPECT_FALSE(item(QStringLiteral("trackingBox"))->isEnabled());
    items.requestItemTracking(true);
    EXPECT_FALSE(pManager->getItemTrackingStorage()->isItemTracked(145));
    items.requestItemSelect(140);
    clickItem(waitForItem(QStringLiteral("quickLootBox")));
    EXPECT_TRUE(pManager->getQuickLootBlackWhitelistStorage()->containsObjectType(140));
    clickItem(item(QStringLiteral("quickLootBox")));
    EXPECT_FALSE(pManager->getQuickLootBlackWhitelistStorage()->containsObjectType(140));

    // 6. Without premium the own value is closed and the store button asks for premium time.
    EXPECT_FALSE(item(QStringLiteral("customValueField"))->isEnabled());
    m_published.clear();
    clickItem(waitForItem(QStringLiteral("premiumStoreButton")));
    ASSERT_FALSE(m_published.empty());
    const auto* pOpenStore = dynamic_cast<const marok::gameactions::TGameActionOpenStore*>(m_published.back().get());
    ASSERT_NE(pOpenStore, nullptr);
    EXPECT_EQ(pOpenStore->getParameters(), marok::store::TStoreOpenParameters::openByCategoryType(0, 0));
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

}  // namespace cyclopedialive_view_test
