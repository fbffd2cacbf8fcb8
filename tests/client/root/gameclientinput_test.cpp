// The game client's option hooks and its movement keys through the event filters.
#include "gameclienttestfixture.h"

namespace gameclienttest {
namespace {

// --- option hooks ----------------------------------------------------------------------------

struct TFrameFlagCase
{
    std::string name;
    marok::config::EClientOption option;
    bool marok::shared::TDisplayValues::*flag;
};

class GameClientFrameFlagTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TFrameFlagCase>
{
};

TEST_P(GameClientFrameFlagTest, CreatureFrameFlagsFollowTheOptions)
{
    const TFrameFlagCase& testCase = GetParam();
    makeClient().initialize();
    EXPECT_TRUE(marok::shared::displayValues.*testCase.flag);

    m_pOptions->setBoolOption(testCase.option, false);
    // The options announce their area once control returns to the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(marok::shared::displayValues.*testCase.flag); },
                                marok::test::waitLimitMilliseconds()));
    m_pOptions->setBoolOption(testCase.option, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return marok::shared::displayValues.*testCase.flag; },
                                marok::test::waitLimitMilliseconds()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameClientFrameFlagTest,
    ::testing::Values(TFrameFlagCase{"CombatShowFrames", marok::config::EClientOption::CombatShowFrames,
                                     &marok::shared::TDisplayValues::showCreatureFrames},
                      TFrameFlagCase{"CombatShowPvpFrames", marok::config::EClientOption::CombatShowPvpFrames,
                                     &marok::shared::TDisplayValues::showPvpFrames},
                      TFrameFlagCase{"GameWindowShowTargetFrame",
                                     marok::config::EClientOption::GameWindowShowTargetFrame,
                                     &marok::shared::TDisplayValues::showTargetFrame}),
    marok::test::TCaseNameMember());

TEST_F(GameClientTest, TheMouseHighlightFlagIsTheNegatedOption)
{
    m_pOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, false);
    makeClient().initialize();
    EXPECT_TRUE(marok::shared::displayValues.noMouseHighlight);

    for (bool highlight : {true, false, true}) {
        m_pOptions->setBoolOption(marok::config::EClientOption::MouseHighlightTarget, highlight);
        EXPECT_EQ(marok::shared::displayValues.noMouseHighlight, !highlight) << highlight;
    }
}

TEST_F(GameClientTest, UiCachingIsOffOnlyWithTheSoftwareRenderer)
{
    for (const auto renderer :
         {marok::config::EQtRenderer::Software, marok::config::EQtRenderer::OpenGL, marok::config::EQtRenderer::Auto}) {
        marok::config::setActiveRenderer(renderer);
        makeClient().initialize();
        EXPECT_EQ(m_engine.rootContext()->contextProperty(QStringLiteral("UICachingEnabled")).toBool(),
                  renderer != marok::config::EQtRenderer::Software)
            << int(renderer);
        m_pClient.reset();
    }
}

TEST_F(GameClientTest, DisplayDurationsComeFromTheConfiguration)
{
    writeUserConfig("[GRAPHICS]\nmissileFlyDelayMsec=210\nnumericalEffectDisplayDurationMsec=1500\n"
                    "numericalEffectMergeDurationMsec=40\ntemporaryMarkDisplayDurationMsec=2500\n"
                    "[DEBUG]\nshowSpeechBubbleBoundingRect=true\n");
    makeClient().initialize();

    const auto& values = marok::shared::displayValues;
    EXPECT_EQ(values.missileFlyDelayMsec, 210);
    EXPECT_EQ(values.numericalEffectDisplayDurationMsec, 1500);
    EXPECT_EQ(values.numericalEffectMergeDurationMsec, 40);
    EXPECT_EQ(values.temporaryMarkDisplayDurationMsec, 2500);
    EXPECT_TRUE(values.showSpeechBubbleBoundingRect);
    EXPECT_NE(marok::gamewindow::dialogStackControllerInstance, nullptr);
    EXPECT_EQ(::shared::clockServiceInstance, m_pClient->getClock());
}

TEST_F(GameClientTest, TheControlSchemeSelectsItsMouseMappingAndTheLootSchemeFollows)
{
    TTestGameClient& client = makeClient();
    client.initialize();
    const auto pMapper = client.getMouseInputMapper();
    EXPECT_EQ(pMapper->getControlScheme(), int(m_pOptions->getControlScheme()));

    const std::vector<std::pair<marok::config::EControlScheme, marok::config::ELootScheme>> choices{
        {marok::config::EControlScheme::Legacy, marok::config::ELootScheme::Left},
        {marok::config::EControlScheme::LeftSmartClick, marok::config::ELootScheme::ShiftRight},
        {marok::config::EControlScheme::Classic, marok::config::ELootScheme::Right}};
    for (const auto& [scheme, loot] : choices) {
        m_pOptions->setControlScheme(scheme);
        m_pOptions->setLootScheme(loot);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pMapper->getControlScheme() == int(scheme); },
                                    marok::test::waitLimitMilliseconds()))
            << int(scheme);
        EXPECT_EQ(pMapper->getLootScheme(), int(loot));
        EXPECT_FALSE(pMapper->getActiveBindings().empty());
    }
    // The last choice, classic with right-click looting, edits the classic table.
    EXPECT_EQ(pMapper->getGameActionTypes(0, Qt::RightButton, Qt::NoModifier),
              (std::vector<int>{33, 34, 3, 12, 5, 4, 26, 27, 158}));
}

// --- movement keys ---------------------------------------------------------------------------

// One step of the player at the keyboard: a key event, or the application losing or regaining
// the keyboard. A modifier key's press carries the modifiers held before it, as the platforms
// send it; the event adds the pressed modifier itself.
struct TKeyboardStep
{
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
    Qt::ApplicationState applicationState = Qt::ApplicationActive;
};

TKeyboardStep keyPress(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
{
    return {QEvent::KeyPress, key, modifiers, autoRepeat};
}

TKeyboardStep keyRelease(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {QEvent::KeyRelease, key, modifiers};
}

TKeyboardStep applicationState(Qt::ApplicationState state)
{
    return {QEvent::ApplicationStateChange, 0, Qt::NoModifier, false, state};
}

std::string describeMovementIntent(const marok::gameactions::IGameAction& action)
{
    const auto& movement = static_cast<const marok::input::TGameActionPlayerMovementIntent&>(action);
    const auto pIntent = movement.getIntent();
    switch (pIntent->getIntentType()) {
    case marok::input::Direction:
        return "Direction "
            + std::to_string(static_cast<const marok::input::TMovementIntentDirection&>(*pIntent).getDirection());
    case marok::input::Rotate:
        return "Rotate "
            + std::to_string(static_cast<const marok::input::TMovementIntentRotate&>(*pIntent).getDirection());
    case marok::input::Stop:
        return "Stop";
    case marok::input::TargetCoordinate:
        break;
    }
    return "TargetCoordinate";
}

struct TMovementKeysCase
{
    std::string name;
    std::vector<TKeyboardStep> steps;
    std::vector<std::string> published;
};

class GameClientMovementKeysTest
    : public GameClientTest
    , public ::testing::WithParamInterface<TMovementKeysCase>
{
};

TEST_P(GameClientMovementKeysTest, KeyEventsThroughTheFiltersPublishTheChangedIntents)
{
    TTestGameClient& client = makeClient();
    client.initialize();
    // What the game window sets while the game screen is shown.
    client.getEventFilterManager()->setShortcutsEnabled(true);
    client.getEventFilterManager()->setMovementKeysEnabled(true);
    std::vector<std::string> published;
    QObject::connect(&client, &TGameClient::publishGameAction,
                     [&published](const std::shared_ptr<IGameAction>& pAction) {
                         if (pAction->getType() == marok::input::TGameActionPlayerMovementIntent::TYPE_ID)
                             published.push_back(describeMovementIntent(*pAction));
                     });
    QObject receiver;

    for (const TKeyboardStep& step : GetParam().steps) {
        if (step.type == QEvent::ApplicationStateChange) {
            Q_EMIT qGuiApp->applicationStateChanged(step.applicationState);
            continue;
        }
        QKeyEvent event(step.type, step.key, step.modifiers, QString(), step.autoRepeat);
        QCoreApplication::sendEvent(&receiver, &event);
    }

    EXPECT_EQ(published, GetParam().published);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameClientMovementKeysTest,
    ::testing::Values(TMovementKeysCase{"HoldingUpWalksNorthOnce",
                                        {keyPress(Qt::Key_Up), keyPress(Qt::Key_Up, Qt::NoModifier, true),
                                         keyPress(Qt::Key_Up, Qt::NoModifier, true), keyRelease(Qt::Key_Up)},
                                        {"Direction 0", "Stop"}},
                      TMovementKeysCase{"TheKeyPressedLastDecides",
                                        {keyPress(Qt::Key_Up), keyPress(Qt::Key_Left), keyRelease(Qt::Key_Up),
                                         keyRelease(Qt::Key_Left)},
                                        {"Direction 0", "Direction 6", "Stop"}},
                      TMovementKeysCase{"CtrlUpTurnsNorth",
                                        {keyPress(Qt::Key_Control), keyPress(Qt::Key_Up, Qt::ControlModifier),
                                         keyRelease(Qt::Key_Up, Qt::ControlModifier)},
                                        {"Rotate 0", "Stop"}},
                      TMovementKeysCase{"CtrlShiftUpDoesNotTurnWhileRotationWithShiftIsOff",
                                        {keyPress(Qt::Key_Control), keyPress(Qt::Key_Shift, Qt::ControlModifier),
                                         keyPress(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier)},
                                        {}},
                      TMovementKeysCase{"NumLockForgetsTheNumberBlockKeys",
                                        {keyPress(Qt::Key_Home, Qt::KeypadModifier), keyPress(Qt::Key_NumLock),
                                         keyRelease(Qt::Key_Home, Qt::KeypadModifier)},
                                        {"Direction 7", "Stop"}},
                      TMovementKeysCase{"ANumberBlockArrowIsTheArrowKey",
                                        {keyPress(Qt::Key_Up, Qt::KeypadModifier), keyPress(Qt::Key_Up),
                                         keyRelease(Qt::Key_Up, Qt::KeypadModifier)},
                                        {"Direction 0", "Stop"}},
                      TMovementKeysCase{"OnlyTheNumberBlocksHomeWalks",
                                        {keyPress(Qt::Key_Home), keyRelease(Qt::Key_Home),
                                         keyPress(Qt::Key_Home, Qt::KeypadModifier),
                                         keyRelease(Qt::Key_Home, Qt::KeypadModifier)},
                                        {"Direction 7", "Stop"}},
                      TMovementKeysCase{"AnotherApplicationTakesEveryHeldKey",
                                        {applicationState(Qt::ApplicationActive), keyPress(Qt::Key_Right),
                                         applicationState(Qt::ApplicationInactive), keyPress(Qt::Key_Down),
                                         applicationState(Qt::ApplicationActive), keyRelease(Qt::Key_Right)},
                                        {"Direction 2", "Stop"}}),
    marok::test::TCaseNameMember());

TEST_F(GameClientTest, ADelayedCheckPublishesWhatChangedMeanwhile)
{
    TTestGameClient& client = makeClient();
    client.initialize();
    std::vector<std::string> published;
    QObject::connect(&client, &TGameClient::publishGameAction,
                     [&published](const std::shared_ptr<IGameAction>& pAction) {
                         if (pAction->getType() == marok::input::TGameActionPlayerMovementIntent::TYPE_ID)
                             published.push_back(describeMovementIntent(*pAction));
                     });
    const auto pStorage = client.getKeyboardStatusStorage();
    pStorage->blockSignals(true);
    pStorage->onKeyPressed(Qt::Key_Left, false, Qt::NoModifier);
    pStorage->blockSignals(false);

    Q_EMIT pStorage->checkForChangeAfterDelay(0);
    EXPECT_TRUE(published.empty()) << "the check waits for its timer";
    EXPECT_TRUE(QTest::qWaitFor([&published] { return !published.empty(); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(published, std::vector<std::string>{"Direction 6"});
}

TEST_F(GameClientTest, ChecksWithNoKeyHeldPublishNothing)
{
    TTestGameClient& client = makeClient();
    client.initialize();
    QSignalSpy published(&client, &TGameClient::publishGameAction);

    client.onKeyboardStatusStorageChanged();
    client.checkKeyboardStatusStorageAfterDelay(0);
    runPendingEvents();

    EXPECT_EQ(published.count(), 0);
}

}  // namespace
}  // namespace gameclienttest
