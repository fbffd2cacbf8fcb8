/*
 * Checks the eight id sets behind protocol parsing and what is derived from them. makeSets turns
 * an array indexed by ESet into a constructor call, so the tests can loop over the sets by number.
 * The parameterized suite puts one id into several sets and expects construction to throw with a
 * text naming one pair; the plain tests compare the membership calls, the converted
 * TAppearanceTypeSets and the flat table with known ids. The last test fills TAppearanceTypeSets
 * directly, since it needs overlaps that the constructor used by makeSets refuses.
 */
#include "appearances/appearancekindtable.h"
#include "appearances/specialappearances.h"
#include "main/casenames.h"
#include "throwchecks.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using namespace marok::appearances;
using marok::test::appearances::expectThrowsWithText;

namespace {

// The eight sets in constructor order.
enum ESet { CUMULATIVE, LIQUID, CONTAINER, SHOW_OFF_SOCKET, UPGRADEABLE, WEAROUT, EXPIRE, EXPIRE_STOP, SET_COUNT };

// The position in the array decides which argument a set becomes. All eight have the same type, so
// two swapped enumerators would still compile; keep ESet and this call in the constructor's order.
TSpecialAppearancesForProtocolParsing makeSets(const std::array<TAppearanceTypeIdSet, SET_COUNT>& sets)
{
    return TSpecialAppearancesForProtocolParsing(sets[CUMULATIVE], sets[LIQUID], sets[CONTAINER], sets[SHOW_OFF_SOCKET],
                                                 sets[UPGRADEABLE], sets[WEAROUT], sets[EXPIRE], sets[EXPIRE_STOP]);
}

struct TConflictCase
{
    const char* name;
    std::vector<ESet> setsHoldingTheId;
    std::string text;
};
MAROK_PRINT_CASE_AS(TConflictCase, testCase.name)

class ProtocolSetConflict : public ::testing::TestWithParam<TConflictCase>
{
};

// The order in setsHoldingTheId has no effect on the text: for wearout, liquid and expire the
// pairs by name are expire/liquid, expire/wearout and liquid/wearout, and the first of them is
// reported.
TEST_P(ProtocolSetConflict, NamesTheFirstPairInNameOrder)
{
    std::array<TAppearanceTypeIdSet, SET_COUNT> sets;
    // Every set holds an id of its own; only the case's id is shared.
    for (int set = 0; set < SET_COUNT; ++set)
        sets[static_cast<std::size_t>(set)].insert(static_cast<quint16>(1000 + set));
    // 7 lies outside 1000 to 1007, so the listed sets meet in this id alone.
    for (const ESet set : GetParam().setsHoldingTheId)
        sets[set].insert(7);
    expectThrowsWithText<std::invalid_argument>([&] { makeSets(sets); }, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ProtocolSetConflict,
    ::testing::Values(
        TConflictCase{"ContainerAndCumulative",
                      {CUMULATIVE, CONTAINER},
                      "A container appearances can't be at the same time a cumulative appearance and vice versa"},
        TConflictCase{"CumulativeAndLiquid",
                      {LIQUID, CUMULATIVE},
                      "A cumulative appearance can't be at the same time a liquid appearance and vice versa"},
        TConflictCase{"ExpireAndExpireStop",
                      {EXPIRE_STOP, EXPIRE},
                      "A expire appearances can't be at the same time a expirestop appearances and vice versa"},
        TConflictCase{"ShowOffSocketAndWearout",
                      {WEAROUT, SHOW_OFF_SOCKET},
                      "A showoffplattform appearances can't be at the same time a wearout appearances and vice versa"},
        TConflictCase{"UpgradeableAndWearout",
                      {UPGRADEABLE, WEAROUT},
                      "A upgradeable appearances can't be at the same time a wearout appearances and vice versa"},
        TConflictCase{"ThreeSetsReportTheFirstPair",
                      {WEAROUT, LIQUID, EXPIRE},
                      "A expire appearances can't be at the same time a liquid appearance and vice versa"}),
    marok::test::TCaseNameMember());

TEST(ProtocolSets, AnswerMembershipPerSetAndBecomeTheCodecsSets)
{
    std::array<TAppearanceTypeIdSet, SET_COUNT> sets;
    // CUMULATIVE gets 10 and 11, EXPIRE_STOP 80 and 81. No id is shared, so construction succeeds;
    // the first id of each pair serves the membership check, the second the kind check.
    for (int set = 0; set < SET_COUNT; ++set)
        sets[static_cast<std::size_t>(set)] = {static_cast<quint16>(10 * (set + 1)),
                                               static_cast<quint16>(10 * (set + 1) + 1)};
    const TSpecialAppearancesForProtocolParsing parsing = makeSets(sets);
    // Same order as ESet, so that index `set` picks the call belonging to that set.
    const std::array<bool (TSpecialAppearancesForProtocolParsing::*)(quint16) const, SET_COUNT> tests{
        &TSpecialAppearancesForProtocolParsing::isCumulative,  &TSpecialAppearancesForProtocolParsing::isLiquid,
        &TSpecialAppearancesForProtocolParsing::isContainer,   &TSpecialAppearancesForProtocolParsing::isShowOffSocket,
        &TSpecialAppearancesForProtocolParsing::isUpgradeable, &TSpecialAppearancesForProtocolParsing::isWearout,
        &TSpecialAppearancesForProtocolParsing::isExpire,      &TSpecialAppearancesForProtocolParsing::isExpireStop};
    // Every call meets the first id of every set, so an answer from the wrong set shows up too:
    // isLiquid must accept 20 and reject 10, 30 and the rest.
    for (int set = 0; set < SET_COUNT; ++set) {
        for (int other = 0; other < SET_COUNT; ++other)
            EXPECT_EQ((parsing.*tests[static_cast<std::size_t>(set)])(static_cast<quint16>(10 * (other + 1))),
                      set == other)
                << set << " " << other;
    }

    const TAppearanceTypeSets codecSets = makeAppearanceTypeSets(parsing);
    const std::array<EAppearanceTypeKind, SET_COUNT> kinds{
        EAppearanceTypeKind::Cumulative,      EAppearanceTypeKind::Liquid,      EAppearanceTypeKind::Container,
        EAppearanceTypeKind::ShowOffPlatform, EAppearanceTypeKind::Upgradeable, EAppearanceTypeKind::Wearout,
        EAppearanceTypeKind::Expire,          EAppearanceTypeKind::ExpireStop};
    for (int set = 0; set < SET_COUNT; ++set)
        EXPECT_EQ(codecSets.kindOf(static_cast<quint16>(10 * (set + 1) + 1)), kinds[static_cast<std::size_t>(set)])
            << set;
    EXPECT_EQ(codecSets.kindOf(5), EAppearanceTypeKind::None);
}

TEST(ProtocolSets, EmptySetsHoldNothing)
{
    const TSpecialAppearancesForProtocolParsing empty;
    for (const quint16 id : {0, 1, 100, 65535}) {
        EXPECT_FALSE(empty.isCumulative(id) || empty.isLiquid(id) || empty.isContainer(id) || empty.isShowOffSocket(id)
                     || empty.isUpgradeable(id) || empty.isWearout(id) || empty.isExpire(id) || empty.isExpireStop(id));
    }
}

}  // namespace

// The codec's flat table answers as the sets do, also where sets overlap and at the ends of
// the id range.
TEST(ProtocolSets, KindTableAnswersAsTheSets)
{
    // The overlaps are 2, 6 and 9, where both sides must settle on the same kind; 0 and 65535 put
    // set members at both ends.
    marok::appearances::TAppearanceTypeSets sets;
    sets.cumulative = {1, 2};
    sets.liquid = {2, 3};
    sets.container = {0, 4};
    sets.showOffPlatform = {5};
    sets.upgradeable = {6, 65535};
    sets.wearout = {7, 6};
    sets.expire = {8, 9};
    sets.expireStop = {9};
    const marok::appearances::TAppearanceKindTable table(sets);
    // The counter is wider than quint16, which would wrap from 65535 to 0 and never leave the
    // loop. ASSERT_EQ stops at the first differing id.
    for (unsigned id = 0; id <= 65535; ++id)
        ASSERT_EQ(table.kindOf(quint16(id)), sets.kindOf(quint16(id))) << id;
    EXPECT_EQ(marok::appearances::TAppearanceKindTable().kindOf(65535), EAppearanceTypeKind::None);
}
