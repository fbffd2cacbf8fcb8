// Which creatures get a HUD and what their records say, for the frame reference's map (the
// player, a rat and a wolf) with the HUD options of each case.

#include "game/creaturehudrenderprovider.h"

#include "appearances/appearancetype.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/outfitappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include "kitsession.h"
#include "main/casenames.h"
#include "overlaypane.h"
#include "wirebytes.h"
#include "worldmapframereference.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace creaturehudrenderprovider_test {

using marok::config::EClientOption;
using marok::worldmap::TCreatureHUDRenderInfo;

using namespace marok::test::referencecreatures;

// GoogleTest builds a new fixture for each test, so every test starts from its own session, and
// option or creature changes do not carry over.
class CreatureHUDRenderProvider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on a
        // loaded session and its creatures.
        ASSERT_TRUE(m_kit.isLoaded());
        const auto reference = marok::test::loadWorldMapFrameReference();
        ASSERT_EQ(reference.events.size(), 4);
        ASSERT_TRUE(m_kit.pFeeder->feed(reference.loginBody));
        // The login has to come before the event, and the frame after both. Of the four events
        // only the first is fed. Later tests that render again pass larger times, 10100 and 20000.
        ASSERT_TRUE(m_kit.pFeeder->feedEvent(reference.events[0].toObject()));
        m_kit.pSession->onPrepareNextFrameToRender(10000);
        // The types are set by hand so that each test starts from known ones: 0 for the player and
        // 1 for the monsters. Cases below turn the rat into an NPC with 2 or a summon with 3.
        creature(PLAYER).setCreatureType(0);
        creature(RAT).setCreatureType(1);
        creature(WOLF).setCreatureType(1);
    }

    // The result is dereferenced without a check, so the id must belong to a creature the storage
    // holds.
    marok::creatures::TCreature& creature(quint32 id) { return *m_kit.pSession->getCreatureStorage()->getCreature(id); }

    // Sets the options and waits for the provider to hear of them.
    void setOptions(const std::vector<std::pair<EClientOption, bool>>& options)
    {
        auto& clientOptions = *m_kit.services.pClientOptions;
        // The spy must exist before the first option is set, or it could miss the signal.
        QSignalSpy heard(&clientOptions, &marok::config::TClientOptions::creatureHUDRenderProviderOptionsChanged);
        bool changed = false;
        for (const auto& [option, value] : options) {
            // The old value has to be read before it is overwritten. Without this comparison, a
            // list that changes nothing would leave wait() running until its timeout and fail the
            // test.
            changed = changed || clientOptions.getBoolOption(option) != value;
            clientOptions.setBoolOption(option, value);
        }
        if (changed) {
            // wait() returns true only for a signal that arrives while it runs, so this relies on
            // the options announcing their change later, from the event loop. The assertion leaves
            // just this helper; the calling test goes on.
            ASSERT_TRUE(heard.wait());
        }
    }

    // Returns a copy on purpose: the provider rewrites one kept list at each request, and a test
    // may need records from before a change.
    std::vector<TCreatureHUDRenderInfo> records() const
    {
        return m_kit.pSession->getCreatureHUDRenderProvider()->getCreatureHUDRenderInfos();
    }

    // The pointer leads into the caller's list and is valid only while that list lives unchanged,
    // so keep the result of records() in a variable first. A creature without a record gives
    // nullptr, which several cases expect.
    const TCreatureHUDRenderInfo* recordOf(const std::vector<TCreatureHUDRenderInfo>& list, quint32 id) const
    {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [id](const auto& info) { return info.creatureId == id; });
        return found == list.end() ? nullptr : &*found;
    }

    marok::test::TKitSession m_kit;
};

TEST_F(CreatureHUDRenderProvider, TheWindowsCreaturesWithTheirNamesAndTheOwnCharactersValues)
{
    const auto list = records();
    ASSERT_EQ(list.size(), 3u);
    const TCreatureHUDRenderInfo* pPlayer = recordOf(list, PLAYER);
    const TCreatureHUDRenderInfo* pRat = recordOf(list, RAT);
    ASSERT_NE(pPlayer, nullptr);
    ASSERT_NE(pRat, nullptr);
    EXPECT_EQ(pRat->name, QStringLiteral("Rat"));
    // This equality holds for the rat because its outfit is not a tall one; the anchor cases at
    // the end cover the shifted positions.
    EXPECT_EQ(pRat->position, creature(RAT).getDrawAnchor());
    EXPECT_TRUE(pPlayer->isOwnCharacter);
    EXPECT_FALSE(pRat->isOwnCharacter);
    EXPECT_FALSE(pRat->isHiddenByUpperFloor) << "all on the top drawn floor";
    // 102 is the lower limit for the own character's brightness. The test with no ambient light
    // reaches it exactly.
    EXPECT_GE(pPlayer->healthColorBrightness, 102);
    EXPECT_EQ(pPlayer->scaleFactor, 1.0f) << "the overlay sets it";
}

// A case changes options on top of the session's defaults, may alter the rat, and then judges the
// records itself.
struct TOptionsCase
{
    std::string name;
    std::vector<std::pair<EClientOption, bool>> options;
    // May be left empty when the rat stays as SetUp made it.
    std::function<void(marok::creatures::TCreature& rat)> prepareRat;
    // Either pointer is null when that creature has no record, so a check must test it before
    // reading through it.
    std::function<void(const std::vector<TCreatureHUDRenderInfo>&, const TCreatureHUDRenderInfo* pRat,
                       const TCreatureHUDRenderInfo* pPlayer)>
        check;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class CreatureHUDRenderProviderOptions
    : public CreatureHUDRenderProvider
    , public ::testing::WithParamInterface<TOptionsCase>
{
};

TEST_P(CreatureHUDRenderProviderOptions, DecideWhoGetsARecordAndWhatItShows)
{
    const TOptionsCase& c = GetParam();
    setOptions(c.options);
    // Calling an empty std::function throws, and some cases pass {} here.
    if (c.prepareRat)
        c.prepareRat(creature(RAT));
    // The list stays in a local variable because both pointers handed to the check lead into it.
    const auto list = records();
    c.check(list, recordOf(list, RAT), recordOf(list, PLAYER));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreatureHUDRenderProviderOptions,
    ::testing::Values(TOptionsCase{"OwnCharacterWithNothingOfItsOwnShownGetsNoRecordEvenWithBarsAndArcs",
                                   {{EClientOption::PlayerShowName, false},
                                    {EClientOption::PlayerShowHealth, false},
                                    {EClientOption::PlayerShowMana, false},
                                    {EClientOption::PlayerShowMarks, false},
                                    {EClientOption::PlayerHudShowBars, true},
                                    {EClientOption::PlayerHudShowArcs, true}},
                                   {},
                                   [](const auto& list, const auto* pRat, const auto* pPlayer) {
                                       // Name, health, mana and marks are what earn the own
                                       // character a record. Bars and arcs are only ways to draw
                                       // those values, so switching them on is not enough.
                                       EXPECT_EQ(pPlayer, nullptr);
                                       EXPECT_NE(pRat, nullptr);
                                       // The rat and the wolf remain; the player's options do not
                                       // touch them.
                                       EXPECT_EQ(list.size(), 2u);
                                   }},
                      TOptionsCase{"NpcWithOnlyTheNameShownHasNoIconsAndNoBar",
                                   {{EClientOption::CreatureShowHealth, false},
                                    {EClientOption::CreatureShowMarks, false},
                                    {EClientOption::CreatureShowNpcIcon, false}},
                                   [](marok::creatures::TCreature& rat) {
                                       rat.setCreatureType(2);
                                       // The speech category is set although its icon is switched
                                       // off, so the empty icons checked below are the work of the
                                       // option and not of missing data.
                                       rat.setSpeechCategory(3);
                                   },
                                   [](const auto&, const auto* pRat, const auto*) {
                                       ASSERT_NE(pRat, nullptr);
                                       EXPECT_EQ(pRat->icons, marok::creatures::TCreatureIcons());
                                       EXPECT_FALSE(pRat->showHealthBar);
                                       // 255 lies outside the range of a percentage, so it cannot
                                       // be mistaken for a real health value.
                                       EXPECT_EQ(pRat->healthPercent, 255) << "an NPC's health keeps the default";
                                   }},
                      TOptionsCase{"NpcSpeechIconWhenAsked",
                                   {{EClientOption::CreatureShowNpcIcon, true}},
                                   [](marok::creatures::TCreature& rat) {
                                       rat.setCreatureType(2);
                                       rat.setSpeechCategory(3);
                                   },
                                   [](const auto&, const auto* pRat, const auto*) {
                                       ASSERT_NE(pRat, nullptr);
                                       // The record carries the raw category. Turning it into an
                                       // image number, here 3 into image 2, is left to the QML
                                       // info.
                                       EXPECT_EQ(pRat->icons.m_npcSpeechFlag, 3);
                                   }},
                      TOptionsCase{"MonsterHealthIsFilledWithItsBarOff",
                                   {{EClientOption::CreatureShowHealth, false}},
                                   [](marok::creatures::TCreature& rat) { rat.setHealthPercent(40); },
                                   [](const auto&, const auto* pRat, const auto*) {
                                       ASSERT_NE(pRat, nullptr);
                                       // The health goes into the record whether or not the bar is
                                       // shown; showHealthBar alone tells the display to ignore
                                       // it.
                                       EXPECT_EQ(pRat->healthPercent, 40);
                                       EXPECT_FALSE(pRat->showHealthBar);
                                   }},
                      TOptionsCase{"NoCreatureHUDs",
                                   {{EClientOption::CreatureHudEnabled, false}},
                                   {},
                                   [](const auto& list, const auto* pRat, const auto* pPlayer) {
                                       // The switch for creature HUDs covers the rat and the wolf
                                       // but not the own character, whose record depends on the
                                       // player options.
                                       EXPECT_EQ(pRat, nullptr);
                                       ASSERT_NE(pPlayer, nullptr);
                                       EXPECT_EQ(list.size(), 1u);
                                   }},
                      TOptionsCase{"SummonOfAnotherPlayer",
                                   {{EClientOption::CreatureShowMarks, true}},
                                   [](marok::creatures::TCreature& rat) {
                                       rat.setCreatureType(3);
                                       // 77 stands for any owner other than the player. That makes
                                       // the relation 2, where a summon of the own character gets
                                       // 1.
                                       rat.setMasterId(77);
                                       rat.setPartyFlag(2);
                                   },
                                   [](const auto&, const auto* pRat, const auto*) {
                                       ASSERT_NE(pRat, nullptr);
                                       EXPECT_EQ(pRat->icons.m_summonRelation, 2);
                                       // The party flag is passed on next to the summon relation;
                                       // one mark does not replace the other.
                                       EXPECT_EQ(pRat->icons.m_partyFlag, 2);
                                   }},
                      TOptionsCase{"SummonOfTheOwnCharacter",
                                   {{EClientOption::CreatureShowMarks, true}},
                                   [](marok::creatures::TCreature& rat) {
                                       rat.setCreatureType(3);
                                       rat.setMasterId(PLAYER);
                                   },
                                   [](const auto&, const auto* pRat, const auto*) {
                                       ASSERT_NE(pRat, nullptr);
                                       // Only the master's id differs in kind from the case
                                       // before: with PLAYER as master the relation is 1, which
                                       // the QML info shows as summon image 0.
                                       EXPECT_EQ(pRat->icons.m_summonRelation, 1);
                                   }}),
    [](const auto& info) { return info.param.name; });

TEST_F(CreatureHUDRenderProvider, TheArcWidthKeepsItsLowSixteenBits)
{
    auto& options = *m_kit.services.pClientOptions;
    QSignalSpy heard(&options, &marok::config::TClientOptions::creatureHUDRenderProviderOptionsChanged);
    // 65546 is 65536 + 10, so cutting it to sixteen bits leaves 10. The option is an integer, so
    // setOptions() with its boolean values cannot set it.
    options.setIntOption(EClientOption::PlayerHudArcWidth, 65546);
    ASSERT_TRUE(heard.wait());
    const auto list = records();
    const TCreatureHUDRenderInfo* pPlayer = recordOf(list, PLAYER);
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->arcWidth, 10);
}

TEST_F(CreatureHUDRenderProvider, TheOwnCharacterOffTheMapStillGetsItsRecordLast)
{
    // The viewport follows the player only at the next frame.
    const auto centre = m_kit.pSession->getWorldMapViewport()->getCenterField();
    // The message names the creature by its id and gives the target field. Eight fields east of
    // the centre is just outside the visible window, and since no frame is rendered here, the
    // window stays where it was.
    ASSERT_TRUE(m_kit.pFeeder->feed(
        marok::test::TWireBytes().u8(109).u16(0xFFFF).u32(PLAYER).coordinate(centre.x + 8, centre.y, centre.z)));
    const auto list = records();
    // The rat and the wolf are found in the window; the player is not and is added after them.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.back().creatureId, PLAYER);
    EXPECT_TRUE(list.back().isOwnCharacter);
}

// A full map elsewhere that holds none of the creatures takes all of them off the map: none of
// them, the own character neither, is drawn over the empty map.
TEST_F(CreatureHUDRenderProvider, AFullMapThatHoldsNoneOfTheCreaturesLeavesNoRecord)
{
    // Proves that there were three records to lose, so the empty list at the end is the effect of
    // the new map.
    ASSERT_EQ(records().size(), 3u);
    // Every field of the window at (0, 0, 0) empty: 18 x 14 fields on each of 8 floors.
    marok::test::TWireBytes fullMap;
    fullMap.u8(100).coordinate(0, 0, 0);
    int fields = 18 * 14 * 8;
    // One emptyField(n) covers n + 1 fields, at most 256. The 2016 fields take seven runs of 256,
    // which is 1792, and leave 224 for the last call, emptyField(223). The loop stops at 256 or
    // fewer, so the last argument stays within 0 to 255.
    for (; fields > 256; fields -= 256)
        fullMap.emptyField(255);
    fullMap.emptyField(unsigned(fields - 1));
    ASSERT_TRUE(m_kit.pFeeder->feed(fullMap));
    // The viewport moves to the new position only with a frame, so the records are read after one.
    m_kit.pSession->onPrepareNextFrameToRender(10100);
    // Unlike a player who merely steps out of the window, one whom the new map does not hold gets
    // no record. The message checks for an empty list again because front() needs an element.
    EXPECT_TRUE(records().empty()) << records().size() << " records, the first of creature "
                                   << (records().empty() ? 0 : records().front().creatureId);
}

TEST_F(CreatureHUDRenderProvider, EachFrameWritesItsRecordsOverTheLastOnesInOneKeptList)
{
    const auto& provider = *m_kit.pSession->getCreatureHUDRenderProvider();
    // Bound by reference, unlike records(), because the test is about the identity of the list
    // itself.
    const std::vector<TCreatureHUDRenderInfo>& first = provider.getCreatureHUDRenderInfos();
    // The copy keeps the old values; the next request writes over the list that first refers to.
    const std::vector<TCreatureHUDRenderInfo> firstRecords = first;
    // Comparing this address later shows that the buffer was kept too, which the address of the
    // vector alone could not tell.
    const TCreatureHUDRenderInfo* const pStorage = first.data();
    ASSERT_EQ(firstRecords.size(), 3u);

    // The rat walks out of the window: the records after its place move up, rewritten whole.
    const auto centre = m_kit.pSession->getWorldMapViewport()->getCenterField();
    const auto ratField = creature(RAT).getPosition();
    ASSERT_TRUE(m_kit.pFeeder->feed(
        marok::test::TWireBytes().u8(109).u16(0xFFFF).u32(RAT).coordinate(centre.x + 8, centre.y, centre.z)));
    // Makes sure the move took effect. Otherwise a rejected move would look like a provider that
    // failed to drop the rat.
    ASSERT_NE(creature(RAT).getPosition(), ratField);
    const std::vector<TCreatureHUDRenderInfo>& second = provider.getCreatureHUDRenderInfos();
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.data(), pStorage) << "no new list";
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(recordOf(second, RAT), nullptr);
    // A record that moves up into another's slot must not keep any value of the one before it.
    // Nothing about these two creatures changed, so each field has to equal its earlier copy.
    for (const quint32 id : {PLAYER, WOLF}) {
        SCOPED_TRACE(id);
        const TCreatureHUDRenderInfo* pBefore = recordOf(firstRecords, id);
        const TCreatureHUDRenderInfo* pAfter = recordOf(second, id);
        ASSERT_NE(pBefore, nullptr);
        ASSERT_NE(pAfter, nullptr);
        EXPECT_EQ(pAfter->name, pBefore->name);
        EXPECT_EQ(pAfter->position, pBefore->position);
        EXPECT_EQ(pAfter->isOwnCharacter, pBefore->isOwnCharacter);
        EXPECT_EQ(pAfter->showHealthBar, pBefore->showHealthBar);
        EXPECT_EQ(pAfter->showManaBar, pBefore->showManaBar);
        EXPECT_EQ(pAfter->icons, pBefore->icons);
    }
}

// The ids a scan of the window's fields finds, field by field (x, then y, then floor) and in each
// field's stack order, then the own character when no field of the window holds him.
std::vector<quint32> idsFoundByScanningTheWindow(const marok::game::IGameSession& session)
{
    // This is the plain way to get the list, a full scan at each call, and serves as the yardstick
    // for the provider's own list.
    std::vector<quint32> ids;
    marok::worldmap::TWorldMapStorage::TFieldsInVolume fields;
    session.getWorldMapStorage()->getFieldsInVolume(session.getWorldMapViewport()->getVisibleWindow(), fields);
    for (const auto& [coordinate, pField] : fields)
        for (const auto& pInstance : pField->getAppearanceInstances())
            if (const auto* pPlaceholder =
                    dynamic_cast<const marok::appearances::TCreaturePlaceholderAppearanceInstance*>(pInstance.get()))
                if (const auto pCreature = marok::creatures::TCreature::ofPlaceholder(*pPlaceholder))
                    ids.push_back(pCreature->getId());
    const quint32 player = session.getCreatureStorage()->getPlayerId();
    // The search keeps the player from being listed twice when a field of the window already holds
    // him.
    if (std::find(ids.begin(), ids.end(), player) == ids.end())
        ids.push_back(player);
    return ids;
}

TEST_F(CreatureHUDRenderProvider, CreaturesWalkingInAndOutOfTheWindowAreListedInTheOrderOfItsFields)
{
    const auto& provider = *m_kit.pSession->getCreatureHUDRenderProvider();
    // Kept as a copy: the steps place creatures relative to the first centre even after the window
    // has been moved.
    const auto centre = m_kit.pSession->getWorldMapViewport()->getCenterField();
    // Also a copy, since the wolf leaves this field while later steps still use it.
    const auto wolfField = creature(WOLF).getPosition();
    const auto ids = [&] {
        std::vector<quint32> listed;
        for (const auto& info : provider.getCreatureHUDRenderInfos())
            listed.push_back(info.creatureId);
        return listed;
    };
    // Returns the move as a function to be run later, in its step. The id and the target are
    // captured by value because the arguments are gone by then.
    const auto move = [this](quint32 creatureId, const marok::worldmap::TWorldMapCoordinate& to) {
        return [this, creatureId, to] {
            ASSERT_TRUE(m_kit.pFeeder->feed(
                marok::test::TWireBytes().u8(109).u16(0xFFFF).u32(creatureId).coordinate(to.x, to.y, to.z)));
            // A move that was read but not carried out would make the step meaningless, so the
            // arrival is checked at once.
            ASSERT_EQ(creature(creatureId).getPosition(), to);
        };
    };
    // Shifts the window directly, without a message or a frame, so the creatures stay in place and
    // only the view changes.
    const auto centreOn = [this](const marok::worldmap::TWorldMapCoordinate& centre) {
        return [this, centre] { m_kit.pSession->getWorldMapViewport()->setCenterField(centre); };
    };
    struct TStep
    {
        const char* name;
        std::function<void()> change;
        std::size_t listed;
    };
    // Each step starts from where the last one ended, so they cannot be reordered or dropped
    // singly. The wolf at centre.x - 7 is still inside; with the centre one field further east it
    // is 8 away and falls out. Two steps put creatures on one field, where the stack order
    // decides. In the last step the player is out of the window but still counts, so three are
    // listed.
    const TStep steps[] = {
        {"the rat leaves the window", move(RAT, {centre.x + 8, centre.y, centre.z}), 2},
        {"the rat comes back onto the wolf's field", move(RAT, wolfField), 3},
        {"the wolf leaves the field and the window", move(WOLF, {centre.x - 8, centre.y - 6, centre.z}), 2},
        {"the wolf comes back to the left of everyone", move(WOLF, {centre.x - 7, centre.y, centre.z}), 3},
        {"the player steps onto the rat's field", move(PLAYER, wolfField), 3},
        {"the window moves one field east, past the wolf", centreOn({centre.x + 1, centre.y, centre.z}), 2},
        {"and back", centreOn(centre), 3},
        {"the player leaves the window: listed last", move(PLAYER, {centre.x, centre.y + 6, centre.z}), 3},
    };
    // Checks the starting list first, so a later mismatch can be put down to its step.
    EXPECT_EQ(ids(), idsFoundByScanningTheWindow(*m_kit.pSession));
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const std::vector<quint32> listed = ids();
        // The count is fixed by hand because comparing with the scan alone would not show whether
        // the step had moved anyone in or out.
        EXPECT_EQ(listed.size(), step.listed);
        EXPECT_EQ(listed, idsFoundByScanningTheWindow(*m_kit.pSession));
    }
}

}  // namespace creaturehudrenderprovider_test

namespace creaturehudrenderprovider_test {

TEST_F(CreatureHUDRenderProvider, TheOwnCharactersColourStaysVisibleInTheDark)
{
    // No ambient light at all, then a frame that builds the light map.
    ASSERT_TRUE(m_kit.pFeeder->feed(marok::test::TWireBytes().u8(130).u8(0).u8(0)));
    // The brightness comes from the light map, so the records would not show the darkness without
    // this frame.
    m_kit.pSession->onPrepareNextFrameToRender(20000);
    const auto list = records();
    const TCreatureHUDRenderInfo* pPlayer = recordOf(list, PLAYER);
    const TCreatureHUDRenderInfo* pRat = recordOf(list, RAT);
    ASSERT_NE(pPlayer, nullptr);
    ASSERT_NE(pRat, nullptr);
    EXPECT_LT(pRat->healthColorBrightness, 102) << "the rat stands in the dark";
    // Exactly the limit, not just above it: his own field is as dark as the rat's surroundings. At
    // 102 a channel of 192 still comes out as 76, so his bar stays readable.
    EXPECT_EQ(pPlayer->healthColorBrightness, 102);
}

// dx and dy are added to the rat's draw anchor; negative values move the HUD left and up.
struct TAnchorCase
{
    std::string name;
    // No outfit when 0.
    quint32 typeId;
    int category;
    bool mounted;
    int dx;
    int dy;
};

class CreatureHUDRenderProviderAnchor
    : public CreatureHUDRenderProvider
    , public ::testing::WithParamInterface<TAnchorCase>
{
protected:
    // The instance keeps a reference to its type, which must outlive it.
    marok::appearances::TAppearanceType m_type;
};

// Tall outfits carry their names and bars higher, by their own amounts when mounted; any other
// creature keeps its drawn position.
TEST_P(CreatureHUDRenderProviderAnchor, TallOutfitsMoveTheAnchorUpAndLeft)
{
    const TAnchorCase& c = GetParam();
    marok::creatures::TCreature& rat = creature(RAT);
    rat.setMounted(c.mounted);
    if (c.typeId == 0) {
        // Takes away the outfit the creature got from the session, so that the case really has
        // none.
        rat.setOutfitInstance(nullptr);
    } else {
        m_type.m_id = c.typeId;
        m_type.m_category = c.category;
        m_type.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_IDLE, {});
        m_type.setFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING, {});
        rat.setOutfitInstance(std::make_shared<marok::appearances::TOutfitAppearanceInstance>(
            m_type, 2, marok::appearances::TAnimationInfo{}));
    }
    const auto list = records();
    const TCreatureHUDRenderInfo* pRat = recordOf(list, RAT);
    ASSERT_NE(pRat, nullptr);
    // Read after the mount and the outfit are set, so dx and dy measure only what the provider
    // adds to the anchor.
    auto expected = rat.getDrawAnchor();
    expected.x += c.dx;
    expected.y += c.dy;
    EXPECT_EQ(pRat->position, expected);
    // m_type belongs to the derived fixture and is destroyed before the session in the base. The
    // rat must let go of the instance here, or it would outlive the type it refers to.
    rat.setOutfitInstance(nullptr);
}

constexpr int OUTFITS = marok::appearances::APPEARANCE_CATEGORY_OUTFITS;
constexpr int OBJECTS = marok::appearances::APPEARANCE_CATEGORY_OBJECTS;

// The shift to the left is 5 in each shifted case, while the height depends on the outfit and the
// mount: 12 on foot, 17 for 1103 mounted and 22 for 1174 mounted. Being mounted does nothing for
// the ordinary outfit 201, and the id 1102 counts only in the outfit category.
INSTANTIATE_TEST_SUITE_P(Outfits, CreatureHUDRenderProviderAnchor,
                         ::testing::Values(TAnchorCase{"NoOutfit", 0, OUTFITS, false, 0, 0},
                                           TAnchorCase{"OrdinaryOutfit", 201, OUTFITS, true, 0, 0},
                                           TAnchorCase{"Outfit1102OnFoot", 1102, OUTFITS, false, -5, -12},
                                           TAnchorCase{"Outfit1103Mounted", 1103, OUTFITS, true, -5, -17},
                                           TAnchorCase{"Outfit1173OnFoot", 1173, OUTFITS, false, -5, -12},
                                           TAnchorCase{"Outfit1174Mounted", 1174, OUTFITS, true, -5, -22},
                                           TAnchorCase{"ObjectWithATallOutfitsId", 1102, OBJECTS, true, 0, 0}),
                         marok::test::TCaseNameMember());

}  // namespace creaturehudrenderprovider_test
