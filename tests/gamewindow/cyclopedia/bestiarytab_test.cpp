// The cyclopedia's bestiary tab over a session double's real storages and handlers: its pages,
// its search over the static table, a race's page, its charm confirmations, tracking, its context
// and what it does with bad input from its view; and its view in the real frame.
#include "cyclopediadialogfixture.h"
#include "cyclopediarequests.h"
#include "main/messagecapture.h"

#include "assets/staticdata.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/playerdata.h"
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"
#include "gamewindow/cyclopedia/qmlmonsterobjects.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace bestiarytab_test {

using marok::cyclopedia::TMonsterClassification;
using marok::cyclopedia::TMonsterRace;
using marok::gamewindow::TMonsterDialogController;
using marok::gamewindow::TQmlLoot;
using marok::gamewindow::TQmlLootOfRarity;
using marok::gamewindow::TQmlMonsterRace;
using marok::gamewindow::TQmlMonsterSensitivity;

// Checks the monster tab by putting data into the session's storages, as server answers would, and
// reading back the tab's properties and the requests it sends. The builder functions make numbered
// lists, charms and one fully known race whose values the later expectations repeat. Taking the
// recorded requests also empties them, so a comparison covers just what was sent since the
// previous take, and tests drop earlier requests before the step they examine. The view tests
// reuse the same fixture, but act through clicks and keys on the items of the page.
std::vector<TMonsterClassification> classifications(int count)
{
    std::vector<TMonsterClassification> summary;
    for (int index = 1; index <= count; ++index)
        summary.push_back({QStringLiteral("C%1").arg(index), 10, 1});
    return summary;
}

// Races with the ids 1 to count, named after their id, so that the names on a page show where it
// starts.
std::vector<TMonsterRace> races(int count)
{
    std::vector<TMonsterRace> list;
    for (int index = 1; index <= count; ++index) {
        list.emplace_back(quint16(index));
        list.back().name = QStringLiteral("Race %1").arg(index);
        list.back().unlockState = 1;
    }
    return list;
}

// The defaults describe a charm that no race holds: race 0 stands for none. The price of clearing
// it travels in the effect's value field.
marok::cyclopedia::TMonsterBonusEffectData charm(quint8 id, const char* name, bool unlocked, int assignedRace = 0,
                                                 int clearPrice = 0)
{
    marok::cyclopedia::TMonsterBonusEffectData effect;
    effect.id = id;
    effect.name = QString::fromLatin1(name);
    effect.unlocked = unlocked;
    effect.assignedRaceId = assignedRace;
    effect.value = clearPrice;
    return effect;
}

// The kit's grey rat, fully researched: 12.34% mitigation, weak to fire, healed by ice, a pelt and
// a secret rare object, and a charm to choose, or `assigned` charm at 12000 gold.
TMonsterRace greyRat(std::optional<marok::cyclopedia::TMonsterBonusEffectData> assigned = std::nullopt)
{
    TMonsterRace rat(1);
    rat.name = QStringLiteral("Grey Rat");
    rat.serverName = QStringLiteral("Vermin");
    rat.unlockState = 4;
    rat.totalKills = 1234;
    // The 1234 kills lie above all three thresholds, in keeping with the highest stage used here.
    rat.killsForDetails = {10, 50, 500};
    // The detail groups are separate owned objects that may be absent. A race without them, like
    // the stranger further down, reads as unknown on the page.
    rat.pLootDetails = std::make_unique<marok::cyclopedia::TMonsterRaceLootDetails>();
    // The page test reads these back as words: difficulty 2 as easy and occurrence 3 as very rare.
    rat.pLootDetails->difficulty = 2;
    rat.pLootDetails->occurrence = 3;
    // The fields used here are type, name, drop count, rarity and the event flag. Type 0 without a
    // name is a secret object, so the pelt falls into the group of rarity 0 and the secret one
    // into that of rarity 3.
    rat.pLootDetails->loot = {{140, QStringLiteral("Beast Pelt"), 2, 0, false, nullptr},
                              {0, QString(), 0, 3, false, nullptr}};
    rat.pCombatDetails = std::make_unique<marok::cyclopedia::TMonsterRaceCombatDetails>();
    rat.pCombatDetails->attackType = 1;
    rat.pCombatDetails->hitpoints = 12345;
    rat.pCombatDetails->mitigation = 12.34;
    rat.pSensitivityDetails = std::make_unique<marok::cyclopedia::TMonsterRaceSensitivityDetails>();
    // Element 1 is fire and element 4 is ice. The value is unsigned on arrival: 65516 - 65536 =
    // -20, a negative sensitivity, which means healing.
    rat.pSensitivityDetails->sensitivities = {{1, 150}, {4, quint16(65516)}};
    rat.pSensitivityDetails->locations = {QStringLiteral("Cellar"), QStringLiteral("Old Sewer")};
    rat.pBonusEffectDetails = std::make_unique<marok::cyclopedia::TMonsterRaceBonusEffectDetails>();
    rat.pBonusEffectDetails->selectionEnabled = true;
    // Without an assigned charm the flag stays unset, and the page offers the unlocked charms to
    // choose from.
    if (assigned) {
        rat.pBonusEffectDetails->hasAssignedEffect = true;
        rat.pBonusEffectDetails->assignedEffect = *assigned;
    }
    return rat;
}

// Reads one property from each object by name, in list order. An object without that property
// yields an empty string, so a renamed property shows up as a mismatch.
QStringList objectNames(const QList<QObject*>& objects, const char* property)
{
    QStringList names;
    for (const QObject* pObject : objects)
        names << pObject->property(property).toString();
    return names;
}

// Opens the tab over a session whose outgoing requests are recorded as short strings such as "race
// 1", and fills the static table that the search walks.
class BestiaryTabTest : public marok::gamewindow::test::CyclopediaDialogTest
{
protected:
    void SetUp() override
    {
        CyclopediaDialogTest::SetUp();
        m_pRequests = std::make_unique<marok::gamewindow::test::TCyclopediaRequests>(m_pGameSession);
        // Three names that share letters in different places, and an id far from the others, so
        // that both the matches and their order can be told from a request.
        marok::cyclopedia::TStaticContentInformation statics;
        for (const auto& [raceId, name] :
             {std::make_pair(1, "grey rat"), std::make_pair(3, "marsh toad"), std::make_pair(4464, "cave beetle")}) {
            statics.m_monsters.push_back({});
            statics.m_monsters.back().m_raceId = quint16(raceId);
            statics.m_monsters.back().m_name = QString::fromLatin1(name);
        }
        marok::assets::storeStaticContentInformation(statics);
    }
    void TearDown() override
    {
        // The static table is shared by the whole process, so it is emptied again for the tests
        // that follow.
        marok::assets::storeStaticContentInformation({});
        m_pRequests.reset();
        CyclopediaDialogTest::TearDown();
    }

    TMonsterDialogController& tab() const { return dialog().monstersTab(); }
    marok::cyclopedia::TMonsterRaceStorage& raceStorage() const { return *m_pGameSession->getMonsterRaceStorage(); }
    marok::cyclopedia::TMonsterBonusEffectStorage& charms() const
    {
        return *m_pGameSession->getMonsterBonusEffectStorage();
    }
    // Null while the tab has no race to show. Look it up again after new race details, since the
    // page's object may have been replaced.
    TQmlMonsterRace* monster() const { return qobject_cast<TQmlMonsterRace*>(tab().singleMonster()); }
    QStringList requests() { return m_pRequests->take(); }
    // The tab on the grey rat's page with Wound (5) unlocked and Enflame (6) locked.
    void showGreyRat(std::optional<marok::cyclopedia::TMonsterBonusEffectData> assigned = std::nullopt)
    {
        open(1);
        // Only Wound can be chosen from these three: Enflame is locked, and Dodge is already held
        // by race 1. The charms are set before the race, so that its page finds them when it is
        // filled.
        charms().setBonusEffects(
            {charm(5, "Wound", true), charm(6, "Enflame", false), charm(9, "Dodge", true, 1, 12000)});
        raceStorage().putRaceDetails(greyRat(assigned));
        // Drops what opening the tab has sent, so that the test starts with an empty record.
        requests();
    }

    std::unique_ptr<marok::gamewindow::test::TCyclopediaRequests> m_pRequests;
};

// 21 classifications make pages of 15 and 6; a race list of 15 one page; the way back and a
// restored page land on the page that holds the entry or on the last page.
TEST_F(BestiaryTabTest, ThePagesFollowTheStorageTheWayBackAndARestoredPage)
{
    open(1);
    EXPECT_EQ(requests(), QStringList{"summary"});
    raceStorage().setClassificationSummary(classifications(21));
    EXPECT_EQ(tab().dialogState(), TMonsterDialogController::MonsterClassification);
    EXPECT_EQ(std::make_pair(tab().monsterClassificationCurrentPage(), tab().monsterClassificationTotalPages()),
              std::make_pair(1, 2));
    EXPECT_EQ(tab().monsterClassificationSummary().size(), 15);
    // Page 2 starts after the first 15 entries, so it holds C16 to C21.
    tab().requestClassificationPageSwitch(2);
    EXPECT_EQ(objectNames(tab().monsterClassificationSummary(), "name"),
              (QStringList{"C16", "C17", "C18", "C19", "C20", "C21"}));

    tab().requestClassificationSelection(QStringLiteral("C20"));
    EXPECT_EQ(requests(), QStringList{"classification C20"});
    // Created before the races arrive, to count one page change for the new list and none for the
    // refused switch below.
    QSignalSpy racePages(&tab(), &TMonsterDialogController::qmlMonsterRacesPageChanged);
    raceStorage().setClassificationRaces(QStringLiteral("C20"), races(15));
    EXPECT_EQ(tab().dialogState(), TMonsterDialogController::MonsterRaces);
    EXPECT_EQ(std::make_pair(tab().monsterRacesCurrentPage(), tab().monsterRacesTotalPages()), std::make_pair(1, 1));
    EXPECT_EQ(racePages.count(), 1);
    // Page 2 of 1: the grid stays as it is.
    tab().requestMonsterPageSwitch(2);
    EXPECT_EQ(tab().monsterRaceSummary().size(), 15);
    EXPECT_EQ(tab().monsterRacesCurrentPage(), 1);
    EXPECT_EQ(racePages.count(), 1);

    // The way back picks the page from the classification that was open: C20 is entry 20, and (20
    // - 1) / 15 + 1 = 2 in whole numbers.
    tab().requestSwitchBackToClassificationSummary();
    EXPECT_EQ(tab().dialogState(), TMonsterDialogController::MonsterClassification);
    EXPECT_EQ(tab().monsterClassificationCurrentPage(), 2) << "C20 is on page 2";

    // Page 4 of a list that now has 2 pages.
    marok::gamewindow::TMonsterBacklogContext restored;
    restored.dialogState = TMonsterDialogController::MonsterRaces;
    restored.classificationId = QStringLiteral("C20");
    // Deliberately beyond the end. Restoring sends the request first, and the page number can be
    // checked only once the races arrive: 20 races make pages of 15 and 5, so page 4 becomes page
    // 2.
    restored.raceListCurrentPage = 4;
    tab().restoreContext(restored);
    EXPECT_EQ(requests(), QStringList{"classification C20"});
    raceStorage().setClassificationRaces(QStringLiteral("C20"), races(20));
    EXPECT_EQ(std::make_pair(tab().monsterRacesCurrentPage(), tab().monsterRacesTotalPages()), std::make_pair(2, 2));
    EXPECT_EQ(objectNames(tab().monsterRaceSummary(), "name").size(), 5);

    // New data that has no entries empties the list.
    raceStorage().setClassificationRaces(QStringLiteral("C20"), {});
    EXPECT_TRUE(tab().monsterRaceSummary().isEmpty());
    // An empty list has no page at all, so the current page is 0 and not 1.
    EXPECT_EQ(tab().monsterRacesCurrentPage(), 0);
}

// The search walks the static table by lower-cased name, in race id order, also within words.
TEST_F(BestiaryTabTest, TheSearchAsksForTheTablesMatchesInAnyCase)
{
    open(1);
    requests();
    // The expected text lists the matching race ids. "a" occurs in rat, marsh, toad and cave, "ee"
    // only in beetle, and an empty text matches the whole table. A search without matches still
    // sends a request, with an empty list.
    const std::pair<const char*, const char*> cases[] = {
        {"RAT", "races 1"}, {"a", "races 1,3,4464"}, {"zzz", "races "}, {"", "races 1,3,4464"}, {"ee", "races 4464"}};
    for (const auto& [text, expected] : cases) {
        tab().requestMonsterSearch(QString::fromLatin1(text));
        EXPECT_EQ(requests(), QStringList{QString::fromLatin1(expected)}) << text;
    }
    // The context keeps the last search text and no classification, which tells a search result
    // from a classification's list. The typed get throws if the tab captured another kind of
    // context.
    const auto context = boost::get<marok::gamewindow::TMonsterBacklogContext>(tab().captureContext());
    EXPECT_EQ(context.searchString, QStringLiteral("ee"));
    EXPECT_TRUE(context.classificationId.isEmpty());
}

// Each sensitivity's word and fill; the value arrives as the server's 16 bits.
TEST(BestiarySensitivity, ValuesGiveTheirWordAndFill)
{
    // This test runs without the dialog fixture, so it installs the translation itself.
    ASSERT_TRUE(marok::test::installClientTranslation());
    // The bar has three parts of a third each. Healing fills the first in proportion, 20 / 200 of
    // it for -20, and stops at its end for -250. From 0 to 100 the second part fills, so 1 gives
    // 0.33333 + 0.0033333. Above 100 the third fills: 150 gives 0.66666 + 0.16667, and 250 is held
    // at 1.
    const struct
    {
        int value;
        const char* word;
        double fill;
    } cases[] = {{-250, "monsters_sensitivity_healing", 0.33333}, {-20, "monsters_sensitivity_healing", 0.033333},
                 {0, "monsters_sensitivity_immune", 0.33333},     {1, "monsters_sensitivity_strong", 0.3366633},
                 {99, "monsters_sensitivity_strong", 0.6633267},  {100, "monsters_sensitivity_neutral", 0.66666},
                 {150, "monsters_sensitivity_weak", 0.83333},     {250, "monsters_sensitivity_weak", 1.0}};
    for (const auto& testCase : cases) {
        // The constructor takes the value with its sign, so the caller converts the unsigned 16
        // bits beforehand.
        const TQmlMonsterSensitivity sensitivity(1, qint16(testCase.value), true);
        EXPECT_NEAR(sensitivity.fillPercentage(), testCase.fill, 1e-6) << testCase.value;
        EXPECT_EQ(
            sensitivity.readableSensitivity(),
            qtTrId("monsters_sensitivity").arg(QStringLiteral("fire")).arg(testCase.value).arg(qtTrId(testCase.word)))
            << testCase.value;
    }
    // The last argument marks the value as not known. The bar is then empty, whereas a known 0
    // means immune and fills a third. The icon depends on the element alone.
    const TQmlMonsterSensitivity unknown(4, 0, false);
    EXPECT_EQ(unknown.fillPercentage(), 0.0);
    EXPECT_EQ(unknown.readableSensitivity(), qtTrId("monsters_unknown_data"));
    EXPECT_EQ(unknown.iconSource(), QUrl(QStringLiteral("/images/monster-icon-ice-resist.png")));
}

// Each object rarity found gets a group of whole rows of 15, in rarity order.
TEST(BestiaryLoot, EachRarityFillsWholeRows)
{
    TMonsterRace race(7);
    race.pLootDetails = std::make_unique<marok::cyclopedia::TMonsterRaceLootDetails>();
    // The rarer object is put in first, so the expected group order can come only from sorting by
    // rarity.
    race.pLootDetails->loot.push_back({0, QString(), 0, 4, true, nullptr});
    for (quint16 type = 100; type < 116; ++type)
        race.pLootDetails->loot.push_back({type, QStringLiteral("Object %1").arg(type), 1, 0, false, nullptr});
    const TQmlMonsterRace monster(race, true);
    // Rarities 1 to 3 have no object here and get no group.
    ASSERT_EQ(monster.monsterLoot().size(), 2);
    const auto* pCommon = qobject_cast<TQmlLootOfRarity*>(monster.monsterLoot()[0]);
    EXPECT_EQ(pCommon->rarity(), 0);
    // The 16 common objects, types 100 to 115, need two rows of 15, so 30 - 16 = 14 places are
    // filled with empty entries.
    EXPECT_EQ(pCommon->lootItems().size(), 30);
    EXPECT_EQ(pCommon->lootRows(), 2);
    EXPECT_EQ(pCommon->lootColumns(), 15);
    int fillers = 0;
    for (QObject* pItem : pCommon->lootItems())
        fillers += qobject_cast<TQmlLoot*>(pItem)->isEmpty() ? 1 : 0;
    EXPECT_EQ(fillers, 14);
    // Index 15 is the first place of the second row and holds the 16th object, 100 + 15 = 115. The
    // fillers come after the objects.
    EXPECT_EQ(qobject_cast<TQmlLoot*>(pCommon->lootItems()[15])->appearanceTypeID(), 115u);
    const auto* pVeryRare = qobject_cast<TQmlLootOfRarity*>(monster.monsterLoot()[1]);
    EXPECT_EQ(pVeryRare->rarity(), 4);
    EXPECT_EQ(pVeryRare->lootItems().size(), 15);
    // A secret object and a filler both have no name to show, but the view must tell them apart:
    // the secret one is not empty.
    const auto* pSecret = qobject_cast<TQmlLoot*>(pVeryRare->lootItems()[0]);
    EXPECT_TRUE(pSecret->isSecretOrUnknown());
    EXPECT_TRUE(pSecret->isSpecialEventOnly());
    EXPECT_FALSE(pSecret->isEmpty());
}

// The grey rat's page: the server's values, the element order, the loot groups and the charms
// to choose; a race the server told nothing about reads unknown.
TEST_F(BestiaryTabTest, TheRacePageShowsWhatTheServerSent)
{
    showGreyRat();
    ASSERT_NE(monster(), nullptr);
    EXPECT_EQ(tab().dialogState(), TMonsterDialogController::SingleMonster);
    EXPECT_EQ(monster()->mitigationString(), QStringLiteral("12.34%"));
    EXPECT_EQ(monster()->hitpointsString(), QStringLiteral("12,345"));
    EXPECT_TRUE(monster()->isMeleeAttacker());
    EXPECT_EQ(monster()->monsterLocations(), QStringLiteral("Cellar, Old Sewer"));
    EXPECT_EQ(monster()->monsterDifficultyString(),
              englishText("monsters_difficulty_tooltip").arg(englishText("monsters_difficulty_easy")));
    EXPECT_TRUE(monster()->isVeryRare());
    // The race carries values for fire and ice only, yet the page lists eight elements in a fixed
    // order of its own that does not follow the element ids.
    QStringList elements;
    for (QObject* pSensitivity : monster()->monsterSensitivities())
        elements << pSensitivity->property("elementName").toString();
    EXPECT_EQ(elements, (QStringList{"Physical", "Earth", "Fire", "Death", "Energy", "Holy", "Ice", "Healing"}));
    // Ice is the seventh element. Its 65516 has to be read as -20, which fills a tenth of the
    // first third; read without a sign it would fill the whole bar.
    const auto* pIce = qobject_cast<TQmlMonsterSensitivity*>(monster()->monsterSensitivities()[6]);
    EXPECT_NEAR(pIce->fillPercentage(), 0.033333, 1e-6);
    EXPECT_EQ(objectNames(monster()->monsterLoot(), "rarityString"),
              (QStringList{englishText("monsters_object_rarity_common"), englishText("monsters_object_rarity_rare")}));
    const auto* pPelt = qobject_cast<TQmlLoot*>(
        qobject_cast<TQmlLootOfRarity*>(monster()->monsterLoot()[0])->lootItems()[0]);
    EXPECT_EQ(pPelt->name(), QStringLiteral("Beast Pelt"));
    // The page gives the drop count as a word: 2 reads as several.
    EXPECT_EQ(pPelt->dropCountString(), englishText("monsters_dropcount_several"));
    EXPECT_EQ(monster()->availableBonusEffects(), QStringList{"Wound"});
    EXPECT_TRUE(monster()->bonusEffectSelectionEnabled());
    EXPECT_TRUE(monster()->canAssignAnotherEffect());
    // No charm is assigned, so there is nothing to clear and no price to show.
    EXPECT_EQ(monster()->unassignCostString(), englishText("monsters_unknown_data"));

    // Stage 1 and no detail objects: the page has to cope with the null pointers and must not keep
    // anything of the rat shown before.
    TMonsterRace stranger(3);
    stranger.unlockState = 1;
    raceStorage().putRaceDetails(std::move(stranger));
    ASSERT_NE(monster(), nullptr);
    EXPECT_EQ(monster()->raceID(), 3u);
    // The unknown text takes the place of a charm name in the list, so the list alone does not
    // tell that a charm can be chosen. The flags checked next do.
    EXPECT_EQ(monster()->availableBonusEffects(), QStringList{englishText("monsters_unknown_data")});
    EXPECT_FALSE(monster()->bonusEffectSelectionEnabled());
    EXPECT_FALSE(monster()->bonusEffectAssigned());
    EXPECT_FALSE(monster()->canAssignAnotherEffect());
    EXPECT_EQ(monster()->mitigationString(), englishText("monsters_unknown_data"));
    // Unlike the mitigation, the difficulty has no unknown form here and falls to its lowest word.
    EXPECT_EQ(monster()->monsterDifficultyString(),
              englishText("monsters_difficulty_tooltip").arg(englishText("monsters_difficulty_trivial")));
    EXPECT_EQ(monster()->monsterSensitivities().size(), 8);
}

// Assigning and clearing a charm ask first; only YES sends, and the page is asked again.
TEST_F(BestiaryTabTest, ACharmIsAssignedOrClearedOnlyAfterYes)
{
    // A confirmation with the button pressed and the exact requests that must follow, in order.
    // The command goes first and the race is asked for after it, so that the page gets the new
    // state.
    struct TCase
    {
        const char* name;
        bool assigned;
        marok::gamewindow::EMessageDialogButtonIdentifier button;
        QStringList sent;
    };
    const TCase cases[] = {
        {"assign, yes", false, marok::gamewindow::TMessageDialogButton::YES, {"assign 5 1", "race 1"}},
        {"assign, no", false, marok::gamewindow::TMessageDialogButton::NO, {}},
        {"clear, yes", true, marok::gamewindow::TMessageDialogButton::YES, {"clear 9", "race 1"}},
        {"clear, no", true, marok::gamewindow::TMessageDialogButton::NO, {}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        showGreyRat(testCase.assigned ? std::optional(charm(9, "Dodge", true, 1, 12000)) : std::nullopt);
        // Index 0 is Wound with id 5 when charms are free to choose. With one assigned the list
        // holds only Dodge.
        tab().requestBonusEffectSwitch(0);
        if (testCase.assigned)
            tab().requestUnassignBonusEffect();
        else
            tab().requestAssignBonusEffect();
        auto& confirmation = tab().confirmationDialog();
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(confirmation));
        const QString text =
            findItem(confirmation.dialogItem(), QStringLiteral("messageText"))->property("text").toString();
        // The question names the charm, and for clearing also the price, grouped in thousands as
        // 12,000.
        EXPECT_EQ(text,
                  testCase.assigned
                      ? englishText("monsters_confirm_unassign_charm").arg(QStringLiteral("Dodge"), "12,000")
                      : englishText("monsters_confirm_assign_charm").arg(QStringLiteral("Wound")));
        // Hands the button to the confirmation as its view would, as an int inside a QVariant.
        confirmation.onDialogButtonClicked(QVariant::fromValue(int(testCase.button)), false);
        EXPECT_EQ(requests(), testCase.sent);
        EXPECT_FALSE(marok::gamewindow::test::dialogShows(confirmation));
        // Closes the dialog, so that the next case opens it afresh with its own charm state.
        dialog().requestClose();
    }
}

// Only the player's gold decides whether an assigned charm can be cleared.
TEST_F(BestiaryTabTest, ClearingIsAffordableWithTheClearPriceInGold)
{
    // One coin below the price and exactly the price: the balance may be used up completely.
    for (const quint64 gold : {11999ULL, 12000ULL}) {
        m_pGameSession->getPlayerData()->setInventoryGoldBalance(gold);
        showGreyRat(charm(9, "Dodge", true, 1, 12000));
        EXPECT_EQ(monster()->canAffordCurrentlySelectedEffectUnassignment(), gold >= 12000) << gold;
        EXPECT_EQ(monster()->unassignCostString(), QStringLiteral("12,000"));
        // While a charm is assigned the choice shrinks to that one, and it counts as selected
        // without a call to requestBonusEffectSwitch.
        EXPECT_EQ(monster()->availableBonusEffects(), QStringList{"Dodge"});
        EXPECT_EQ(tab().selectedBonusEffectId(), 9);
    }
}

// The track box follows the tracker list; 50 tracked races are the most.
TEST_F(BestiaryTabTest, TrackingFollowsTheTrackerList)
{
    showGreyRat();
    auto& tracker = *m_pGameSession->getBestiaryTrackerStorage();
    std::vector<marok::cyclopedia::TBestiaryTrackerEntry> tracked;
    // The ids 100 to 148 make 49 entries, one below the limit, and none of them is the rat.
    for (quint16 raceId = 100; raceId < 149; ++raceId)
        tracked.push_back({raceId, QString(), 0, 0, 0, 0, false});
    tracker.setTrackedMonsters(tracked);
    EXPECT_FALSE(tab().isMonsterTracked());
    EXPECT_TRUE(tab().canTrackMoreMonsters());
    // The toggle sends a request. The tab learns that the race is tracked from the tracker list,
    // which the test extends by hand in place of the server.
    tab().requestToggleBestiaryTracking();
    EXPECT_EQ(requests(), QStringList{"track 1 1"});
    QSignalSpy trackedChanged(&tab(), &TMonsterDialogController::qmlIsMonsterTrackedChanged);
    tracked.push_back({1, QString(), 0, 0, 0, 0, false});
    tracker.setTrackedMonsters(tracked);
    EXPECT_EQ(trackedChanged.count(), 1);
    EXPECT_TRUE(tab().isMonsterTracked());
    EXPECT_FALSE(tab().canTrackMoreMonsters()) << "the 50th";
    // At the limit no further race can be added, but one that is tracked can still be taken off.
    tab().requestToggleBestiaryTracking();
    EXPECT_EQ(requests(), QStringList{"track 1 0"});
}

// What the view hands over outside its lists and ranges is logged and changes nothing.
TEST_F(BestiaryTabTest, BadInputFromTheViewChangesNothing)
{
    open(1);
    // The 21 classifications make two pages, so 0 and 3 are the nearest numbers outside the range.
    raceStorage().setClassificationSummary(classifications(21));
    showGreyRat();
    requests();
    QSignalSpy pages(&tab(), &TMonsterDialogController::qmlMonsterClassificationPageChanged);
    for (const int page : {0, -1, 3, 1000})
        tab().requestClassificationPageSwitch(page);
    for (const int page : {0, 2})
        tab().requestMonsterPageSwitch(page);
    EXPECT_EQ(pages.count(), 0);
    // Race ids have 16 bits. Cut down without a check, 65536 would become 0 and 4294967295 would
    // become 65535, and both would ask for a race.
    for (const uint raceId : {65536u, 4294967295u})
        tab().onMonsterRaceClicked(raceId);
    int itemInfo = 0;
    QObject::connect(&tab(), &TMonsterDialogController::itemInfoDialogRequested, [&itemInfo] { ++itemInfo; });
    // Object types are limited in the same way: -1 and 65536 lie just outside the 16-bit range.
    for (const int objectType : {-1, 65536})
        tab().requestSwitchToItemInfo(objectType);
    tab().requestContextMenuForItem(-5);
    EXPECT_EQ(itemInfo, 0);
    // One valid choice first, so that a refused index can be told from a reset. The list holds
    // only Wound, which makes 1 the first index outside it.
    tab().requestBonusEffectSwitch(0);
    for (const int index : {-1, 1, 7})
        tab().requestBonusEffectSwitch(index);
    EXPECT_EQ(tab().selectedBonusEffectId(), 5) << "the choice made before stays";
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(tab().monsterClassificationSummary().size(), 15);
}

// The race's page comes back through the frame's back button.
TEST_F(BestiaryTabTest, TheRacesPageIsCapturedAndRestored)
{
    showGreyRat();
    const auto captured = tab().captureContext();
    const auto& context = boost::get<marok::gamewindow::TMonsterBacklogContext>(captured);
    // The context stores the state as a plain number; 2 is the page of a single race.
    EXPECT_EQ(context.dialogState, 2);
    EXPECT_EQ(context.selectedRaceId, 1);
    // No classification was opened in this test, so the name comes from the race's own serverName.
    EXPECT_EQ(context.classificationId, QStringLiteral("Vermin")) << "the race's classification";
    tab().restoreContext(captured);
    // Restoring asks the server for the race again and does not rely on the details still in the
    // storage.
    EXPECT_EQ(requests(), QStringList{"race 1"});
    // The context type covers several tabs, and one that belongs to another tab is refused with an
    // exception.
    EXPECT_THROW(tab().restoreContext(marok::gamewindow::TBossSlotsCyclopediaContext{}), std::invalid_argument);
}

// Adds lookups in the tab's view to the fixture. They search below the monsters page only, so an
// item of the same name elsewhere in the dialog is not picked up.
class BestiaryViewTest : public BestiaryTabTest
{
protected:
    QQuickItem* pageItem(const QString& objectName) const { return findItem(item("monstersPage"), objectName); }
    // A missing item gives a text with its name, so a failed comparison says which item was not
    // there.
    QString pageText(const QString& objectName) const
    {
        QQuickItem* pItem = pageItem(objectName);
        return pItem ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
    }
};

// The box of the tooltip open over `pItem`, its own or the one it attaches; none while closed.
QQuickItem* openToolTipOf(QQuickItem* pItem)
{
    // An item can carry a tooltip in two ways: as a child of its own, or through the attached
    // object, whose toolTip property leads to the popup.
    for (QObject* pChild : pItem->children()) {
        const bool attached = QByteArray(pChild->metaObject()->className()).contains("ToolTipAttached");
        QObject* pToolTip = attached ? pChild->property("toolTip").value<QObject*>() : pChild;
        const auto* pContent = pToolTip != nullptr ? pToolTip->property("contentItem").value<QQuickItem*>() : nullptr;
        // Opened becomes true only after the opening transition has ended, so the box has its
        // final place. The box itself is the parent of the content item.
        if (pContent != nullptr && pToolTip->property("opened").toBool() && pContent->parentItem() != nullptr)
            return pContent->parentItem();
    }
    return nullptr;
}

// The three views with what they show, and the clicks that reach the tab and the server.
TEST_F(BestiaryViewTest, TheViewsShowTheGridsAndTheRacesPageAndPassClicksOn)
{
    open(1);
    requests();
    raceStorage().setClassificationSummary({{QStringLiteral("Vermin"), 3, 1}, {QStringLiteral("Amphibic"), 2, 0}});
    // Lets the event loop run, so that the view creates the tiles for the new list before they are
    // looked up.
    QTest::qWait(50);
    QQuickItem* pVermin = pageItem(QStringLiteral("classification_Vermin"));
    ASSERT_NE(pVermin, nullptr);
    EXPECT_TRUE(pVermin->isVisible());
    EXPECT_EQ(pageText(QStringLiteral("pageText")), englishText("count_slash_total").arg(1).arg(1));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("monsters-classifications"));
    // The click only sends the request. The view moves on when the races are put into the storage
    // below.
    clickItem(pVermin);
    EXPECT_EQ(requests(), QStringList{"classification Vermin"});

    std::vector<TMonsterRace> list;
    list.push_back(greyRat());
    // Known by id only, with the placeholder name and no stage, so its tile must carry the mark of
    // an unknown race.
    list.emplace_back(4464);
    list.back().name = englishText("monsters_unknown_name");
    raceStorage().setClassificationRaces(QStringLiteral("Vermin"), std::move(list));
    QTest::qWait(50);
    ASSERT_NE(pageItem(QStringLiteral("race_4464")), nullptr);
    EXPECT_NE(findItem(pageItem(QStringLiteral("race_4464")), QStringLiteral("unknownRaceMark")), nullptr);
    EXPECT_TRUE(pageItem(QStringLiteral("monstersBackButton"))->isVisible());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("monsters-races"));
    // The research stage of a race of the first row shows clear of the page's title.
    QQuickItem* pRat = pageItem(QStringLiteral("race_1"));
    // Mouse events need window coordinates, so the middle of the tile is mapped to the scene
    // first.
    QTest::mouseMove(&window(), pRat->mapToScene(QPointF(pRat->width() / 2, pRat->height() / 2)).toPoint());
    QQuickItem* pStage = nullptr;
    // The tooltip may open with a delay and a transition, so the box is polled for. The lambda
    // stores it in pStage, which is not null once the assertion has passed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pStage = openToolTipOf(pRat)) != nullptr; }));
    // The title and the tooltip have different parents, so both rectangles are brought into scene
    // coordinates before they are compared.
    const QRectF title = pageItem(QStringLiteral("monstersCaption"))
                             ->mapRectToScene(pageItem(QStringLiteral("monstersCaption"))->boundingRect());
    EXPECT_FALSE(pStage->mapRectToScene(pStage->boundingRect()).intersects(title));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("monsters-research-stage"));
    // Moves the pointer off the tile before the click, so that the tooltip does not stay open over
    // it.
    QTest::mouseMove(&window(), QPoint(2, 2));
    clickItem(pageItem(QStringLiteral("race_1")));
    EXPECT_EQ(requests(), QStringList{"race 1"});

    charms().setBonusEffects({charm(5, "Wound", true)});
    raceStorage().putRaceDetails(greyRat());
    QTest::qWait(50);
    EXPECT_TRUE(pageItem(QStringLiteral("monsterRacePage"))->isVisible());
    EXPECT_EQ(pageText(QStringLiteral("monstersCaption")), QStringLiteral("Grey Rat"));
    EXPECT_EQ(pageItem(QStringLiteral("mitigationLine"))->property("value").toString(), QStringLiteral("12.34%"));
    EXPECT_EQ(pageText(QStringLiteral("locationsText")), QStringLiteral("Cellar, Old Sewer"));
    EXPECT_EQ(pageItem(QStringLiteral("bonusEffectChoice"))->property("currentText").toString(),
              QStringLiteral("Wound"));
    // The rat has a single common object, so the 15th place exists only because the row is filled
    // up. The secret object starts a second group.
    ASSERT_NE(pageItem(QStringLiteral("loot_0_14")), nullptr) << "a row of 15";
    ASSERT_NE(pageItem(QStringLiteral("loot_1_0")), nullptr);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("monsters-race"));

    clickItem(pageItem(QStringLiteral("trackMonsterCheckBox")));
    EXPECT_EQ(requests(), QStringList{"track 1 1"});
    clickItem(pageItem(QStringLiteral("bonusEffectButton")));
    auto& confirmation = tab().confirmationDialog();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(confirmation));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("monsters-assign-charm"));
    // The first button is YES, as the requests sent after it show.
    clickItem(findItem(confirmation.dialogItem(), QStringLiteral("button0")));
    EXPECT_EQ(requests(), (QStringList{"assign 5 1", "race 1"}));

    // Going back asks for the classification again and does not reuse the list received before.
    clickItem(pageItem(QStringLiteral("monstersBackButton")));
    EXPECT_EQ(requests(), QStringList{"classification Vermin"});

    auto* pSearch = pageItem(QStringLiteral("monsterSearchField"));
    pSearch->forceActiveFocus();
    // Capitals go in and the lower-case grey rat is found, so the search from the view ignores
    // case as well.
    typeLatin1(QStringLiteral("RAT"));
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(requests(), QStringList{"races 1"});
}

// From the search, Tab goes round the tiles of the page shown (the classifications, then a
// classification's races with the way back) and the dialog's buttons, each drawing its focus;
// Space or Return on a tile opens it as a click does.
TEST_F(BestiaryViewTest, TabGoesRoundTheTilesAndSpaceOrReturnOpensOne)
{
    open(1);
    requests();
    raceStorage().setClassificationSummary({{QStringLiteral("Vermin"), 3, 1}, {QStringLiteral("Amphibic"), 2, 0}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageItem(QStringLiteral("classification_Vermin")) != nullptr; }));
    // The reason matters: controls draw their focus mark when the focus comes from the keyboard,
    // not when it is set for another reason.
    pageItem(QStringLiteral("monsterSearchField"))->forceActiveFocus(Qt::TabFocusReason);
    // The list begins with the item after the search field and ends with the field itself, so the
    // focus is back at the start after the round.
    expectTabRoundBothWays(
        {"classification_Vermin", "classification_Amphibic", "openTrackerButton", "closeButton", "monsterSearchField"});
    // From the search field one Tab reaches the Vermin tile, which Space then opens.
    QTest::keyClick(&window(), Qt::Key_Tab);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("monsters-classifications-tab"));
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(requests(), QStringList{"classification Vermin"});

    std::vector<TMonsterRace> list;
    list.push_back(greyRat());
    list.emplace_back(4464);
    raceStorage().setClassificationRaces(QStringLiteral("Vermin"), std::move(list));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageItem(QStringLiteral("race_4464")) != nullptr; }));
    pageItem(QStringLiteral("monsterSearchField"))->forceActiveFocus(Qt::TabFocusReason);
    // Compared with the classifications, the ring has gained the back button, between the close
    // button and the search field.
    expectTabRoundBothWays(
        {"race_1", "race_4464", "openTrackerButton", "closeButton", "monstersBackButton", "monsterSearchField"});
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(requests(), QStringList{"race 1"});

    // The race's page: its tracking, the charm choice and its button, then the dialog's buttons.
    charms().setBonusEffects({charm(5, "Wound", true)});
    raceStorage().putRaceDetails(greyRat());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageItem(QStringLiteral("monsterRacePage"))->isVisible(); }));
    // This round starts and ends at the tracking box, so the Space after it toggles the tracking.
    pageItem(QStringLiteral("trackMonsterCheckBox"))->forceActiveFocus(Qt::TabFocusReason);
    expectTabRoundBothWays({"bonusEffectChoice", "bonusEffectButton", "openTrackerButton", "closeButton",
                            "monstersBackButton", "monsterSearchField", "trackMonsterCheckBox"});
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(requests(), QStringList{"track 1 1"});
    QTest::keyClick(&window(), Qt::Key_Tab);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("monsters-race-tab"));
}

// A race whose page comes while the player has no charm unlocked shows the list's placeholder and
// asks for no charm: the placeholder is no charm the server sent.
TEST_F(BestiaryViewTest, ARaceWithoutUnlockedCharmsAsksForNoCharm)
{
    open(1);
    // The only charm is locked, which leaves no name to offer on the race's page.
    charms().setBonusEffects({charm(6, "Enflame", false)});
    requests();
    // Starts just before the race arrives, so it catches the warnings that filling the page may
    // cause.
    marok::test::TMessageCapture capture;
    raceStorage().putRaceDetails(greyRat());
    ASSERT_TRUE(QTest::qWaitFor([this] {
        // The page and its choice may not exist yet while the condition is polled, so both are
        // checked before use.
        QQuickItem* pPage = pageItem(QStringLiteral("monsterRacePage"));
        return pPage && pPage->isVisible() && pageItem(QStringLiteral("bonusEffectChoice"));
    }));
    QQuickItem* pChoice = pageItem(QStringLiteral("bonusEffectChoice"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pChoice->property("currentText").toString() == englishText("monsters_no_unlocked_effects"); }));
    EXPECT_FALSE(pChoice->isEnabled());
    // A view that passed on index 0 of the placeholder would be refused as bad input and logged.
    // Only warnings about charms count; others do not fail the test.
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("charm")), QStringList());
    // Id 0 means that no charm is selected, so nothing can be assigned from this page.
    EXPECT_EQ(tab().selectedBonusEffectId(), 0);
    EXPECT_TRUE(requests().isEmpty());
}

}  // namespace bestiarytab_test
