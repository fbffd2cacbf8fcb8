// Object instances made from the kit's types: the pattern each kind chooses, the sprites of
// its phases, its draw records, its identity and its texts.
#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/customizableoutfitappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/objectappearanceinstancetypeid.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/showoffsocketappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "appearances/wearoutobjectappearanceinstance.h"
#include "shared/text/durationtext.h"
#include "shared/text/numbertext.h"

#include "kitinstances.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace objectinstances_test {

using namespace marok::appearances;
using marok::test::appearances::kitType;
using marok::test::appearances::manifestPhaseSpriteIds;
using marok::test::appearances::phaseSpriteIds;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapSubfieldExtent;

constexpr TAppearanceType::ID GROUND = 101;
constexpr TAppearanceType::ID PEBBLE = 100;
constexpr TAppearanceType::ID FLASK = 110;
constexpr TAppearanceType::ID SATCHEL = 112;
constexpr TAppearanceType::ID STAND = 113;
constexpr TAppearanceType::ID BLADE = 114;
constexpr TAppearanceType::ID BAND = 115;
constexpr TAppearanceType::ID CHARM = 116;
constexpr TAppearanceType::ID BANNER = 118;
constexpr TAppearanceType::ID BELL = 123;
constexpr TAppearanceType::ID OAK = 137;
constexpr TAppearanceType::ID BENCH = 139;
constexpr TAppearanceType::ID PELT = 140;
// This id and the next are looked up among the outfits, while the ids above are looked up among
// the objects.
constexpr TAppearanceType::ID WANDERER = 201;
constexpr TAppearanceType::ID STRIDER = 203;

const TAnimationInfo START{};

// Returns a reference into the shared manager. The draw record test compares the address of this
// result with the type pointer in a record, so no copy may come between them.
const TAppearanceType& object(TAppearanceType::ID id)
{
    return kitType(APPEARANCE_CATEGORY_OBJECTS, id);
}

// A hangable type whose frame group is two patterns wide (the bench's).
const TAppearanceType& narrowBanner()
{
    // Works on a copy, so the kit's own banner stays as loaded for the other tests. The static
    // keeps the copy alive for the instances made from it.
    static const TAppearanceType type = [] {
        TAppearanceType banner = object(BANNER);
        banner.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, object(BENCH).getFrameGroup(FRAME_GROUP_OBJECT_INITIAL));
        return banner;
    }();
    return type;
}

// A liquid type with a single pattern (the pebble's).
const TAppearanceType& narrowFlask()
{
    // Built like the narrow banner: still a flask in everything but its frame group, so a liquid's
    // usual pattern has to be reduced to the single cell.
    static const TAppearanceType type = [] {
        TAppearanceType flask = object(FLASK);
        flask.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, object(PEBBLE).getFrameGroup(FRAME_GROUP_OBJECT_INITIAL));
        return flask;
    }();
    return type;
}

// One row of the pattern test. The instance is made by a function inside the test body, so
// collecting the cases at startup does not touch the kit.
struct TPatternCase
{
    // Becomes part of the gtest name, so it must be unique over all groups and use only letters,
    // digits and underscores.
    std::string name;
    std::function<std::shared_ptr<TAppearanceInstance>()> make;
    // The kit type whose sprites the pattern indexes.
    TAppearanceType::ID spritesOf;
    TAppearancePattern expected;
};

class ObjectPatternTest : public ::testing::TestWithParam<TPatternCase>
{
};

// Compares the ids the instance holds with those computed from the manifest. Comparing whole lists
// also checks the number of phases, not just the pattern cell.
TEST_P(ObjectPatternTest, EveryPhaseShowsTheManifestSpriteOfItsPattern)
{
    const TPatternCase& patternCase = GetParam();
    const auto pInstance = patternCase.make();
    const auto expected = manifestPhaseSpriteIds(APPEARANCE_CATEGORY_OBJECTS, patternCase.spritesOf, 0,
                                                 patternCase.expected);
    // Two empty lists would compare equal, and front() below needs an element.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(phaseSpriteIds(pInstance->getSpriteSequence().getSpriteInfos()), expected);
    EXPECT_EQ(marok::test::appearances::spriteIdOf(pInstance->getFirstSpriteInfo()), expected.front());
}

// The expected cell is the position modulo 4 on both axes: (1003, 2002) gives 1003 % 4 = 3 and
// 2002 % 4 = 2. The floor does not matter, so z stays 0 for floors 0, 7 and 15.
std::vector<TPatternCase> groundCases()
{
    std::vector<TPatternCase> cases;
    for (const auto& [x, y, z] :
         std::vector<std::tuple<int, int, int>>{{0, 0, 7}, {5, 6, 7}, {1003, 2002, 7}, {32767, 65535, 15}, {3, 1, 0}}) {
        // The bindings are copied into named captures because C++17 lambdas cannot capture
        // structured bindings directly, and the function is called long after this loop has ended.
        cases.push_back({"ground_" + std::to_string(x) + "_" + std::to_string(y) + "_" + std::to_string(z),
                         [x = x, y = y, z = z] {
                             return std::make_shared<TPatternObjectAppearanceInstance>(
                                 object(GROUND), TWorldMapCoordinate(x, y, z), START);
                         },
                         GROUND,
                         {quint32(x % 4), quint32(y % 4), 0}});
    }
    return cases;
}

std::vector<TPatternCase> hangableCases()
{
    std::vector<TPatternCase> cases;
    // The hook direction picks the column, and a direction past the end stays on the last one: 9
    // shows column 2, just as 2 does.
    for (const auto& [direction, expectedX] : std::vector<std::pair<int, quint32>>{{0, 0}, {1, 1}, {2, 2}, {9, 2}}) {
        cases.push_back({"banner_hook_" + std::to_string(direction),
                         [direction = direction] {
                             auto pBanner = std::make_shared<THangableObjectAppearanceInstance>(object(BANNER), START);
                             // The hook is set after construction, so the sprite sequence must
                             // follow the setter and not just the constructor.
                             pBanner->setHookDirection(direction);
                             return pBanner;
                         },
                         BANNER,
                         {expectedX, 0, 0}});
    }
    // With two columns, hook 2 ends on column 1. Wrapping round would give column 0 instead. The
    // sprites are the bench's, since its frame group was put into this banner.
    cases.push_back({"narrow_banner_hook_2",
                     [] {
                         auto pBanner = std::make_shared<THangableObjectAppearanceInstance>(narrowBanner(), START);
                         pBanner->setHookDirection(2);
                         return pBanner;
                     },
                     BENCH,
                     {1, 0, 0}});
    return cases;
}

std::vector<TPatternCase> cumulativeCases()
{
    std::vector<TPatternCase> cases;
    // Counts 1 to 4 each have their own cell in row 0. Row 1 covers ranges: 5 to 9, 10 to 24, 25
    // to 49, and 50 upwards. The list holds both ends of these ranges, such as 24 with column 1
    // and 25 with column 2. A count of 0 looks like a single item.
    const std::vector<std::pair<int, TAppearancePattern>> classes = {
        {0, {0, 0, 0}},  {1, {0, 0, 0}},  {2, {1, 0, 0}},   {3, {2, 0, 0}},  {4, {3, 0, 0}},
        {5, {0, 1, 0}},  {9, {0, 1, 0}},  {10, {1, 1, 0}},  {24, {1, 1, 0}}, {25, {2, 1, 0}},
        {49, {2, 1, 0}}, {50, {3, 1, 0}}, {100, {3, 1, 0}}, {255, {3, 1, 0}}};
    for (const auto& [count, pattern] : classes)
        cases.push_back({"pelts_" + std::to_string(count),
                         [count = count] {
                             return std::make_shared<TCumulativeObjectAppearanceInstance>(object(PELT), quint8(count),
                                                                                          START);
                         },
                         PELT, pattern});
    // A count of 37 would select cell (2, 1) on the pelts, but the pebble has one picture, so the
    // pattern must fall back to the only cell.
    cases.push_back({"single_picture_stack_37",
                     [] { return std::make_shared<TCumulativeObjectAppearanceInstance>(object(PEBBLE), 37, START); },
                     PEBBLE,
                     {0, 0, 0}});
    return cases;
}

std::vector<TPatternCase> liquidCases()
{
    std::vector<TPatternCase> cases;
    // The flask has a 4 x 2 pattern: the ink's row 2 wraps to row 0.
    const std::vector<std::pair<int, TAppearancePattern>> liquids = {
        {0, {0, 0, 0}},  {1, {1, 0, 0}},  {2, {3, 1, 0}},  {3, {3, 0, 0}},  {5, {2, 0, 0}},  {6, {0, 1, 0}},
        {8, {1, 1, 0}},  {9, {2, 1, 0}},  {10, {3, 1, 0}}, {11, {2, 0, 0}}, {14, {1, 1, 0}}, {15, {2, 1, 0}},
        {17, {3, 0, 0}}, {18, {0, 0, 0}}, {19, {1, 0, 0}}, {30, {1, 0, 0}}, {255, {1, 0, 0}}};
    // Different liquids may share a cell, for example 5 and 11 at (2, 0) or 8 and 14 at (1, 1).
    // Numbers without a picture of their own, such as 30 and 255, are cast to the enum as well and
    // expect (1, 0).
    for (const auto& [liquid, pattern] : liquids)
        cases.push_back({"flask_liquid_" + std::to_string(liquid),
                         [liquid = liquid] {
                             return std::make_shared<TLiquidObjectAppearanceInstance>(object(FLASK),
                                                                                      ELiquidType(liquid), START);
                         },
                         FLASK, pattern});
    // On the full flask these liquids use (3, 1), (0, 0) and (1, 0). With a single cell all three
    // must end at (0, 0), and the ids come from the pebble whose frame group was borrowed.
    for (const int liquid : {2, 18, 30})
        cases.push_back({"one_cell_flask_liquid_" + std::to_string(liquid),
                         [liquid] {
                             return std::make_shared<TLiquidObjectAppearanceInstance>(narrowFlask(),
                                                                                      ELiquidType(liquid), START);
                         },
                         PEBBLE,
                         {0, 0, 0}});
    return cases;
}

// These kinds carry extra state, such as a tier of 3, 50 charges or 5000 ms left, and none of it
// may move the pattern away from the first cell.
std::vector<TPatternCase> fixedPatternCases()
{
    return {
        {"container",
         [] {
             return std::make_shared<TContainerObjectAppearanceInstance>(
                 object(SATCHEL), true, std::set<EObjectCategory>{CATEGORY_ARMORS}, true, 7, START);
         },
         SATCHEL,
         {0, 0, 0}},
        {"upgradeable",
         [] { return std::make_shared<TUpgradeableObjectAppearanceInstance>(object(BLADE), 3, START); },
         BLADE,
         {0, 0, 0}},
        {"wearout",
         [] { return std::make_shared<TWearoutObjectAppearanceInstance>(object(BAND), 50, false, START); },
         BAND,
         {0, 0, 0}},
        {"expire",
         [] { return std::make_shared<TExpireObjectAppearanceInstance>(object(CHARM), 5000, false, false, START); },
         CHARM,
         {0, 0, 0}},
        {"socket",
         [] { return std::make_shared<TShowOffSocketAppearanceInstance>(object(STAND), true, nullptr, nullptr); },
         STAND,
         {0, 0, 0}},
    };
}

std::vector<TPatternCase> allPatternCases()
{
    std::vector<TPatternCase> cases;
    // All groups end up in one suite, which is why their names carry prefixes such as ground_ and
    // pelts_ to keep them apart.
    for (const auto& group : {groundCases(), hangableCases(), cumulativeCases(), liquidCases(), fixedPatternCases()})
        cases.insert(cases.end(), group.begin(), group.end());
    return cases;
}

// Without this function gtest would number the cases; with it a failure names the kind and the
// value, as in pelts_24.
INSTANTIATE_TEST_SUITE_P(KitObjects, ObjectPatternTest, ::testing::ValuesIn(allPatternCases()),
                         [](const ::testing::TestParamInfo<TPatternCase>& info) { return info.param.name; });

TEST(ObjectInstanceTest, AnAnimatedObjectShowsTheSpriteOfItsPhaseAndReportsChanges)
{
    // The bell: counted three times, starting in phase 1, phases of 200, 200 and 400 ms.
    TPatternObjectAppearanceInstance bell(object(BELL), TWorldMapCoordinate(10, 10, 7), TAnimationInfo{1000, 0});
    const auto sprites = manifestPhaseSpriteIds(APPEARANCE_CATEGORY_OBJECTS, BELL, 0, {});
    ASSERT_EQ(sprites.size(), 3u);
    const auto current = [&] { return marok::test::appearances::spriteIdOf(bell.getCurrentSpriteInfo()); };
    EXPECT_EQ(current(), sprites[1]);
    // 199 ms into a phase of 200 ms nothing changes; the next phase begins exactly at 1200. The
    // return value tells whether the shown sprite changed.
    EXPECT_FALSE(bell.updateAnimation(1199));
    EXPECT_TRUE(bell.updateAnimation(1200));
    EXPECT_EQ(current(), sprites[2]);
    EXPECT_TRUE(bell.updateAnimation(1600));
    EXPECT_EQ(current(), sprites[0]);
    EXPECT_EQ(marok::test::appearances::spriteIdOf(bell.getFirstSpriteInfo()), sprites[0]);

    // A new pattern restarts from the instance's own start time.
    bell.setPattern({});
    EXPECT_EQ(current(), sprites[1]);
    // Steps of 100 ms are shorter than the shortest phase, so no phase is jumped over. Three full
    // loops take 3 * 800 = 2400 ms, so the animation has ended well before 10000.
    for (quint64 now = 1000; now <= 10000; now += 100)
        bell.updateAnimation(now);
    EXPECT_EQ(current(), sprites[2]) << "three loops end on the last phase";
    // A finished animation reports no further change, however late the time is.
    EXPECT_FALSE(bell.updateAnimation(100000));
}

TEST(ObjectInstanceTest, InstanceNumbersAreUniqueAndTypesWithoutFrameGroupsAreRefused)
{
    TPatternObjectAppearanceInstance first(object(PEBBLE), {}, START);
    TPatternObjectAppearanceInstance second(object(PEBBLE), {}, START);
    // Type, coordinate and start are the same for both, so the number is what tells the two
    // instances apart.
    EXPECT_NE(first.getInstanceNumber(), second.getInstanceNumber());

    const TAppearanceType withoutFrameGroups;
    // A plain try block is used so that the message can be checked too. Reaching the line after
    // the constructor means nothing was thrown.
    try {
        TPatternObjectAppearanceInstance instance(withoutFrameGroups, {}, START);
        ADD_FAILURE() << "made an instance without frame groups";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid frame group requested");
    }
}

TEST(ObjectInstanceTest, DrawRecordsCarryTheDisplacementAndTheElevation)
{
    // The oak is shifted by (8, 8).
    TPatternObjectAppearanceInstance oak(object(OAK), TWorldMapCoordinate(100, 200, 7), START);
    oak.setElevation(16);
    std::vector<TAppearanceInstanceDrawInfo> records;
    // Records are added to the end of the vector and nothing is removed, so a caller that reuses
    // the vector has to clear it first.
    oak.appendDrawInfos(TWorldMapCoordinate(100, 200, 7), records);
    ASSERT_EQ(records.size(), 1u);
    const TAppearanceInstanceDrawInfo& record = records.front();
    // Compares addresses: the record points at the manager's type and does not hold a copy of it.
    EXPECT_EQ(record.m_pAppearanceType, &object(OAK));
    EXPECT_EQ(record.m_pSpriteInfo, oak.getCurrentSpriteInfo());
    EXPECT_EQ(record.m_coordinate, TWorldMapCoordinate(100, 200, 7));
    // The type's shift fills x and y, and the elevation set above is carried separately in z.
    EXPECT_EQ(record.m_displacement, TWorldMapSubfieldExtent(8, 8, 16));
    EXPECT_EQ(record.m_offset, TWorldMapSubfieldExtent());
    EXPECT_EQ(record.m_drawLayer, 0);
    EXPECT_FALSE(record.m_isCreature);
    // The draw position folds the elevation into x and y and turns the sign: -(8 + 16) = -24 on
    // both axes, with nothing left in z. The field itself does not move.
    const auto [field, shift] = record.getDrawPosition();
    EXPECT_EQ(field, TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(shift, TWorldMapSubfieldExtent(-24, -24, 0));
    // The frame reads such a kind directly; what it reads must be the record's.
    ASSERT_TRUE(oak.drawsOwnSpriteOnly());
    EXPECT_EQ(&oak.getOwnAppearanceType(), record.m_pAppearanceType);
    EXPECT_EQ(oak.getOwnDisplacement(), record.m_displacement);
}

// A copy of the stand that lifts its contents by 8, leaving the kit's stand as it is. Each call
// returns the same object, which the address checks on the records rely on.
const TAppearanceType& liftingStand()
{
    static const TAppearanceType type = [] {
        TAppearanceType stand = object(STAND);
        stand.m_elevation = 8;
        return stand;
    }();
    return type;
}

std::shared_ptr<TOutfitAppearanceInstance> outfit(TAppearanceType::ID id)
{
    return std::make_shared<TOutfitAppearanceInstance>(kitType(APPEARANCE_CATEGORY_OUTFITS, id), 2, START);
}

// The socket appends three records from back to front. The mount's displacement places both the
// mount and the rider, so that the rider sits on the mount.
TEST(ShowOffSocketTest, DrawsItselfThenTheMountOnLayerOneAndTheRiderOnLayerTwo)
{
    const auto pRider = outfit(WANDERER);
    const auto pMount = outfit(STRIDER);
    // The rider is passed before the mount, although the mount is drawn first.
    TShowOffSocketAppearanceInstance socket(liftingStand(), true, pRider, pMount);
    socket.setElevation(4);
    std::vector<TAppearanceInstanceDrawInfo> records;
    socket.appendDrawInfos(TWorldMapCoordinate(7, 8, 7), records);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(socket.drawsOwnSpriteOnly()) << "the frame must ask the socket for its records";

    EXPECT_EQ(records[0].m_drawLayer, 0);
    EXPECT_EQ(records[0].m_pSpriteInfo, socket.getCurrentSpriteInfo());
    // The stand's own lift of 8 does not move the stand itself; only the socket's elevation of 4
    // appears, in z.
    EXPECT_EQ(records[0].m_displacement, TWorldMapSubfieldExtent(0, 0, 4));

    const auto mountDisplacement = pMount->getDisplacement();
    // The stand's lift is added to x and y on top of the mount's displacement, while the socket's
    // elevation stays in z.
    const TWorldMapSubfieldExtent contents(8 + mountDisplacement.x, 8 + mountDisplacement.y, 4);
    // This getter leaves out the stand's lift of 8, which is added when the records are made.
    EXPECT_EQ(socket.getContentsDisplacement(), TWorldMapSubfieldExtent(mountDisplacement.x, mountDisplacement.y, 4));
    EXPECT_EQ(records[1].m_drawLayer, 1);
    EXPECT_EQ(records[1].m_pSpriteInfo, pMount->getIdleSpriteInfo());
    EXPECT_EQ(records[2].m_drawLayer, 2);
    EXPECT_EQ(records[2].m_pSpriteInfo, pRider->getIdleSpriteInfo());
    for (const std::size_t index : {1u, 2u}) {
        // The records of mount and rider name the stand as their type, not the outfit types that
        // their sprites come from.
        EXPECT_EQ(records[index].m_pAppearanceType, &liftingStand());
        EXPECT_EQ(records[index].m_displacement, contents);
        EXPECT_EQ(records[index].m_offset, TWorldMapSubfieldExtent());
        EXPECT_FALSE(records[index].m_isCreature);
    }
}

TEST(ShowOffSocketTest, WithoutItsOwnSpriteItLiftsNothingAndAnEmptySocketDrawsNothing)
{
    const auto pRider = outfit(WANDERER);
    TShowOffSocketAppearanceInstance hidden(liftingStand(), false, pRider, nullptr);
    std::vector<TAppearanceInstanceDrawInfo> records;
    hidden.appendDrawInfos({}, records);
    ASSERT_EQ(records.size(), 1u);
    // The rider keeps layer 2 even when neither stand nor mount is drawn, so layers do not close
    // up.
    EXPECT_EQ(records[0].m_drawLayer, 2);
    // With the stand hidden its 8 is not added, and with no mount the rider's own displacement is
    // used.
    EXPECT_EQ(records[0].m_displacement,
              TWorldMapSubfieldExtent(pRider->getDisplacement().x, pRider->getDisplacement().y, 0));

    TShowOffSocketAppearanceInstance empty(liftingStand(), false, nullptr, nullptr);
    // The vector still holds the hidden socket's record, which would make the check below fail.
    records.clear();
    empty.appendDrawInfos({}, records);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(empty.getContentsDisplacement(), TWorldMapSubfieldExtent());
}

TEST(ShowOffSocketTest, AnimationStopsAtTheFirstPartThatChanged)
{
    // Stands in for a rider or mount: it ignores the time, returns a fixed answer and counts how
    // often it was asked.
    struct TCountingInstance : TPatternObjectAppearanceInstance
    {
        TCountingInstance(bool changes)
            : TPatternObjectAppearanceInstance(object(PEBBLE), {}, START)
            , m_changes(changes)
        {
        }
        bool updateAnimation(quint64) override
        {
            ++m_updates;
            return m_changes;
        }
        bool m_changes;
        int m_updates = 0;
    };
    for (const bool firstChanges : {false, true}) {
        SCOPED_TRACE(firstChanges);
        const auto pFirst = std::make_shared<TCountingInstance>(firstChanges);
        const auto pSecond = std::make_shared<TCountingInstance>(false);
        // The first instance takes the rider's place and the second the mount's, so updates ask
        // the rider first, the reverse of the drawing order.
        TShowOffSocketAppearanceInstance socket(object(STAND), true, pFirst, pSecond);
        EXPECT_EQ(socket.updateAnimation(500), firstChanges);
        EXPECT_EQ(pFirst->m_updates, 1);
        // Once the rider reports a change the mount is not asked in that call. If the rider has
        // not changed, the mount gets its turn, and with no change anywhere the socket returns
        // false.
        EXPECT_EQ(pSecond->m_updates, firstChanges ? 0 : 1);
    }
}

// An identity holds the type id, a kind and the one value belonging to that kind; the fields of
// the other kinds stay 0. A container has no such value and counts as Plain.
TEST(ObjectIdentityTest, TheFirstMatchingKindGivesItsField)
{
    struct TCase
    {
        const char* name;
        std::shared_ptr<const TAppearanceInstance> pInstance;
        TObjectAppearanceInstanceTypeID::EKind kind;
        quint8 liquidType;
        qint32 count;
        quint8 hookDirection;
        quint8 tier;
    };
    // Made outside the table because the hook direction can only be given through the setter.
    auto pBanner = std::make_shared<THangableObjectAppearanceInstance>(object(BANNER), START);
    pBanner->setHookDirection(2);
    const TCase cases[] = {
        {"stack of 37", std::make_shared<TCumulativeObjectAppearanceInstance>(object(PELT), 37, START),
         TObjectAppearanceInstanceTypeID::Cumulative, 0, 37, 0, 0},
        {"wine", std::make_shared<TLiquidObjectAppearanceInstance>(object(FLASK), ELiquidType::WINE, START),
         TObjectAppearanceInstanceTypeID::Liquid, 2, 0, 0, 0},
        {"banner", pBanner, TObjectAppearanceInstanceTypeID::Hangable, 0, 0, 2, 0},
        {"tier 3", std::make_shared<TUpgradeableObjectAppearanceInstance>(object(BLADE), 3, START),
         TObjectAppearanceInstanceTypeID::Upgradeable, 0, 0, 0, 3},
        {"container",
         std::make_shared<TContainerObjectAppearanceInstance>(object(SATCHEL), false, std::set<EObjectCategory>{},
                                                              false, 0, START),
         TObjectAppearanceInstanceTypeID::Plain, 0, 0, 0, 0},
    };
    for (const TCase& identityCase : cases) {
        SCOPED_TRACE(identityCase.name);
        const TObjectAppearanceInstanceTypeID identity(identityCase.pInstance);
        EXPECT_EQ(identity.typeId, identityCase.pInstance->getAppearanceType().m_id);
        EXPECT_EQ(identity.kind, identityCase.kind);
        EXPECT_EQ(identity.liquidType, identityCase.liquidType);
        EXPECT_EQ(identity.count, identityCase.count);
        EXPECT_EQ(identity.hookDirection, identityCase.hookDirection);
        EXPECT_EQ(identity.tier, identityCase.tier);
    }
    // A null instance is accepted and gives type id 0.
    EXPECT_EQ(TObjectAppearanceInstanceTypeID(nullptr).typeId, 0);
    // Sends the identity through a QVariant and back. The first case is the stack of 37, so its
    // count shows that the fields survive the trip.
    const QVariant asVariant = QVariant::fromValue(TObjectAppearanceInstanceTypeID(cases[0].pInstance));
    EXPECT_EQ(asVariant.value<TObjectAppearanceInstanceTypeID>().count, 37);
}

// The text holds a long form and a short form joined by the separator. The long form groups the
// thousands with commas, and the short form becomes >999 from 1000 on, so 999 is the last number
// shown in full in both. An unused item gives an empty text unless it is asked to show.
TEST(ObjectTextTest, ChargesShowGroupedThenShortened)
{
    struct TCase
    {
        quint32 charges;
        bool unused;
        bool showWhenUnused;
        QString expected;
    };
    const QString separator = marok::uihelpers::multiLengthSeparator;
    const TCase cases[] = {
        {999, false, false, QStringLiteral("999") + separator + QStringLiteral("999")},
        {1000, false, false, QStringLiteral("1,000") + separator + QStringLiteral(">999")},
        {1234567, false, false, QStringLiteral("1,234,567") + separator + QStringLiteral(">999")},
        {0, false, false, QStringLiteral("0") + separator + QStringLiteral("0")},
        {50, true, false, QString()},
        {50, true, true, QStringLiteral("50") + separator + QStringLiteral("50")},
    };
    for (const TCase& textCase : cases) {
        SCOPED_TRACE(textCase.charges);
        const TWearoutObjectAppearanceInstance band(object(BAND), textCase.charges, textCase.unused, START);
        EXPECT_EQ(band.getCountMultiString(textCase.showWhenUnused), textCase.expected);
    }
    // The expected texts above are built with the same constant, so they would follow any change
    // to it; this line fixes its actual value.
    EXPECT_EQ(separator, QString(QChar(0x009C)));
}

TEST(ObjectTextTest, TheExpireCountdownMovesInWholeSeconds)
{
    // The countdown starts at 10000 with 5000 ms left. After 999 ms the full 5000 still stand; at
    // 1000 ms it drops to 4000 and reports a change.
    TExpireObjectAppearanceInstance charm(object(CHARM), 5000, false, false, TAnimationInfo{10000, 0});
    EXPECT_FALSE(charm.updateAnimation(10999));
    EXPECT_EQ(charm.getRemainingTime(), 5000);
    EXPECT_TRUE(charm.updateAnimation(11000));
    EXPECT_EQ(charm.getRemainingTime(), 4000);
    // The text helpers take seconds, so the remaining 4000 ms are passed as 4.
    EXPECT_EQ(charm.getRemainingTimeMultiString(false),
              marok::uihelpers::durationShortText(4) + marok::uihelpers::multiLengthSeparator
                  + marok::uihelpers::compactDurationText(4));
    // Checks literal text, as the comparison above uses the same helpers that the instance may
    // use.
    EXPECT_TRUE(charm.getRemainingTimeMultiString(false).endsWith(QStringLiteral("4s")));
    // By now 11 seconds have passed for an item with 5, so the time stops at 0 and does not go
    // negative. Later updates then report no change.
    EXPECT_TRUE(charm.updateAnimation(21000));
    EXPECT_EQ(charm.getRemainingTime(), 0);
    EXPECT_FALSE(charm.updateAnimation(30000));
    EXPECT_EQ(charm.getRemainingTime(), 0);
    // An expired item gives an empty text even when unused items are asked to show.
    EXPECT_EQ(charm.getRemainingTimeMultiString(true), QString());
}

TEST(ObjectTextTest, AStoppedOrUnusedExpiryKeepsItsTime)
{
    // The two flags are unused and stopped, in that order. A stopped expiry keeps its 90000 ms
    // although 5 seconds pass.
    TExpireObjectAppearanceInstance stopped(object(CHARM), 90000, false, true, TAnimationInfo{0, 0});
    EXPECT_FALSE(stopped.updateAnimation(5000));
    EXPECT_EQ(stopped.getRemainingTime(), 90000);

    const TExpireObjectAppearanceInstance unused(object(CHARM), 90000, true, false, START);
    EXPECT_EQ(unused.getRemainingTimeMultiString(false), QString());
    // Asking to show unused items brings the text back with the full time: 90000 ms are 90
    // seconds.
    EXPECT_EQ(unused.getRemainingTimeMultiString(true),
              marok::uihelpers::durationShortText(90) + marok::uihelpers::multiLengthSeparator
                  + marok::uihelpers::compactDurationText(90));
}

}  // namespace objectinstances_test
