// What the next session draws after the bundled tutorial was left on screen.
#include "gamesessionroadfixture.h"

namespace gamesessionroad {

namespace {

// The map's tutorial markers that are drawn: the children of the map window's marker layer.
int drawnMapMarkers(QQuickItem* pRoot)
{
    QQuickItem* pLayer = findRoadItem(pRoot, QStringLiteral("tutorialMarkers"));
    if (pLayer == nullptr)
        return 0;
    const QList<QQuickItem*> markers = pLayer->childItems();
    return int(std::count_if(markers.cbegin(), markers.cend(), [](const QQuickItem* pItem) {
        return pItem->isVisible() && pItem->width() > 0 && pItem->height() > 0;
    }));
}

}  // namespace

// The tutorial is left by Ctrl+Q while its first marker stands on the map; the session that
// follows draws nothing of it: no marker on the map, no overlay, the keys its own.
TEST_F(GameSessionRoadTest, OnScreenTheSessionAfterALeftTutorialDrawsNothingOfIt)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "drawn on a virtual display by the entry client_road.gl";
    bindRoadHotkey(*m_pOptions, QStringLiteral("Ctrl+Q"), QStringLiteral("Logout"));
    ASSERT_TRUE(marok::test::installClientTranslation());
    ASSERT_TRUE(registerGraphicsResources());
    ASSERT_TRUE(showMapSizedWindow(m_window, *m_pPlaceholder));
    ASSERT_TRUE(marok::test::assetkit::installKitAssets(m_baseDirectory.path()));
    ASSERT_TRUE(startRoad(QJsonObject{}));
    ASSERT_TRUE(kitGroundTypeKnown(*m_pClient));
    const auto& ended = recordEndedSessions();
    const auto pTutorial = playBundledTutorial();
    ASSERT_NE(pTutorial, nullptr);
    ASSERT_NE(m_pClient->getTutorial(), nullptr);
    const marok::gamewindow::TTutorialOverlayController& overlay = m_pClient->getTutorial()->overlay();
    m_pClient->getGameWindowController()->showGameScreen();
    m_window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));

    // The walk condition's marker on the map, under the overlay.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pTutorial->processNetwork();
            return overlay.tutorialModeEnabled() && drawnMapMarkers(m_window.contentItem()) > 0;
        },
        waitLimitMilliseconds()))
        << "tutorial mode " << overlay.tutorialModeEnabled() << ", " << drawnMapMarkers(m_window.contentItem())
        << " markers on the map";
    ASSERT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-tutorial-left-before.png"));

    QTest::keyClick(&m_window, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pTutorial->processNetwork();
            return !ended.empty();
        },
        waitLimitMilliseconds()))
        << "the tutorial goes on";
    EXPECT_EQ(m_pClient->getPrimaryGameSession(), nullptr);

    // The next session, a recording with its player in the world.
    const auto pNext = playKitDump(QStringLiteral("sample"));
    ASSERT_NE(pNext, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            pNext->processNetwork();
            return pNext->getCreatureStorage()->getPlayer() != nullptr;
        },
        waitLimitMilliseconds()));
    m_pClient->getGameWindowController()->showGameScreen();
    ASSERT_TRUE(waitForDrawnFrame(m_window));
    widgetroad_test::saveRoadWindowScreenshot(m_window, QStringLiteral("road-tutorial-left-next-session.png"));
    EXPECT_EQ(drawnMapMarkers(m_window.contentItem()), 0);
    QQuickItem* pOverlayParent = m_pClient->getGameWindowController()->tutorialOverlayItem();
    ASSERT_NE(pOverlayParent, nullptr);
    EXPECT_TRUE(pOverlayParent->childItems().isEmpty());
    EXPECT_FALSE(overlay.tutorialModeEnabled());
    EXPECT_FALSE(m_pClient->getEventFilterManager()->tutorialOverlayActive());
}

}  // namespace gamesessionroad
