// The sidebar minimap's markers as items of MinimapMarker.qml over the minimap: one per visible
// marker at its point less (6, 6), reused by field as the view pans, changed only where the
// marker changed, gone after the delete action, and a marker from the server like a user's.

#include "gamewindow/minimap/minimapmarkercontroller.h"
#include "gamewindow/minimap/minimapmarkeroverlaycontroller.h"
#include "gamewindow/minimap/minimapmarkerqmlrenderinfo.h"
#include "minimap/minimapgameactionprovider.h"
#include "minimap/minimapmarkergameactionhandler.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"

#include "main/testwaits.h"
#include "minimappane.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace minimapmarkers_test {

using marok::minimap::TMinimapMarker;
using marok::test::TMinimapPane;
using marok::worldmap::TWorldMapCoordinate;

// SetUp centres the view here. With 180 x 180 pixels at one pixel a field it covers x and y 910 ..
// 1089 on floor 7, and the tests place their markers inside or outside these bounds.
const TWorldMapCoordinate CENTRE(1000, 1000, 7);

// Every marker gets the same lastModified, so setting a field again through this helper can only
// differ in icon and description. A test that needs a later time changes it afterwards.
TMinimapMarker markerAt(const TWorldMapCoordinate& field, quint8 icon, const QString& description)
{
    return TMinimapMarker{field, icon, description, QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)};
}

class MinimapMarkers : public ::testing::Test
{
protected:
    // gtest constructs the fixture, and m_pane with it, before SetUp runs; by then the first
    // QQuickWindow exists, so the preparation has to happen here.
    static void SetUpTestSuite() { TMinimapPane::prepare(); }

    void SetUp() override
    {
        // A failure here keeps the test body from running; overlay() dereferences a pointer that
        // stays null when the pane's QML did not load.
        ASSERT_TRUE(m_pane.isReady());
        // Some explored ground under the markers, for the picture.
        for (int y = CENTRE.y - 40; y <= CENTRE.y + 40; ++y)
            for (int x = CENTRE.x - 60; x <= CENTRE.x + 60; ++x)
                m_pane.tiles().setFieldData(TWorldMapCoordinate(x, y, 7),
                                            (x + y) % 7 == 0 ? QColor(0, 102, 204) : QColor(0, 153, 0), 150, false,
                                            false);
        m_pane.showAround(CENTRE);
    }
    void TearDown() override { EXPECT_EQ(m_pane.capture().warnings(), QStringList()); }

    // Waits until every shown marker has its item.
    bool itemsReady(const std::vector<TWorldMapCoordinate>& fields)
    {
        // Polls with the event loop running, since a controller can exist before its item does.
        // Each pass refreshes first, so a changed view needs no extra call. Gives false when the
        // time runs out. Markers beyond the listed fields go unnoticed, so a test that must
        // exclude them compares markerCount() too.
        return QTest::qWaitFor(
            [&] {
                m_pane.refresh();
                for (const auto& field : fields) {
                    const auto* pController = m_pane.overlay().controllerAt(field);
                    if (pController == nullptr || pController->item() == nullptr)
                        return false;
                }
                return true;
            },
            marok::test::waitLimitMilliseconds());
    }

    void expectItemAtItsPoint(const TWorldMapCoordinate& field)
    {
        const auto* pController = m_pane.overlay().controllerAt(field);
        ASSERT_NE(pController, nullptr) << field;
        ASSERT_NE(pController->item(), nullptr) << field;
        const QPoint point = m_pane.area().mapFromWorld(field.x, field.y);
        EXPECT_EQ(pController->item()->position(), QPointF(point.x() - 6, point.y() - 6)) << field;
        // The position is relative to the parent, so it only means a minimap pixel if the parent
        // is the overlay.
        EXPECT_EQ(pController->item()->parentItem(), m_pane.overlayItem());
    }

    TMinimapPane m_pane;
};

TEST_F(MinimapMarkers, EveryVisibleMarkerHasOneItemAtItsPointLessSix)
{
    const std::vector<TWorldMapCoordinate> shown{{960, 980, 7}, {1000, 1000, 7}, {1050, 1030, 7}};
    m_pane.markers()->setMarker(markerAt(shown[0], 2, QStringLiteral("Bridge")));
    m_pane.markers()->setMarker(markerAt(shown[1], 5, QStringLiteral("Temple")));
    m_pane.markers()->setMarker(markerAt(shown[2], 9, QString()));
    // These two stay out for one reason each: x 1200 lies past the last column 1089, and the
    // marker on floor 6 shares x and y with the temple, so only its floor can exclude it.
    m_pane.markers()->setMarker(markerAt({1200, 1000, 7}, 1, QStringLiteral("Far east")));
    m_pane.markers()->setMarker(markerAt({1000, 1000, 6}, 1, QStringLiteral("Upstairs")));

    ASSERT_TRUE(itemsReady(shown));
    EXPECT_EQ(m_pane.overlay().markerCount(), 3u);
    for (const auto& field : shown)
        expectItemAtItsPoint(field);
    auto* pTemple = m_pane.overlay().controllerAt(shown[1]);
    EXPECT_EQ(pTemple->item()->property("minimapMarkerInfo").value<QObject*>(), pTemple->info());
    EXPECT_EQ(pTemple->info()->symbol(), QStringLiteral("image://minimap-markers/5"));
    EXPECT_EQ(pTemple->info()->tooltiptext(), QStringLiteral("Temple"));
    m_pane.saveScreenshot(m_pane.grab(), QStringLiteral("markers"));
}

TEST_F(MinimapMarkers, PanningDestroysTheLeavingOneCreatesTheEnteringOneAndMovesTheRest)
{
    // The view spans x 910 .. 1089; a pan of 20 east loses x 920 and finds x 1100.
    const TWorldMapCoordinate leaving(920, 1000, 7);
    const TWorldMapCoordinate staying(1000, 990, 7);
    const TWorldMapCoordinate entering(1100, 1010, 7);
    // The entering marker is stored from the start, but 1100 lies past 1089, so only two have a
    // controller until the pan moves the view to 930 .. 1109.
    for (const auto& field : {leaving, staying, entering})
        m_pane.markers()->setMarker(markerAt(field, 3, QStringLiteral("Marker")));
    ASSERT_TRUE(itemsReady({leaving, staying}));
    ASSERT_EQ(m_pane.overlay().markerCount(), 2u);
    QPointer<QQuickItem> pLeavingItem = m_pane.overlay().controllerAt(leaving)->item();
    auto* pStaying = m_pane.overlay().controllerAt(staying);
    const QPointF stayedAt = pStaying->item()->position();

    m_pane.area().moveHorizontally(20);
    m_pane.refresh();
    EXPECT_EQ(m_pane.overlay().controllerAt(leaving), nullptr);
    // The controller goes at once, while its item is hidden first and deleted later from the event
    // loop, so it must still exist here. The wait at the end sees the QPointer turn null.
    ASSERT_FALSE(pLeavingItem.isNull());
    EXPECT_FALSE(pLeavingItem->isVisible());
    // An equal pointer shows that the controller was reused. The view went 20 fields east, so at
    // one pixel a field its item goes 20 pixels west.
    EXPECT_EQ(m_pane.overlay().controllerAt(staying), pStaying);
    EXPECT_EQ(pStaying->item()->position(), stayedAt - QPointF(20, 0));
    ASSERT_TRUE(itemsReady({staying, entering}));
    EXPECT_EQ(m_pane.overlay().markerCount(), 2u);
    expectItemAtItsPoint(entering);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pLeavingItem.isNull(); }, marok::test::waitLimitMilliseconds()));
}

TEST_F(MinimapMarkers, AChangedDescriptionOnlyChangesTheTooltip)
{
    m_pane.markers()->setMarker(markerAt(CENTRE, 4, QStringLiteral("Depot")));
    ASSERT_TRUE(itemsReady({CENTRE}));
    auto* pController = m_pane.overlay().controllerAt(CENTRE);
    // Attached once the item is ready, so the marker's first setting is not counted. The counts
    // add up over both changes below.
    QSignalSpy tooltip(pController->info(), &marok::minimap::TMinimapMarkerQmlRenderInfo::tooltiptextChanged);
    QSignalSpy symbol(pController->info(), &marok::minimap::TMinimapMarkerQmlRenderInfo::symbolChanged);
    QSignalSpy time(pController->info(), &marok::minimap::TMinimapMarkerQmlRenderInfo::lastModifiedTimestampChanged);

    // Icon and time equal the stored marker's, so one signal is due. No refresh is needed:
    // markersChanged calls the overlay's update directly.
    m_pane.markers()->setMarker(markerAt(CENTRE, 4, QStringLiteral("Depot & bank")));
    EXPECT_EQ(m_pane.overlay().controllerAt(CENTRE), pController);
    EXPECT_EQ(tooltip.count(), 1);
    EXPECT_EQ(symbol.count(), 0);
    EXPECT_EQ(time.count(), 0);
    EXPECT_EQ(pController->info()->tooltiptext(), QStringLiteral("Depot & bank"));

    // Now the icon goes from 4 to 6 and the time 60 seconds on, while field and description stay,
    // so the tooltip count remains 1.
    TMinimapMarker moved = markerAt(CENTRE, 6, QStringLiteral("Depot & bank"));
    moved.lastModified = moved.lastModified.addSecs(60);
    m_pane.markers()->setMarker(moved);
    EXPECT_EQ(tooltip.count(), 1);
    EXPECT_EQ(symbol.count(), 1);
    EXPECT_EQ(time.count(), 1);
}

TEST_F(MinimapMarkers, TheDeleteActionRemovesTheMarkerAndItsItem)
{
    const TMinimapMarker marker = markerAt(CENTRE, 4, QStringLiteral("Cave"));
    m_pane.markers()->setMarker(marker);
    ASSERT_TRUE(itemsReady({CENTRE}));
    QPointer<QQuickItem> pItem = m_pane.overlay().controllerAt(CENTRE)->item();

    // The delete action is picked by its place as the provider's last one for a marker; an action
    // added after it would run instead.
    const auto actions = marok::minimap::TMinimapGameActionProvider().getGameActionsForMarker(marker);
    marok::minimap::TMinimapMarkerGameActionHandler(m_pane.markers()).handleGameAction(actions.back());
    EXPECT_FALSE(m_pane.markers()->getMarker(CENTRE));
    EXPECT_EQ(m_pane.overlay().controllerAt(CENTRE), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pItem.isNull(); }, marok::test::waitLimitMilliseconds()));
}

TEST_F(MinimapMarkers, AMarkerFromTheServerShowsLikeAUsersMarker)
{
    // CyclopediaMapData with a static marker: the field, symbol 7 and its description.
    QByteArray body = QByteArray::fromHex("dd00");
    // Coordinates take two bytes, low byte first: e8 03 is 0x03e8 = 1000, ea 03 is 1002. Floor and
    // symbol follow with one byte each.
    body += QByteArray::fromHex("e803"
                                "ea03"
                                "07"
                                "07");
    const QByteArray description("Shrine");
    // The text's length also comes low byte first, 06 00 for Shrine; the fixed zero high byte
    // holds for texts under 256 bytes.
    body += char(description.size()) + QByteArray(1, '\0') + description;
    ASSERT_TRUE(m_pane.feed(body));

    const TWorldMapCoordinate field(1000, 1002, 7);
    ASSERT_TRUE(m_pane.markers()->getMarker(field));
    ASSERT_TRUE(itemsReady({field}));
    expectItemAtItsPoint(field);
    const auto* pInfo = m_pane.overlay().controllerAt(field)->info();
    EXPECT_EQ(pInfo->symbol(), QStringLiteral("image://minimap-markers/7"));
    EXPECT_EQ(pInfo->tooltiptext(), QStringLiteral("Shrine"));
}

}  // namespace minimapmarkers_test
