// The volume the frame draws: the viewport's floors from the first visible one down, its top
// floor shifted so that it covers the screen area of the player's floor.
#include "kitmap.h"
#include "renderer/rendervolumeprovider.h"
#include "worldmap/worldmapviewport.h"

#include <gtest/gtest.h>

#include <memory>

using marok::renderer::TRenderVolumeProvider;
using marok::test::renderer::TKitMap;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

namespace {

// The provider holds the same viewport and storage as the fixture, so tests move the player
// through m_pViewport and add roofs through m_map. m_provider must stay declared last, since it is
// built from the other two.
class RenderVolumeProvider : public ::testing::Test
{
protected:
    TKitMap m_map;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<marok::worldmap::TWorldMapViewport>();
    TRenderVolumeProvider m_provider{m_pViewport, m_map.pStorage};
};

TEST_F(RenderVolumeProvider, StartsWithOneFieldAtTheOrigin)
{
    // The volume before any update: origin first, then the extent of one field.
    EXPECT_EQ(m_provider.getRenderVolume(), TWorldMapCuboid({0, 0, 0}, {1, 1, 1}));
    EXPECT_EQ(m_provider.getViewport(), m_pViewport);
}

TEST_F(RenderVolumeProvider, KeepsTheViewportsFloorsBelowTheFirstVisibleOneWithTheTopFloorShifted)
{
    struct TCase
    {
        const char* name;
        TWorldMapCoordinate player;
        TWorldMapCoordinate roof;  // a ground on this field; z = -1 for none
        std::int32_t firstFloor;
        std::int32_t floorCount;
    };
    // The first floor is the topmost one drawn, as z grows downwards. Above ground the volume ends
    // with floor 7, so first floor 6 leaves two floors. Underground it ends two floors below the
    // player or at 15: player 12 gives 10 to 14, and player 15 gives 13 to 15.
    const TCase cases[] = {
        {"above ground under the open sky", {100, 100, 7}, {0, 0, -1}, 0, 8},
        {"above ground under a roof", {100, 100, 7}, {100, 100, 6}, 7, 1},
        {"above ground under an upper floor two floors up", {100, 100, 7}, {100, 99, 5}, 6, 2},
        {"on a high floor of a tower", {100, 100, 3}, {0, 0, -1}, 0, 8},
        {"underground, floors 10 to 14 at most", {100, 100, 12}, {0, 0, -1}, 10, 5},
        {"underground under a roof", {100, 100, 12}, {100, 100, 11}, 12, 3},
        {"on the deepest floor", {100, 100, 15}, {0, 0, -1}, 13, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh map for each case, so that a roof from one row cannot cover the player of the
        // next.
        TKitMap map;
        if (c.roof.z >= 0)
            map.place(c.roof, {"ground"});
        const auto pViewport = std::make_shared<marok::worldmap::TWorldMapViewport>();
        pViewport->setCenterField(c.player);
        TRenderVolumeProvider provider(pViewport, map.pStorage);

        provider.updateRenderVolume();

        const TWorldMapCuboid viewport = pViewport->getVolume();
        // Each floor further up is drawn one field off in x and y. With the player on floor 7 and
        // first floor 0 the top floor starts seven fields further along both axes; under a roof
        // that makes 7 the first floor the shift is 0.
        const std::int32_t shift = c.player.z - c.firstFloor;
        const TWorldMapCuboid expected({viewport.first.x + shift, viewport.first.y + shift, c.firstFloor},
                                       {viewport.extent.x, viewport.extent.y, c.floorCount});
        EXPECT_EQ(provider.getRenderVolume(), expected);
        // The end lies one past the last field on each axis. Floors 0 to 7 therefore end at z = 8.
        EXPECT_EQ(provider.getRenderVolume().end,
                  TWorldMapCoordinate(expected.first.x + viewport.extent.x, expected.first.y + viewport.extent.y,
                                      c.firstFloor + c.floorCount));
        // On the player's floor the volume covers the viewport's fields around the player.
        const TWorldMapCuboid playerFloor = provider.getRenderVolume().projectedToFloor(c.player.z);
        // Projecting the volume down to the player's floor undoes the shift, so it must land on
        // the viewport's own corner again.
        EXPECT_EQ(playerFloor.first.x, viewport.first.x);
        EXPECT_EQ(playerFloor.first.y, viewport.first.y);
        EXPECT_TRUE(provider.getRenderVolume().contains(c.player));
        EXPECT_EQ(provider.getPlayerFloor(), c.player.z);
    }
}

TEST_F(RenderVolumeProvider, ThePlayerAreaIsTheVisibleWindowOnThePlayersFloor)
{
    m_pViewport->setCenterField({100, 100, 7});

    // The window is 15 by 11 fields, with the player in the middle: x from 93 to 107 is seven
    // fields to either side, y from 95 to 105 is five.
    EXPECT_EQ(m_provider.getPlayerArea(), TWorldMapCuboid({93, 95, 7}, {15, 11, 1}));
    EXPECT_EQ(m_provider.getPlayerFloor(), 7);
}

TEST_F(RenderVolumeProvider, FollowsThePlayerFromFrameToFrame)
{
    m_map.place({100, 100, 6}, {"ground"});
    m_pViewport->setCenterField({100, 100, 7});
    m_provider.updateRenderVolume();
    // Makes sure that the roof really cuts the view first, as otherwise the floor 0 expected below
    // would prove nothing.
    ASSERT_EQ(m_provider.getRenderVolume().first.z, 7);

    // Out from under the roof, two fields west.
    m_pViewport->setCenterField({98, 100, 7});
    m_provider.updateRenderVolume();

    EXPECT_EQ(m_provider.getRenderVolume().first.z, 0);
    // With first floor 0 the shift is 7 - 0 = 7, measured from the viewport's new position.
    EXPECT_EQ(m_provider.getRenderVolume().first.x, m_pViewport->getVolume().first.x + 7);
    EXPECT_EQ(m_provider.getFrameCount(), 2);
}

TEST_F(RenderVolumeProvider, ASetVolumeStaysUntilTheNextUpdate)
{
    // A volume that no update for this player could give, so the last check shows that the update
    // replaced it.
    const TWorldMapCuboid set({5, 6, 7}, {2, 3, 1});
    m_provider.setRenderVolume(set);
    EXPECT_EQ(m_provider.getRenderVolume(), set);

    m_pViewport->setCenterField({100, 100, 7});
    m_provider.updateRenderVolume();
    EXPECT_NE(m_provider.getRenderVolume(), set);
}

TEST(RenderVolumeProviderWithoutStorage, KeepsItsVolume)
{
    const auto pViewport = std::make_shared<marok::worldmap::TWorldMapViewport>();
    pViewport->setCenterField({100, 100, 7});
    // Without a storage there is no map to search for roofs. The update must then leave the
    // starting volume alone, even though the player has been moved.
    TRenderVolumeProvider provider(pViewport, nullptr);

    provider.updateRenderVolume();

    EXPECT_EQ(provider.getRenderVolume(), TWorldMapCuboid({0, 0, 0}, {1, 1, 1}));
}

}  // namespace
