// The overlays of the running map window, end to end (offscreen with the software scene graph,
// and with OpenGL under Xvfb): the frame reference's map (the player, a
// rat and a wolf) through the session's receive road, then a health message, a creature leaving
// and returning, a speech and a heal. One HUD item per creature of the 15 x 11 window, placed
// through the camera; only the properties a message touches announce a change.

#include "gamewindow/mapwindow/creaturehudcontroller.h"
#include "gamewindow/mapwindow/creaturehudoverlaycontroller.h"
#include "gamewindow/mapwindow/creaturehudqmlrenderinfo.h"
#include "gamewindow/mapwindow/mapwindowoverlays.h"
#include "gamewindow/mapwindow/numericaleffectoverlayquickitem.h"
#include "gamewindow/mapwindow/numericeffectitemcontroller.h"
#include "gamewindow/mapwindow/speechbubblecontroller.h"
#include "gamewindow/mapwindow/speechbubbleoverlayquickitem.h"

#include "chat/textstorage.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/worldmapviewport.h"

#include "main/testwaits.h"
#include "overlaypane.h"
#include "wirebytes.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace overlaysendtoend_test {

using marok::test::TOverlayPane;
using marok::test::TWireBytes;
using marok::worldmap::TCreatureHUDController;

using namespace marok::test::referencecreatures;

// Feeds encoded messages or text-storage calls to a live overlay pane, lets frames run, and
// compares the resulting QML items with values worked out again from the creature storage and the
// camera. A test first checks that the pane is ready, then feeds the reference map, connects the
// session and waits until the three creatures have HUD items; later steps dereference those items
// without asking again. The session inside the pane is the shared state: a message changes it, the
// overlay controllers follow, and the helpers read both sides. Expected positions use the current
// camera, so they hold at either scale.
class MapWindowOverlaysPixels : public ::testing::Test
{
protected:
    // GoogleTest calls this once for each suite, before the first fixture and therefore before its
    // pane is built. SpeechOverNames inherits it, so a full run calls prepare() more than once.
    static void SetUpTestSuite() { TOverlayPane::prepare(); }

    marok::worldmap::TCreatureHUDOverlayController& huds() { return *m_pane.overlays().creatureHUDs(); }

    QQuickItem* hudItem(quint32 creatureId)
    {
        // Null means either that the creature has no controller or that its controller has no item
        // yet, which lets the waits poll this while frames run. The pointer is borrowed and can
        // dangle once the creature leaves.
        const auto pController = huds().controllerOf(creatureId);
        return pController ? pController->item() : nullptr;
    }

    bool allHUDsShown(std::initializer_list<quint32> ids)
    {
        for (quint32 id : ids)
            if (hudItem(id) == nullptr)
                return false;
        return true;
    }

    // Where the item of a creature must stand: its drawn position through the camera.
    QPointF expectedHUDPosition(quint32 creatureId)
    {
        const auto pCreature = m_pane.session().getCreatureStorage()->getCreature(creatureId);
        const auto anchor = pCreature->getDrawAnchor();
        const auto pCamera = m_pane.session().getWorldMapCamera();
        const float s = pCamera->getScaleFactor();
        // A floor shifts the picture by 32 pixels in both directions, so z is folded into x and y
        // before the matrix is applied: at z 7 both grow by 224.
        const QPointF p = pCamera->getViewMatrix().map(QPointF(anchor.x + 32 * anchor.z, anchor.y + 32 * anchor.z));
        // The middle of a field lies 16 * s to the right of its corner, and the item starts 16
        // pixels left of that: 16 pixels in at scale 2, none at scale 1. Adding 0.5 rounds x to
        // the nearest pixel while y is rounded down, so a mapped (100.5, 100.5) at scale 1 gives
        // (101, 100).
        return QPointF(std::floor(p.x() + 16 * s - 16 + 0.5), std::floor(p.y()));
    }

    // GoogleTest builds a new fixture for each test, so a test has its own pane and session and
    // sees nothing that another test fed.
    TOverlayPane m_pane;
};

TEST_F(MapWindowOverlaysPixels, CreaturesGetTheirHUDsAndMessagesChangeOnlyWhatTheyTouch)
{
    ASSERT_TRUE(m_pane.isReady());
    ASSERT_TRUE(m_pane.feedReferenceMap());
    m_pane.connectSession(true);
    ASSERT_TRUE(m_pane.framesUntil([&] {
        return allHUDsShown({PLAYER, RAT, WOLF});
    })) << "HUDs shown: "
        << huds().count();
    EXPECT_EQ(huds().count(), 3);
    EXPECT_EQ(m_pane.session().getWorldMapCamera()->getScaleFactor(), 2.0f);

    const std::map<quint32, QString> names{{PLAYER, "Ayla"}, {RAT, "Rat"}, {WOLF, "Wolf"}};
    for (const auto& [id, name] : names) {
        SCOPED_TRACE(name.toStdString());
        QQuickItem* pItem = hudItem(id);
        EXPECT_EQ(pItem->position(), expectedHUDPosition(id));
        // Siblings with a higher z are painted later, so the player's HUD stays on top where it
        // overlaps another creature's.
        EXPECT_EQ(pItem->z(), id == PLAYER ? 9999 : 0);
        const auto* pInfo = huds().controllerOf(id)->qmlRenderInfo();
        EXPECT_EQ(pInfo->getName(), name);
        EXPECT_EQ(pItem->property("creatureHUDInfo").value<QObject*>(), pInfo);
        EXPECT_EQ(pInfo->getScaleFactor(), 2.0f);
    }
    EXPECT_DOUBLE_EQ(huds().controllerOf(RAT)->qmlRenderInfo()->getHealthPercent(), 1.0);

    // A health message changes the health and its colour, nothing else.
    auto* pRatInfo = huds().controllerOf(RAT)->qmlRenderInfo();
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
    // SIGNAL() puts a one-character code before the signature. QSignalSpy needs that whole string,
    // while signal + 1 skips the code and leaves a readable key such as "nameChanged()". The spies
    // start after the HUD is shown, so its setup is not counted.
    for (const char* signal : {SIGNAL(nameChanged()), SIGNAL(healthPercentChanged()), SIGNAL(healthColorChanged()),
                               SIGNAL(manaPercentChanged()), SIGNAL(showHealthBarChanged()), SIGNAL(showArcsChanged()),
                               SIGNAL(scaleFactorChanged()), SIGNAL(horizontalCreatureIconsChanged())})
        spies[signal + 1] = std::make_unique<QSignalSpy>(pRatInfo, signal);
    QQuickItem* pRatItem = hudItem(RAT);
    const QPointF ratAt = pRatItem->position();
    ASSERT_TRUE(m_pane.feed(TWireBytes().u8(140).u32(RAT).u8(20)));
    m_pane.frame();
    EXPECT_DOUBLE_EQ(pRatInfo->getHealthPercent(), 0.2);
    // The expected colour is scaled by the brightness the HUD reports, so the check does not
    // depend on how the map is lit. The division is in whole numbers: brightness 128 turns (192,
    // 48, 48) into (96, 24, 24).
    const int brightness = pRatInfo->getRenderInfo().healthColorBrightness;
    EXPECT_EQ(pRatInfo->getHealthColor(), QColor(192 * brightness / 255, 48 * brightness / 255, 48 * brightness / 255));
    for (const auto& [signal, pSpy] : spies) {
        // Exactly one announcement is wanted for a touched property, so a doubled signal fails
        // just like a missing one.
        const bool touched = signal == "healthPercentChanged()" || signal == "healthColorChanged()";
        EXPECT_EQ(pSpy->count(), touched ? 1 : 0) << signal;
    }
    EXPECT_EQ(hudItem(RAT), pRatItem);
    EXPECT_EQ(pRatItem->position(), ratAt);

    // The wolf walks off the visible window: its item goes at the next frame; back on its field
    // it gets a new one.
    const auto wolfField = m_pane.session().getCreatureStorage()->getCreature(WOLF)->getPosition();
    // The visible window is 15 fields wide, 7 on either side of its centre, so centre.x + 8 is the
    // first column beyond the right edge.
    const auto centre = m_pane.session().getWorldMapViewport()->getCenterField();
    // A QPointer turns null when its item is destroyed, which is how the wait below can see the
    // deletion.
    QPointer<QQuickItem> pOldWolfItem = hudItem(WOLF);
    ASSERT_TRUE(m_pane.feed(TWireBytes().u8(109).u16(0xFFFF).u32(WOLF).coordinate(centre.x + 8, wolfField.y, 7)));
    m_pane.frame();
    EXPECT_EQ(huds().controllerOf(WOLF), nullptr);
    EXPECT_EQ(huds().count(), 2);
    // The controller must be gone right after the frame, but the item's own destruction is given
    // time in the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pOldWolfItem.isNull(); }, marok::test::waitLimitMilliseconds()));
    ASSERT_TRUE(m_pane.feed(TWireBytes().u8(109).u16(0xFFFF).u32(WOLF).coordinate(wolfField.x, wolfField.y, 7)));
    ASSERT_TRUE(m_pane.framesUntil([&] { return hudItem(WOLF) != nullptr; }));
    EXPECT_NE(hudItem(WOLF), pOldWolfItem.data());
    EXPECT_EQ(hudItem(WOLF)->position(), expectedHUDPosition(WOLF));

    // A speech shows its characters literally; a heal rises over its field.
    const auto ratField = m_pane.session().getCreatureStorage()->getCreature(RAT)->getPosition();
    ASSERT_TRUE(m_pane.feed(TWireBytes()
                                .u8(170)
                                .u32(0)
                                .text("Rat")
                                .u16(0)
                                .u8(1)
                                .coordinate(ratField.x, ratField.y, ratField.z)
                                .text("<b>& squeak")));
    ASSERT_TRUE(m_pane.feed(
        TWireBytes().u8(180).u8(25).coordinate(wolfField.x, wolfField.y, wolfField.z).u32(30).u8(30).text("+30")));
    auto* pBubbles = m_pane.overlays().speechBubbles();
    auto* pNumbers = m_pane.overlays().numericalEffects();
    // The pool size is compared first, so index 4 is read only once there is a pooled bubble;
    // pooled bubbles follow four other controllers in this list. The heal's item is waited for as
    // well, since a controller can exist without one.
    ASSERT_TRUE(m_pane.framesUntil([&] {
        const auto* pController = pNumbers->controllerAt(wolfField);
        return pBubbles->speechBubblePoolSize() == 1 && pBubbles->allControllers()[4]->getIsVisible()
            && pController != nullptr && pController->item() != nullptr;
    }));
    auto* pBubble = pBubbles->allControllers()[4];
    // The bubble's text element is in rich text mode, where a raw <b> would be taken as markup and
    // vanish. The three special characters must therefore arrive escaped to be seen as they were
    // said.
    EXPECT_TRUE(pBubble->getText().contains(QStringLiteral("&lt;b&gt;&amp; squeak")))
        << pBubble->getText().toStdString();
    auto* pBubbleText = pBubble->item()->findChild<QQuickItem*>(QStringLiteral("bubbleText"));
    ASSERT_NE(pBubbleText, nullptr);
    EXPECT_EQ(pBubbleText->property("textFormat").toInt(), int(Qt::RichText));
    // The number comes from the message's value of 30, not from its text, which would have given
    // "+30".
    EXPECT_EQ(pNumbers->controllerAt(wolfField)->getTextForIndex(0), QStringLiteral("30"));

    // Each HUD's health bar shows its colour just above the creature's field.
    const QImage picture = m_pane.grab();
    m_pane.saveScreenshot(picture, QStringLiteral("overlays-after-map"));
    // HUD positions are relative to the map window while the picture covers the scene, so this
    // offset joins the two.
    const QPointF mapOrigin = m_pane.mapWindow()->mapToScene(QPointF(0, 0));
    for (quint32 id : {PLAYER, RAT}) {
        const QPoint at = (hudItem(id)->position() + mapOrigin).toPoint();
        const QRgb colour = huds().controllerOf(id)->qmlRenderInfo()->getHealthColor().rgb();
        int matching = 0;
        // The search box covers 24 rows above the item and 64 columns, clamped at the picture's
        // left, top and right edges. An item at (100, 50) is searched from x 84 to 147 and y 26 to
        // 49.
        for (int y = std::max(0, at.y() - 24); y < at.y(); ++y)
            for (int x = std::max(0, at.x() - 16); x < std::min(picture.width(), at.x() + 48); ++x)
                matching += picture.pixel(x, y) == colour ? 1 : 0;
        EXPECT_GT(matching, 8) << "health bar of " << id;
    }

    // Without the session every HUD goes at once.
    QPointer<QQuickItem> pPlayerItem = hudItem(PLAYER);
    m_pane.connectSession(false);
    EXPECT_EQ(huds().count(), 0);
    // The item may already be destroyed or may still await deletion; in the second case it must at
    // least be hidden.
    EXPECT_FALSE(pPlayerItem.isNull() ? false : pPlayerItem->isVisible());
    EXPECT_EQ(m_pane.capture().warnings(), QStringList());
    EXPECT_EQ(m_pane.capture().messages(QtCriticalMsg), QStringList());
}

// A pane resized to half its size draws the map at scale 1: the HUDs follow at once, before the
// next frame moves anything.
TEST_F(MapWindowOverlaysPixels, TheHUDsFollowANewScaleWithoutWaitingForAFrame)
{
    ASSERT_TRUE(m_pane.isReady());
    ASSERT_TRUE(m_pane.feedReferenceMap());
    m_pane.connectSession(true);
    ASSERT_TRUE(m_pane.framesUntil([&] { return allHUDsShown({PLAYER, RAT, WOLF}); }));
    ASSERT_EQ(m_pane.session().getWorldMapCamera()->getScaleFactor(), 2.0f);
    const QPointF ratAtScaleTwo = hudItem(RAT)->position();

    m_pane.window().resize(500, 380);
    // The wait runs the event loop until the new size has reached the pane, without asking for a
    // frame as framesUntil() would, so the positions below show what the resize itself did.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pane.pane()->height() == 380; }));
    EXPECT_EQ(m_pane.session().getWorldMapCamera()->getScaleFactor(), 1.0f);
    for (const quint32 id : {PLAYER, RAT, WOLF}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(hudItem(id)->position(), expectedHUDPosition(id));
        EXPECT_EQ(huds().controllerOf(id)->qmlRenderInfo()->getScaleFactor(), 1.0f);
    }
    // Had the rat's place been the same at both scales, the position check above would pass
    // without the HUD moving.
    EXPECT_NE(hudItem(RAT)->position(), ratAtScaleTwo);
}

// Words said on a creature's field, and an NPC's words over its field, stand above the name and
// bars its HUD draws there, at the map's scale of two and of one. NPC words show only near the
// player: these stand on the player's own field, under the tallest HUD (name, health and mana).
class SpeechOverNames
    : public MapWindowOverlaysPixels
    , public ::testing::WithParamInterface<int>
{
};

TEST_P(SpeechOverNames, StandAboveTheNameOfTheCreatureOnTheField)
{
    ASSERT_TRUE(m_pane.isReady());
    ASSERT_TRUE(m_pane.feedReferenceMap());
    m_pane.connectSession(true);
    ASSERT_TRUE(m_pane.framesUntil([&] { return allHUDsShown({PLAYER, RAT, WOLF}); }));
    // The pane starts at scale 2, so only the other parameter needs a resize; the assertion after
    // it confirms the scale either way.
    if (GetParam() == 1) {
        m_pane.window().resize(500, 380);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pane.pane()->height() == 380; }));
    }
    ASSERT_EQ(m_pane.session().getWorldMapCamera()->getScaleFactor(), float(GetParam()));
    const auto pCreatures = m_pane.session().getCreatureStorage();
    const auto ratField = pCreatures->getCreature(RAT)->getPosition();
    const auto playerField = pCreatures->getCreature(PLAYER)->getPosition();
    auto& texts = *m_pane.session().getTextStorage();
    texts.addSpeechBubbleLine(QStringLiteral("Rat"), marok::chat::ESpeechVolume::SAY, QStringLiteral("squeak"),
                              Qt::yellow, ratField);
    // The bubble is opened under the speaker's name first, and the text added next finds it by
    // that same name.
    texts.startNpcSpeechBubble(QStringLiteral("Trader"), Qt::cyan, playerField);
    texts.addNpcSpeechBubbleText(QStringLiteral("Trader"), QStringLiteral("Ask me for a {trade}."));
    auto* pBubbles = m_pane.overlays().speechBubbles();
    const auto shown = [](marok::worldmap::TSpeechBubbleController* pController) {
        return pController != nullptr && pController->getIsVisible() && pController->item() != nullptr;
    };
    // Both pool sizes must be 1 before the range from index 4 is tested, because all_of is true
    // for an empty range and would end the wait too early.
    ASSERT_TRUE(m_pane.framesUntil([&] {
        return pBubbles->speechBubblePoolSize() == 1 && pBubbles->npcBubblePoolSize() == 1
            && std::all_of(pBubbles->allControllers().begin() + 4, pBubbles->allControllers().end(), shown);
    }));
    m_pane.frame();
    m_pane.saveScreenshot(m_pane.grab(), QStringLiteral("speech-over-names-scale-%1").arg(GetParam()));
    for (auto* pController : std::vector<marok::worldmap::TSpeechBubbleController*>(
             pBubbles->allControllers().begin() + 4, pBubbles->allControllers().end())) {
        // The bubble and the name sit under different parent items, so both are mapped to the
        // scene before they are compared. The bubble's extent is the size its controller
        // calculated, not the item's width and height.
        const QRectF bubble = pController->item()->mapRectToScene(
            QRectF(QPointF(0, 0), QSizeF(pController->getCalculatedSize())));
        const bool npc = pController->getText().contains(QStringLiteral("Trader"));
        SCOPED_TRACE(npc ? "the NPC words on the player's field" : "the rat's words");
        QQuickItem* pName = hudItem(npc ? PLAYER : RAT)->findChild<QQuickItem*>(QStringLiteral("creatureName"));
        ASSERT_NE(pName, nullptr);
        const QRectF name = pName->mapRectToScene(QRectF(0, 0, pName->width(), pName->height()));
        EXPECT_FALSE(bubble.intersects(name))
            << "bubble " << bubble.top() << ".." << bubble.bottom() << ", name " << name.top() << ".." << name.bottom();
        // This limits the gap in scene pixels: a bubble ending at 90 over a name starting at 100
        // passes with 10, one ending at 70 fails with 30.
        EXPECT_LT(name.top() - bubble.bottom(), 16) << "the words stand far above their creature";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SpeechOverNames, ::testing::Values(2, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Scale" + std::to_string(info.param);
                         });

}  // namespace overlaysendtoend_test
