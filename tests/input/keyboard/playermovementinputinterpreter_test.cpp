// Which keys walk and turn the player: the fixed keys, the walk hotkeys of the current set and
// chat mode, the rotation options, and the queries over the held keys.
#include "keyboardtestsupport.h"

#include "config/clientoptions.h"
#include "input/playermovementinputinterpreter.h"
#include "main/casenames.h"
#include "main/testwaits.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace marok::input {
namespace playermovementinputinterpreter_test {

using marok::config::CHAT_MODE_OFF;
using marok::config::CHAT_MODE_ON;
using marok::config::EClientOption;
using marok::config::TMarokHotkeyActionSetting;
using test::TFakeChatModeSource;

// The set has to be the current one when a hotkey is added under it, so bind() makes this name
// current first and the bound keys count at once.
const QString SET = QStringLiteral("Mine");

// The three arguments of one key press as the status storage receives them.
struct TPress
{
    int key;
    bool keypad;
    // The modifiers reported with this key, independent of earlier presses: after Ctrl went down,
    // a following Up must still carry ControlModifier, or it counts as a plain Up.
    Qt::KeyboardModifiers modifiers;
};

// Has no gtest base of its own, so that a parameterized and a plain fixture can both derive from
// it without inheriting testing::Test twice.
class PlayerMovementInputInterpreterBase
{
protected:
    // Adds one hotkey by changing a copy of the hotkey options and handing the whole copy back;
    // without the final setHotkeyOptions the options would keep their old state. It works before
    // the interpreter exists as well as on a live one.
    void bind(uint8_t chatMode, const QKeySequence& keySequence, const char* actionName)
    {
        marok::config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
        options.setCurrentHotkeySetName(SET);
        TMarokHotkeyActionSetting setting;
        // An empty name gives a binding that leads to no action, which one test uses on purpose.
        setting.gameActionName = QLatin1String(actionName);
        options.addHotkey(SET, chatMode, keySequence, setting);
        m_pOptions->setHotkeyOptions(options);
    }

    // The area signals of the options arrive from the event loop.
    void setRotateOption(EClientOption option, bool on)
    {
        // The spy is made before the change, and wait() runs an event loop until the signal comes
        // in. On a timeout ASSERT_TRUE leaves just this helper, so the calling test goes on with
        // its next line.
        QSignalSpy changed(m_pOptions.get(), &marok::config::TClientOptions::rotateKeyOptionsChanged);
        m_pOptions->setBoolOption(option, on);
        ASSERT_TRUE(changed.wait(marok::test::waitLimitMilliseconds()));
    }

    // Goes straight to the storage without a Qt event or filter. The interpreter's queries then
    // answer from what the storage kept of the press.
    void press(const TPress& press) { m_pStorage->onKeyPressed(press.key, press.keypad, press.modifiers); }

    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TFakeChatModeSource> m_pChatMode = std::make_shared<TFakeChatModeSource>();
    std::shared_ptr<TKeyboardStatusStorage> m_pStorage = std::make_shared<TKeyboardStatusStorage>();
    // Empty until the test creates it, so that options and hotkeys can be set first and are
    // already in place when the interpreter is constructed.
    std::unique_ptr<TPlayerMovementInputInterpreter> m_pInterpreter;
};

struct TQuery
{
    const char* name;
    // A pointer to a const member function, which lets one loop call queries that differ in
    // nothing but their name.
    bool (TPlayerMovementInputInterpreter::*isHeld)() const;
};

// All the held-key queries the tests compare. A query missing here would never be noticed when it
// wrongly answers true.
const std::vector<TQuery> QUERIES = {
    {"AnyWalk", &TPlayerMovementInputInterpreter::isAnyWalkKeyHeld},
    {"GoNorth", &TPlayerMovementInputInterpreter::isGoNorthHeld},
    {"GoEast", &TPlayerMovementInputInterpreter::isGoEastHeld},
    {"GoSouth", &TPlayerMovementInputInterpreter::isGoSouthHeld},
    {"GoWest", &TPlayerMovementInputInterpreter::isGoWestHeld},
    {"GoNorthEast", &TPlayerMovementInputInterpreter::isGoNorthEastHeld},
    {"GoSouthEast", &TPlayerMovementInputInterpreter::isGoSouthEastHeld},
    {"GoSouthWest", &TPlayerMovementInputInterpreter::isGoSouthWestHeld},
    {"GoNorthWest", &TPlayerMovementInputInterpreter::isGoNorthWestHeld},
    {"RotateNorth", &TPlayerMovementInputInterpreter::isRotateNorthHeld},
    {"RotateEast", &TPlayerMovementInputInterpreter::isRotateEastHeld},
    {"RotateSouth", &TPlayerMovementInputInterpreter::isRotateSouthHeld},
    {"RotateWest", &TPlayerMovementInputInterpreter::isRotateWestHeld},
};

// Returns the names of the queries that answer true. Comparing the whole set checks both sides at
// once: an expected query that is false and an unexpected one that is true each fail the test.
std::set<std::string> trueQueries(const TPlayerMovementInputInterpreter& interpreter)
{
    std::set<std::string> names;
    for (const TQuery& query : QUERIES) {
        // The parentheses around the member access are required, because a call binds tighter than
        // the .* operator.
        if ((interpreter.*query.isHeld)())
            names.insert(query.name);
    }
    return names;
}

struct TQueryCase
{
    std::string name;
    bool rotateWithCtrl;
    bool rotateWithShift;
    bool rotateWithAlt;
    // Pressed in this order and never released, so the last press that the storage tracks decides
    // the answer.
    std::vector<TPress> presses;
    // The complete set of true queries; an empty set means the keys neither walk nor turn.
    std::set<std::string> expected;
};

class PlayerMovementInputInterpreterQueries
    : public PlayerMovementInputInterpreterBase
    , public ::testing::TestWithParam<TQueryCase>
{
};

// Sets all three rotation options explicitly, so that no case rests on a default. They are set
// before the interpreter is built, which is why this test need not wait for the change signal as
// setRotateOption() does.
TEST_P(PlayerMovementInputInterpreterQueries, AnswerForTheKeyPressedLastAndTheModifiersHeld)
{
    const TQueryCase& testCase = GetParam();
    m_pOptions->setBoolOption(EClientOption::RotateWithCtrl, testCase.rotateWithCtrl);
    m_pOptions->setBoolOption(EClientOption::RotateWithShift, testCase.rotateWithShift);
    m_pOptions->setBoolOption(EClientOption::RotateWithAlt, testCase.rotateWithAlt);
    m_pInterpreter = std::make_unique<TPlayerMovementInputInterpreter>(m_pStorage, m_pOptions, m_pChatMode);

    for (const TPress& keyPress : testCase.presses)
        press(keyPress);

    EXPECT_EQ(trueQueries(*m_pInterpreter), testCase.expected);
}

constexpr Qt::KeyboardModifiers NONE = Qt::NoModifier;
const TPress UP{Qt::Key_Up, false, NONE};
// The press of Ctrl itself already carries ControlModifier.
const TPress CTRL{Qt::Key_Control, false, Qt::ControlModifier};

// A modifier turns a step into a turn only if its option is on, and one modifier whose option is
// off spoils the whole press: with Ctrl on and Shift off, Ctrl+Up gives RotateNorth but
// Ctrl+Shift+Up gives nothing, not even a step. Alt+Ctrl+Left turns west when both are on. Meta
// blocks the key even with all three options on. Diagonals exist on the keypad alone and have no
// turning form, so Home on the main block and Ctrl with keypad Home give empty sets. Pressing Ctrl
// after Up replaces Up as the last key.
INSTANTIATE_TEST_SUITE_P(
    HeldKeys, PlayerMovementInputInterpreterQueries,
    ::testing::Values(
        TQueryCase{"NothingHeld", true, false, false, {}, {}},
        TQueryCase{"Up", true, false, false, {UP}, {"AnyWalk", "GoNorth"}},
        TQueryCase{"KeypadUp", true, false, false, {{Qt::Key_Up, true, NONE}}, {"AnyWalk", "GoNorth"}},
        TQueryCase{"Right", true, false, false, {{Qt::Key_Right, false, NONE}}, {"AnyWalk", "GoEast"}},
        TQueryCase{"KeypadDown", true, false, false, {{Qt::Key_Down, true, NONE}}, {"AnyWalk", "GoSouth"}},
        TQueryCase{"Left", true, false, false, {{Qt::Key_Left, false, NONE}}, {"AnyWalk", "GoWest"}},
        TQueryCase{"KeypadHome", true, false, false, {{Qt::Key_Home, true, NONE}}, {"AnyWalk", "GoNorthWest"}},
        TQueryCase{"KeypadPageUp", true, false, false, {{Qt::Key_PageUp, true, NONE}}, {"AnyWalk", "GoNorthEast"}},
        TQueryCase{"KeypadEnd", true, false, false, {{Qt::Key_End, true, NONE}}, {"AnyWalk", "GoSouthWest"}},
        TQueryCase{"KeypadPageDown", true, false, false, {{Qt::Key_PageDown, true, NONE}}, {"AnyWalk", "GoSouthEast"}},
        TQueryCase{"MainBlockHome", true, false, false, {{Qt::Key_Home, false, NONE}}, {}},
        TQueryCase{"MainBlockPageDown", true, false, false, {{Qt::Key_PageDown, false, NONE}}, {}},
        TQueryCase{"CtrlThenUp", true, false, false, {CTRL, {Qt::Key_Up, false, Qt::ControlModifier}}, {"RotateNorth"}},
        TQueryCase{"UpWithCtrlButRotationWithCtrlOff",
                   false,
                   true,
                   true,
                   {CTRL, {Qt::Key_Up, false, Qt::ControlModifier}},
                   {}},
        TQueryCase{"UpThenCtrlForgetsUp", true, false, false, {UP, CTRL}, {}},
        TQueryCase{"CtrlShiftUpWithShiftOff",
                   true,
                   false,
                   false,
                   {CTRL, {Qt::Key_Up, false, Qt::ControlModifier | Qt::ShiftModifier}},
                   {}},
        TQueryCase{
            "ShiftDownWithShiftOn", false, true, false, {{Qt::Key_Down, false, Qt::ShiftModifier}}, {"RotateSouth"}},
        TQueryCase{"AltCtrlLeftWithBothOn",
                   true,
                   false,
                   true,
                   {{Qt::Key_Left, false, Qt::AltModifier | Qt::ControlModifier}},
                   {"RotateWest"}},
        TQueryCase{"MetaRightIsNeitherStepNorTurn", true, true, true, {{Qt::Key_Right, false, Qt::MetaModifier}}, {}},
        TQueryCase{"CtrlOnANumberBlockDiagonalDoesNotTurn",
                   true,
                   false,
                   false,
                   {{Qt::Key_Home, true, Qt::ControlModifier}},
                   {}}),
    marok::test::TCaseNameMember());

class PlayerMovementInputInterpreter
    : public PlayerMovementInputInterpreterBase
    , public ::testing::Test
{
protected:
    // A separate step rather than part of the fixture's setup, so that a test can call bind()
    // first.
    void makeInterpreter()
    {
        m_pInterpreter = std::make_unique<TPlayerMovementInputInterpreter>(m_pStorage, m_pOptions, m_pChatMode);
    }
};

// Portable text keeps the key names independent of the platform and the user's language.
QKeySequence key(const char* text)
{
    return QKeySequence::fromString(QLatin1String(text), QKeySequence::PortableText);
}

// The second value of an entry tells whether the key is on the keypad. With no hotkeys bound, the
// lists hold nothing but these entries.
TEST_F(PlayerMovementInputInterpreter, TheFixedKeysAreTheArrowsOnBothBlocksAndTheNumberBlockDiagonals)
{
    makeInterpreter();
    EXPECT_EQ(m_pInterpreter->getWestKeys(), TKeyEntries({{Qt::Key_Left, false}, {Qt::Key_Left, true}}));
    EXPECT_EQ(m_pInterpreter->getEastKeys(), TKeyEntries({{Qt::Key_Right, false}, {Qt::Key_Right, true}}));
    EXPECT_EQ(m_pInterpreter->getNorthKeys(), TKeyEntries({{Qt::Key_Up, false}, {Qt::Key_Up, true}}));
    EXPECT_EQ(m_pInterpreter->getSouthKeys(), TKeyEntries({{Qt::Key_Down, false}, {Qt::Key_Down, true}}));
    EXPECT_EQ(m_pInterpreter->getNorthWestKeys(), TKeyEntries({{Qt::Key_Home, true}}));
    EXPECT_EQ(m_pInterpreter->getNorthEastKeys(), TKeyEntries({{Qt::Key_PageUp, true}}));
    EXPECT_EQ(m_pInterpreter->getSouthWestKeys(), TKeyEntries({{Qt::Key_End, true}}));
    EXPECT_EQ(m_pInterpreter->getSouthEastKeys(), TKeyEntries({{Qt::Key_PageDown, true}}));
}

// Hotkeys come after the fixed keys of their own direction, in the order they were bound. The full
// list runs west, east, north, south, then northwest, northeast, southwest, southeast, so A stands
// before the Right arrows although it was bound after W.
TEST_F(PlayerMovementInputInterpreter, SingleKeyWalkHotkeysJoinTheirListAndAllKeepsTheDirectionOrder)
{
    bind(CHAT_MODE_OFF, key("W"), "GoNorth");
    // Up is already a fixed north key. The binding is not merged with it, so the entry is expected
    // twice.
    bind(CHAT_MODE_OFF, key("Up"), "GoNorth");
    bind(CHAT_MODE_OFF, key("Q"), "GoNorthWest");
    bind(CHAT_MODE_OFF, key("A"), "GoWest");
    bind(CHAT_MODE_OFF, QKeySequence(Qt::Key_S, Qt::Key_D), "GoSouth");
    bind(CHAT_MODE_OFF, key("E"), "");
    bind(CHAT_MODE_OFF, key("F"), "StopPlayer");
    makeInterpreter();

    EXPECT_EQ(m_pInterpreter->getNorthKeys(),
              TKeyEntries({{Qt::Key_Up, false}, {Qt::Key_Up, true}, {Qt::Key_W, false}, {Qt::Key_Up, false}}));
    EXPECT_EQ(m_pInterpreter->getSouthKeys(), TKeyEntries({{Qt::Key_Down, false}, {Qt::Key_Down, true}}))
        << "a two-key sequence adds nothing";
    EXPECT_EQ(m_pInterpreter->getAllKeys(),
              TKeyEntries({{Qt::Key_Left, false},
                           {Qt::Key_Left, true},
                           {Qt::Key_A, false},
                           {Qt::Key_Right, false},
                           {Qt::Key_Right, true},
                           {Qt::Key_Up, false},
                           {Qt::Key_Up, true},
                           {Qt::Key_W, false},
                           {Qt::Key_Up, false},
                           {Qt::Key_Down, false},
                           {Qt::Key_Down, true},
                           {Qt::Key_Home, true},
                           {Qt::Key_Q, false},
                           {Qt::Key_PageUp, true},
                           {Qt::Key_End, true},
                           {Qt::Key_PageDown, true}}));

    press({Qt::Key_W, false, Qt::NoModifier});
    EXPECT_TRUE(m_pInterpreter->isGoNorthHeld()) << "the status storage tracks the new key";
    // E is not tracked, so it does not replace W as the key pressed last and north stays held. A
    // tracked key would have taken its place.
    press({Qt::Key_E, false, Qt::NoModifier});
    EXPECT_TRUE(m_pInterpreter->isGoNorthHeld()) << "a binding without an action name tracks nothing";
}

// Chat mode 2 selects the hotkeys bound for CHAT_MODE_ON and 0 those for CHAT_MODE_OFF, while the
// fixed arrows stay in both.
TEST_F(PlayerMovementInputInterpreter, TheListsFollowTheHotkeyOptionsAndTheChatMode)
{
    bind(CHAT_MODE_OFF, key("W"), "GoNorth");
    bind(CHAT_MODE_ON, key("I"), "GoNorth");
    makeInterpreter();
    press({Qt::Key_W, false, Qt::NoModifier});
    ASSERT_TRUE(m_pInterpreter->isGoNorthHeld());

    m_pChatMode->setChatMode(2);
    EXPECT_EQ(m_pInterpreter->getNorthKeys(),
              TKeyEntries({{Qt::Key_Up, false}, {Qt::Key_Up, true}, {Qt::Key_I, false}}));
    EXPECT_FALSE(m_pInterpreter->isAnyWalkKeyHeld()) << "new lists forget the held keys";
    press({Qt::Key_W, false, Qt::NoModifier});
    EXPECT_FALSE(m_pInterpreter->isAnyWalkKeyHeld()) << "W types in the chat now";

    m_pChatMode->setChatMode(0);
    // Bound while the interpreter is alive and pressed right after, with no event loop in between,
    // so the lists have to follow a hotkey change immediately.
    bind(CHAT_MODE_OFF, key("K"), "GoSouth");
    press({Qt::Key_K, false, Qt::NoModifier});
    EXPECT_TRUE(m_pInterpreter->isGoSouthHeld());
}

TEST_F(PlayerMovementInputInterpreter, TheTrackedModifiersFollowTheRotationOptions)
{
    makeInterpreter();
    // Pressed alone, Shift is stored only while it is a tracked key, which makes the storage's
    // content show whether the option is in effect.
    const TPress shiftAlone{Qt::Key_Shift, false, Qt::ShiftModifier};
    press(shiftAlone);
    EXPECT_TRUE(m_pStorage->getPressedKeys().empty()) << "rotation with Shift is off by default";

    setRotateOption(EClientOption::RotateWithShift, true);
    press(shiftAlone);
    EXPECT_EQ(m_pStorage->getPressedKeys(), TKeyEntries({{Qt::Key_Shift, false}}));
    press({Qt::Key_Up, false, Qt::ShiftModifier});
    EXPECT_TRUE(m_pInterpreter->isRotateNorthHeld());

    // Switching the option off drops Shift from the tracked keys, and that change also clears the
    // Shift and Up still held from above.
    setRotateOption(EClientOption::RotateWithShift, false);
    EXPECT_TRUE(m_pStorage->getPressedKeys().empty()) << "the tracked list changed";
    press({Qt::Key_Up, false, Qt::ShiftModifier});
    EXPECT_FALSE(m_pInterpreter->isRotateNorthHeld()) << "a held Shift now keeps Up from turning";
}

// The storage does not fall back to an older key: with Left and then Up down, releasing Up leaves
// nothing held.
TEST_F(PlayerMovementInputInterpreter, OnlyTheKeyPressedLastCountsUntilItIsReleased)
{
    makeInterpreter();
    press({Qt::Key_Left, false, Qt::NoModifier});
    press(UP);
    EXPECT_TRUE(m_pInterpreter->isGoNorthHeld());
    EXPECT_FALSE(m_pInterpreter->isGoWestHeld());

    m_pStorage->onKeyReleased(Qt::Key_Up, false);
    EXPECT_FALSE(m_pInterpreter->isAnyWalkKeyHeld()) << "Left is still down but no longer held";
}

// Runs once without options and once without a chat mode source. Either one missing empties the
// key lists completely, so even the fixed Up arrow does nothing.
TEST_F(PlayerMovementInputInterpreter, WithoutOptionsOrChatModeNoKeyWalks)
{
    for (const bool withOptions : {false, true}) {
        TPlayerMovementInputInterpreter interpreter(m_pStorage, withOptions ? m_pOptions : nullptr,
                                                    withOptions ? nullptr : m_pChatMode);
        press(UP);
        EXPECT_TRUE(interpreter.getAllKeys().empty());
        EXPECT_TRUE(trueQueries(interpreter).empty());
    }
}

}  // namespace playermovementinputinterpreter_test
}  // namespace marok::input
