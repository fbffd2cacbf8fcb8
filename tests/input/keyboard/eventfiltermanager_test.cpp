// Which filters the manager installs on the application for each state of the user interface,
// checked by which filters react to real key and mouse events.
#include "keyboardtestsupport.h"

#include "config/clientoptions.h"
#include "input/discardallkeyboardinputeventfilter.h"
#include "input/eventfiltermanager.h"
#include "input/hotkeyactiontable.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyeventhandler.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "main/casenames.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace marok::input {
namespace {

using marok::config::CHAT_MODE_OFF;
using test::pressKey;
using test::releaseKey;
using test::TInputWindow;

// One field per setter called in apply(), and all false describes a newly built manager.
// inverted() fills the fields by position, so a new or moved field has to be changed there too.
struct TFlags
{
    bool shortcutsEnabled = false;
    bool movementKeysEnabled = false;
    bool recordingShortcut = false;
    bool keyboardFocusTaken = false;
    bool contextMenuOpen = false;
    bool tutorialOverlayActive = false;
    bool gameWindowActive = false;
};

// Which filters reacted to the probes.
struct TReactions
{
    // The order of the fields counts, as one test below lists its expected reactions by position.
    bool shortcuts = false;
    bool keyEvents = false;
    bool recorder = false;
    bool discardAll = false;
    bool mouseButtons = false;

    bool operator==(const TReactions& other) const
    {
        return shortcuts == other.shortcuts && keyEvents == other.keyEvents && recorder == other.recorder
            && discardAll == other.discardAll && mouseButtons == other.mouseButtons;
    }
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same namespace
// as TReactions; otherwise a failure would print raw bytes.
void PrintTo(const TReactions& reactions, std::ostream* pStream)
{
    *pStream << "{shortcuts " << reactions.shortcuts << ", keyEvents " << reactions.keyEvents << ", recorder "
             << reactions.recorder << ", discardAll " << reactions.discardAll << ", mouseButtons "
             << reactions.mouseButtons << "}";
}

// The real handlers behind one manager: F1 is a hotkey that acts even while a dialog holds the
// keyboard, Up a tracked movement key.
class EventFilterManagerBase
{
protected:
    // Done in the constructor because this class is no test itself: it is combined with a plain
    // test in one fixture and with parameterized ones in others. The options are set after the
    // handler was built, and the handler picks the binding up from there.
    EventFilterManagerBase()
    {
        initHotkeyActionTable({});
        marok::config::THotkeyOptions options;
        options.setCurrentHotkeySetName(QStringLiteral("Mine"));
        marok::config::TMarokHotkeyActionSetting setting;
        setting.gameActionName = QStringLiteral("TakeScreenshot");
        options.addHotkey(QStringLiteral("Mine"), CHAT_MODE_OFF, QKeySequence(Qt::Key_F1), setting);
        m_pOptions->setHotkeyOptions(options);
        QObject::connect(m_pShortcuts.get(), &TKeyboardShortcutHandler::publishGameAction,
                         [this](const std::shared_ptr<gameactions::IGameAction>&) { ++m_published; });
        m_pStorage->setTrackedKeys({{Qt::Key_Up, false}});
    }

    // Sets the flags one after another, so the manager passes through states in between. The
    // filters at the end must depend on the final flags alone.
    void apply(const TFlags& flags)
    {
        m_manager.setShortcutsEnabled(flags.shortcutsEnabled);
        m_manager.setMovementKeysEnabled(flags.movementKeysEnabled);
        m_manager.setRecordingShortcut(flags.recordingShortcut);
        m_manager.setKeyboardFocusTaken(flags.keyboardFocusTaken);
        m_manager.setContextMenuOpen(flags.contextMenuOpen);
        m_manager.setTutorialOverlayActive(flags.tutorialOverlayActive);
        m_manager.setGameWindowActive(flags.gameWindowActive);
    }

    // One probe per filter, each with an event that the other filters let through.
    TReactions probe()
    {
        TReactions reactions;
        // Releases pass every filter but the key event handler looks at them.
        m_pStorage->onKeyPressed(Qt::Key_Up, false, Qt::NoModifier);
        // The key was marked as held directly in the storage, without an event. If the key event
        // handler is installed, this release clears it; if not, it stays held, and releaseKeys()
        // below cleans up for the next probe.
        releaseKey(m_window, Qt::Key_Up);
        reactions.keyEvents = m_pStorage->getPressedKeys().empty();
        m_pStorage->releaseKeys(false);

        // The counter runs on through the whole test, so only the increase during this press
        // counts.
        const int published = m_published;
        pressKey(m_window, Qt::Key_F1);
        reactions.shortcuts = m_published > published;

        // Created after the F1 press, so a recorder that also took F1 cannot affect the count. F2
        // has no binding in this fixture, so the shortcuts leave it alone.
        QSignalSpy recorded(&m_manager, &TEventFilterManager::keyboardShortcutRecorded);
        pressKey(m_window, Qt::Key_F2);
        reactions.recorder = recorded.count() > 0;

        // The signal is what tells this filter apart: another filter could swallow Escape too, but
        // would not emit it.
        QSignalSpy escape(m_manager.getDiscardAllKeyboardInputFilter(),
                          &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed);
        pressKey(m_window, Qt::Key_Escape);
        reactions.discardAll = escape.count() > 0;

        reactions.mouseButtons = !test::sendMiddlePress(m_window);
        return reactions;
    }

    // The members are built in this order and depend on it: the shortcut handler needs options and
    // chat mode, the key event handler needs the storage, and the manager needs all three
    // handlers.
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<test::TFakeChatModeSource> m_pChatMode = std::make_shared<test::TFakeChatModeSource>();
    std::shared_ptr<TKeyboardShortcutHandler> m_pShortcuts = std::make_shared<TKeyboardShortcutHandler>(m_pOptions,
                                                                                                        m_pChatMode);
    std::shared_ptr<TKeyboardStatusStorage> m_pStorage = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<TKeyEventHandler> m_pKeyEvents = std::make_shared<TKeyEventHandler>(m_pStorage);
    std::shared_ptr<TRecordKeyboardShortcutHandler> m_pRecorder = std::make_shared<TRecordKeyboardShortcutHandler>();
    TEventFilterManager m_manager{m_pShortcuts, m_pKeyEvents, m_pRecorder};
    int m_published = 0;
    TInputWindow m_window;
};

struct TFlagCase
{
    std::string name;
    TFlags flags;
};

// Every combination of the seven flags, named after the flags that are set.
std::vector<TFlagCase> allFlagCombinations()
{
    // The position in this list is the bit number used below, and the member pointers let one loop
    // set any flag.
    const std::vector<std::pair<const char*, bool TFlags::*>> flagNames = {
        {"Shortcuts", &TFlags::shortcutsEnabled},  {"Movement", &TFlags::movementKeysEnabled},
        {"Recording", &TFlags::recordingShortcut}, {"Focus", &TFlags::keyboardFocusTaken},
        {"ContextMenu", &TFlags::contextMenuOpen}, {"Tutorial", &TFlags::tutorialOverlayActive},
        {"GameWindow", &TFlags::gameWindowActive},
    };
    std::vector<TFlagCase> cases;
    // Seven flags give 128 cases. For example, bits 5 is binary 101, so entries 0 and 2 are set
    // and the case is called Shortcuts_Recording.
    for (unsigned bits = 0; bits < (1u << flagNames.size()); ++bits) {
        TFlagCase testCase;
        for (std::size_t index = 0; index < flagNames.size(); ++index) {
            const bool set = (bits & (1u << index)) != 0;
            testCase.flags.*flagNames[index].second = set;
            if (set)
                testCase.name += (testCase.name.empty() ? "" : "_") + std::string(flagNames[index].first);
        }
        // GoogleTest does not accept an empty test name, so the case without flags needs one of
        // its own.
        if (testCase.name.empty())
            testCase.name = "Nothing";
        cases.push_back(testCase);
    }
    return cases;
}

// The filters the flags call for.
TReactions wantedFilters(const TFlags& flags)
{
    // An open context menu and the tutorial both cut off the shortcuts, the movement keys and the
    // recorder; they differ only in how they treat a taken focus further down.
    const bool overlaid = flags.contextMenuOpen || flags.tutorialOverlayActive;
    TReactions wanted;
    // A taken focus does not remove this filter. It only restricts the handler, so that hotkeys
    // such as the screenshot keep working.
    wanted.shortcuts = flags.shortcutsEnabled && !overlaid && !flags.recordingShortcut;
    wanted.keyEvents = flags.movementKeysEnabled && !flags.keyboardFocusTaken && !overlaid && !flags.recordingShortcut;
    wanted.recorder = flags.recordingShortcut && !overlaid;
    // Over the tutorial a dialog or field that holds the keyboard gets its keys: only the game
    // screen behind the overlay is cut off.
    const bool tutorialBehindFocus = flags.tutorialOverlayActive && !flags.keyboardFocusTaken;
    // A context menu discards keys even while the focus is taken; the tutorial then does not, so
    // no keyboard filter remains. While recording, nothing is discarded, though an overlay also
    // keeps the recorder away.
    wanted.discardAll = (flags.contextMenuOpen || tutorialBehindFocus) && !flags.recordingShortcut;
    wanted.mouseButtons = flags.gameWindowActive;
    return wanted;
}

// Relies on the field order of TFlags.
TFlags inverted(const TFlags& flags)
{
    return {!flags.shortcutsEnabled, !flags.movementKeysEnabled,   !flags.recordingShortcut, !flags.keyboardFocusTaken,
            !flags.contextMenuOpen,  !flags.tutorialOverlayActive, !flags.gameWindowActive};
}

class EventFilterManagerFlags
    : public EventFilterManagerBase
    , public ::testing::TestWithParam<TFlagCase>
{
};

// Each case is reached twice, from a new manager and from the opposite flags. The second way
// changes every flag, so a filter that was left installed or not put back shows up.
TEST_P(EventFilterManagerFlags, ExactlyTheWantedFiltersSeeTheEvents)
{
    const TFlags& flags = GetParam().flags;
    EXPECT_EQ(probe(), TReactions()) << "a new manager installs nothing";

    apply(flags);
    EXPECT_EQ(probe(), wantedFilters(flags)) << "from the start state";
    // Checked separately because the probe cannot see it: F1 triggers an action that is allowed in
    // the restricted state too.
    EXPECT_EQ(m_pShortcuts->isRestricted(), flags.keyboardFocusTaken);

    apply(inverted(flags));
    apply(flags);
    EXPECT_EQ(probe(), wantedFilters(flags)) << "from the opposite state";
}

INSTANTIATE_TEST_SUITE_P(AllStates, EventFilterManagerFlags, ::testing::ValuesIn(allFlagCombinations()),
                         marok::test::TCaseNameMember());

class EventFilterManager
    : public EventFilterManagerBase
    , public ::testing::Test
{
protected:
    // What the game window sets while the game screen is shown.
    void showGameScreen()
    {
        m_manager.setShortcutsEnabled(true);
        m_manager.setMovementKeysEnabled(true);
        m_manager.setGameWindowActive(true);
    }
};

// Qt asks the most recently installed filter first, and a filter that consumes an event hides it
// from the rest. The key event handler must therefore come before the shortcuts, or it would miss
// keys bound to hotkeys.
TEST_F(EventFilterManager, TheKeyEventHandlerSeesAHotkeyThatTheShortcutsTake)
{
    marok::config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
    marok::config::TMarokHotkeyActionSetting setting;
    setting.gameActionName = QStringLiteral("TriggerActionButton_1.2");
    options.addHotkey(QStringLiteral("Mine"), CHAT_MODE_OFF, QKeySequence(Qt::Key_Up), setting);
    m_pOptions->setHotkeyOptions(options);
    showGameScreen();

    // The first round checks the order after the first installation, the second the order after
    // the menu has removed both filters and brought them back.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(pressKey(m_window, Qt::Key_Up)) << "the hotkey takes the key";
        EXPECT_EQ(m_published, round + 1);
        EXPECT_EQ(m_pStorage->getPressedKeys(), TKeyEntries({{Qt::Key_Up, false}})) << "round " << round;
        releaseKey(m_window, Qt::Key_Up);
        // The menu takes both filters away; they come back in their order.
        m_manager.setContextMenuOpen(true);
        m_manager.setContextMenuOpen(false);
    }
}

// Over the tutorial a dialog that comes up (the question before leaving it) gets its Return and
// Escape, while the game screen behind the overlay gets no key; the dialog gone, the discard is back.
TEST_F(EventFilterManager, ADialogOverTheTutorialGetsItsKeys)
{
    showGameScreen();
    m_manager.setTutorialOverlayActive(true);
    EXPECT_FALSE(pressKey(m_window, Qt::Key_Return)) << "the overlay discards the game screen's keys";
    // Dialog focus counts as taken focus here, which lifts the tutorial's discard without ending
    // the tutorial state.
    m_manager.setDialogFocus(true);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
        EXPECT_TRUE(pressKey(m_window, key)) << key;
    m_manager.setDialogFocus(false);
    EXPECT_FALSE(pressKey(m_window, Qt::Key_Return));
}

// The start screen holds the keyboard for its login fields: a dialog that opens and closes on it
// (the reason a recording failed) gives the keyboard back to the start screen, not to the hotkeys.
TEST_F(EventFilterManager, ADialogClosedOnTheStartScreenLeavesTheKeyboardWithTheStartScreen)
{
    m_manager.setShortcutsEnabled(true);
    m_manager.setKeyboardFocusTaken(true);
    // Two holders are now active, the start screen and the dialog. Releasing the dialog must leave
    // the other one standing, so they cannot share a single flag; the handler is free only when
    // neither holds the keyboard.
    m_manager.setDialogFocus(true);
    EXPECT_TRUE(m_pShortcuts->isRestricted());
    m_manager.setDialogFocus(false);
    EXPECT_TRUE(m_pShortcuts->isRestricted());
    // The game screen frees the keyboard; a dialog there takes it and gives it back.
    m_manager.setKeyboardFocusTaken(false);
    EXPECT_FALSE(m_pShortcuts->isRestricted());
    m_manager.setDialogFocus(true);
    EXPECT_TRUE(m_pShortcuts->isRestricted());
    m_manager.setDialogFocus(false);
    EXPECT_FALSE(m_pShortcuts->isRestricted());
}

// Names a setter and the value that by itself must make the manager remove the key event handler.
struct TRemovalCase
{
    std::string name;
    void (TEventFilterManager::*set)(bool);
    bool value;
};

class EventFilterManagerKeyRemoval
    : public EventFilterManagerBase
    , public ::testing::TestWithParam<TRemovalCase>
{
};

// Once the filter is gone it cannot see the key being released, so a held Up would count as
// pressed for good. Clearing the storage on removal prevents that.
TEST_P(EventFilterManagerKeyRemoval, RemovingTheKeyEventHandlerForgetsTheHeldKeys)
{
    m_manager.setShortcutsEnabled(true);
    m_manager.setMovementKeysEnabled(true);
    pressKey(m_window, Qt::Key_Up);
    ASSERT_EQ(m_pStorage->getPressedKeys(), TKeyEntries({{Qt::Key_Up, false}}));
    // Created after the press, so the count covers the removal alone: listeners hear of it exactly
    // once.
    QSignalSpy changed(m_pStorage.get(), &TKeyboardStatusStorage::changed);

    (m_manager.*GetParam().set)(GetParam().value);

    EXPECT_TRUE(m_pStorage->getPressedKeys().empty());
    EXPECT_EQ(changed.count(), 1);
    pressKey(m_window, Qt::Key_Up);
    EXPECT_TRUE(m_pStorage->getPressedKeys().empty()) << "no key reaches the storage now";
}

INSTANTIATE_TEST_SUITE_P(
    Flags, EventFilterManagerKeyRemoval,
    ::testing::Values(TRemovalCase{"MovementOff", &TEventFilterManager::setMovementKeysEnabled, false},
                      TRemovalCase{"FocusTaken", &TEventFilterManager::setKeyboardFocusTaken, true},
                      TRemovalCase{"ContextMenu", &TEventFilterManager::setContextMenuOpen, true},
                      TRemovalCase{"Tutorial", &TEventFilterManager::setTutorialOverlayActive, true},
                      TRemovalCase{"Recording", &TEventFilterManager::setRecordingShortcut, true}),
    marok::test::TCaseNameMember());

// The slot closes the menu from inside the filter's own signal, so the manager takes that filter
// off while it is still handling Escape. The key must still be consumed, and the filters for the
// game screen must be back afterwards.
TEST_F(EventFilterManager, EscapeClosesTheContextMenuAndTheFiltersComeBack)
{
    showGameScreen();
    m_manager.setContextMenuOpen(true);
    // What the context menu does with the filter's signal.
    QObject::connect(m_manager.getDiscardAllKeyboardInputFilter(),
                     &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed,
                     [this] { m_manager.setContextMenuOpen(false); });
    EXPECT_FALSE(pressKey(m_window, Qt::Key_F1));
    EXPECT_FALSE(pressKey(m_window, Qt::Key_Up)) << "keys behind the menu are swallowed";
    EXPECT_EQ(m_published, 0);
    EXPECT_TRUE(m_pStorage->getPressedKeys().empty());

    EXPECT_FALSE(pressKey(m_window, Qt::Key_Escape));

    EXPECT_EQ(probe(), (TReactions{true, true, false, false, true}));
}

// F1 is also a bound hotkey, but while recording it is only reported, together with its modifier,
// and publishes nothing.
TEST_F(EventFilterManager, TheRecordedShortcutReachesTheHotkeyEditorThroughTheManager)
{
    showGameScreen();
    m_manager.setRecordingShortcut(true);
    QSignalSpy recorded(&m_manager, &TEventFilterManager::keyboardShortcutRecorded);

    EXPECT_FALSE(pressKey(m_window, Qt::Key_F1, Qt::ShiftModifier));

    ASSERT_EQ(recorded.count(), 1);
    EXPECT_EQ(recorded.at(0).at(0).value<QKeySequence>(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    EXPECT_EQ(m_published, 0);
}

// The fixture's own manager has no flag set and installs nothing, so any reaction could only come
// from filters the destroyed one left on the application. The handlers themselves live on, as they
// are shared.
TEST_F(EventFilterManager, ADestroyedManagerLeavesNoFilterBehind)
{
    {
        TEventFilterManager manager(m_pShortcuts, m_pKeyEvents, m_pRecorder);
        manager.setShortcutsEnabled(true);
        manager.setMovementKeysEnabled(true);
        manager.setGameWindowActive(true);
    }
    EXPECT_EQ(probe(), TReactions());
}

}  // namespace
}  // namespace marok::input
