// The cyclopedia's world map tab over a session double's real map storage and the map-render test
// world (area 1 "Harbour" with the sub-areas 11 "Docks" and 12 "Market", NPC "Ferryman" at
// (100, 100, 7)): what a selection shows, which object shows it, the highlight, tooltips, the
// candidates of a click, the two confirmations and bad input from the view; and its real page.
#include "cyclopedialivefixture.h"
#include "cyclopediarequests.h"
#include "maprenderworld.h"
#include "maptabfixture.h"
#include "wirebytes.h"

#include "assets/staticdata.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapgameactionprovider.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "game/characterconfigurationmanager.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "gamewindow/cyclopediamap/cyclopediamapselectioninfo.h"
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "input/mouseinputmapper.h"
#include "input/playermovementintent.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace maptab_test {

using marok::gamewindow::TCyclopediaDialogController;
using marok::gamewindow::TCyclopediaMapDialogController;
using marok::gamewindow::TCyclopediaMapSelectionInfoArea;
using marok::gamewindow::TCyclopediaMapSelectionInfoPassage;
using marok::gamewindow::TCyclopediaMapSelectionInfoSubArea;
using marok::worldmap::TWorldMapCoordinate;

// The list is read through the property system by name. A name the object does not have yields an
// invalid variant and so an empty result, just like a list without creatures; pOccurrences itself
// must not be null.
QStringList creatureNames(const QObject* pOccurrences, const char* list)
{
    QStringList names;
    for (const QObject* pCreature : pOccurrences->property(list).value<QList<QObject*>>())
        names << pCreature->property("raceName").toString();
    return names;
}

using marok::gamewindow::test::MapTabTest;
using marok::gamewindow::test::PASSAGE;

TEST_F(MapTabTest, SelectingDocksShowsItsAreaViewpointsCreaturesAndDonationsAndHighlightsIt)
{
    // The storage is filled before the tab is shown, and the selection comes last. The numbers
    // expected below all stem from this data: area 1 half explored, one of seven viewpoints found,
    // and a quarter of the donation threshold reached.
    sendMapData();
    showMap();
    tab().selectSubArea(11);

    const auto* pDocks = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(tab().getSelectedItem());
    ASSERT_NE(pDocks, nullptr);
    EXPECT_EQ(pDocks->getSubAreaName(), "Docks");
    EXPECT_EQ(pDocks->getAreaName(), "Harbour");
    EXPECT_DOUBLE_EQ(pDocks->getPercentExplored(), 0.5);
    EXPECT_EQ(pDocks->getViewpointsFound(), 1);
    EXPECT_EQ(pDocks->getViewpointsCount(), 7);
    EXPECT_TRUE(pDocks->getUnlockable());
    EXPECT_EQ(creatureNames(pDocks->getCreatureOccurrences(), "commonCreatures"), QStringList{"Grey Rat"});
    // The rare creature is one the player does not know yet, so its place in the list is kept but
    // its name is replaced by the translated placeholder.
    EXPECT_EQ(creatureNames(pDocks->getCreatureOccurrences(), "rareCreatures"),
              QStringList{qtTrId("monsters_unknown_name")});
    EXPECT_TRUE(creatureNames(pDocks->getCreatureOccurrences(), "dynamicCreatures").isEmpty());
    EXPECT_EQ(pDocks->getAreaDonationString(), "250,000");
    EXPECT_EQ(pDocks->getAreaDonationThreshold(), "1,000,000");
    // 250,000 donated of a threshold of 1,000,000 gives 0.25. The strings above carry thousands
    // separators, while this value is the bare fraction.
    EXPECT_DOUBLE_EQ(pDocks->getPercentUnlockedImprovedRespawn(), 0.25);
    // The highlight is kept as a set of sub-area ids, because selecting a whole area marks several
    // at once. For a single sub-area it must hold that id alone, and the map storage must remember
    // the same one.
    EXPECT_EQ(renderInfos().getSelectedAreaIds(), std::set<std::uint16_t>{11});
    EXPECT_EQ(map().getClickedAreaId(), 11);

    // The controller's getters answer at once, but the page is read only after the event loop has
    // run for a moment, so that its bindings and layout can follow the selection.
    QTest::qWait(50);
    EXPECT_EQ(itemText("selectionName"), "Docks");
    EXPECT_EQ(itemText("parentAreaName"), "Harbour");
    EXPECT_EQ(itemText("viewpoints"), "1 / 7");
    EXPECT_TRUE(itemText("donationProgress").contains("250,000")) << itemText("donationProgress").toStdString();
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("map-docks"));

    // The page's button reaches the tab: Docks is the one being explored, so it asks to reset.
    clickItem(item("startExploring"));
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(tab().confirmDialog()));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("map-explore-confirmation"));
}

TEST_F(MapTabTest, ExploringAndDonatingAreSentOnlyAfterYes)
{
    sendMapData();
    showMap();

    // The call only opens the confirmation. The request list is checked once before the answer and
    // once after it, which pins the sending to the answer and not to the call.
    tab().startExploring(11);
    EXPECT_TRUE(m_pRequests->take().isEmpty());
    answer(true);
    EXPECT_EQ(m_pRequests->take(), QStringList{"explore 11"});

    tab().donateMoneyForArea(1, 1000);
    answer(false);
    EXPECT_TRUE(m_pRequests->take().isEmpty()) << "no sends nothing";
    // Answering no has ended the first question, so the donation has to be asked for again before
    // yes can send it.
    tab().donateMoneyForArea(1, 1000);
    answer(true);
    EXPECT_EQ(m_pRequests->take(), QStringList{"donate 1 1000"});
}

TEST_F(MapTabTest, StartExploringAsksWhatItWillDo)
{
    sendMapData();
    showMap();
    const struct
    {
        // The rows share one storage and nothing is restored between them. The last row marks
        // sub-area 11 as completed, so it has to stay behind the two rows that rely on Docks still
        // being explored.
        const char* name;
        std::function<void(marok::cyclopedia::TCyclopediaMapStorage&)> prepare;
        int subAreaId;
        const char* textId;
    } cases[] = {
        {"the sub-area being explored", [](auto&) {}, 11, "cyclopediamap_confirm_reset_viewpoints"},
        {"another one while one is unfinished", [](auto&) {}, 12, "cyclopediamap_confirm_reset_viewpoints_other"},
        {"once the explored one is completed",
         [](auto& storage) {
             // The second argument holds the completed sub-areas. With 11 in it no unfinished
             // exploration is left to lose, so starting 12 asks the plain question instead of the
             // one that names both places.
             storage.setAreaExplorationData({{1, {1, 0.5f}}}, {11}, {11});
         },
         12, "cyclopediamap_confirm_generate_viewpoints"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        entry.prepare(map());
        tab().startExploring(entry.subAreaId);
        QString expected = qtTrId(entry.textId).arg(entry.subAreaId == 11 ? "Docks" : "Market");
        // This text names two places: the sub-area to start, Market, and the one whose progress
        // would be reset, Docks. The other texts take a single name, so the expectation is built
        // again here with both arguments.
        if (QString(entry.textId).endsWith("_other"))
            expected = qtTrId(entry.textId).arg("Market", "Docks");
        EXPECT_EQ(confirmationText(), expected);
        // Closed without an answer, so that the next row's text comes from a question of its own
        // and not from a dialog still open.
        tab().confirmDialog().closeDialog();
    }
}

TEST_F(MapTabTest, BadInputFromTheViewAsksNothingAndSendsNothing)
{
    sendMapData();
    showMap();
    const struct
    {
        // The ids are chosen so that a narrowing to 16 bits would turn them into plausible values:
        // 70000 would become 4464, 65536 would become 0 and -1 would become 65535. The range
        // therefore has to be checked on the int, before any conversion.
        const char* name;
        std::function<void(TCyclopediaMapDialogController&)> call;
    } cases[] = {
        {"no gold", [](auto& tab) { tab.donateMoneyForArea(1, 0); }},
        {"negative gold", [](auto& tab) { tab.donateMoneyForArea(1, -5); }},
        {"an area id beyond 16 bits", [](auto& tab) { tab.donateMoneyForArea(70000, 10); }},
        {"a sub-area id beyond 16 bits", [](auto& tab) { tab.startExploring(65536); }},
        {"a negative sub-area id", [](auto& tab) { tab.startExploring(-1); }},
        {"a race id beyond 16 bits", [](auto& tab) { tab.onCreatureClicked(70000); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        entry.call(tab());
        EXPECT_FALSE(marok::gamewindow::test::dialogShows(tab().confirmDialog()));
        EXPECT_TRUE(m_pRequests->take().isEmpty());
        // A creature click leads to a published action and not to a confirmation or a request, so
        // the row with the race id is decided by this check.
        EXPECT_TRUE(takePublishedTypes().empty());
    }
}

TEST_F(MapTabTest, PixelsBecomeFieldsOfTheCameraFloorTruncatingTowardZero)
{
    showMap();
    // Floor 7 with the world's pixels unmoved: field (x, y) starts at pixel 32 * 7 + 32 * x.
    placeCamera(marok::worldmap::TWorldMapSubfieldCoordinate(-224, -224, 7));
    // Fields are 32 pixels wide. With the top left at -224, pixel (394, 351) lies at (170, 127) in
    // the world, and dividing by 32 gives field (5, 3).
    const auto& camera = *renderInfos().getCamera();
    const struct
    {
        QPoint pixel;
        TWorldMapCoordinate field;
    } cases[] = {
        {{394, 351}, {5, 3, 7}},
        {{100, 100}, {-3, -3, 7}},
        {{223, 223}, {0, 0, 7}},
        {{32 * 7 + 32 * 4, 32 * 7 + 32 * 9}, {4, 9, 7}},
    };
    // The second and third rows separate truncation from flooring. Pixel 100 gives -124 / 32 =
    // -3.875, which becomes -3 and not -4; pixel 223 gives -1 / 32, which becomes 0. Field 0
    // therefore also takes the pixels just left of and above its own start.
    for (const auto& entry : cases) {
        SCOPED_TRACE(QStringLiteral("(%1, %2)").arg(entry.pixel.x()).arg(entry.pixel.y()).toStdString());
        EXPECT_EQ(TCyclopediaMapDialogController::fieldAtPixel(camera, entry.pixel.x(), entry.pixel.y()), entry.field);
    }
}

// The view buttons change the player's setting, and the map draws the images of the kind chosen:
// the surface view the satellite images, the map view the minimap images.
TEST_F(MapTabTest, TheViewButtonsSwitchWhichImagesTheMapDraws)
{
    using TItem = marok::qmlcomponents::TMinimapRendererQuickItem;
    showMap();
    // The test assumes the surface view as its starting point; without it the first click on the
    // map view button would prove no change.
    ASSERT_TRUE(settings().isSurfaceView());
    EXPECT_EQ(tab().minimapRenderer()->getTileType(), TItem::Satellite);
    clickItem(item(QStringLiteral("mapView")));
    EXPECT_FALSE(settings().isSurfaceView());
    EXPECT_EQ(tab().minimapRenderer()->getTileType(), TItem::Minimap);
    // The image kind is held by the quick item and by the render info storage, and both have to
    // follow the button. The storage keeps it as an int, hence the cast.
    EXPECT_EQ(renderInfos().getTileType(), int(TItem::Minimap));
    clickItem(item(QStringLiteral("surfaceView")));
    EXPECT_TRUE(settings().isSurfaceView());
    EXPECT_EQ(tab().minimapRenderer()->getTileType(), TItem::Satellite);
}

// A map view the player chose before is the view the page opens with.
TEST_F(MapTabTest, TheMapOpensOnTheViewTheSettingsKeep)
{
    // Set before the tab is shown, because the point is what the page picks up on opening and not
    // how it reacts to a later change.
    settings().setSurfaceView(false);
    showMap();
    EXPECT_EQ(tab().minimapRenderer()->getTileType(), marok::qmlcomponents::TMinimapRendererQuickItem::Minimap);
}

TEST_F(MapTabTest, ClickCandidatesPreferPassagesAndHousesAndHoldNoSubAreaUnderground)
{
    sendMapData();
    showMap();
    // Passage markers have to be switched on for a passage to be offered at all in this test. The
    // signal is then emitted by hand, as a change made by the user would announce itself.
    settings().setShowPassageMarker(true);
    Q_EMIT settings().configurationChangedFromUserInput();
    // A passage over Docks' mask gives the passage, not the sub-area.
    map().addPassage(TWorldMapCoordinate(97, 97, 7), {11});
    auto candidates = tab().candidateGameActions(TWorldMapCoordinate(97, 97, 7));
    ASSERT_FALSE(candidates.empty());
    const auto* pPassage = dynamic_cast<marok::gameactions::TGameActionCyclopediaMapSelectionItem*>(
        candidates.back().get());
    // The map selection is expected at the back of the list, and the last part of the live test
    // relies on that position as well. An action of another type there makes the cast null and
    // ends the test here.
    ASSERT_NE(pPassage, nullptr);
    EXPECT_EQ(pPassage->getSelection().kind, quint32(marok::worldmap::WORLD_MAP_AREA_DATA_PASSAGE));

    // A plain field of Docks gives the sub-area; the same spot seen from floor 8 gives none.
    candidates = tab().candidateGameActions(TWorldMapCoordinate(99, 99, 7));
    // The assignment above replaces the list that pPassage points into, so the passage's kind had
    // to be read before it. From here on only pSubArea may be used.
    const auto* pSubArea = dynamic_cast<marok::gameactions::TGameActionCyclopediaMapSelectionItem*>(
        candidates.back().get());
    ASSERT_NE(pSubArea, nullptr);
    EXPECT_EQ(pSubArea->getSelection().kind, quint32(marok::worldmap::WORLD_MAP_AREA_DATA_SUB_AREA));
    EXPECT_EQ(pSubArea->getSelection().id, 11u);
    // Each floor is drawn one field further along the diagonal, so (99, 99, 7) and (98, 98, 8)
    // share a spot on the screen: 99 + 7 = 98 + 8 = 106. Other candidates may appear on floor 8,
    // but no map selection.
    for (const auto& pAction : tab().candidateGameActions(TWorldMapCoordinate(98, 98, 8)))
        EXPECT_NE(pAction->getType(), marok::gameactions::TGameActionCyclopediaMapSelectionItem::TYPE_ID);

    // A left click selects through the bindings and remembers the sub-area.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                      tab().minimapRenderer()->mapToScene(pixelOf(TWorldMapCoordinate(99, 99, 7))).toPoint());
    // Exactly one action is expected. A click that published a second one, such as a walk, would
    // fail this comparison even though the selection itself had worked.
    ASSERT_EQ(takePublishedTypes(),
              std::vector<int>{marok::gameactions::TGameActionCyclopediaMapSelectionItem::TYPE_ID});
}

// The cursor poll tells what a left click would do without making the candidates: on every
// field and key it agrees with the mapper's choice among the candidates a click makes, and a walk
// shows its shape only within the player's reach on the player's floor.
TEST_F(MapTabTest, TheCursorPollAgreesWithTheClicksChoiceAndShowsAWalkOnlyInReach)
{
    sendMapData();
    showMap();
    // NPC and passage markers add candidates of their own. With them on the map the comparison
    // also covers fields where a marker competes with the plain field.
    showNpcsAndPassages();
    using marok::gamewindow::MOUSE_CURSOR_WALK;
    constexpr int DEFAULT = TCyclopediaMapDialogController::CURSOR_SHAPE_DEFAULT;
    constexpr int OUT_OF_REACH = TCyclopediaMapDialogController::CURSOR_SHAPE_OUT_OF_REACH;
    // The shape as the click's own road would give it.
    const auto shapeOfTheClick = [&](const TWorldMapCoordinate& field, int modifiers) {
        // This is the reference the poll is measured against: it makes the candidates and lets the
        // real mapper choose for a left click with the given keys. Whatever is not a movement
        // intent counts as the default shape, including no action at all.
        const auto pAction = m_pMouseMapper->getGameActionForMouseInput(marok::input::MOUSE_INPUT_AREA_CYCLOPEDIA_MAP,
                                                                        Qt::LeftButton, modifiers,
                                                                        tab().candidateGameActions(field));
        if (!pAction || pAction->getType() != marok::input::TGameActionPlayerMovementIntent::TYPE_ID)
            return DEFAULT;
        const auto& intent = static_cast<const marok::input::TGameActionPlayerMovementIntent&>(*pAction);
        const auto* pTarget = dynamic_cast<const marok::input::TMovementIntentTargetCoordinate*>(
            intent.getIntent().get());
        const auto pPlayer = m_pSession->getPlayerCreature().lock();
        // A walk that has no coordinate as its target, or no player to make it, is still a walk,
        // so it yields the out-of-reach shape and not the default one.
        if (!pTarget || !pPlayer)
            return OUT_OF_REACH;
        const auto target = pTarget->getTarget();
        const auto position = pPlayer->getPosition();
        // The reach is inclusive and measured per axis: a target 110 fields away on x and on y is
        // still within it, one 111 away on either axis is not, and another floor never is.
        return target.z == position.z && std::abs(target.x - position.x) <= 110
                && std::abs(target.y - position.y) <= 110
            ? marok::gamewindow::cursorTypeForGameAction(pAction)
            : OUT_OF_REACH;
    };
    const struct
    {
        // The player on floor 6 is expected to get the walk shape although the fields polled lie
        // on floor 7, so the walk's target has to come out on the player's floor there. The far
        // player stands at (400, 400), about 300 fields off and well beyond 110.
        const char* name;
        std::optional<TWorldMapCoordinate> player;
        int shiftShape;
    } players[] = {
        {"no player", std::nullopt, OUT_OF_REACH},
        {"a player near", TWorldMapCoordinate(100, 100, 7), MOUSE_CURSOR_WALK},
        {"a player a floor up", TWorldMapCoordinate(100, 100, 6), MOUSE_CURSOR_WALK},
        {"a player far away", TWorldMapCoordinate(400, 400, 7), OUT_OF_REACH},
    };
    const TWorldMapCoordinate fields[] = {PASSAGE, TWorldMapCoordinate(99, 99, 7), TWorldMapCoordinate(100, 100, 7),
                                          TWorldMapCoordinate(93, 94, 7)};
    const int keys[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::ShiftModifier | Qt::ControlModifier,
                        Qt::ControlModifier};
    // The session keeps only a weak pointer to the player.
    std::shared_ptr<marok::creatures::TCreature> pPlayer;
    // The row without a player has to come first, because nothing takes a player away from the
    // session again. The later rows each put a new creature in place of the previous one.
    for (const auto& entry : players) {
        SCOPED_TRACE(entry.name);
        if (entry.player) {
            pPlayer = std::make_shared<marok::creatures::TCreature>();
            pPlayer->setPosition(*entry.player);
            m_pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
        }
        for (const TWorldMapCoordinate& field : fields) {
            const QPoint pixel = pixelOf(field);
            for (const int modifiers : keys) {
                SCOPED_TRACE(QStringLiteral("(%1, %2) keys %3").arg(field.x).arg(field.y).arg(modifiers).toStdString());
                EXPECT_EQ(tab().cursorShapeAtPixel(pixel.x(), pixel.y(), modifiers), shapeOfTheClick(field, modifiers));
            }
        }
        // Agreement alone would also hold if poll and click were wrong in the same way. The shapes
        // on a field without a marker are therefore pinned to fixed values too: the row's own with
        // Shift, the default without a key.
        const QPoint plain = pixelOf(TWorldMapCoordinate(93, 94, 7));
        EXPECT_EQ(tab().cursorShapeAtPixel(plain.x(), plain.y(), Qt::ShiftModifier), entry.shiftShape);
        EXPECT_EQ(tab().cursorShapeAtPixel(plain.x(), plain.y(), Qt::NoModifier), DEFAULT) << "a left click selects";
    }
}

// The two type lists the poll reads are those of what the provider makes, in the same order.
TEST_F(MapTabTest, ACameraMoveStillPendingWhenTheCyclopediaIsDestroyedIsDropped)
{
    showMap();
    const auto pCamera = renderInfos().getCamera();
    // Read before the centring is requested, so a move that still ran after the tab was gone would
    // show up as a difference at the end.
    const auto topLeft = pCamera->getTopLeftSubfieldCoordinate();
    tab().centerAtWorldMapCoordinate(TWorldMapCoordinate(100, 100, 7));
    // The page's item outlives the tab until the next pass of the event loop; the move the tab
    // left behind must not read the tab (the sanitizer build sees it if it does).
    const QPointer<QObject> pItem = tab().minimapRenderer();
    m_pPart.reset();
    // The item must still be alive at this point; otherwise the pending move would have lost its
    // target and the test would pass without having tried anything. The wait of 0 ms then gives
    // the event loop its pass.
    ASSERT_FALSE(pItem.isNull());
    QTest::qWait(0);
    EXPECT_EQ(pCamera->getTopLeftSubfieldCoordinate(), topLeft);
}

TEST(CyclopediaMapGameActionProvider, TheTypeListsAreThoseOfTheActionsMade)
{
    // The poll compares types from fixed lists instead of making actions. An action added to,
    // removed from or moved within the provider has to be matched in its list, or the cursor would
    // promise something other than the click does. The order counts, as the vectors are compared
    // element by element.
    const auto typesOf = [](const marok::gameactions::TGameActions& actions) {
        std::vector<int> types;
        for (const auto& pAction : actions)
            types.push_back(pAction->getType());
        return types;
    };
    using TProvider = marok::cyclopedia::TCyclopediaMapGameActionProvider;
    const TProvider provider;
    EXPECT_EQ(typesOf(provider.getFieldGameActions(TWorldMapCoordinate(10, 10, 7), 7)),
              TProvider::fieldGameActionTypes());
    const marok::minimap::TMinimapMarker marker{TWorldMapCoordinate(10, 10, 7), 2, QStringLiteral("Camp"), {}};
    EXPECT_EQ(typesOf(provider.getMarkerGameActions(marker, 7)), TProvider::markerGameActionTypes());
}

TEST_F(MapTabTest, AMarkersContextMenuOffersCreateEditAndDeleteInThatOrder)
{
    showMap();
    marok::minimap::TMinimapMarker marker;
    // The filter holds one flag per marker icon. All are switched on, so the marker with icon 1
    // cannot be missing from the candidates merely because its kind is hidden.
    QList<bool> allMarkers;
    for (int i = 0; i < marok::minimap::TMinimapRenderInfoStorage::MARKER_FILTER_SIZE; ++i)
        allMarkers << true;
    tab().minimapRenderer()->setMinimapMarkersFilter(allMarkers);
    marker.coordinate = TWorldMapCoordinate(95, 93, 7);
    marker.icon = 1;
    marker.description = QStringLiteral("Cave");
    m_pMarkers->setMarker(marker);
    // The marker was stored directly, so the index is rebuilt by hand before the candidates are
    // asked for.
    m_pStatic->rebuildMinimapMarkerIndex();
    const auto all = tab().candidateGameActions(marker.coordinate);
    // The numbers are action types in the order the menu is to show them: 86 creates a marker, 87
    // edits one and 89 deletes one. Types that the candidates lack leave no gap, so the field with
    // the marker gives 87 and 89, and the plain field further down only 86.
    const auto menu = marok::gameactions::arrangeContextMenuGameActions(all, {86, 87, 89});
    std::vector<int> types;
    for (const auto& pAction : menu)
        types.push_back(pAction->getType());
    EXPECT_EQ(types, (std::vector<int>{87, 89})) << "a marker's own entries: edit, delete";
    const auto plain = marok::gameactions::arrangeContextMenuGameActions(
        tab().candidateGameActions(TWorldMapCoordinate(93, 94, 7)), {86, 87, 89});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain.front()->getType(), 86);
}

TEST_F(MapTabTest, HoveringShowsTheTopmostTooltipHalfASecondLater)
{
    sendMapData();
    showMap();
    showNpcsAndPassages();
    QSignalSpy shown(&tab(), &TCyclopediaMapDialogController::showTooltip);

    // The text is set at once, whereas the signal that shows it comes about half a second later.
    // The count is therefore still 0 right after the hover, and the wait of 1000 ms leaves room
    // for the delay.
    const QPoint ferryman = pixelOf(TWorldMapCoordinate(100, 100, 7));
    tab().hoverAtPixelCoordinate(ferryman.x(), ferryman.y());
    EXPECT_EQ(tab().getCurrentTooltip(), "Ferryman");
    EXPECT_EQ(shown.count(), 0);
    EXPECT_TRUE(shown.wait(1000));
    EXPECT_EQ(shown.count(), 1);

    const QPoint passage = pixelOf(PASSAGE);
    tab().hoverAtPixelCoordinate(passage.x(), passage.y());
    EXPECT_EQ(tab().getCurrentTooltip(), qtTrId("passage_tooltip").arg("Market, Docks"));

    // Moving on before the delay shows nothing.
    tab().hoverAtPixelCoordinate(ferryman.x(), ferryman.y());
    tab().hoverAtPixelCoordinate(passage.x(), passage.y());
    tab().onMouseExited();
    // 600 ms is longer than the tooltip's delay, so a timer left running by one of these hovers
    // would have fired by now and raised the count to 2.
    QTest::qWait(600);
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(MapTabTest, APassageListsTheCreaturesBeyondItAndHighlightsItsField)
{
    sendMapData();
    showMap();
    // A passage is identified by its coordinate alone, which is why the id of the selection is 0.
    tab().handleGameAction(std::make_shared<marok::gameactions::TGameActionCyclopediaMapSelectionItem>(
        marok::gameactions::TCyclopediaMapSelection{PASSAGE, quint32(marok::worldmap::WORLD_MAP_AREA_DATA_PASSAGE),
                                                    0}));
    const auto* pPassage = qobject_cast<TCyclopediaMapSelectionInfoPassage*>(tab().getSelectedItem());
    ASSERT_NE(pPassage, nullptr);
    QList<int> ids;
    for (const QObject* pOccurrences : pPassage->getReachableCreatureOccurrences())
        ids << pOccurrences->property("subAreaID").toInt();
    // Sub-area 11 comes before 12 here, while the tooltip of the same passage names Market, which
    // is 12, first. The two orders are independent of each other.
    EXPECT_EQ(ids, (QList<int>{11, 12}));
    EXPECT_EQ(renderInfos().getSelectedPassageCoordinate(), PASSAGE);
    // A selected passage is highlighted by its field and not by the sub-areas it leads to, so the
    // set of highlighted ids has to be empty. The position is also written to the settings.
    EXPECT_TRUE(renderInfos().getSelectedAreaIds().empty());
    EXPECT_EQ(settings().getMapPosition(),
              marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage::TMapPosition(PASSAGE));
    QTest::qWait(50);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("map-passage"));
}

TEST_F(MapTabTest, ASelectionOfTheSameKindKeepsItsObjectAndAnotherKindReplacesIt)
{
    sendMapData();
    showMap();
    tab().selectSubArea(11);
    // The guarded pointers turn null when their objects are destroyed. That lets the test tell an
    // object that was kept from one that was replaced, without touching freed memory.
    QPointer<QObject> pFirst = tab().getSelectedItem();
    QPointer<QObject> pOldOccurrences =
        qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(pFirst)->getCreatureOccurrences();
    QSignalSpy areaInfo(qobject_cast<TCyclopediaMapSelectionInfoArea*>(pFirst.data()),
                        &TCyclopediaMapSelectionInfoArea::infoChanged);
    QSignalSpy subAreaInfo(qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(pFirst.data()),
                           &TCyclopediaMapSelectionInfoSubArea::subAreaInfoChanged);

    tab().selectSubArea(12);
    EXPECT_EQ(tab().getSelectedItem(), pFirst.data());
    // Each signal is expected once per selection. Both are watched because the sub-area object
    // carries the area's values as well as its own, and the page has to hear about both sets.
    EXPECT_EQ(areaInfo.count(), 1);
    EXPECT_EQ(subAreaInfo.count(), 1);
    EXPECT_EQ(pFirst->property("subAreaName").toString(), "Market");
    EXPECT_EQ(pFirst->property("subAreaID").toInt(), 12);
    EXPECT_EQ(pFirst->property("viewpointsCount").toInt(), 0) << "not the one being explored";
    // The old occurrence list is not destroyed during the change itself, when the page may still
    // be bound to it. It goes while the event loop runs, so the check needs this wait.
    QTest::qWait(50);
    EXPECT_TRUE(pOldOccurrences.isNull()) << "the previous occurrence list went after the change";
    EXPECT_EQ(itemText("selectionName"), "Market");

    tab().selectArea(1);
    EXPECT_NE(qobject_cast<TCyclopediaMapSelectionInfoArea*>(tab().getSelectedItem()), nullptr);
    // A sub-area object also passes the cast to the area type, as the spies above rely on. Only
    // the failing cast to the sub-area type proves that the object was really replaced by a plain
    // area.
    EXPECT_EQ(qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(tab().getSelectedItem()), nullptr);
    // An area highlights all the sub-areas of Harbour in the test world, 11 and 12.
    EXPECT_EQ(renderInfos().getSelectedAreaIds(), (std::set<std::uint16_t>{11, 12}));
    QTest::qWait(50);
    EXPECT_TRUE(pFirst.isNull()) << "the sub-area object goes once the area replaced it";
}

TEST_F(MapTabTest, ViewpointsAndTheDonationFractionFollowTheStorage)
{
    sendMapData();
    showMap();
    const struct
    {
        // The rows run in order on one storage, and each starts from what the previous ones left.
        // Both donation rows expect 7 of 7 only because the row before them completed sub-area 12,
        // so rows cannot be moved freely.
        const char* name;
        std::function<void(marok::cyclopedia::TCyclopediaMapStorage&)> prepare;
        int subAreaId;
        int found;
        int count;
        double fraction;
    } cases[] = {
        {"being explored", [](auto&) {}, 11, 1, 7, 0.25},
        {"neither completed nor explored", [](auto&) {}, 12, 0, 0, 0.25},
        {"in a fully explored area",
         [](auto& s) {
             // No sub-area is listed as completed here. The full share of 1.0 for the area is
             // enough to show 12 with all of its seven viewpoints.
             s.setAreaExplorationData({{1, {3, 1.0f}}}, {}, {});
         },
         12, 7, 7, 0.25},
        {"completed",
         [](auto& s) {
             // The area is back at half explored, so the 7 of 7 now comes from 12 being in the
             // completed set.
             s.setAreaExplorationData({{1, {1, 0.5f}}}, {12}, {});
         },
         12, 7, 7, 0.25},
        {"no threshold",
         [](auto& s) {
             // With a threshold of 0 there is nothing to divide 500 by, and the fraction is
             // expected to be 0.
             s.setAreaDonations(0, {{1, {false, 500}}});
         },
         12, 7, 7, 0.0},
        {"more than the threshold",
         [](auto& s) {
             // 500 of 100 would be 5.0; the fraction is capped at 1.0.
             s.setAreaDonations(100, {{1, {false, 500}}});
         },
         12, 7, 7, 1.0},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        entry.prepare(map());
        tab().selectSubArea(quint16(entry.subAreaId));
        const auto* pSubArea = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(tab().getSelectedItem());
        ASSERT_NE(pSubArea, nullptr);
        EXPECT_EQ(pSubArea->getViewpointsFound(), entry.found);
        EXPECT_EQ(pSubArea->getViewpointsCount(), entry.count);
        EXPECT_DOUBLE_EQ(pSubArea->getPercentUnlockedImprovedRespawn(), entry.fraction);
    }
}

TEST_F(MapTabTest, AHouseMarkerOpensTheHousesTabOnThatHouse)
{
    showMap();
    tab().handleGameAction(std::make_shared<marok::gameactions::TGameActionCyclopediaMapSelectionItem>(
        marok::gameactions::TCyclopediaMapSelection{TWorldMapCoordinate(120, 120, 7),
                                                    quint32(marok::worldmap::WORLD_MAP_AREA_DATA_HOUSE_MARKER), 1001}));
    EXPECT_TRUE(takePublishedTypes().empty()) << "on the next turn of the event loop";
    // The house is opened from the event loop and not from within the handler. A wait of 0 ms is
    // enough to let that posted step run, and the action then has to carry the house id 1001.
    QTest::qWait(0);
    expectOneOpening(TCyclopediaDialogController::OPEN_HOUSES, 1001u);
}

TEST_F(MapTabTest, TheRememberedSelectionComesBackWhenTheTabShows)
{
    sendMapData();
    // The remembered id is stored before the tab is shown, so the selection has to come from the
    // settings, with no call to select anything.
    settings().setMapAreaId(11);
    showMap();
    ASSERT_NE(qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(tab().getSelectedItem()), nullptr);
    settings().setMapAreaId(999);
    tab().selectArea(1);
    tab().showDialogTab();
    EXPECT_NE(qobject_cast<TCyclopediaMapSelectionInfoArea*>(tab().getSelectedItem()), nullptr)
        << "an id the static data does not know selects nothing new";
    // Zero behaves differently from an unknown id: it clears the selection, whereas 999 leaves a
    // selected item in place.
    settings().setMapAreaId(0);
    tab().showDialogTab();
    EXPECT_EQ(tab().getSelectedItem(), nullptr);
}

// The same map against the fake game server: its cyclopedia-map bodies fill the storage the tab
// reads, and what the player confirms reaches the server as the bytes it sees.
class MapLiveTest : public marok::gamewindow::test::CyclopediaLiveTestOver<MapTabTest>
{
protected:
    // No answers to particular requests are scripted; the map's data comes from
    // serverScriptedBodies below.
    QJsonArray serverAnswers() const override { return {}; }
    // sendMapData's world as the server sends it (opcode 221, then the kind).
    QJsonArray serverScriptedBodies() const override
    {
        using marok::test::TWireBytes;
        TWireBytes viewpoints;
        viewpoints.u8(221).u8(5).u16(11).u8(7).u8(7);
        // Seven viewpoints lie side by side from (96, 97, 7) to (102, 97, 7). Only the first
        // carries a 1, which is where the "1 / 7" on the page comes from.
        for (unsigned i = 0; i < 7; ++i)
            viewpoints.coordinate(96 + i, 97, 7).u8(i == 0 ? 1 : 0);
        QJsonArray hex;
        for (const QByteArray& body : QList<QByteArray>{
                 // Area 1 at grade 1, 50 % explored; no sub-area completed; Docks unlockable.
                 TWireBytes().u8(221).u8(1).u16(1).u16(1).u8(1).u8(50).u16(0).u16(1).u16(11),
                 // In Docks: race 1 known and common, race 3 unknown and rare.
                 TWireBytes().u8(221).u8(7).u8(1).u16(11).u8(2).u16(1).u8(1).u8(0).u16(3).u8(0).u8(1), viewpoints,
                 // The passage to Market, then Docks.
                 TWireBytes().u8(221).u8(6).coordinate(104, 98, 7).u8(2).u16(12).u16(11),
                 // 250,000 of 1,000,000 donated to Harbour.
                 TWireBytes().u8(221).u8(9).u64(1000000).u8(1).u16(1).u8(0).u64(250000)})
            hex.append(QString::fromLatin1(body.toHex()));
        return hex;
    }
    // Waits for the passage and the donation threshold, which come from the last two scripted
    // bodies, so that a test does not read the storage while the data is still arriving.
    bool mapDataArrived()
    {
        return waitFor([this] {
            return map().getDonationThreshold() == 1000000 && map().getPassageSubAreaIds(PASSAGE).has_value();
        });
    }
};

TEST_F(MapLiveTest, TheServersMapDataShowsInTheSelectionAndTheConfirmedRequestsReachItAsTheirBytes)
{
    ASSERT_TRUE(mapDataArrived());
    showMap();

    // 1. Docks, as the renderer's click selects it.
    tab().onAreaClicked(marok::cyclopedia::TAreaData{false, 11});
    auto* pDocks = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(tab().getSelectedItem());
    ASSERT_NE(pDocks, nullptr);
    EXPECT_EQ(pDocks->getSubAreaName(), "Docks");
    EXPECT_EQ(pDocks->getAreaName(), "Harbour");
    EXPECT_DOUBLE_EQ(pDocks->getPercentExplored(), 0.5);
    EXPECT_EQ(pDocks->getViewpointsFound(), 1);
    EXPECT_EQ(pDocks->getViewpointsCount(), 7);
    EXPECT_EQ(creatureNames(pDocks->getCreatureOccurrences(), "commonCreatures"), QStringList{"Grey Rat"});
    EXPECT_EQ(creatureNames(pDocks->getCreatureOccurrences(), "rareCreatures"),
              QStringList{qtTrId("monsters_unknown_name")});
    EXPECT_EQ(pDocks->getAreaDonationString(), "250,000");
    EXPECT_EQ(pDocks->getAreaDonationThreshold(), "1,000,000");
    EXPECT_DOUBLE_EQ(pDocks->getPercentUnlockedImprovedRespawn(), 0.25);
    EXPECT_EQ(renderInfos().getSelectedAreaIds(), std::set<std::uint16_t>{11});
    QTest::qWait(50);
    EXPECT_EQ(itemText("selectionName"), "Docks");
    EXPECT_EQ(itemText("viewpoints"), "1 / 7");

    // 2. The page's buttons: exploring asks to reset Docks, donating asks first; YES sends.
    clickItem(item("startExploring"));
    EXPECT_EQ(confirmationText(), qtTrId("cyclopediamap_confirm_reset_viewpoints").arg("Docks"));
    answer(true);
    // The bytes are opcode 221 (db), kind 0 and the sub-area as 16 bits with the low byte first:
    // 0b 00 is 11.
    EXPECT_TRUE(serverSees(QStringLiteral("db000b00")));
    QQuickItem* pDonation = item("donationField");
    ASSERT_NE(pDonation, nullptr);
    clickItem(pDonation);
    typeLatin1(QStringLiteral("1000"));
    clickItem(item("donateButton"));
    EXPECT_EQ(confirmationText(), qtTrId("cyclopediamap_confirm_donate_area").arg("Harbour", "1,000"));
    // Frames starting with db01 would be donations. The exploration request sent above starts with
    // db00, so it does not disturb this check.
    EXPECT_EQ(framesSeen().filter(QRegularExpression("^db01")).size(), 0) << "nothing before YES";
    answer(true);
    // After opcode and kind come area 1 as 16 bits and the gold as 32 bits, low byte first: 1000
    // is 0x3e8, hence e8 03 00 00.
    EXPECT_TRUE(serverSees(QStringLiteral("db010100e8030000")));

    // 3. Tooltips of the NPC marker and the passage; the passage selected lists 11 and 12.
    showNpcsAndPassages();
    QSignalSpy shown(&tab(), &TCyclopediaMapDialogController::showTooltip);
    const QPoint ferryman = pixelOf(TWorldMapCoordinate(100, 100, 7));
    tab().hoverAtPixelCoordinate(ferryman.x(), ferryman.y());
    EXPECT_EQ(tab().getCurrentTooltip(), "Ferryman");
    EXPECT_TRUE(shown.wait(1000));
    const QPoint passage = pixelOf(PASSAGE);
    tab().hoverAtPixelCoordinate(passage.x(), passage.y());
    EXPECT_EQ(tab().getCurrentTooltip(), qtTrId("passage_tooltip").arg("Market, Docks"));
    tab().onMouseExited();
    const auto candidates = tab().candidateGameActions(PASSAGE);
    ASSERT_FALSE(candidates.empty());
    // The selection candidate is handed over directly, without a mouse click, so this step does
    // not depend on how the mapper weighs the passage against the other candidates.
    tab().handleGameAction(candidates.back());
    const auto* pPassage = qobject_cast<TCyclopediaMapSelectionInfoPassage*>(tab().getSelectedItem());
    ASSERT_NE(pPassage, nullptr);
    QList<int> ids;
    for (const QObject* pOccurrences : pPassage->getReachableCreatureOccurrences())
        ids << pOccurrences->property("subAreaID").toInt();
    EXPECT_EQ(ids, (QList<int>{11, 12}));
    EXPECT_EQ(renderInfos().getSelectedPassageCoordinate(), PASSAGE);

    // 4. Market after Docks keeps the object and shows Market's values.
    tab().onAreaClicked(marok::cyclopedia::TAreaData{false, 11});
    QPointer<QObject> pSubArea = tab().getSelectedItem();
    tab().onAreaClicked(marok::cyclopedia::TAreaData{false, 12});
    EXPECT_EQ(tab().getSelectedItem(), pSubArea.data());
    EXPECT_EQ(pSubArea->property("subAreaName").toString(), "Market");
    EXPECT_EQ(pSubArea->property("viewpointsCount").toInt(), 0);
    QTest::qWait(50);
    EXPECT_EQ(itemText("selectionName"), "Market");
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("map-live-market"));
}

// From the first control of the side bar, Tab goes round every control of the page in reading
// order (the panels' captions, the selection's buttons and donation row, the display choices, the
// navigation) and the dialog's buttons, each drawing its focus; the map itself stays a mouse
// surface.
TEST_F(MapTabTest, TabGoesRoundThePageInEveryState)
{
    // The order of the names is the expected Tab order, so a control moved on the page has to be
    // moved in these lists as well.
    const QStringList display{
        "displayPanelHeader", "npcMarkerToggle", "passageMarkerToggle", "houseMarkerToggle", "showAllMarkers",
        "surfaceView",        "mapView",         "levelSeparator"};
    const QStringList navigation{
        "navigationPanelHeader", "centerToPlayer", "zoomIn", "zoomOut", "floorUp", "floorDown"};
    const QStringList dialogButtons{"closeButton"};
    struct TCase
    {
        const char* name;
        std::function<void(TCyclopediaMapDialogController&)> select;
        QStringList selection;
    };
    const std::vector<TCase> cases{
        {"nothing selected", [](auto&) {}, {}},
        // Donate waits for gold in its field.
        {"a sub-area with its donation row",
         [](auto& tab) { tab.selectSubArea(11); },
         {"startExploring", "resetViewpoints", "creature_1", "creature_3", "donationField"}},
    };
    sendMapData();
    showMap();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.select(tab());
        // The selection's controls appear only after the page has followed the change; giving
        // focus any earlier could hit a control that is not shown yet. Without a selection there
        // is nothing to wait for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return c.selection.isEmpty() || item(c.selection.first())->isVisible(); }));
        // From the display panel's first button, so that the round ends on a control every state has.
        const QStringList stops = QStringList{"selectionPanelHeader"} + c.selection + display + navigation
            + dialogButtons;
        const int start = int(stops.indexOf("showAllMarkers"));
        item(stops.at(start))->forceActiveFocus(Qt::TabFocusReason);
        // The list is rotated so that it begins after the focused control and ends with it. With
        // nothing selected there are 16 stops and showAllMarkers has index 5, so the round visits
        // 6 to 15 and then 0 to 5.
        expectTabRoundBothWays(stops.mid(start + 1) + stops.mid(0, start + 1));
    }
    item("donationField")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window(), Qt::Key_Tab);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("map-tab-round"));

    // The side bar is taller than the page: the control Tab reaches scrolls into its view.
    QQuickItem* pSideBar = item("mapSideBar");
    // The control's rectangle is mapped into the side bar's coordinates. It counts as shown only
    // when it fits completely between the top edge and the bar's height; a control that is partly
    // cut off does not.
    const auto shownInSideBar = [&](const QString& name) {
        const QRectF place = item(name)->mapRectToItem(pSideBar,
                                                       QRectF(0, 0, item(name)->width(), item(name)->height()));
        return place.top() >= 0 && place.bottom() <= pSideBar->height();
    };
    item("floorUp")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item("floorDown")->hasActiveFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownInSideBar("floorDown"); }));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("map-tab-navigation"));
    // The first Tab goes from floorDown to the close button, and the second wraps round to the
    // first control of the side bar, which has to scroll back up into view.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item("selectionPanelHeader")->hasActiveFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownInSideBar("selectionPanelHeader"); }));

    // Space on a marker toggle turns its markers on and off on the map.
    QQuickItem* pRenderer = item("minimapRenderer");
    // The starting state is read and not assumed. The loop first expects its opposite and then the
    // state itself, so the toggle is proven in both directions and left as it was.
    const bool npcsShown = pRenderer->property("showNPCMarkers").toBool();
    item("npcMarkerToggle")->forceActiveFocus(Qt::TabFocusReason);
    for (const bool shown : {!npcsShown, npcsShown}) {
        QTest::keyClick(&window(), Qt::Key_Space);
        EXPECT_EQ(pRenderer->property("showNPCMarkers").toBool(), shown);
    }

    // Space on a creature opens its bestiary page, as a click does.
    m_published.clear();
    item("creature_1")->forceActiveFocus(Qt::TabFocusReason);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("map-tab-creature"));
    QTest::keyClick(&window(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_published.empty(); }));
    expectOneOpening(TCyclopediaDialogController::OPEN_MONSTERS, 1u);
}

// A donation typed and sent by keys alone (Tab to the field, the digits, Tab to Donate, Return or
// Space, Return on the confirmation) sends the gold the field shows, and nothing before yes.
TEST_F(MapTabTest, ADonationTypedAndSentByKeysSendsWhatTheFieldShows)
{
    sendMapData();
    showMap();
    tab().selectSubArea(11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("donationField")->isVisible(); }));
    for (const auto& [name, press] :
         {std::make_pair("Return", Qt::Key_Return), std::make_pair("Space", Qt::Key_Space)}) {
        SCOPED_TRACE(name);
        // creature_3 is the stop just before the donation field when a sub-area is selected, so a
        // single Tab has to land in the field. Starting there also resets the focus for the second
        // pass.
        item("creature_3")->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(item("donationField")->hasActiveFocus());
        // Selecting the whole text first makes the digits replace whatever the field holds.
        // Otherwise the second pass could append to the 1500 typed in the first.
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        for (const char digit : {'1', '5', '0', '0'})
            QTest::keyClick(&window(), digit);
        EXPECT_EQ(itemText("donationField"), "1500");
        QTest::keyClick(&window(), Qt::Key_Tab);
        // The button is a Tab stop only while the field holds gold, so it can be reached here but
        // is absent from the Tab round of the empty field.
        ASSERT_TRUE(item("donateButton")->hasActiveFocus());
        QTest::keyClick(&window(), press);
        ASSERT_TRUE(QTest::qWaitFor([&] { return marok::gamewindow::test::dialogShows(tab().confirmDialog()); }));
        EXPECT_EQ(confirmationText(), qtTrId("cyclopediamap_confirm_donate_area").arg("Harbour", "1,500"));
        EXPECT_TRUE(m_pRequests->take().isEmpty()) << "nothing is sent before yes";
        QTest::keyClick(&window(), Qt::Key_Return);
        // The dialog has to be gone before the next pass, or that pass would type its keys into
        // the old confirmation.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !marok::gamewindow::test::dialogShows(tab().confirmDialog()); }));
        // The request carries the plain number, while the confirmation showed the same amount as
        // "1,500".
        EXPECT_EQ(m_pRequests->take(), QStringList{"donate 1 1500"});
    }
}

}  // namespace maptab_test
