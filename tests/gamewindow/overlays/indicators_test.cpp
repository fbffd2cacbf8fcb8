// The frame-rate and latency indicator and the tournament playtime indicator with their views.
#include "overlaysfixture.h"

#include "config/clientoptions.h"
#include "game/playerdata.h"
#include "gameactions/gameaction.h"
#include "gamewindow/overlays/dailyremainingtournamentplaytimeindicatorcontroller.h"
#include "gamewindow/overlays/fpslatencyindicatorcontroller.h"

#include <QSignalSpy>

namespace marok::gamewindow::test {

TEST(FpsLatencyClass, TheLatencyFallsIntoItsClassOnlyOnceMeasured)
{
    // The values sit on both sides of each border: 199 is low and 200 medium, 499 is medium and
    // 500 high. Without a measurement the number is ignored, so 50 and 900 both read as measuring.
    const std::tuple<qint64, bool, const char*> cases[] = {
        {0, true, "low"},    {199, true, "low"},    {200, true, "medium"},    {499, true, "medium"},
        {500, true, "high"}, {90000, true, "high"}, {50, false, "measuring"}, {900, false, "measuring"},
    };
    for (const auto& [latency, measured, expected] : cases)
        EXPECT_EQ(TFPSLatencyIndicatorController::latencyClassText(
                      TFPSLatencyIndicatorController::latencyClass(latency, measured)),
                  expected)
            << latency << measured;
}

TEST(FpsLatencyValues, UnchangedFrameValuesSignalNothing)
{
    TFPSLatencyIndicatorController indicator;
    QSignalSpy frameRate(&indicator, &TFPSLatencyIndicatorController::currentFrameRateChanged);
    QSignalSpy latency(&indicator, &TFPSLatencyIndicatorController::currentLatencyChanged);
    QSignalSpy state(&indicator, &TFPSLatencyIndicatorController::currentLatencyStateChanged);
    QSignalSpy stability(&indicator, &TFPSLatencyIndicatorController::optimizedConnectionStabilityChanged);

    indicator.updateFrameValues(1, 59.5, 120, true, true);
    // Just the frame number differs from the call before, so each of the four spies must stay
    // where it was.
    indicator.updateFrameValues(2, 59.5, 120, true, true);
    EXPECT_EQ(frameRate.count(), 1);
    EXPECT_EQ(latency.count(), 1);
    // "low" was the state before anything was measured.
    EXPECT_EQ(state.count(), 0);
    EXPECT_EQ(stability.count(), 1);
    // The rate is shown with two decimals, so 59.5 becomes 59.50.
    EXPECT_EQ(indicator.currentFrameRate(), "59.50");
    // The frame count does move on with each call, even when no other value changed.
    EXPECT_EQ(indicator.currentFrameCount(), "2");

    // A latency of 620 lies beyond the border at 500, so the state leaves low for high and signals
    // for the first time.
    indicator.updateFrameValues(3, 60.0, 620, true, true);
    EXPECT_EQ(frameRate.count(), 2);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(indicator.currentLatencyState(), "high");
}

class FpsLatencyIndicatorTest : public OverlaysTest
{
};

TEST_F(FpsLatencyIndicatorTest, TheHotkeyTogglesTheViewWhichShowsTheValues)
{
    QQuickItem* pItem = createOverlayItem("FpsLatencyIndicator.qml", 160, 20);
    ASSERT_NE(pItem, nullptr);
    auto pIndicator = std::make_unique<TFPSLatencyIndicatorController>();
    pIndicator->setQuickItem(pItem);
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), pIndicator.get());
    showWindow(QSize(200, 40));
    // The indicator starts hidden, even with its window showing.
    EXPECT_FALSE(pItem->isVisible());

    // A neighbouring action number must be ignored; 164 is the one that toggles, both on and off.
    pIndicator->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(165));
    EXPECT_FALSE(pIndicator->isVisible());
    pIndicator->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(164));
    EXPECT_TRUE(pItem->isVisible());
    // Set after the view is attached, so the texts below arrive through its bindings. 230 lies
    // between 200 and 499, hence the medium icon.
    pIndicator->updateFrameValues(10, 58.25, 230, true, true);
    EXPECT_EQ(findItem(pItem, "fpsText")->property("text").toString(), englishText("fps_text").arg("58.25"));
    EXPECT_EQ(findItem(pItem, "latencyText")->property("text").toString(), englishText("latency_text").arg(230));
    EXPECT_EQ(findItem(pItem, "latencyIcon")->property("source").toUrl().toString(),
              "qrc:/images/latency/latency-medium.png");
    EXPECT_TRUE(findItem(pItem, "stabilityIcon")->isVisible());
    saveScreenshot(QStringLiteral("overlays"), QStringLiteral("fps_latency_indicator"));

    pIndicator->handleGameAction(std::make_shared<gameactions::TGameActionSimple>(164));
    EXPECT_FALSE(pItem->isVisible());
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

TEST_F(FpsLatencyIndicatorTest, EitherSideMayGoFirst)
{
    QQuickItem* pItem = createOverlayItem("FpsLatencyIndicator.qml", 160, 20);
    auto pIndicator = std::make_unique<TFPSLatencyIndicatorController>();
    pIndicator->setQuickItem(pItem);
    // When the controller goes first it has to clear the item's property, or the view's bindings
    // would go on reading a deleted object.
    pIndicator.reset();
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), nullptr);

    pIndicator = std::make_unique<TFPSLatencyIndicatorController>();
    pIndicator->setQuickItem(pItem);
    // Now the item goes first. The controller must notice and forget it, and setting no item
    // afterwards must not reach for the deleted one.
    delete pItem;
    EXPECT_EQ(pIndicator->quickItem(), nullptr);
    pIndicator->setQuickItem(nullptr);
}

class TournamentPlaytimeIndicatorTest : public OverlaysTest
{
protected:
    void SetUp() override
    {
        OverlaysTest::SetUp();
        // Switched on before the controller is built, so each test starts from an option that
        // would allow the indicator to show.
        m_services.pClientOptions->setBoolOption(config::EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator,
                                                 true);
        m_pIndicator = std::make_unique<TDailyRemainingTournamentPlaytimeIndicatorController>(
            m_services.pClientOptions);
    }

    std::unique_ptr<TDailyRemainingTournamentPlaytimeIndicatorController> m_pIndicator;
};

TEST_F(TournamentPlaytimeIndicatorTest, ItShowsOnlyOnTournamentWorldsWhileTheOptionIsOn)
{
    QSignalSpy visibility(m_pIndicator.get(), &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged);
    QSignalSpy remaining(m_pIndicator.get(),
                         &TDailyRemainingTournamentPlaytimeIndicatorController::remainingTimeChanged);
    // The option is on, but there is no session and so no tournament world.
    EXPECT_FALSE(m_pIndicator->isVisible());
    m_pIndicator->setGameSession(makeSession());
    // The signal comes with the new session although the indicator stays hidden, so it means "ask
    // again" and not that the visibility is different.
    EXPECT_EQ(visibility.count(), 1);
    EXPECT_EQ(remaining.count(), 1);
    EXPECT_FALSE(m_pIndicator->isVisible());

    // The world's type arrives after the session is set, and the indicator has to follow it
    // without being given the session again.
    m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeRegular);
    EXPECT_EQ(visibility.count(), 2);
    EXPECT_TRUE(m_pIndicator->isVisible());

    m_services.pClientOptions->setBoolOption(config::EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator,
                                             false);
    // The options announce their changes together, in the next turn of the event loop.
    ASSERT_TRUE(visibility.wait());
    EXPECT_EQ(visibility.count(), 3);
    EXPECT_FALSE(m_pIndicator->isVisible());

    m_services.pClientOptions->setBoolOption(config::EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator,
                                             true);
    m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeNone);
    EXPECT_FALSE(m_pIndicator->isVisible());
    m_pIndicator->setGameSession(nullptr);
    EXPECT_FALSE(m_pIndicator->isVisible());
}

TEST_F(TournamentPlaytimeIndicatorTest, TheViewShowsThePlaytimeOfThePlayerData)
{
    QQuickItem* pItem = createOverlayItem("RemainingTournamentPlaytimeIndicator.qml", 160, 20);
    ASSERT_NE(pItem, nullptr);
    // The view is attached before there is a session, so its text and visibility must follow from
    // later signals alone.
    m_pIndicator->setQuickItem(pItem);
    m_pIndicator->setGameSession(makeSession());
    m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeRegular);
    showWindow(QSize(200, 40));

    struct TCase
    {
        int type;
        qint64 daily;
        qint64 entire;
        QString text;
        const char* hourglass;
    };
    // The times are in seconds and shown as hours and minutes. Type 0 shows the daily time: 7500 s
    // are 125 minutes, or 2:05. Type 1 shows the entire time, 600 s as 0:10, which is little
    // enough for the short hourglass. Type 2 shows both, and the hours do not turn into days:
    // 90000 s give 25:00.
    const TCase cases[] = {
        {0, 7500, 0, "2:05", "hourglass-normal"},
        {1, 0, 600, "0:10", "hourglass-short"},
        {2, 3600, 90000, "1:00 / 25:00", "hourglass-normal"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.type);
        // A new spy for each case, so a signal from the case before cannot be taken for this one.
        QSignalSpy remaining(m_pIndicator.get(),
                             &TDailyRemainingTournamentPlaytimeIndicatorController::remainingTimeChanged);
        // The signal follows in a later turn of the event loop, so the texts may be read once the
        // wait below has seen it.
        m_pSession->getPlayerData()->setTournamentPlaytime(testCase.type, testCase.daily, testCase.entire);
        ASSERT_TRUE(remaining.wait());
        EXPECT_TRUE(pItem->isVisible());
        EXPECT_EQ(findItem(pItem, "remainingText")->property("text").toString(), testCase.text);
        EXPECT_EQ(findItem(pItem, "hourglass")->property("source").toUrl().toString(),
                  QStringLiteral("qrc:/images/%1.png").arg(testCase.hourglass));
    }
    saveScreenshot(QStringLiteral("overlays"), QStringLiteral("tournament_playtime_indicator"));
    EXPECT_TRUE(takeQmlWarnings().isEmpty());
}

}  // namespace marok::gamewindow::test
