// Switching between the start and the game face: what changes once per switch, and what the
// game face hands to the map window and the dialogs.
#include "gamewindowfixture.h"

#include "game/webinformationuploaders.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/objectactions.h"
#include "gamewindow/draganddrop/draganddropcontroller.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"
#include "main/testwaits.h"
#include "sound/gameactionsoundtrigger.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

quint32 soundOf(const std::shared_ptr<gameactions::IGameAction>& pAction)
{
    // 1 for the start screen, 0 for the game screen, 99 for anything else.
    const auto pSound = std::dynamic_pointer_cast<sound::TGameActionSoundTrigger>(pAction);
    const auto* pState = pSound ? std::get_if<sound::TGameWindowState>(&pSound->getSound()) : nullptr;
    return pState ? (*pState ? 1U : 0U) : 99U;
}

class GameWindowFaces : public GameWindowTest
{
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        createController();
        m_published.clear();
    }
};

// The end of a session asks for the start screen from two sides: one switch, one round of web
// requests, one signal.
TEST_F(GameWindowFaces, TheStartScreenTwiceSwitchesSignalsAndAsksTheWebServiceOnce)
{
    m_pController->showGameScreen();
    QSignalSpy state(m_pController.get(), &TGameWindowController::gameWindowStateChanged);
    QSignalSpy shown(m_pController.get(), &TGameWindowController::startScreenNowDisplayed);
    QSignalSpy background(m_pPlaceholder, SIGNAL(backgroundImageVisibleChanged()));
    QSignalSpy live(m_pController.get(), &TGameWindowController::liveInformationChanged);
    // A day later the cached answers are stale, and without a new answer nothing is cached again:
    // every round would ask.
    setBerlinTime(QDate(2026, 3, 11), QTime(12, 0));
    marok::test::TFakeHttpResponse silent;
    silent.hold = true;
    m_server.setDefaultResponse(silent);
    const auto webRequests = [this] { return m_server.requestedPaths().count(QByteArrayLiteral("/clientservices")); };
    // The first showing's round, from the controller's construction, has reached the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return webRequests() >= 2; }, marok::test::waitLimitMilliseconds()));
    const int requestsBefore = webRequests();
    window().setColor(Qt::red);

    m_pController->showStartScreen();
    window().setColor(Qt::red);
    m_pController->showStartScreen();

    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(background.count(), 1);
    EXPECT_TRUE(m_pPlaceholder->property("backgroundImageVisible").toBool());
    // The colour was set by the first call only.
    EXPECT_EQ(window().color(), QColor(Qt::red));
    EXPECT_EQ(publishedTypes(), (std::vector<int>{302, 302}));
    EXPECT_EQ(soundOf(m_published.at(1)), 1U);
    // The live figures and the boosted creature, once each. The first round's requests may be
    // held too, so only this round's own requests tell that it reached the server; the marker
    // then lets anything more the client set out to ask arrive before they are counted.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return webRequests() - requestsBefore >= 2; }, marok::test::waitLimitMilliseconds()));
    ASSERT_GE(m_server.requestsBeforeMarker(), 0);
    EXPECT_EQ(webRequests() - requestsBefore, 2);
    EXPECT_TRUE(m_pController->gameWindowState().isEmpty());
    EXPECT_FALSE(m_pEventFilterManager->shortcutsEnabled());
    EXPECT_FALSE(m_pEventFilterManager->movementKeysEnabled());
    EXPECT_TRUE(item("startFace")->isVisible());
}

TEST_F(GameWindowFaces, TheGameScreenTurnsTheGameInputOnAndStopsWatchingCapsLock)
{
    QSignalSpy shown(m_pController.get(), &TGameWindowController::gameScreenNowDisplayed);
    m_pController->showGameScreen();

    EXPECT_EQ(m_pController->gameWindowState(), QStringLiteral("INGAME"));
    EXPECT_EQ(window().color(), QColor(Qt::black));
    EXPECT_FALSE(m_pPlaceholder->property("backgroundImageVisible").toBool());
    EXPECT_TRUE(m_pEventFilterManager->shortcutsEnabled());
    EXPECT_TRUE(m_pEventFilterManager->movementKeysEnabled());
    EXPECT_TRUE(m_pEventFilterManager->gameWindowActive());
    EXPECT_EQ(shown.count(), 1);
    ASSERT_EQ(publishedTypes(), (std::vector<int>{302}));
    EXPECT_EQ(soundOf(m_published.front()), 0U);
    EXPECT_FALSE(m_pController->getLiveInformationRequestUploader().getTimer().isActive());
    EXPECT_TRUE(item("gameFace")->isVisible());
    EXPECT_FALSE(item("startFace")->isVisible());

    // Caps lock is read on key releases only while the start screen shows.
    m_capsLock = true;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&window(), &release);
    EXPECT_FALSE(m_pController->isCapsLockActive());
}

TEST_F(GameWindowFaces, TheGameFaceHoldsEveryNamedPane)
{
    for (const char* name :
         {"mapWindowPane", "gamewindowUpperPane", "cooldownBar", "marokFpsLatencyIndicator",
          "marokRemainingTournamentPlaytimeIndicator", "tutorialOverlay", "dragApperanceInstanceIcon", "renderDriver",
          "dialogPlaceholder", "mainFrame", "chat", "bottomActionBars", "leftActionBars", "rightActionBars",
          "leftSidebarManager", "leftSidebarPlaceholder", "rightSidebarManager", "rightSidebarPlaceholder"})
        EXPECT_NE(item(name), nullptr) << name;
    EXPECT_EQ(m_pController->mapWindowPaneItem(), item("mapWindowPane"));
    EXPECT_NE(m_pController->renderDriver(), nullptr);
    EXPECT_NE(m_pController->targetSelectionController(), nullptr);
    EXPECT_EQ(
        engine().rootContext()->contextProperty(QStringLiteral("marokTargetSelectionController")).value<QObject*>(),
        static_cast<QObject*>(m_pController->targetSelectionController()));
}

TEST_F(GameWindowFaces, TheDragAndDropControllerIsPublishedUntilTheGameWindowGoes)
{
    TDragAndDropController* pController = TDragAndDropController::fromQmlContext(engine().rootContext());
    ASSERT_NE(pController, nullptr);
    EXPECT_EQ(pController, m_pController->dragAndDropController());
    EXPECT_EQ(pController->parent(), m_pController->gameWindowItem());

    // The game face's icon is the one that shows a drag; it hides again when the drag ends.
    m_pController->showGameScreen();
    QQuickItem* pIcon = item("dragApperanceInstanceIcon");
    auto pPayload = std::make_shared<gameactions::TGameActionMoveObject>(
        std::make_shared<gameactions::TLocationInventoryGameActionContext>(3), nullptr, 1);
    pController->startDrag(nullptr, pPayload);
    EXPECT_TRUE(pIcon->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window(), &escape);
    EXPECT_FALSE(pController->isDragging());
    EXPECT_FALSE(pIcon->isVisible());
    EXPECT_EQ(pIcon->property("typeid").toInt(), 0);

    m_pController.reset();
    EXPECT_TRUE(engine().rootContext()->contextProperty(TDragAndDropController::CONTEXT_PROPERTY_NAME).isNull());
}

TEST_F(GameWindowFaces, OptionsReachThePanes)
{
    m_pOptions->setBoolOption(config::EClientOption::CooldownBarEnabled, false);
    m_pOptions->setIntOption(config::EClientOption::AntialiasingMode, 1);
    m_pOptions->setIntOption(config::EClientOption::MapWindowHeight, 420);
    m_pController->onClientOptionsChangedAfterShowGameWindows();
    EXPECT_FALSE(item("cooldownBar")->isVisible());
    EXPECT_TRUE(m_pPlaceholder->property("backgroundImageSmooth").toBool());
    EXPECT_EQ(item("gamewindowUpperPane")->property("desiredMapWindowHeight").toInt(), 420);
}

// The map pane takes the height that the bars and the chat leave; the chat stays a strip between
// its minimum and a fifth of the height, whatever height the options stored; a stored height
// that equals the pane's keeps it.
TEST_F(GameWindowFaces, TheMapTakesTheHeightAndTheChatStaysAStrip)
{
    m_pController->showGameScreen();
    struct TCase
    {
        const char* name;
        qreal windowHeight;
        int storedMapHeight;
        int chatHeight;  // -1: what the stored height leaves
    };
    const TCase cases[] = {
        {"the default height in a tall window gives the room to the map", 1000, 352, 200},
        {"the smallest height in a middle window", 800, 176, 160},
        {"a stored height that leaves a modest chat is kept", 1000, -150, 150},
        {"a stored height beyond the window leaves the chat its minimum", 600, 2000, 120},
    };
    // The layouts place their items when the window is drawn.
    showWindow(QSize(1280, 1000));
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_pPlaceholder->setHeight(testCase.windowHeight);
        ASSERT_TRUE(QTest::qWaitFor([this, &testCase] { return item("mainFrame")->height() == testCase.windowHeight; },
                                    marok::test::waitLimitMilliseconds()));
        const int between = int(item("cooldownBar")->height() + item("bottomActionBars")->height());
        const int centre = int(testCase.windowHeight);
        // Negative: a map height that leaves that much for the chat.
        const int stored = testCase.storedMapHeight >= 0 ? testCase.storedMapHeight
                                                         : centre - between + testCase.storedMapHeight;
        m_pOptions->setIntOption(config::EClientOption::MapWindowHeight, stored);
        const int mapHeight = centre - between - testCase.chatHeight;
        // The chat takes what the map leaves in the same layout: both are waited for.
        EXPECT_TRUE(QTest::qWaitFor(
            [this, mapHeight, &testCase] {
                return int(item("gamewindowUpperPane")->height()) == mapHeight
                    && int(item("chat")->height()) == testCase.chatHeight;
            },
            marok::test::waitLimitMilliseconds()))
            << "the map pane is " << item("gamewindowUpperPane")->height() << ", not " << mapHeight;
        EXPECT_EQ(int(item("chat")->height()), testCase.chatHeight);
        // The height the pane reports back (its next change) is one it keeps.
        m_pOptions->setIntOption(config::EClientOption::MapWindowHeight, mapHeight);
        QCoreApplication::processEvents();
        window().grabWindow();
        EXPECT_EQ(int(item("gamewindowUpperPane")->height()), mapHeight);
    }
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("game-face-heights"));
}

TEST_F(GameWindowFaces, MusicIsMutedByEitherVolumeTheAnthemByItsOwnOption)
{
    m_pOptions->setIntOption(config::EClientOption::SoundMasterVolume, 50);
    m_pOptions->setIntOption(config::EClientOption::SoundMusicVolume, 50);
    m_pOptions->setBoolOption(config::EClientOption::SoundAnthemEnabled, true);
    EXPECT_FALSE(m_pController->musicMuted());
    EXPECT_FALSE(m_pController->anthemMuted());
    m_pOptions->setIntOption(config::EClientOption::SoundMusicVolume, 0);
    EXPECT_TRUE(m_pController->musicMuted());
    EXPECT_FALSE(m_pController->anthemMuted());
    m_pOptions->setIntOption(config::EClientOption::SoundMusicVolume, 50);
    m_pOptions->setIntOption(config::EClientOption::SoundMasterVolume, 0);
    EXPECT_TRUE(m_pController->musicMuted());
}

}  // namespace

}  // namespace marok::gamewindow::test
