// The cyclopedia's charms tab over a session double's real storages and handlers: the order of
// the charms, what the player cannot pay, the creatures to assign to, the store button, the three
// confirmations, its context and bad input from its view; and its view in the real frame.
#include "cyclopediadialogfixture.h"
#include "cyclopediarequests.h"

#include "assets/staticdata.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/playerdata.h"
#include "gamewindow/cyclopedia/monsterbonuseffectsdialogcontroller.h"
#include "gamewindow/cyclopedia/qmlmonsterbonuseffectobjects.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "store/storegameactions.h"

#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace charmstab_test {

using marok::cyclopedia::TMonsterBonusEffectData;
using marok::gamewindow::TMonsterBonusEffectsDialogController;
using marok::gamewindow::TQmlMonsterBonusEffect;

// Builds one charm from the values the tests care about. An assigned race of 0 means that no
// creature carries it, and the clear price matters for assigned charms only, so both default to 0.
TMonsterBonusEffectData charm(quint8 id, const char* name, bool unlocked, quint16 cost, int assignedRace = 0,
                              int clearPrice = 0)
{
    TMonsterBonusEffectData effect;
    effect.id = id;
    effect.name = QString::fromLatin1(name);
    effect.description = QStringLiteral("What %1 does.").arg(effect.name);
    effect.unlocked = unlocked;
    effect.cost = cost;
    effect.assignedRaceId = assignedRace;
    // The price for taking the charm off its creature travels in the field named value, apart from
    // cost, which is the price for unlocking. Dodge has 300 in one and 12000 in the other.
    effect.value = clearPrice;
    return effect;
}

// Reads the name through Qt's property system, so one helper serves the charm objects and the
// creature objects alike. The pointers are dereferenced unchecked and must not be null.
QStringList names(const QList<QObject*>& objects)
{
    QStringList list;
    for (const QObject* pObject : objects)
        list << pObject->property("name").toString();
    return list;
}

// Adds a recorder for the requests sent by the tab and four known creatures to the dialog fixture.
// Most tests then call showCharms() to bring the storages into one common state.
class CharmsTabTest : public marok::gamewindow::test::CyclopediaDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the recorder below is built on the session.
        CyclopediaDialogTest::SetUp();
        m_pRequests = std::make_unique<marok::gamewindow::test::TCyclopediaRequests>(m_pGameSession);
        marok::cyclopedia::TStaticContentInformation statics;
        // The names are stored in lower case while the tab shows them capitalised, such as Grey
        // Rat. The ids leave out 4, so an id is not simply a position in the list.
        for (const auto& [raceId, name] : {std::make_pair(1, "grey rat"), std::make_pair(2, "dragon"),
                                           std::make_pair(3, "marsh toad"), std::make_pair(5, "hydra")}) {
            statics.m_monsters.push_back({});
            statics.m_monsters.back().m_raceId = quint16(raceId);
            statics.m_monsters.back().m_name = QString::fromLatin1(name);
        }
        // This store is global, which is why TearDown() empties it again.
        marok::assets::storeStaticContentInformation(statics);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp(): the static data, then the recorder, and the base
        // fixture last, so that the recorder goes before the fixture it was built on.
        marok::assets::storeStaticContentInformation({});
        m_pRequests.reset();
        CyclopediaDialogTest::TearDown();
    }

    TMonsterBonusEffectsDialogController& tab() const { return dialog().bonusEffectsTab(); }
    marok::cyclopedia::TMonsterBonusEffectStorage& charms() const
    {
        return *m_pGameSession->getMonsterBonusEffectStorage();
    }
    // The tab shown with the scenario's charms: Wound unlocked, Enflame locked at 500, Dodge on
    // the marsh toad; 120 charm points; races 1, 2, 3 (with Dodge) and 5 fully researched.
    void showCharms(int points = 120, quint8 remaining = 2)
    {
        // Runs again whenever a test needs a fresh start, as the loops below do, so each value of
        // the scenario is written anew on every call.
        open(3);
        charms().setBonusPoints(points);
        charms().setRemainingNumberOfAssignableBonusEffects(remaining);
        // Deliberately not in display order: Wound, Enflame, Dodge go in, and Dodge, Wound,
        // Enflame must come out.
        charms().setBonusEffects(
            {charm(5, "Wound", true, 400), charm(6, "Enflame", false, 500), charm(9, "Dodge", true, 300, 3, 12000)});
        std::vector<marok::cyclopedia::TMonsterRace> researched;
        for (const quint16 raceId : {1, 2, 3, 5}) {
            researched.emplace_back(raceId);
            researched.back().unlockState = 4;
            researched.back().pBonusEffectDetails =
                std::make_unique<marok::cyclopedia::TMonsterRaceBonusEffectDetails>();
            // The assignment is kept on both sides: Dodge names race 3, and race 3 names Dodge.
            // Changing one without the other would give the tab a contradictory scenario.
            if (raceId == 3) {
                researched.back().pBonusEffectDetails->hasAssignedEffect = true;
                researched.back().pBonusEffectDetails->assignedEffect = charm(9, "Dodge", true, 300, 3, 12000);
            }
        }
        // The vector is handed over by move and not used afterwards.
        m_pGameSession->getMonsterRaceStorage()->putFullyUnlockedRaces(std::move(researched));
        // Throws away whatever opening the tab has sent, so the next requests() call returns just
        // what the test itself caused.
        m_pRequests->take();
    }
    // Reading also empties the recorder. Each call returns the requests sent since the last one,
    // so a result needed twice must be kept by the caller.
    QStringList requests() { return m_pRequests->take(); }

    std::unique_ptr<marok::gamewindow::test::TCyclopediaRequests> m_pRequests;
};

// Unlocked before locked, cheaper first, equal prices by name with upper case first.
TEST_F(CharmsTabTest, TheCharmsAreOrderedByStateThenPriceThenName)
{
    showCharms();
    EXPECT_EQ(requests(), QStringList());
    EXPECT_EQ(names(tab().monsterBonusEffects()), (QStringList{"Dodge", "Wound", "Enflame"}));
    // In the first case A costs 10 and B 20, yet A comes last because it is locked: the state
    // outweighs the price. In the second, Zeta precedes alpha since upper-case letters have lower
    // character codes, so the comparison is case-sensitive.
    const struct
    {
        const char* name;
        std::vector<TMonsterBonusEffectData> charms;
        QStringList order;
    } cases[] = {
        {"state, then price",
         {charm(1, "A", false, 10), charm(2, "B", true, 20), charm(3, "C", true, 5)},
         {"C", "B", "A"}},
        {"equal prices by name", {charm(1, "alpha", false, 50), charm(2, "Zeta", false, 50)}, {"Zeta", "alpha"}},
    };
    for (const auto& testCase : cases) {
        // Setting charms adds to those already stored or replaces them by id. Without the reset
        // the charms of the scenario and of the previous case would stay in the list.
        charms().reset();
        charms().setBonusEffects(testCase.charms);
        EXPECT_EQ(names(tab().monsterBonusEffects()), testCase.order) << testCase.name;
    }
}

// Locked charms are judged by the charm points, unlocked ones by the gold and the clear price.
TEST_F(CharmsTabTest, WhatThePlayerCannotPayIsMarked)
{
    // One gold less than the 12,000 it costs to clear Dodge, to test the boundary from below.
    m_pGameSession->getPlayerData()->setInventoryGoldBalance(11999);
    showCharms(50);
    // With 50 points, 60 is too much while exactly 50 is enough. The scenario's three charms stay,
    // so the map below has five entries. Wound is unlocked with a clear price of 0, so its unlock
    // cost of 400 no longer counts.
    charms().setBonusEffects({charm(7, "Pricey", false, 60), charm(8, "Cheap", false, 50)});
    // Keyed by name, so the check does not depend on the display order.
    std::map<QString, bool> shortOf;
    for (QObject* pCharm : tab().monsterBonusEffects())
        shortOf[pCharm->property("name").toString()] = pCharm->property("notEnoughResource").toBool();
    EXPECT_EQ(shortOf,
              (std::map<QString, bool>{
                  {"Dodge", true}, {"Wound", false}, {"Enflame", true}, {"Pricey", true}, {"Cheap", false}}));
    // Dodge is first because it is the cheapest unlocked charm.
    const auto* pDodge = qobject_cast<TQmlMonsterBonusEffect*>(tab().monsterBonusEffects()[0]);
    // The cost text is cut at this character and the part before it compared. An assigned charm
    // shows its clear price, 12,000, and not the 300 it cost to unlock.
    EXPECT_EQ(pDodge->resourceCostString().split(QChar(0x9C)).first(), QStringLiteral("12,000"));
    EXPECT_TRUE(pDodge->assigned());
    EXPECT_EQ(pDodge->imageSource(), QStringLiteral("image://monster-bonus-effects/9"));
    // More gold rebuilds the list.
    m_pGameSession->getPlayerData()->setInventoryGoldBalance(12000);
    // Lets the event loop run so that the list can be rebuilt. The first charm is then fetched
    // anew instead of through pDodge, which belongs to the old list. A balance equal to the price
    // is enough.
    QTest::qWait(20);
    EXPECT_FALSE(tab().monsterBonusEffects()[0]->property("notEnoughResource").toBool());
}

// The creatures without a charm, by name, filtered as a case-blind part of the name.
TEST_F(CharmsTabTest, TheCreatureListHoldsTheUnassignedCreaturesThatMatchTheFilter)
{
    showCharms();
    EXPECT_EQ(names(tab().monsterInfos()), (QStringList{"Dragon", "Grey Rat", "Hydra"})) << "the toad has Dodge";
    // The part may stand anywhere in the name: dRa is found at the start of Dragon and at the end
    // of Hydra. The cases run on one tab, so the empty filter at the end also proves that all
    // creatures return after a filter that matched none.
    const std::pair<const char*, QStringList> cases[] = {
        {"dRa", {"Dragon", "Hydra"}}, {"RAT", {"Grey Rat"}}, {"zzz", {}}, {"", {"Dragon", "Grey Rat", "Hydra"}}};
    for (const auto& [filter, expected] : cases) {
        tab().setUnassignedMonstersNameFilter(QString::fromLatin1(filter));
        EXPECT_EQ(names(tab().monsterInfos()), expected) << filter;
    }
    // The lookup by id does not go through the filtered list: the toad is found although its charm
    // keeps it out of that list.
    EXPECT_EQ(tab().findMonsterNameByRaceID(3), QStringLiteral("Marsh Toad"));
}

// The store button's tooltip and what it opens, by the assignments left and the premium state.
TEST_F(CharmsTabTest, TheStoreButtonFollowsTheAssignmentsLeftAndThePremium)
{
    // The count 255 means unlimited and goes without a tooltip. In each case either the category
    // or the offer is -1: with no premium the store opens on a category, otherwise on an offer.
    const struct
    {
        const char* name;
        quint8 remaining;
        bool premium;
        QStringList lines;
        int openType;
        int category;
        int offer;
    } cases[] = {
        {"unlimited", 255, true, {}, 3, -1, 3},
        {"none left, no premium",
         0,
         false,
         {"monster_bonus_effects_no_more_remaining_unassigned_bonus_effects",
          "monster_bonus_effects_no_premium_tooltip"},
         1,
         0,
         -1},
        {"two left, premium",
         2,
         true,
         {"monster_bonus_effects_remaining_unassigned_bonus_effects",
          "monster_bonus_effects_no_cyclopedia_improved_charms"},
         3,
         -1,
         3},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Set before the tab is shown, so the tooltip and the button find the premium state of
        // this case.
        m_pPremiumTimeStorage->setPremiumData(testCase.premium, 0);
        showCharms(120, testCase.remaining);
        QStringList expected;
        // The table holds text ids and the count is filled in here, so the expected tooltip
        // follows the translation and not a copy of its wording.
        for (const QString& id : testCase.lines)
            expected << englishText(id.toLatin1().constData()).arg(testCase.remaining);
        EXPECT_EQ(tab().storeButtonTooltip(), expected.join('\n'));
        EXPECT_EQ(tab().showStoreButtonTooltip(), testCase.remaining != 255);
        // Opening the tab may have published actions too; clearing the list makes the count of one
        // apply to the click.
        m_published.clear();
        tab().onStoreButtonClicked();
        ASSERT_EQ(m_published.size(), 1u);
        const auto* pOpen = dynamic_cast<marok::gameactions::TGameActionOpenStore*>(m_published[0].get());
        ASSERT_NE(pOpen, nullptr);
        const auto parameters = pOpen->getParameters();
        // All eight parameters are compared in one go, so a stray search text, filter or sort
        // order would fail as surely as a wrong category.
        EXPECT_EQ(std::make_tuple(parameters.openType, parameters.categoryDeeplink, parameters.categoryNameOrSearchText,
                                  parameters.filterName, parameters.offerDeeplink, parameters.offerId,
                                  parameters.sortOrder, parameters.deeplinkSource),
                  std::make_tuple(testCase.openType, testCase.category, QString(), QString(), testCase.offer,
                                  decltype(parameters.offerId)(0), 0, 0));
    }
}

// Unlocking, assigning and clearing each ask first; only YES sends.
TEST_F(CharmsTabTest, EachActionIsSentOnlyAfterYes)
{
    showCharms();
    struct TCase
    {
        const char* name;
        std::function<void()> act;
        QString question;
        QString sent;
    };
    // The questions show where the prices come from: unlocking Enflame names its cost of 500,
    // clearing Dodge its clear price of 12,000, and assigning Wound names no price.
    const TCase cases[] = {
        {"unlock", [&] { tab().unlockBonusEffect(6); },
         englishText("monsters_confirm_unlock_charm").arg(QStringLiteral("Enflame"), QStringLiteral("500")),
         "unlock 6"},
        {"assign", [&] { tab().assignBonusEffectToMonster(5, 2); },
         englishText("monsters_confirm_assign_charm").arg(QStringLiteral("Wound")), "assign 5 2"},
        {"clear", [&] { tab().clearBonusEffect(9); },
         englishText("monsters_confirm_unassign_charm").arg(QStringLiteral("Dodge"), QStringLiteral("12,000")),
         "clear 9"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The refusal comes first, so it is seen to send nothing before the same action is
        // confirmed.
        for (const bool yes : {false, true}) {
            testCase.act();
            auto& confirmation = tab().confirmationDialog();
            ASSERT_TRUE(marok::gamewindow::test::dialogShows(confirmation));
            EXPECT_EQ(findItem(confirmation.dialogItem(), QStringLiteral("messageText"))->property("text").toString(),
                      testCase.question);
            // The first button is YES and the second NO; swapping them in the dialog would turn
            // both expectations round.
            clickItem(findItem(confirmation.dialogItem(), yes ? QStringLiteral("button0") : QStringLiteral("button1")));
            EXPECT_EQ(requests(), yes ? QStringList{testCase.sent} : QStringList());
            // Restores the scenario and empties the recorder, so no round builds on the one
            // before.
            showCharms();
        }
    }
}

// The selected charm is a row for the view and an id for the tab.
TEST_F(CharmsTabTest, TheSelectionIsKeptByIdAndReadAsARow)
{
    showCharms();
    EXPECT_EQ(tab().selectedBonusEffectId(), 0) << "none selected";
    // Row 2 is Enflame, whose id is 6. The row is turned into an id when it is set, and from then
    // on the id is what is kept.
    tab().setSelectedBonusEffectId(2);
    EXPECT_EQ(tab().selectedBonusEffectIdValue(), 6);
    // Three charms give the rows 0 to 2. Rows just below, just above and far beyond that range are
    // ignored, and the earlier selection stays.
    for (const int row : {-1, 3, 100})
        tab().setSelectedBonusEffectId(row);
    EXPECT_EQ(tab().selectedBonusEffectId(), 2);
    // Enflame unlocked moves up; the selection goes with it.
    charms().setBonusEffects({charm(6, "Enflame", true, 500)});
    EXPECT_EQ(names(tab().monsterBonusEffects()), (QStringList{"Dodge", "Wound", "Enflame"}));
    charms().setBonusEffects({charm(6, "Enflame", true, 100)});
    EXPECT_EQ(tab().selectedBonusEffectId(), 0);
    EXPECT_EQ(names(tab().monsterBonusEffects()).first(), QStringLiteral("Enflame"));

    tab().setTemporarySelectedMonsterIndex(2);
    // The context carries the charm's id and the picked creature's index, 6 and 2. The 6 also
    // confirms that row 0 above was Enflame and not the fallback for no selection.
    const auto context = tab().captureContext();
    EXPECT_TRUE(
        context
        == marok::gamewindow::TCyclopediaDialogContext(marok::gamewindow::TMonsterBonusEffectCyclopediaContext{6, 2}));
    tab().hideDialogTab();
    // Hiding the tab drops the selection, and 255 stands for no charm. The restored context
    // therefore has to bring the 6 back by itself.
    EXPECT_EQ(tab().selectedBonusEffectIdValue(), 255);
    tab().restoreContext(context);
    EXPECT_EQ(tab().selectedBonusEffectIdValue(), 6);
    // A context that belongs to another tab is rejected with an exception rather than skipped.
    EXPECT_THROW(tab().restoreContext(marok::gamewindow::TMonsterBacklogContext{}), std::invalid_argument);
}

// Ids outside the protocol's fields are logged and ask nothing.
TEST_F(CharmsTabTest, BadIdsFromTheViewAskNothing)
{
    showCharms();
    // The ids arrive as int but are sent in narrower fields. Cut to 8 bits, 256 would become 0 and
    // 300 would become 44; cut to 16 bits, 65536 would become 0. They must be refused before any
    // such cut could name another charm or creature.
    tab().unlockBonusEffect(256);
    tab().clearBonusEffect(-1);
    tab().assignBonusEffectToMonster(5, 65536);
    tab().assignBonusEffectToMonster(300, 1);
    EXPECT_FALSE(marok::gamewindow::test::dialogShows(tab().confirmationDialog()));
    EXPECT_EQ(tab().findMonsterNameByRaceID(-4), QString());
    EXPECT_EQ(requests(), QStringList());
}

// The page: the grid, the chosen charm's action, the creatures and the store button.
TEST_F(CharmsTabTest, TheViewShowsTheCharmsAndPassesClicksOn)
{
    showCharms();
    // Gives the view time to create its grid items before they are looked up.
    QTest::qWait(50);
    QQuickItem* pPage = item(QStringLiteral("bonusEffectsPage"));
    ASSERT_NE(pPage, nullptr);
    // Items are named by charm id, not by row, so the name holds whatever the order.
    QQuickItem* pEnflame = findItem(pPage, QStringLiteral("bonusEffect_6"));
    ASSERT_NE(pEnflame, nullptr);
    // With nothing chosen the page shows the charm in row 0, matching the row the tab reports for
    // no selection.
    EXPECT_EQ(findItem(pPage, QStringLiteral("selectedBonusEffectName"))->property("text").toString(),
              QStringLiteral("Dodge"));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("charms"));

    clickItem(pEnflame);
    EXPECT_EQ(tab().selectedBonusEffectIdValue(), 6);
    // One button serves the different actions. The pointer is kept through the test, and its text
    // and enabled state follow the selected charm.
    QQuickItem* pAction = findItem(pPage, QStringLiteral("bonusEffectActionButton"));
    EXPECT_EQ(pAction->property("text").toString(), englishText("monster_bonus_effects_unlock_effect"));
    clickItem(pAction);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(tab().confirmationDialog()));
    clickItem(findItem(tab().confirmationDialog().dialogItem(), QStringLiteral("button0")));
    EXPECT_EQ(requests(), QStringList{"unlock 6"});

    // Wound is unlocked and on no creature, so the same button now asks for a creature and stays
    // disabled until one is picked.
    clickItem(findItem(pPage, QStringLiteral("bonusEffect_5")));
    EXPECT_EQ(pAction->property("text").toString(), englishText("monster_bonus_effects_select_monster"));
    EXPECT_FALSE(pAction->isEnabled()) << "no creature picked";
    // Named by race id: 2 is the dragon, which comes first in the list sorted by name.
    clickItem(findItem(pPage, QStringLiteral("creature_2")));
    EXPECT_EQ(tab().temporarySelectedMonsterRaceID(), 2);
    EXPECT_TRUE(pAction->isEnabled());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("charms-assign"));
    clickItem(pAction);
    clickItem(findItem(tab().confirmationDialog().dialogItem(), QStringLiteral("button0")));
    EXPECT_EQ(requests(), QStringList{"assign 5 2"});

    // Empties the list of earlier actions, so the single entry expected below is the store
    // button's.
    m_published.clear();
    clickItem(findItem(pPage, QStringLiteral("charmsStoreButton")));
    ASSERT_EQ(m_published.size(), 1u);
    EXPECT_EQ(m_published[0]->getType(), 223);
}

// From the grid, Tab goes round the charm grid, the chosen charm's action, the creatures and the
// buttons, each drawing its focus; arrows move the charm, the list's keys pick a creature, and the
// action then sends the charm and the creature chosen by keys alone.
TEST_F(CharmsTabTest, TabGoesRoundThePageAndKeysAloneAssignACharm)
{
    showCharms();
    QQuickItem* pPage = item(QStringLiteral("bonusEffectsPage"));
    ASSERT_NE(pPage, nullptr);
    QQuickItem* pGrid = findItem(pPage, QStringLiteral("bonusEffectGrid"));
    // The grid creates its items with a delay. Waiting for Dodge's ensures that there is a current
    // charm before the keys are used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pPage, QStringLiteral("bonusEffect_9")) != nullptr; }));
    pGrid->forceActiveFocus(Qt::TabFocusReason);
    // Dodge, chosen and assigned, offers only to clear it.
    expectTabRoundBothWays({"bonusEffectActionButton", "charmsStoreButton", "closeButton", "bonusEffectGrid"});

    // From Dodge in row 0 to Wound in row 1. The right and left that follow go to Enflame and
    // back, and Space leaves the choice on Wound.
    QTest::keyClick(&window(), Qt::Key_Right);
    EXPECT_EQ(tab().selectedBonusEffectIdValue(), 5) << "the arrow moves the choice to Wound";
    QTest::keyClick(&window(), Qt::Key_Right);
    QTest::keyClick(&window(), Qt::Key_Left);
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(tab().selectedBonusEffectIdValue(), 5);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("charms-grid-tab"));
    // No creature yet: the action waits, so the round skips it.
    expectTabRoundBothWays(
        {"creatureFilterField", "creatureList", "charmsStoreButton", "closeButton", "bonusEffectGrid"});
    // The round before ended on the grid, so two steps lead over the filter field to the creature
    // list. Changing that order means changing this count.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(findItem(pPage, QStringLiteral("creatureList"))->hasActiveFocus());
    // Home goes to Dragon and Down to Grey Rat. Moving merely marks a row; Return makes the
    // choice, so a creature is not picked by passing over it.
    QTest::keyClick(&window(), Qt::Key_Home);
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(tab().temporarySelectedMonsterRaceID(), 0) << "walking the rows picks nothing";
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(tab().temporarySelectedMonsterRaceID(), 1) << "the second row, the grey rat";
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("charms-creatures-tab"));

    QQuickItem* pAction = findItem(pPage, QStringLiteral("bonusEffectActionButton"));
    ASSERT_TRUE(pAction->isEnabled());
    // With a creature picked, the action button is enabled and back in the round, just before the
    // filter field. Two steps back from the list therefore reach it.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    QTest::keyClick(&window(), Qt::Key_Backtab);
    ASSERT_TRUE(pAction->hasActiveFocus());
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(tab().confirmationDialog()));
    clickItem(findItem(tab().confirmationDialog().dialogItem(), QStringLiteral("button0")));
    // The 5 is Wound, chosen with the arrows, and the 1 is the grey rat, chosen with Return.
    EXPECT_EQ(requests(), QStringList{"assign 5 1"});
}

}  // namespace charmstab_test
