// What the sidebar minimap reads and offers: the tile images in view (one floor only), the
// markers in view, the candidate actions of a click on a field or a marker, and the removal of
// a marker by its game action.

#include "gameactions/contextmenuactions.h"
#include "gameactions/movementactions.h"
#include "input/playermovementintent.h"
#include "minimap/minimapgameactionprovider.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "minimap/minimapmarkergameactions.h"
#include "minimap/minimapmarkerrenderprovider.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaprenderprovider.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace minimapproviders_test {

using marok::gameactions::IGameAction;
using marok::worldmap::TWorldMapCoordinate;

// The lowest common ground of the click and removal tests: the actions must name exactly this
// field, floor included.
const TWorldMapCoordinate FIELD(32100, 31990, 7);

// The type id of each action, and for the smart click that of the action it wraps.
std::vector<int> typeIds(const std::vector<std::shared_ptr<IGameAction>>& actions)
{
    std::vector<int> ids;
    // A null action becomes -1, so it turns up as a mismatch in the compared list instead of
    // crashing the test.
    for (const auto& pAction : actions)
        ids.push_back(pAction ? pAction->getType() : -1);
    return ids;
}

// The walk candidate: a target-coordinate intent for the field that does not enter an
// unpassable target; the smart click wraps that same walk; teleport names the field.
void expectFieldCandidates(const std::vector<std::shared_ptr<IGameAction>>& actions, const TWorldMapCoordinate& field)
{
    // The subscripts below are unchecked, so the size has to be settled first. A failed ASSERT
    // leaves only this helper and the calling test runs on, which is why the callers reach the
    // later entries with at().
    ASSERT_GE(actions.size(), 4u);
    const auto pWalk = std::dynamic_pointer_cast<marok::input::TGameActionPlayerMovementIntent>(actions[0]);
    ASSERT_TRUE(pWalk);
    const auto pTarget = std::dynamic_pointer_cast<marok::input::TMovementIntentTargetCoordinate>(pWalk->getIntent());
    ASSERT_TRUE(pTarget);
    EXPECT_EQ(pTarget->getTarget(), field);
    EXPECT_FALSE(pTarget->getEnterUnpassableTarget());
    const auto pSmart = std::dynamic_pointer_cast<marok::gameactions::TGameActionSmartClick>(actions[1]);
    ASSERT_TRUE(pSmart);
    // This compares pointers: the smart click must hold the very walk action at index 0, not a
    // second one with the same target.
    EXPECT_EQ(pSmart->getAction(), actions[0]);
    const auto pTeleport = std::dynamic_pointer_cast<marok::gameactions::TGameActionTeleportToCoordinate>(actions[2]);
    ASSERT_TRUE(pTeleport);
    EXPECT_EQ(pTeleport->getCoordinate(), field);
}

TEST(MinimapGameActionProvider, AFieldOffersWalkSmartClickTeleportMenuAndCreateMarker)
{
    // The provider is a temporary that is gone after this statement, so the returned actions have
    // to stand without it.
    const auto actions = marok::minimap::TMinimapGameActionProvider().getGameActionsForCoordinate(FIELD);
    // The order is part of what is checked: 41 is the walk, 198 the smart click, 24 the teleport,
    // 2 the menu and 86 the dialog that creates a marker. The menu entry is checked by its id
    // alone.
    EXPECT_EQ(typeIds(actions), (std::vector<int>{41, 198, 24, 2, 86}));
    expectFieldCandidates(actions, FIELD);
    const auto pCreate = std::dynamic_pointer_cast<marok::gameactions::TGameActionShowDialogCreateMinimapMarker>(
        actions.at(4));
    ASSERT_TRUE(pCreate);
    EXPECT_EQ(pCreate->getCoordinate(), FIELD);
}

TEST(MinimapGameActionProvider, AMarkerOffersTheFieldsFourThenEditWithTheWholeMarkerAndDelete)
{
    marok::minimap::TMinimapMarker marker;
    marker.coordinate = FIELD;
    marker.icon = 7;
    // The text holds markup so that any escaping or stripping on its way into the edit action
    // would make the comparison below fail.
    marker.description = QStringLiteral("Ore <b>vein</b>");
    marker.lastModified = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);

    const auto actions = marok::minimap::TMinimapGameActionProvider().getGameActionsForMarker(marker);
    // The first four ids equal those of a bare field. After them 87 (edit) and 89 (delete) stand
    // where the field has 86.
    EXPECT_EQ(typeIds(actions), (std::vector<int>{41, 198, 24, 2, 87, 89}));
    expectFieldCandidates(actions, FIELD);
    const auto pEdit = std::dynamic_pointer_cast<marok::gameactions::TGameActionShowDialogEditMinimapMarker>(
        actions.at(4));
    ASSERT_TRUE(pEdit);
    // The edit action carries all four values of the marker, so the dialog can be filled without
    // looking the marker up again. The delete action further down is asked for nothing but the
    // coordinate.
    EXPECT_EQ(pEdit->getCoordinate(), FIELD);
    EXPECT_EQ(pEdit->getIcon(), 7);
    EXPECT_EQ(pEdit->getDescription(), marker.description);
    EXPECT_EQ(pEdit->getTime(), marker.lastModified);
    const auto pDelete = std::dynamic_pointer_cast<marok::gameactions::TGameActionDeleteMinimapMarker>(actions.at(5));
    ASSERT_TRUE(pDelete);
    EXPECT_EQ(pDelete->getCoordinate(), FIELD);
}

class MinimapRenderProviders : public ::testing::Test
{
protected:
    // With the centre at 512 and 180 fields across, the view starts at 512 - 90 = 422 and ends at
    // 422 + 179 = 601 on both axes, on floor 7. The expected tiles and markers below follow from
    // these bounds.
    void SetUp() override
    {
        m_pArea = std::make_shared<marok::minimap::TMinimapVisibleArea>();
        m_pArea->setViewportSize(180, 180);
        m_pArea->setCenter(TWorldMapCoordinate(512, 512, 7));
    }

    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pTiles =
        std::make_shared<marok::minimap::TMinimapTileStorage>();
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<marok::minimap::TMinimapVisibleArea> m_pArea;
};

// Tiles are 256 fields wide. The one at 768 begins after 601 and the one at 0 ends at 255, before
// 422, so both stay out, as do the tiles on floors 6 and 8. The tiles are added in a mixed order
// so that the sorted result cannot come from the order of insertion.
TEST_F(MinimapRenderProviders, TileImagesAreThoseOfTheViewsFloorThatItOverlapsInKeyOrder)
{
    // The view (422 .. 601) overlaps the tiles at 256 and 512 on both axes.
    for (const TWorldMapCoordinate& origin :
         {TWorldMapCoordinate(512, 512, 7), TWorldMapCoordinate(256, 256, 7), TWorldMapCoordinate(512, 256, 7),
          TWorldMapCoordinate(256, 512, 7), TWorldMapCoordinate(512, 512, 6), TWorldMapCoordinate(512, 512, 8),
          TWorldMapCoordinate(768, 512, 7), TWorldMapCoordinate(0, 512, 7)})
        m_pTiles->ensureTile(origin);
    // The grey is one of the colours a tile can store exactly (153 is 3 * 51), so it can be
    // compared unchanged after the round trip through the colour code.
    m_pTiles->setFieldData(TWorldMapCoordinate(520, 530, 7), QColor(153, 153, 153), 150, false, false);

    const marok::minimap::TMinimapRenderProvider provider(m_pTiles, m_pArea);
    const auto images = provider.getTileImages();
    std::vector<TWorldMapCoordinate> origins;
    for (const auto& [origin, image] : images)
        origins.push_back(origin);
    // The keys are ordered by x before y: (256, 512) comes ahead of (512, 256).
    EXPECT_EQ(origins, (std::vector<TWorldMapCoordinate>{{256, 256, 7}, {256, 512, 7}, {512, 256, 7}, {512, 512, 7}}));
    ASSERT_EQ(images.size(), 4u);
    // The last image is the tile at (512, 512), so the field (520, 530) is its pixel (520 - 512,
    // 530 - 512) = (8, 18).
    EXPECT_EQ(images[3].second.pixelColor(8, 18), QColor(153, 153, 153));
}

TEST_F(MinimapRenderProviders, WithoutSourcesThereIsNothingToDraw)
{
    // A tile in the middle of the view makes sure that the empty tile lists below come from the
    // missing source and not from an empty storage.
    m_pTiles->ensureTile(TWorldMapCoordinate(512, 512, 7));
    EXPECT_TRUE(marok::minimap::TMinimapRenderProvider(nullptr, m_pArea).getTileImages().empty());
    EXPECT_TRUE(marok::minimap::TMinimapRenderProvider(m_pTiles, nullptr).getTileImages().empty());
    EXPECT_TRUE(marok::minimap::TMinimapMarkerRenderProvider(nullptr, m_pMarkers).getVisibleMarkers().empty());
}

TEST_F(MinimapRenderProviders, VisibleMarkersAreTheStoragesMarkersOfTheArea)
{
    // Two of the four lie in the view. The third shares x and y with the first but is on floor 6,
    // and the fourth at x = 900 is beyond 601. The marker at x = 520 is stored before the one at
    // 500, yet the expected result is in coordinate order.
    for (const TWorldMapCoordinate& field : {TWorldMapCoordinate(520, 500, 7), TWorldMapCoordinate(500, 520, 7),
                                             TWorldMapCoordinate(520, 500, 6), TWorldMapCoordinate(900, 500, 7)})
        m_pMarkers->setMarker(marok::minimap::TMinimapMarker{field, 1, QString(), QDateTime()});

    const auto markers = marok::minimap::TMinimapMarkerRenderProvider(m_pArea, m_pMarkers).getVisibleMarkers();
    std::vector<TWorldMapCoordinate> fields;
    for (const auto& pMarker : markers)
        fields.push_back(pMarker->coordinate);
    EXPECT_EQ(fields, (std::vector<TWorldMapCoordinate>{{500, 520, 7}, {520, 500, 7}}));
}

TEST(MinimapMarkerGameActionHandler, OnlyTheDeleteActionRemovesItsFieldsMarker)
{
    auto pMarkers = std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    // Stored before the spy below is created, so that this change is not counted.
    pMarkers->setMarker(marok::minimap::TMinimapMarker{FIELD, 3, QStringLiteral("Camp"), QDateTime()});
    marok::minimap::TMinimapMarkerGameActionHandler handler(pMarkers);
    QSignalSpy changed(pMarkers.get(), &marok::minimap::TMinimapMarkerStorage::markersChanged);

    marok::minimap::TMinimapMarker marker{FIELD, 3, QStringLiteral("Camp"), QDateTime()};
    // Create and edit open their dialogs elsewhere; a foreign action with no field is ignored.
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionShowDialogCreateMinimapMarker>(FIELD));
    // This action names the field of the stored marker, so a handler that went by the coordinate
    // alone would remove it.
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionShowDialogEditMinimapMarker>(marker));
    // 89 is the type id of the delete action, but this object has no coordinate. The number alone
    // must not be enough for a removal.
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(89));
    handler.handleGameAction(nullptr);
    EXPECT_TRUE(pMarkers->getMarker(FIELD));
    // Checked besides the marker itself, because removing a marker and putting it back would leave
    // the same content but two signals.
    EXPECT_EQ(changed.count(), 0);

    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionDeleteMinimapMarker>(FIELD));
    EXPECT_FALSE(pMarkers->getMarker(FIELD));
    EXPECT_EQ(changed.count(), 1);

    // A field without a marker still counts as a change of the storage.
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionDeleteMinimapMarker>(FIELD));
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace minimapproviders_test
