// An overlay whose QML cannot be made stays empty: the failure is logged as critical and never
// leaves the map window's operations.

#include "gamewindow/mapwindow/creaturehudoverlaycontroller.h"
#include "gamewindow/mapwindow/mapwindowoverlays.h"
#include "gamewindow/mapwindow/speechbubbleoverlayquickitem.h"

#include "game/gamesessionmetainfo.h"
#include "gameactions/tutorialactions.h"

#include "gamesessiondouble.h"
#include "main/messagecapture.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace overlayerrors_test {

TEST(MapWindowOverlayErrors, AnOverlayWithoutItsQmlIsLoggedAndLeftEmpty)
{
    marok::test::TMessageCapture capture;
    // Items made without a QML engine: no overlay can load its QML.
    QQuickItem pane;
    // TMapWindowOverlays is given nothing but the pane, so these children can only be reached
    // through its item tree. The object names must therefore stay as the pane's QML spells them.
    auto* pHUDs = new QQuickItem(&pane);
    pHUDs->setObjectName(QStringLiteral("creatureHUDs"));
    auto* pBubbles = new marok::worldmap::TSpeechBubbleOvelayQuickItem(&pane);
    pBubbles->setObjectName(QStringLiteral("speechBubbleOverlay"));
    auto* pMarkers = new QQuickItem(&pane);
    pMarkers->setObjectName(QStringLiteral("tutorialMarkers"));

    marok::test::TGameSessionServices services;
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
    pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());

    std::unique_ptr<marok::gamewindow::TMapWindowOverlays> pOverlays;
    // The assignment sits inside the macro and the pointer outside it, so the overlays outlive the
    // macro's own block and serve the calls below.
    EXPECT_NO_THROW(pOverlays = std::make_unique<marok::gamewindow::TMapWindowOverlays>(&pane));
    EXPECT_NO_THROW(pOverlays->setGameSession(pSession));
    EXPECT_NO_THROW(pOverlays->updateFrame(true));
    // The session has to be set before this marker arrives: without one a marker is only kept and
    // no item is tried, so the failing QML would never be reached.
    EXPECT_NO_THROW(pOverlays->handleGameAction(std::make_shared<marok::gameactions::TGameActionAddGUITutorialMarker>(
        std::make_shared<marok::gameactions::TLocationWorldMapCoordinateContext>(
            marok::worldmap::TWorldMapCoordinate(100, 100, 7)),
        nullptr, 3)));
    EXPECT_EQ(pOverlays->creatureHUDs()->count(), 0);
    EXPECT_TRUE(pBubbles->allControllers().empty());
    EXPECT_TRUE(pHUDs->childItems().isEmpty());
    EXPECT_TRUE(pMarkers->childItems().isEmpty());
    const QStringList critical = capture.messages(QtCriticalMsg);
    // Three is a lower bound, so an overlay may log its failure more than once without breaking
    // the test.
    EXPECT_GE(critical.size(), 3) << critical.join('\n').toStdString();
    EXPECT_TRUE(critical.join('\n').contains(QStringLiteral("speech bubbles"))) << critical.join('\n').toStdString();
    // Letting the session go must also work when no overlay ever made an item.
    EXPECT_NO_THROW(pOverlays->setGameSession(nullptr));
}

}  // namespace overlayerrors_test
