// What a click on the cyclopedia map offers: the walk onto the viewing floor, the actions that
// keep the clicked field, and the smart click holding the walk itself.
#include "cyclopedia/cyclopediamapgameactionprovider.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/movementactions.h"
#include "input/playermovementintent.h"
#include "minimap/minimapmarkergameactions.h"

#include <gtest/gtest.h>

namespace cyclopediamapgameactionprovider_test {

using marok::cyclopedia::TCyclopediaMapGameActionProvider;
using marok::worldmap::TWorldMapCoordinate;

// Keeps the order of the actions, because the tests below pick actions by their position.
std::vector<int> typesOf(const TCyclopediaMapGameActionProvider::TGameActions& actions)
{
    std::vector<int> types;
    for (const auto& pAction : actions)
        types.push_back(pAction->getType());
    return types;
}

struct TWalkCase
{
    std::string name;
    TWorldMapCoordinate clicked;
    int viewingFloor;
    // The field the walk must head for, given on the viewing floor.
    TWorldMapCoordinate target;
};

class CyclopediaMapWalkTest : public ::testing::TestWithParam<TWalkCase>
{
};

TEST_P(CyclopediaMapWalkTest, TheWalkGoesToTheSpotAsSeenFromTheViewingFloor)
{
    const TCyclopediaMapGameActionProvider provider;
    // The marker lies on the clicked field, so the field's list and the marker's list must both
    // lead to the same target.
    const marok::minimap::TMinimapMarker marker{GetParam().clicked, 0, QString(), {}};
    for (const auto& actions : {provider.getFieldGameActions(GetParam().clicked, GetParam().viewingFloor),
                                provider.getMarkerGameActions(marker, GetParam().viewingFloor)}) {
        // The static cast relies on the walk being the first entry of both lists; the type numbers
        // checked in the list test below confirm that position.
        const auto pWalk = std::static_pointer_cast<marok::input::TGameActionPlayerMovementIntent>(actions.at(0));
        // The intent may hold another kind of target. The dynamic cast then gives null, and the
        // assertion ends the test before it is used.
        const auto pTarget = std::dynamic_pointer_cast<marok::input::TMovementIntentTargetCoordinate>(
            pWalk->getIntent());
        ASSERT_NE(pTarget, nullptr);
        EXPECT_EQ(pTarget->getTarget(), GetParam().target);
        EXPECT_FALSE(pTarget->getEnterUnpassableTarget());
    }
}

// Both x and y shift by the clicked floor minus the viewing floor. From floor 5 seen at 7 that is
// -2, so (100, 200) becomes (98, 198); from floor 9 it is +2, giving (102, 202). On the viewing
// floor nothing moves.
INSTANTIATE_TEST_SUITE_P(Floors, CyclopediaMapWalkTest,
                         ::testing::Values(TWalkCase{"TwoFloorsAboveTheViewingFloor", {100, 200, 5}, 7, {98, 198, 7}},
                                           TWalkCase{"OnTheViewingFloor", {100, 200, 7}, 7, {100, 200, 7}},
                                           TWalkCase{"BelowTheViewingFloor", {100, 200, 9}, 7, {102, 202, 7}}),
                         [](const auto& info) { return info.param.name; });

TEST(CyclopediaMapGameActions, FieldAndMarkerListsKeepTheClickedFieldButForTheWalk)
{
    const TCyclopediaMapGameActionProvider provider;
    const TWorldMapCoordinate clicked(100, 200, 5);
    const auto field = provider.getFieldGameActions(clicked, 7);
    // The first four entries are the same in both lists. The order matters here, since the casts
    // below depend on the positions.
    EXPECT_EQ(typesOf(field), (std::vector<int>{41, 198, 24, 2, 86}));
    const marok::minimap::TMinimapMarker marker{clicked, 3, QStringLiteral("Camp"), {}};
    const auto markerActions = provider.getMarkerGameActions(marker, 7);
    EXPECT_EQ(typesOf(markerActions), (std::vector<int>{41, 198, 24, 2, 87, 89}));

    for (const auto* pActions : {&field, &markerActions}) {
        const auto& actions = *pActions;
        const auto pSmartClick = std::static_pointer_cast<marok::gameactions::TGameActionSmartClick>(actions.at(1));
        // Compares pointers: the smart click holds the very walk object from the front of the
        // list, not a second one with the same target.
        EXPECT_EQ(pSmartClick->getAction(), actions.at(0));
        // The teleport keeps the clicked floor 5, whereas the walk from the same click is moved to
        // (98, 198, 7).
        EXPECT_EQ(std::static_pointer_cast<marok::gameactions::TGameActionTeleportToCoordinate>(actions.at(2))
                      ->getCoordinate(),
                  clicked);
    }
    EXPECT_EQ(std::static_pointer_cast<marok::gameactions::TGameActionShowDialogCreateMinimapMarker>(field.at(4))
                  ->getCoordinate(),
              clicked);
    EXPECT_EQ(std::static_pointer_cast<marok::gameactions::TGameActionDeleteMinimapMarker>(markerActions.at(5))
                  ->getCoordinate(),
              clicked);
}

}  // namespace cyclopediamapgameactionprovider_test
