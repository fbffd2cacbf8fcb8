// The button bar's cyclopedia button: which event it keeps, how long it lights, where its click
// opens the cyclopedia, and that a new session starts it afresh.
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/cyclopediaactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/cyclopedia/cyclopediabuttoncontroller.h"
#include "main/testwaits.h"
#include "shared/highlighttimer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace cyclopediabutton_test {

using marok::gameactions::TGameActionOpenCyclopedia;
using marok::gamewindow::TCyclopediaButtonController;
using marok::worldmap::TWorldMapCoordinate;

// Holds one controller and records what it publishes, so a test can raise events directly or
// through a session's signals and then read what a click opens. The services are declared first
// and so destroyed last, after the button.
class CyclopediaButtonTest : public ::testing::Test
{
protected:
    // The default is the controller's own duration, so plain tests run with the real light time; a
    // derived fixture passes a shorter one.
    explicit CyclopediaButtonTest(int highlightMilliseconds = TCyclopediaButtonController::HIGHLIGHT_MILLISECONDS)
        : m_button(std::make_unique<::shared::THighlightTimer>(highlightMilliseconds))
    {
        QObject::connect(&m_button, &TCyclopediaButtonController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_published.push_back(std::move(pAction));
                         });
    }

    // The one open action the click published.
    std::shared_ptr<TGameActionOpenCyclopedia> click()
    {
        // Emptied first, so the size check below counts this click alone and click() can be called
        // repeatedly in one test.
        m_published.clear();
        m_button.onCyclopediaButtonClicked();
        EXPECT_EQ(m_published.size(), 1U);
        // EXPECT_EQ does not stop the function, so the empty case is handled here instead of
        // calling front() on an empty vector. An action of another type also comes back as null.
        return m_published.empty() ? nullptr
                                   : std::dynamic_pointer_cast<TGameActionOpenCyclopedia>(m_published.front());
    }

    std::shared_ptr<marok::test::TGameSessionDouble> makeSession()
    {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    marok::test::TGameSessionServices m_services;
    TCyclopediaButtonController m_button;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

// The cases share one button, so a target or light left over from one case would also show in the
// next.
TEST_F(CyclopediaButtonTest, TheClickOpensThePendingTargetAndEndsTheLight)
{
    struct TCase
    {
        const char* name;
        std::function<void(TCyclopediaButtonController&)> event;
        int tab;
        quint32 value;
        TWorldMapCoordinate coordinate;
        float zoom;
    };
    // NaN means that no zoom was given. It is unequal even to itself, which is why the zoom check
    // below asks isnan() before it compares.
    const float notGiven = std::nanf("");
    const TCase cases[] = {
        {"nothing pending", [](TCyclopediaButtonController&) {}, 0, 0, {}, notGiven},
        {"new details of race 5",
         [](TCyclopediaButtonController& button) { button.onMonsterCyclopediaNewDetailsMessage(5); },
         1,
         5,
         {},
         notGiven},
        {"an active raid keeps the map's zoom",
         [](TCyclopediaButtonController& button) {
             button.onCyclopediaMapActiveRaidAdded({1000, 1020, 7});
         },
         4,
         0,
         {1000, 1020, 7},
         notGiven},
        {"an imminent raid brings its zoom",
         [](TCyclopediaButtonController& button) {
             // Unlike the active raid's event, this one carries a zoom, and the 2.0 must come back
             // in the action.
             button.onCyclopediaMapImminentRaidsChanged({1001, 1021, 6}, {2.0f});
         },
         4,
         0,
         {1001, 1021, 6},
         2.0f},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.event(m_button);
        const auto pOpen = click();
        ASSERT_NE(pOpen, nullptr);
        EXPECT_EQ(pOpen->getTab(), c.tab);
        EXPECT_EQ(pOpen->getValue(), c.value);
        EXPECT_EQ(pOpen->getCoordinate(), c.coordinate);
        EXPECT_TRUE(std::isnan(c.zoom) ? std::isnan(pOpen->getZoom()) : pOpen->getZoom() == c.zoom);
        EXPECT_FALSE(m_button.isHighlighted());
        // For a raid, the first click opens tab 4 and this second one tab 0, with no event in
        // between.
        EXPECT_EQ(click()->getTab(), 0) << "the target went with the click";
    }
}

TEST_F(CyclopediaButtonTest, TheLatestEventWinsAndEachLightsForTheFullTenMinutes)
{
    QSignalSpy changed(&m_button, &TCyclopediaButtonController::changed);
    m_button.onMonsterCyclopediaNewDetailsMessage(5);
    EXPECT_TRUE(m_button.isHighlighted());
    EXPECT_EQ(changed.count(), 1);
    // A timer this long keeps its time to the second; a restart after 2.5 s is told apart from
    // none by more than that.
    EXPECT_GT(m_button.highlightTimer().remainingMilliseconds(), 600000 - 1300);
    // Without a restart about 597500 ms would be left after this wait. Even a full second of
    // rounding gives only 598500, still below the limit of 598700.
    QTest::qWait(2500);
    m_button.onCyclopediaMapActiveRaidAdded({1000, 1020, 7});
    // The light was already on, yet the signal comes again: it reports each event here, not only a
    // switch between dark and lit.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_GT(m_button.highlightTimer().remainingMilliseconds(), 600000 - 1300) << "restarted";
    EXPECT_EQ(click()->getTab(), 4);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(CyclopediaButtonTest, AClickWithoutLightChangesNothingOnTheButton)
{
    QSignalSpy changed(&m_button, &TCyclopediaButtonController::changed);
    EXPECT_EQ(click()->getTab(), 0);
    EXPECT_EQ(changed.count(), 0);
}

// Shortens the light to 50 ms so that its end can be waited for.
class CyclopediaButtonExpiryTest : public CyclopediaButtonTest
{
protected:
    CyclopediaButtonExpiryTest()
        : CyclopediaButtonTest(50)
    {
    }
};

TEST_F(CyclopediaButtonExpiryTest, TheTargetExpiresWithTheLight)
{
    QSignalSpy changed(&m_button, &TCyclopediaButtonController::changed);
    m_button.onMonsterCyclopediaNewDetailsMessage(5);
    // qWaitFor() runs the event loop, which the timer needs to fire, and returns as soon as the
    // light is out. The limit is used up only on failure.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_button.isHighlighted(); }, marok::test::waitLimitMilliseconds()));
    // One signal for the light going on, one for its end.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(m_button.pendingTarget()));
    EXPECT_EQ(click()->getTab(), 0);
}

TEST_F(CyclopediaButtonTest, ANewSessionStartsWithoutLightAndOnlyItsOwnEventsCount)
{
    const auto pFirst = makeSession();
    m_button.connectToGameSession(pFirst);
    Q_EMIT pFirst->getCyclopediaProtocolMessageHandler()->monsterCyclopediaNewDetailsForMonster(5);
    EXPECT_TRUE(m_button.isHighlighted());
    // This comes from the map storage, not the protocol handler, so both sources of the first
    // session are exercised.
    Q_EMIT pFirst->getCyclopediaMapStorage()->imminentRaidAnnouncement({1001, 1021, 6}, {3.0f});
    EXPECT_EQ(m_button.highlightTimer().isHighlighted(), true);

    const auto pSecond = makeSession();
    m_button.connectToGameSession(pSecond);
    EXPECT_FALSE(m_button.isHighlighted());
    // The raid of the first session would have opened tab 4; the change of session dropped it with
    // the light.
    EXPECT_EQ(click()->getTab(), 0);
    // The first session's storages may live on; they no longer reach the button.
    Q_EMIT pFirst->getCyclopediaMapStorage()->activeRaidAdded({1000, 1020, 7});
    EXPECT_FALSE(m_button.isHighlighted());
    Q_EMIT pSecond->getCyclopediaMapStorage()->activeRaidAdded({1000, 1020, 7});
    EXPECT_TRUE(m_button.isHighlighted());
    // Null is a valid session here and ends the light that the second session's raid has just lit.
    m_button.connectToGameSession(nullptr);
    EXPECT_FALSE(m_button.isHighlighted());
}

}  // namespace cyclopediabutton_test
