// The speech bubbles, rising numbers and tutorial markers of the map window pane over the frame
// reference's map, each fed the way the session feeds it.

#include "gamewindow/mapwindow/creaturehudqmlrenderinfo.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowoverlays.h"
#include "gamewindow/mapwindow/numericaleffectoverlayquickitem.h"
#include "gamewindow/mapwindow/numericeffectitemcontroller.h"
#include "gamewindow/mapwindow/speechbubblecontroller.h"
#include "gamewindow/mapwindow/speechbubbleoverlayquickitem.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "gamewindow/mapwindow/worldmaptutorialmarkeroverlaycontroller.h"

#include "chat/chatmessagemode.h"
#include "chat/textstorage.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/tutorialactions.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "renderer/worldmapcamera.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include "kitsession.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "overlaypane.h"
#include "wirebytes.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace overlaysbehaviour_test {

using marok::gameactions::TGameActionAddGUITutorialMarker;
using marok::gameactions::TGameActionRemoveAllTutorialMarkers;
using marok::test::TOverlayPane;
using marok::test::TWireBytes;
using marok::worldmap::TSpeechBubbleController;
using marok::worldmap::TWorldMapCoordinate;

// Each test gets a fresh pane whose session already holds the reference map and has drawn one
// frame. Tests feed the session or its storages, run frames and then read the overlays'
// controllers.
class MapWindowOverlays : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TOverlayPane::prepare(); }

    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so the helpers below can use
        // the session and the overlays without checks.
        ASSERT_TRUE(m_pane.isReady());
        ASSERT_TRUE(m_pane.feedReferenceMap());
        m_pane.connectSession(true);
        m_pane.frame();
    }

    marok::chat::TTextStorage& texts() { return *m_pane.session().getTextStorage(); }
    marok::worldmap::TSpeechBubbleOvelayQuickItem& bubbles() { return *m_pane.overlays().speechBubbles(); }
    marok::worldmap::TNumericalEffectOverlayQuickItem& numbers() { return *m_pane.overlays().numericalEffects(); }
    TWorldMapCoordinate centre() { return m_pane.session().getWorldMapViewport()->getCenterField(); }

    int visibleBubbles()
    {
        // Counts the fixed screen areas as well as the pooled speech bubbles, so zero means that
        // no text at all is on the map.
        int visible = 0;
        for (auto* pController : bubbles().allControllers())
            visible += pController->getIsVisible() ? 1 : 0;
        return visible;
    }

    void say(const QString& speaker, const QString& text, const TWorldMapCoordinate& field)
    {
        texts().addSpeechBubbleLine(speaker, marok::chat::ESpeechVolume::SAY, text, Qt::yellow, field);
    }

    // Numbers of one colour that arrive together are merged; these keep their own colour.
    void heal(const TWorldMapCoordinate& field, unsigned value, unsigned colour)
    {
        // The assertion ends only this helper when the feed fails; the calling test goes on and
        // fails at its own checks.
        ASSERT_TRUE(m_pane.feed(
            TWireBytes().u8(180).u8(25).coordinate(field.x, field.y, field.z).u32(value).u8(colour).text("")));
    }

    void publish(std::shared_ptr<marok::gameactions::IGameAction> pAction)
    {
        // Hands the action straight to the overlays, without a frame in between, so a test can
        // read the marker's item right after the call.
        m_pane.overlays().handleGameAction(pAction);
    }

    TOverlayPane m_pane;
};

TEST_F(MapWindowOverlays, AScreenMessageShowsInItsAreaUntilItGoes)
{
    // The angle brackets and the ampersand are there on purpose: the bubble's text is rich text,
    // so they must come out escaped or the view would take <rat> for a tag.
    texts().setStatusLineMessage(QStringLiteral("You see a <rat> & a wolf."), Qt::white, false);
    TSpeechBubbleController* pStatus = bubbles().fixedController(0);
    ASSERT_NE(pStatus, nullptr);
    EXPECT_EQ(bubbles().fixedController(5), nullptr) << "only areas 0 to 3";
    ASSERT_TRUE(m_pane.framesUntil([&] { return pStatus->getIsVisible(); }));
    EXPECT_EQ(pStatus->getText(), QStringLiteral("You see a &lt;rat&gt; &amp; a wolf."));
    // At the bottom, centred, the margin above the edge.
    const QSize size = pStatus->getCalculatedSize();
    // Both coordinates are floored after the whole sum. In an overlay 960 wide, for example, a
    // bubble 201 wide stands at 480 - 100.5 = 379.5, so at 379.
    EXPECT_EQ(pStatus->getPosition(),
              QPoint(int(std::floor(bubbles().width() / 2 - size.width() / 2.0)),
                     int(std::floor(bubbles().height() - size.height() - 3))));

    // A text with colour codings (a tracked drop) shows them as colour, never as literal tags.
    texts().setStatusLineMessage(QStringLiteral("Tracked loot: {#aaaaaa|Beast <Pelt>} & Co."), Qt::white, true);
    // The bubble is still visible with the first message, so waiting for visibility would end at
    // once; only the new text shows that the message was taken over.
    ASSERT_TRUE(m_pane.framesUntil([&] { return pStatus->getText().contains(QStringLiteral("Tracked")); }));
    // The colour tag is made from the coding, while the text inside it is still escaped, so the
    // brackets around Pelt stay readable characters.
    EXPECT_EQ(pStatus->getText(),
              QStringLiteral("Tracked loot: <font color=\"#aaaaaa\">Beast &lt;Pelt&gt;</font> &amp; Co."));
    m_pane.saveScreenshot(m_pane.grab(), QStringLiteral("status-line-colour-codings"));

    // A minute passes on the session's clock only; the test itself does not wait for it.
    m_pane.advanceClock(60000);
    ASSERT_TRUE(m_pane.framesUntil([&] { return !pStatus->getIsVisible(); }));
    EXPECT_EQ(visibleBubbles(), 0);

    // Frames with the message hidden leave its place alone; shown again, it stands where its new
    // text puts it.
    for (int frame = 0; frame < 3; ++frame)
        m_pane.frame();
    texts().setStatusLineMessage(QStringLiteral("Ok."), Qt::white, false);
    // Text, size and place are checked together after each frame, because the size may follow the
    // text later. Requiring a width below the first message's keeps a leftover size from passing:
    // the position formula would hold for the old size too.
    const auto placedForItsText = [&] {
        const QSize shown = pStatus->getCalculatedSize();
        return pStatus->getIsVisible() && pStatus->getText() == QStringLiteral("Ok.") && shown.width() < size.width()
            && pStatus->getPosition()
            == QPoint(int(std::floor(bubbles().width() / 2 - shown.width() / 2.0)),
                      int(std::floor(bubbles().height() - shown.height() - 3)));
    };
    EXPECT_TRUE(m_pane.framesUntil(placedForItsText))
        << "at " << pStatus->getPosition().x() << ", " << pStatus->getPosition().y();
}

TEST_F(MapWindowOverlays, ATradersBubbleShowsItsKeywordsInColourNeverAsTags)
{
    // The speaker's name has brackets of its own, so the header's escaping is tested along with
    // the text's.
    const QString trader = QStringLiteral("Orvel <the trader>");
    // The bubble is opened first and then given its text under the same speaker name, which ties
    // the two calls together.
    texts().startNpcSpeechBubble(trader, Qt::cyan, centre());
    texts().addNpcSpeechBubbleText(trader, QStringLiteral("Ask me for a {trade} & more."));
    TSpeechBubbleController* pBubble = nullptr;
    ASSERT_TRUE(m_pane.framesUntil([&] {
        for (auto* pController : bubbles().allControllers())
            if (pController->getIsVisible() && pController->getText().contains(QStringLiteral("trade")))
                pBubble = pController;
        return pBubble != nullptr;
    }));
    // The header is read back from the storage, so the test does not depend on its wording. Of the
    // text, only the braces around the keyword turn into markup, and the ampersand is escaped.
    EXPECT_EQ(pBubble->getText(),
              texts().getNpcSpeechBubble(0).getHeader().toHtmlEscaped()
                  + QStringLiteral("<br/>Ask me for a <font color=\"#20a0ff\">trade</font> &amp; more."));
    // The comparison above would also hold for a header without the name; this one proves that the
    // name is there and is escaped.
    EXPECT_TRUE(pBubble->getText().contains(QStringLiteral("&lt;the trader&gt;")));
    m_pane.saveScreenshot(m_pane.grab(), QStringLiteral("trader-bubble-keyword"));
}

TEST_F(MapWindowOverlays, BubblePoolsOnlyGrowAndHideWhatAQuietFrameLeavesOver)
{
    const TWorldMapCoordinate at = centre();
    // The ten speakers stand on ten different fields, from five columns left of the centre to four
    // right of it, with rows cycling through -1, 0 and 1. Speaker 4, for example, is at x - 1 and
    // y + 0. Each of them therefore needs a bubble of its own.
    for (int speaker = 0; speaker < 10; ++speaker)
        say(QStringLiteral("Speaker %1").arg(speaker), QStringLiteral("line %1").arg(speaker),
            TWorldMapCoordinate(at.x - 5 + speaker, at.y + (speaker % 3) - 1, at.z));
    ASSERT_TRUE(m_pane.framesUntil([&] { return visibleBubbles() == 10; })) << visibleBubbles();
    EXPECT_EQ(bubbles().speechBubblePoolSize(), 10u);
    // A QPointer turns null when its item is deleted, so an item that was destroyed and made again
    // cannot pass the comparison below.
    std::vector<QPointer<QQuickItem>> items;
    for (auto* pController : bubbles().allControllers())
        items.emplace_back(pController->item());

    // Two minutes end all ten lines, and the frame lets the overlay see that before the two new
    // lines come.
    m_pane.advanceClock(120000);
    m_pane.frame();
    say(QStringLiteral("Late"), QStringLiteral("one"), at);
    say(QStringLiteral("Later"), QStringLiteral("two"), TWorldMapCoordinate(at.x + 2, at.y, at.z));
    ASSERT_TRUE(m_pane.framesUntil([&] { return visibleBubbles() == 2; })) << visibleBubbles();
    EXPECT_EQ(bubbles().speechBubblePoolSize(), 10u);
    // Four fixed areas come first in the list, then the ten pooled bubbles.
    EXPECT_EQ(bubbles().allControllers().size(), 14u);
    int hidden = 0;
    // Starts behind the fixed areas 0 to 3. Two of the ten pooled bubbles are in use again, which
    // leaves the eight hidden ones counted here.
    for (std::size_t index = 4; index < bubbles().allControllers().size(); ++index) {
        auto* pController = bubbles().allControllers()[index];
        EXPECT_EQ(pController->item(), items[index].data()) << "reused, never made again";
        hidden += pController->getIsVisible() ? 0 : 1;
    }
    EXPECT_EQ(hidden, 8);
}

TEST_F(MapWindowOverlays, ABubbleStaysWithinItsWidthAndInsideTheOverlay)
{
    const TWorldMapCoordinate at = centre();
    // The leftmost column of the view and a long text.
    say(QStringLiteral("Edge"), QString(QStringLiteral("blah ")).repeated(60),
        TWorldMapCoordinate(at.x - 7, at.y - 5, at.z));
    TSpeechBubbleController* pBubble = nullptr;
    ASSERT_TRUE(m_pane.framesUntil([&] {
        // Entry 4 is the first pooled bubble. It exists only after a frame has made it, so the
        // size is checked before the index is used.
        pBubble = bubbles().allControllers().size() > 4 ? bubbles().allControllers()[4] : nullptr;
        return pBubble != nullptr && pBubble->getIsVisible();
    }));
    // The text has 60 times 5, so 300 characters, far more than fits one line: the width stops at
    // the maximum of 288 and the rest wraps into height.
    EXPECT_EQ(pBubble->getCalculatedSize().width(), 288);
    EXPECT_GT(pBubble->getCalculatedSize().height(), 20);
    // The wished position is where the speaker's field would put the bubble, and the position is
    // what remains after it is pushed back into the overlay. The negative wish makes sure that
    // there was something to push.
    EXPECT_LT(pBubble->getWishedPosition().x(), 0) << "it would stand beyond the left edge";
    EXPECT_GE(pBubble->getPosition().x(), 0);
    EXPECT_GE(pBubble->getPosition().y(), 0);

    // Writing a size wider than the maximum keeps the maximum.
    QSignalSpy resized(pBubble, &TSpeechBubbleController::sizeChanged);
    // Only the width is limited: 500 becomes 288 while the height of 40 is taken as given. The spy
    // starts after the layout, so it counts just this write.
    pBubble->setCalculatedSize(QSize(500, 40));
    EXPECT_EQ(pBubble->getCalculatedSize(), QSize(288, 40));
    EXPECT_EQ(resized.count(), 1);
    m_pane.saveScreenshot(m_pane.grab(), QStringLiteral("speech-bubble-at-the-edge"));
}

// A server's endless line gets the bubble of the longest line a player can type, cut with an
// ellipsis, instead of covering the map.
TEST_F(MapWindowOverlays, AnEndlessLineKeepsTheBubbleOfTheLongestTypedLine)
{
    // The typed line has 51 times 5 = 255 characters, the flood 8125 times 8 = 65000. They stand
    // eight columns apart so that each gets its own bubble.
    const TWorldMapCoordinate at = centre();
    say(QStringLiteral("Typist"), QString(QStringLiteral("word ")).repeated(51),
        TWorldMapCoordinate(at.x - 4, at.y, at.z));
    say(QStringLiteral("Flood"), QString(QStringLiteral("endless ")).repeated(8125),
        TWorldMapCoordinate(at.x + 4, at.y, at.z));
    // Finds a bubble by the speaker's name in its visible text, since the place in the pool
    // depends on the order in which the lines are handled. It returns null until the bubble is
    // shown.
    const auto bubbleOf = [this](const QString& speaker) -> TSpeechBubbleController* {
        for (auto* pController : bubbles().allControllers())
            if (pController->getIsVisible() && pController->getText().contains(speaker))
                return pController;
        return nullptr;
    };
    ASSERT_TRUE(m_pane.framesUntil(
        [&] { return bubbleOf(QStringLiteral("Typist")) != nullptr && bubbleOf(QStringLiteral("Flood")) != nullptr; }));
    const TSpeechBubbleController* pTyped = bubbleOf(QStringLiteral("Typist"));
    const TSpeechBubbleController* pFlood = bubbleOf(QStringLiteral("Flood"));
    EXPECT_EQ(pFlood->getCalculatedSize().width(), 288);
    EXPECT_LE(pFlood->getCalculatedSize().height(), pTyped->getCalculatedSize().height() + 14)
        << "at most one line more than the longest typed line's bubble";
    // The ellipsis must be the very last character, so nothing of the endless line may follow the
    // cut.
    EXPECT_TRUE(pFlood->getText().endsWith(QChar(0x2026)));
    m_pane.saveScreenshot(m_pane.grab(), QStringLiteral("speech-bubble-endless-line"));
}

TEST_F(MapWindowOverlays, NumbersOfOneFieldShareOneItemInArrivalOrder)
{
    // The fields lie four columns and one row apart; the anchor check further down is worked out
    // from these offsets.
    const TWorldMapCoordinate flat(centre().x + 2, centre().y, centre().z);
    const TWorldMapCoordinate raised(centre().x - 2, centre().y + 1, centre().z);
    ASSERT_TRUE(m_pane.feed(TWireBytes().u8(106).coordinate(raised.x, raised.y, raised.z).u8(255).u16(138)));
    const int flatElevation = m_pane.session().getWorldMapStorage()->getElevation(flat);
    const int raisedElevation = m_pane.session().getWorldMapStorage()->getElevation(raised);
    // The 16 pixels enter the anchor formula below, so the test stops here if the object did not
    // lift the field.
    ASSERT_EQ(raisedElevation - flatElevation, 16) << "the table lifts the field";
    // The two numbers on the flat field have different colours, so they are not merged and must
    // show up as two entries of one controller.
    heal(flat, 30, 30);
    heal(flat, 1200, 180);
    heal(raised, 5, 30);
    // The controller and its QML item are awaited separately, because a controller may be there
    // before its item is.
    ASSERT_TRUE(m_pane.framesUntil([&] {
        auto* pFlat = numbers().controllerAt(flat);
        auto* pRaised = numbers().controllerAt(raised);
        return pFlat != nullptr && pFlat->item() != nullptr && pRaised != nullptr && pRaised->item() != nullptr;
    }));
    EXPECT_EQ(numbers().count(), 2u);
    auto* pFlat = numbers().controllerAt(flat);
    ASSERT_EQ(pFlat->getItemCount(), 2);
    EXPECT_EQ(pFlat->getTextForIndex(0), QStringLiteral("30"));
    EXPECT_EQ(pFlat->getTextForIndex(1), QStringLiteral("1200"));
    // The QML item reads its numbers through this property, so it has to point back to the very
    // controller that owns the item.
    EXPECT_EQ(pFlat->item()->property("controller").value<QObject*>(), pFlat);

    // The raised field's anchor lies its elevation higher and further left, scaled by the camera.
    const float s = m_pane.session().getWorldMapCamera()->getScaleFactor();
    const QPoint flatAnchor = pFlat->getPosition();
    const QPoint raisedAnchor = numbers().controllerAt(raised)->getPosition();
    // At a scale of 2 the raised anchor lies (-128 - 16) * 2 = -288 pixels across and (32 - 16) *
    // 2 = 32 pixels down from the flat one: four columns left, one row down, and 16 pixels of
    // elevation taken off both ways.
    EXPECT_EQ(raisedAnchor - flatAnchor, QPoint(int((-4 * 32 - 16) * s), int((32 - 16) * s)));

    // Out of range: nothing.
    EXPECT_EQ(pFlat->getTextForIndex(2), QString());
    EXPECT_FALSE(pFlat->getColorForIndex(-1).isValid());
    EXPECT_EQ(pFlat->getEffectPercentForIndex(7), 0.0);
}

TEST_F(MapWindowOverlays, ANumberOverAStillWorldComesWithTheNextFrameAndGoesWhenItEnds)
{
    // Some frames without numbers bring the overlay to rest first, so the number has to wake it.
    for (int frame = 0; frame < 3; ++frame)
        m_pane.frame();
    ASSERT_EQ(numbers().count(), 0u);
    const TWorldMapCoordinate field(centre().x + 1, centre().y, centre().z);
    heal(field, 12, 30);
    // A single frame on purpose: framesUntil would hide an overlay that notices the number some
    // frames late.
    m_pane.frame();
    EXPECT_EQ(numbers().count(), 1u) << "frames without numbers look for them again";
    EXPECT_NE(numbers().controllerAt(field), nullptr);
    m_pane.advanceClock(60000);
    EXPECT_TRUE(m_pane.framesUntil([&] { return numbers().count() == 0u; })) << "its item outlives the number";
}

TEST_F(MapWindowOverlays, WithNumbersSwitchedOffOnlyAGeometryChangeUpdatesThem)
{
    // The number comes while numbers are on; the overlay is switched off before any frame.
    const TWorldMapCoordinate field(centre().x + 1, centre().y + 1, centre().z);
    // The order matters: the number is in the session before the option goes off, so a count of
    // zero shows that the frames did not look and not that nothing was there.
    heal(field, 77, 30);
    auto& options = *m_pane.clientOptions();
    // The spy has to listen before the option changes. The signal comes later through the event
    // loop, so the test waits for it before it runs frames; otherwise they could still use the old
    // setting.
    QSignalSpy heard(&options, &marok::config::TClientOptions::mapWindowControllerOptionsChanged);
    options.setBoolOption(marok::config::EClientOption::GameWindowShowTextualEffects, false);
    ASSERT_TRUE(heard.wait());
    for (int frame = 0; frame < 5; ++frame)
        m_pane.frame();
    EXPECT_EQ(numbers().count(), 0u);
    // No frame runs between the resize and the check, so the geometry change itself must have
    // updated the numbers.
    m_pane.mapWindow()->setWidth(m_pane.mapWindow()->width() - 2);
    EXPECT_EQ(numbers().count(), 1u);
}

TEST_F(MapWindowOverlays, TutorialMarkersFollowTheirFieldsAtTheCamerasScale)
{
    const float s = m_pane.session().getWorldMapCamera()->getScaleFactor();
    // The pixel values below rest on this scale: a field of 32 is 64 pixels on the screen.
    ASSERT_EQ(s, 2.0f);
    auto& markers = *m_pane.overlays().tutorialMarkers();
    const auto at = [](int x, int y) {
        return std::make_shared<marok::gameactions::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(x, y, 7));
    };
    publish(std::make_shared<TGameActionAddGUITutorialMarker>(at(100, 100), nullptr, 5));
    QQuickItem* pItem = markers.itemOf(5);
    ASSERT_NE(pItem, nullptr);
    auto* pMarker = qobject_cast<marok::qmlcomponents::TTutorialMarkerQuickItem*>(pItem);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->getMarkerID(), 5);
    EXPECT_EQ(pItem->size(), QSizeF(64, 64));
    const QPointF first = pItem->position();
    // Both coordinates are 100 and the field's z is 7, so the marker's point is 32 * 107 = 3424 on
    // both axes before the camera's view matrix takes it to the screen.
    EXPECT_EQ(first, m_pane.session().getWorldMapCamera()->getViewMatrix().map(QPointF(32 * 107, 32 * 107)));

    publish(std::make_shared<TGameActionAddGUITutorialMarker>(at(101, 100), nullptr, 5));
    // The second action has the same marker ID, so it replaces the place and not the item; one
    // column further is 32 * 2 = 64 pixels.
    EXPECT_EQ(markers.itemOf(5), pItem) << "one item, moved";
    EXPECT_EQ(pItem->position(), first + QPointF(64, 0));

    // A marker elsewhere in the interface leaves the map alone, but the map's markers are placed.
    pItem->setPosition(QPointF(0, 0));
    // The item was moved to the corner by hand just before, so its return shows that even a marker
    // for a container slot makes the overlay place its own markers again. Marker 6 itself must not
    // enter the map's list.
    publish(std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<marok::gameactions::TLocationContainerWithSlotGameActionContext>(1, 2), nullptr, 6));
    EXPECT_EQ(markers.markers().size(), 1u);
    EXPECT_EQ(pItem->position(), first + QPointF(64, 0));

    // Removal empties the list at once, but the item is deleted later through the event loop. The
    // guarded pointer is what tells when that has happened; pItem must not be used from here on.
    QPointer<QQuickItem> pOld = pItem;
    publish(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    EXPECT_TRUE(markers.markers().empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pOld.isNull(); }, marok::test::waitLimitMilliseconds()));
    publish(std::make_shared<TGameActionAddGUITutorialMarker>(at(100, 100), nullptr, 5));
    ASSERT_NE(markers.itemOf(5), nullptr);
    m_pane.saveScreenshot(m_pane.grab(), QStringLiteral("tutorial-marker"));

    // The end of the session takes its markers with it; without a session a marker is kept but
    // nothing is made or moved.
    pOld = markers.itemOf(5);
    m_pane.connectSession(false);
    EXPECT_TRUE(markers.markers().empty());
    EXPECT_EQ(markers.itemOf(5), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pOld.isNull(); }, marok::test::waitLimitMilliseconds()));
    // Marker 9 comes after the session has gone: the list counts it, yet there is no camera to
    // place it by, so it has no item.
    publish(std::make_shared<TGameActionAddGUITutorialMarker>(at(102, 101), nullptr, 9));
    EXPECT_EQ(markers.markers().size(), 1u);
    EXPECT_EQ(markers.itemOf(9), nullptr);
    // The capture is the pane's first member, so it also covers the warnings from loading the QML,
    // not just those of this test's steps.
    EXPECT_EQ(m_pane.capture().warnings(), QStringList());
}

// A screen message is shown until its text storage takes it back; a session that follows has
// storages of its own, which never take back the last session's messages.
TEST_F(MapWindowOverlays, TheNextSessionShowsNoneOfTheLastSessionsScreenMessages)
{
    texts().setStatusLineMessage(QStringLiteral("You see a rat."), Qt::white, false);
    TSpeechBubbleController* pStatus = bubbles().fixedController(0);
    ASSERT_NE(pStatus, nullptr);
    ASSERT_TRUE(m_pane.framesUntil([&] { return pStatus->getIsVisible(); }));

    // The same session again keeps it.
    m_pane.connectSession(true);
    m_pane.frame();
    EXPECT_TRUE(pStatus->getIsVisible());

    marok::test::TKitSession next;
    ASSERT_TRUE(next.isLoaded());
    // The new session goes to the overlays alone, while frame() still runs the pane's own session.
    // That session's message was showing a frame ago, so only the change of session can have
    // hidden it.
    m_pane.overlays().setGameSession(next.pSession);
    m_pane.frame();
    EXPECT_FALSE(pStatus->getIsVisible());
    EXPECT_EQ(visibleBubbles(), 0);
    // The other session is a local that ends before the fixture does, so the overlays get the
    // pane's own session back before it goes.
    m_pane.overlays().setGameSession(m_pane.sessionPointer());
}

}  // namespace overlaysbehaviour_test

namespace overlaysbehaviour_test {

TEST(MapWindowOverlayTypes, AreRegisteredForTheMapWindowPane)
{
    TOverlayPane::prepare();
    QQmlEngine engine;
    for (const char* type : {"NumericalEffectOverlay", "SpeechBubbleOvelay", "MarokTutorialMarker"}) {
        QQmlComponent component(&engine);
        // Each type is made from a line of QML, as the pane would use it. A name missing from the
        // import leaves the component in error and create() returns null. The URL only gives the
        // inline text a place for error messages.
        component.setData(QByteArray("import QtQuick 2.15\nimport com.brantel.qmlcomponents 1.0\n") + type + " {}\n",
                          QUrl(QStringLiteral("qrc:/overlaytypeprobe.qml")));
        std::unique_ptr<QObject> pObject(component.create());
        EXPECT_NE(pObject, nullptr) << type << ": " << component.errorString().toStdString();
    }
}

TEST(MapWindowOverlayTypes, TheOwnCharactersArcsDrawFromItsHUDInfo)
{
    TOverlayPane::prepare();
    marok::test::TMessageCapture capture;
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/HitpointsManaArcHud.qml")));
    std::unique_ptr<QObject> pArcs(component.create());
    ASSERT_NE(pArcs, nullptr) << component.errorString().toStdString();
    marok::worldmap::TCreatureHUDQmlRenderInfo info;
    marok::worldmap::TCreatureHUDRenderInfo record;
    record.showArcs = 1;
    record.showHealthBar = 1;
    record.healthPercent = 40;
    record.arcDistance = 2.0f;
    // The info is filled before the arcs receive it, so the new width is there as soon as the
    // property is set and no event loop is needed. The width taken beforehand is that of arcs
    // without any info.
    info.update(record);
    const double narrow = pArcs->property("width").toDouble();
    pArcs->setProperty("hudInfo", QVariant::fromValue<QObject*>(&info));
    EXPECT_GT(pArcs->property("width").toDouble(), narrow) << "a larger distance widens the arcs";
    EXPECT_EQ(capture.warnings(), QStringList());
}

}  // namespace overlaysbehaviour_test
