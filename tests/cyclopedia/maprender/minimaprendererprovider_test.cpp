// The cyclopedia map's draw-command tree: which floors are drawn in which order on which
// background, the darkening layers, the pulsing zones, and where icons go and how dim they are.
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimaprendererscenegraphdrawcommandprovider.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/worldmapcamera.h"
#include "shared/highlightpulse.h"
#include "sprites/resourcespriteidentifier.h"
#include "sprites/resourcespritesmanager.h"

#include "maprenderworld.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace minimaprendererprovider_test {

namespace rd = marok::renderer;
using marok::cyclopedia::TCyclopediaMapStaticDataStorage;
using marok::cyclopedia::TCyclopediaMapStorage;
using marok::minimap::TMinimapRendererScenegraphDrawCommandProvider;
using marok::minimap::TMinimapRenderInfoStorage;
using marok::worldmap::TWorldMapCoordinate;

// The tests set up a small map world, point the camera at a floor and let the provider build its
// tree of draw commands, which is then compared as text or picked apart child by child.
// describeTree turns a tree into a short string with the help of this function, and groupAt steps
// down to one child. The fixture wires the static data, the map storage, the render information
// and the provider together, so a test changes one of them and calls build again. The tree is
// reused as long as its inputs are untouched, which some tests check by its id.
std::string colourText(const QColor& colour)
{
    std::ostringstream text;
    text << colour.red() << "," << colour.green() << "," << colour.blue() << "," << colour.alpha();
    return text.str();
}

// A tree as text: G[...] group, C[...] camera, O<opacity>[...] opacity, S<floor> a tile sprite
// (its floor from its rectangle's offset is not knowable, so the caller counts), R(colour) a
// rectangle; `leafDetail` names sprites more closely.
std::string describeTree(const rd::IScenegraphDrawCommand& command)
{
    std::ostringstream text;
    // The two leaf types return at once, because the cast after the switch is valid only for
    // commands that have children. A further leaf type would need its own case here; without one
    // it would fall into the default and be cast wrongly.
    switch (command.getType()) {
    case rd::DRAW_COMMAND_TYPE_SPRITE:
        text << "S";
        return text.str();
    case rd::DRAW_COMMAND_TYPE_COLORED_RECTANGLE:
        text << "R(" << colourText(static_cast<const rd::TColoredRectangleScenegraphDrawCommand&>(command).getColor())
             << ")";
        return text.str();
    case rd::DRAW_COMMAND_TYPE_CAMERA:
        text << "C";
        break;
    case rd::DRAW_COMMAND_TYPE_OPACITY:
        text << "O" << static_cast<const rd::TOpacityScenegraphDrawCommand&>(command).getOpacity();
        break;
    default:
        text << "G";
    }
    text << "[";
    bool first = true;
    for (const auto& pChild : static_cast<const rd::TScenegraphDrawCommandWithChilds&>(command).getChildren()) {
        text << (first ? "" : " ") << describeTree(*pChild);
        first = false;
    }
    text << "]";
    return text.str();
}

// The casts are unchecked, so both the command and the chosen child must have children. A missing
// index throws from at(). The result refers into the tree and must not be used after the tree is
// gone.
const rd::TScenegraphDrawCommandWithChilds& groupAt(const rd::IScenegraphDrawCommand& command, std::size_t index)
{
    return static_cast<const rd::TScenegraphDrawCommandWithChilds&>(
        *static_cast<const rd::TScenegraphDrawCommandWithChilds&>(command).getChildren().at(index));
}

// Members are initialised in the order of declaration, so the markers exist before the static data
// that takes them, and the render storage before the provider. The sprites manager comes first and
// is destroyed last, as the storage gets a plain pointer to it.
class MapRenderProviderTest : public ::testing::Test
{
protected:
    MapRenderProviderTest()
    {
        m_pStatic->setMapAssetData(marok::test::maprender::mapRenderWorldAsset());
        // The asset goes in first; the masks belong to the sub-area files it lists.
        marok::test::maprender::resolveMapRenderMasks(*m_pStatic);
        m_pMap->setCyclopediaMapStaticDataStorage(m_pStatic);
        m_pStorage->setStaticDataStorage(m_pStatic);
        m_pStorage->setCyclopediaMapStorage(m_pMap);
        m_pStorage->setResourceSpritesManager(&m_sprites);
        // The pulse opacity is shared by the whole program and one test changes it, so it is set
        // anew for every test.
        marok::shared::highlightPulseOpacity = 0.5f;
    }

    // 32 x 24 fields from (90, 90) on the floor, at scale 1.
    void lookAt(int z, int tileType)
    {
        const auto pCamera = m_pStorage->getCamera();
        pCamera->setViewportSize(1024, 768);
        // The coordinate is in subfields, 32 to a field, so 90 * 32 = 2880. The view then covers
        // fields 90 to 121 across and 90 to 113 down.
        pCamera->setTopLeftSubfieldCoordinate(marok::worldmap::TWorldMapSubfieldCoordinate(90 * 32, 90 * 32, z));
        m_pStorage->setTileType(tileType);
    }

    // Updates and returns the provider's current tree. The reference belongs to the provider, and
    // a later build may replace the tree, so read what you need before calling it again.
    const rd::IScenegraphDrawCommand& build()
    {
        m_provider.updateSpriteDrawCommands();
        return *m_provider.getScenegraphDrawCommands();
    }

    marok::sprites::TResourceSpritesManager m_sprites;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStatic = std::make_shared<TCyclopediaMapStaticDataStorage>(
        m_pMarkers);
    std::shared_ptr<TCyclopediaMapStorage> m_pMap = std::make_shared<TCyclopediaMapStorage>();
    std::shared_ptr<TMinimapRenderInfoStorage> m_pStorage = std::make_shared<TMinimapRenderInfoStorage>();
    TMinimapRendererScenegraphDrawCommandProvider m_provider{m_pStorage};
};

struct TFloorCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    std::string name;
    int cameraFloor;
    int tileType;
    // Shows up as the alpha of the black rectangle laid over a floor: 0.5 gives 128.
    float levelSeparator;
    // The root, with the floors group spelled out.
    std::string expected;
};

class FloorDrawingTest
    : public MapRenderProviderTest
    , public ::testing::WithParamInterface<TFloorCase>
{
};

TEST_P(FloorDrawingTest, FloorsAreDrawnDeepestFirstOnTheTileTypesBackground)
{
    lookAt(GetParam().cameraFloor, GetParam().tileType);
    m_provider.levelSeparator = GetParam().levelSeparator;
    // The player's position stands at (0, 0, 0) until a player moves; it is an icon like others.
    EXPECT_EQ(describeTree(build()), GetParam().expected);
}

// The root has four children: the background, the camera, a group that is empty here, and the
// icons. The camera holds the floors group and the zones layer. From floor 5 the minimap draws
// three floors, 7, 6 and 5, with a separator over all but the last; the local minimap draws floor
// 5 alone. The player's icon on floor 0 is dimmed to 0.4 when the camera is on floor 5 or 7 and
// missing when it is on floor 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloorDrawingTest,
    ::testing::Values(
        // One image per floor is in view at the fitting scale.
        TFloorCase{"Floor7Satellite", 7, 0, 0.5f, "G[R(39,76,165,255) C[G[G[S]] O0.5[]] G[] G[O0.4[S]]]"},
        TFloorCase{"Floor5MinimapWithSeparator", 5, 1, 0.5f,
                   "G[R(51,102,153,255) C[G[G[S R(0,0,0,128)] G[S R(0,0,0,128)] G[S]] O0.5[]] G[] G[O0.4[S]]]"},
        TFloorCase{"Floor5LocalMinimap", 5, 2, 0.5f, "G[R(0,0,0,255) C[G[G[S]] O0.5[]] G[] G[O0.4[S]]]"},
        TFloorCase{"Floor9", 9, 0, 0.5f, "G[R(39,76,165,255) C[G[G[S]] O0.5[]] G[] G[]]"}),
    [](const auto& info) { return info.param.name; });

TEST_F(MapRenderProviderTest, TheTileTypeAfterTheLastFailsWithAnEmptyRoot)
{
    // Tile types 0 to 2 are the valid ones, so 3 is the first value past the end.
    lookAt(7, 3);
    try {
        m_provider.updateSpriteDrawCommands();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(),
                     "Access to  EMinimapTileType::_AfterLast in "
                     "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    }
    // After the failure there is still a root to ask for, but it has no children, so no half-built
    // tree is left to draw.
    EXPECT_EQ(describeTree(*m_provider.getScenegraphDrawCommands()), "G[]");
}

TEST_F(MapRenderProviderTest, IconsOfOtherFloorsAreDimAboveGroundAndHiddenBelow)
{
    // Map information is looked up on the camera's floor; the player's position is always there.
    m_pMap->addActiveRaid(TWorldMapCoordinate(100, 100, 6));
    // This raid is on floor 9 and does not appear in the first view from floor 6, where the icons
    // are the raid of that floor and the player.
    m_pMap->addActiveRaid(TWorldMapCoordinate(98, 98, 9));
    m_pMap->onPlayerPositionWasUpdated(TWorldMapCoordinate(101, 101, 7));
    lookAt(6, 0);
    // The raid on floor 6 is drawn in full and the player on floor 7 at 0.4.
    EXPECT_EQ(describeTree(groupAt(build(), 3)), "G[S O0.4[S]]");
    lookAt(9, 0);
    // From floor 9 just the raid there is left; the player on floor 7 is not even drawn dim.
    EXPECT_EQ(describeTree(groupAt(build(), 3)), "G[S]");
}

TEST_F(MapRenderProviderTest, ZonesPulseOnlyWhileASubAreaIsHighlighted)
{
    lookAt(7, 0);
    m_provider.showZones = true;
    // Child 1 of the root is the camera, and its child 1 is the zones layer. With nothing selected
    // the layer is present but empty and asks for no repaint, so a still map causes no redrawing.
    const auto& pulse = groupAt(groupAt(build(), 1), 1);
    EXPECT_EQ(describeTree(pulse), "O0.5[G[]]");
    EXPECT_EQ(pulse.needsRepaint(), 0);

    m_pStorage->setSelectedAreaIds({11});
    // Looked up again because the selection makes a new tree; the earlier reference must not be
    // read from here on.
    const auto& pulsing = groupAt(groupAt(build(), 1), 1);
    EXPECT_EQ(describeTree(pulsing), "O0.5[G[S]]");
    EXPECT_NE(pulsing.needsRepaint(), 0);
    const auto& zone = static_cast<const rd::TSpriteScenegraphDrawCommand&>(*groupAt(pulsing, 0).getChildren().at(0));
    // The mask of sub-area 11 starts at field 96 and covers 32 fields each way. With the 7 added
    // that is (96 + 7) * 32 = 3296 for both edges and 32 * 32 = 1024 for the sides.
    EXPECT_EQ(zone.getTargetRect(), QRect((96 + 7) * 32, (96 + 7) * 32, 32 * 32, 32 * 32));
    EXPECT_NE(zone.getSmoothFiltering(), 0);
    EXPECT_EQ(zone.getSpriteIdentifier()->getType(), marok::sprites::SPRITE_IDENTIFIER_TYPE_EFFECT_WRAPPER);
}

// The pulse changes all the time, so it is written into the existing opacity command; rebuilding
// the tree is left to real changes of its inputs.
TEST_F(MapRenderProviderTest, AStillMapKeepsItsTreeWhileThePulseMovesAndAnyChangeMakesANewOne)
{
    lookAt(7, 0);
    m_provider.showZones = true;
    m_pStorage->setSelectedAreaIds({11});
    const rd::IScenegraphDrawCommand* pTree = &build();
    // The id is compared besides the address, since a new tree could be allocated where the old
    // one was.
    const int treeId = pTree->getId();
    marok::shared::highlightPulseOpacity = 0.75f;
    EXPECT_EQ(&build(), pTree);
    EXPECT_EQ(pTree->getId(), treeId);
    // Same tree, new opacity: the layer follows the shared value from 0.5 to 0.75.
    EXPECT_EQ(describeTree(groupAt(groupAt(*pTree, 1), 1)), "O0.75[G[S]]");

    // Each of what the tree was made from makes a new one.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"selection", [this] { m_pStorage->setSelectedAreaIds({12}); }},
        {"icons", [this] { m_pStorage->invalidateIconRenderInfos(); }},
        {"camera", [this] { lookAt(6, 0); }},
        {"tile type", [this] { m_pStorage->setTileType(1); }},
        {"level separator", [this] { m_provider.levelSeparator = 0.25f; }},
        {"zones", [this] { m_provider.showZones = false; }},
        {"map", [this] { m_pStatic->setMapAssetData(marok::test::maprender::mapRenderWorldAsset()); }},
        {"resource manager", [this] { m_pStorage->setResourceSpritesManager(&m_sprites); }},
    };
    // The changes run one after another on the same provider, each starting from what the last one
    // left. Setting the same map data or the same manager again also counts as a change, so these
    // inputs are not compared by value.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const int before = build().getId();
        // A second build without a change must keep the id, otherwise the check after the change
        // would prove nothing.
        EXPECT_EQ(build().getId(), before) << "nothing changed yet";
        change();
        EXPECT_NE(build().getId(), before);
    }
}

TEST_F(MapRenderProviderTest, AMarkerDrawsItsIconsSquareCentredOnItsField)
{
    m_pMarkers->setMarker({TWorldMapCoordinate(100, 95, 7), 3, QStringLiteral("Camp"), {}});
    // The list is indexed by icon number, so only its fourth entry lets the marker with icon 3
    // through.
    m_pStorage->setMinimapMarkersFilter(QList<bool>{false, false, false, true});
    m_pStorage->invalidateIconRenderInfos();
    lookAt(7, 0);
    const auto& icons = groupAt(build(), 3);
    // The second child is the player's icon at (0, 0, 0), so the marker comes first.
    ASSERT_EQ(icons.getChildren().size(), 2u) << describeTree(icons);
    const auto& marker = static_cast<const rd::TSpriteScenegraphDrawCommand&>(*icons.getChildren().at(0));
    const auto& identifier = static_cast<const marok::sprites::TImageResourceSpriteIdentifier&>(
        *marker.getSpriteIdentifier());
    // The icons are squares lying side by side in one image, so one side length gives both the
    // size and the offset.
    const int side = m_sprites.getEntry(2).m_iconSize.height();
    ASSERT_GT(side, 0);
    EXPECT_EQ(identifier.getImagePath(), QStringLiteral(":/images/minimap/markers.png"));
    // Icon 3 starts three squares in, at x = 3 * side in the only row used here.
    EXPECT_EQ(identifier.getSourceRect(), QRect(3 * side, 0, side, side));
    // Field (100, 95) of floor 7 is 10 and 5 fields right of and below the view's corner.
    EXPECT_EQ(marker.getTargetRect(), marok::sprites::rectCenteredAt(QSize(side, side), 10 * 32 + 16, 5 * 32 + 16));
}

TEST_F(MapRenderProviderTest, WithoutAResourceManagerNoIconIsDrawn)
{
    // Even the player's icon, which the same view shows dimmed in the floor cases, is left out;
    // the icons group itself stays, so the positions of the root's children do not shift.
    m_pStorage->setResourceSpritesManager(nullptr);
    lookAt(7, 0);
    EXPECT_EQ(describeTree(groupAt(build(), 3)), "G[]");
}

}  // namespace minimaprendererprovider_test
