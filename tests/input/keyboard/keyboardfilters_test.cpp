// The application-wide filters on their own: the key event handler that feeds the status
// storage, the shortcut recorder, the filter that swallows keys behind a context menu and the
// one that strips unknown mouse buttons.
#include "keyboardtestsupport.h"

#include "input/discardallkeyboardinputeventfilter.h"
#include "input/discardunhandledmousebuttonseventfilter.h"
#include "input/keyeventhandler.h"
#include "input/recordkeyboardshortcuthandler.h"
#include "main/casenames.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace marok::input {
namespace {

using test::pressKey;
using test::releaseKey;
using test::TInputWindow;
using test::TInstalledFilter;

// The storage calls the key event handler makes, in order.
class TRecordingStatusStorage : public TKeyboardStatusStorage
{
public:
    // Entries are written before the base method runs, and the base method always does run. So a
    // test can compare the calls made and also ask the storage which keys it holds afterwards.
    std::vector<QString> m_calls;

    void onKeyPressed(int key, bool keypad, Qt::KeyboardModifiers modifiers) override
    {
        // Key and modifiers are written in hex and the keypad flag as 0 or 1: W pressed with Shift
        // gives "press 57 0 2000000".
        m_calls.push_back(QStringLiteral("press %1 %2 %3").arg(key, 0, 16).arg(keypad).arg(int(modifiers), 0, 16));
        TKeyboardStatusStorage::onKeyPressed(key, keypad, modifiers);
    }
    void onKeyReleased(int key, bool keypad) override
    {
        m_calls.push_back(QStringLiteral("release %1 %2").arg(key, 0, 16).arg(keypad));
        TKeyboardStatusStorage::onKeyReleased(key, keypad);
    }
    void releaseKeys(bool keypadOnly) override
    {
        m_calls.push_back(keypadOnly ? QStringLiteral("releaseKeypadKeys") : QStringLiteral("releaseAllKeys"));
        TKeyboardStatusStorage::releaseKeys(keypadOnly);
    }
};

// Builds the expected entry for a press. The format has to stay identical to the one in
// onKeyPressed above, because the tests compare whole strings. Left with the keypad modifier but a
// cleared flag reads "press 1000012 0 20000000".
QString pressCall(int key, bool keypad, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QStringLiteral("press %1 %2 %3").arg(key, 0, 16).arg(keypad).arg(int(modifiers), 0, 16);
}

// Takes no modifiers because onKeyReleased receives none, so a release entry cannot show which
// modifiers were down.
QString releaseCall(int key, bool keypad)
{
    return QStringLiteral("release %1 %2").arg(key, 0, 16).arg(keypad);
}

class KeyEventHandler : public ::testing::Test
{
protected:
    // The order of these members matters. The handler is built from the storage and the installed
    // filter keeps to the handler's address, so each must be declared after what it uses.
    // Destruction runs the other way round, with the window going first.
    std::shared_ptr<TRecordingStatusStorage> m_pStorage = std::make_shared<TRecordingStatusStorage>();
    TKeyEventHandler m_handler{m_pStorage};
    TInstalledFilter m_installed{&m_handler};
    TInputWindow m_window;
};

// A true result from the helpers means that the event was passed on, so the four expectations
// prove that the handler consumes nothing, not even the repeated release it ignores.
TEST_F(KeyEventHandler, HandsEveryPressAndEveryFreshReleaseToTheStorageAndConsumesNothing)
{
    EXPECT_TRUE(pressKey(m_window, Qt::Key_W, Qt::ShiftModifier));
    // The last argument marks an auto-repeat. A repeated press is handed on like a fresh one,
    // while the repeated release below is dropped, so four events leave three entries.
    EXPECT_TRUE(pressKey(m_window, Qt::Key_W, Qt::ShiftModifier, true));
    EXPECT_TRUE(releaseKey(m_window, Qt::Key_W, Qt::ShiftModifier, true));
    EXPECT_TRUE(releaseKey(m_window, Qt::Key_W, Qt::ShiftModifier));

    EXPECT_EQ(m_pStorage->m_calls,
              std::vector<QString>({pressCall(Qt::Key_W, false, Qt::ShiftModifier),
                                    pressCall(Qt::Key_W, false, Qt::ShiftModifier), releaseCall(Qt::Key_W, false)}));
}

TEST_F(KeyEventHandler, NumberBlockArrowsCountAsArrowKeysAndOtherNumberBlockKeysKeepTheirFlag)
{
    // For an arrow the flag is stored as false although the event carries the keypad modifier. The
    // modifiers themselves are handed on unchanged, so KeypadModifier still appears in the press
    // entry.
    pressKey(m_window, Qt::Key_Left, Qt::KeypadModifier);
    releaseKey(m_window, Qt::Key_Left, Qt::KeypadModifier);
    pressKey(m_window, Qt::Key_Home, Qt::KeypadModifier);
    // Sent without the keypad modifier on purpose. The flag comes from this event alone and is not
    // remembered from the press, so the press of Home is logged with true and its release with
    // false.
    releaseKey(m_window, Qt::Key_Home);

    EXPECT_EQ(
        m_pStorage->m_calls,
        std::vector<QString>({pressCall(Qt::Key_Left, false, Qt::KeypadModifier), releaseCall(Qt::Key_Left, false),
                              pressCall(Qt::Key_Home, true, Qt::KeypadModifier), releaseCall(Qt::Key_Home, false)}));
}

TEST_F(KeyEventHandler, NumLockForgetsTheHeldNumberBlockKeysBeforeItIsStored)
{
    // The base storage holds tracked keys and no others, so both keys must be tracked before Home
    // can be held and Num Lock stored.
    m_pStorage->setTrackedKeys({{Qt::Key_Home, true}, {Qt::Key_NumLock, false}});
    pressKey(m_window, Qt::Key_Home, Qt::KeypadModifier);
    ASSERT_TRUE(m_pStorage->isKeyPressed(Qt::Key_Home, true));
    // Drops the entry for Home, so that the comparison below sees nothing but what Num Lock
    // causes.
    m_pStorage->m_calls.clear();

    EXPECT_TRUE(pressKey(m_window, Qt::Key_NumLock));

    // The call list is what proves the order. A stored press replaces the key held before it, so
    // the final state would be Num Lock alone even if the keypad keys were released afterwards.
    EXPECT_EQ(m_pStorage->m_calls, std::vector<QString>({"releaseKeypadKeys", pressCall(Qt::Key_NumLock, false)}));
    EXPECT_EQ(m_pStorage->getPressedKeys(), TKeyEntries({{Qt::Key_NumLock, false}}));
}

TEST_F(KeyEventHandler, OtherEventsAreNotLookedAt)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(), QPointF(), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&m_window, &event);
    // Also a QKeyEvent, but of another type. Qt sends a shortcut override ahead of the key press
    // for the same key, so acting on it would count one press twice.
    QKeyEvent shortcutOverride(QEvent::ShortcutOverride, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_window, &shortcutOverride);
    EXPECT_TRUE(m_pStorage->m_calls.empty());
}

class RecordKeyboardShortcutHandler : public ::testing::Test
{
protected:
    // Unpacks the first argument of one emission. The index must exist, which is why the tests
    // assert the count before they call this.
    QKeySequence recorded(int index) const { return m_recorded.at(index).at(0).value<QKeySequence>(); }

    TRecordKeyboardShortcutHandler m_recorder;
    TInstalledFilter m_installed{&m_recorder};
    // Declared after the recorder, whose signal it connects to. It collects emissions from its
    // construction on, so the recorder must not be moved below it.
    QSignalSpy m_recorded{&m_recorder, &TRecordKeyboardShortcutHandler::shortcutPressed};
    TInputWindow m_window;
};

TEST_F(RecordKeyboardShortcutHandler, AModifierAloneIsRecordedAsTheModifiersHeld)
{
    // As the platforms send them: the modifiers held before the press. The event adds the
    // pressed modifier itself.
    EXPECT_FALSE(pressKey(m_window, Qt::Key_Shift));
    // Alt is left out of the modifiers passed here. QKeyEvent::modifiers() toggles the flag of the
    // modifier key being pressed, so naming Alt as held already would take it out of the recorded
    // sequence.
    EXPECT_FALSE(pressKey(m_window, Qt::Key_Alt, Qt::ShiftModifier));

    ASSERT_EQ(m_recorded.count(), 2);
    EXPECT_EQ(recorded(0), QKeySequence(Qt::SHIFT));
    EXPECT_EQ(recorded(1), QKeySequence(Qt::SHIFT | Qt::ALT));
}

TEST_F(RecordKeyboardShortcutHandler, AnyOtherKeyIsRecordedWithItsModifiersOnceWhileHeld)
{
    EXPECT_FALSE(pressKey(m_window, Qt::Key_F5, Qt::ControlModifier));
    // A repeat is swallowed without a second signal: three presses are consumed, yet the count
    // below is 1. Letting repeats through would hand the window a key whose first press it never
    // saw.
    EXPECT_FALSE(pressKey(m_window, Qt::Key_F5, Qt::ControlModifier, true)) << "a repeat is taken too";
    EXPECT_FALSE(pressKey(m_window, Qt::Key_F5, Qt::ControlModifier, true));

    ASSERT_EQ(m_recorded.count(), 1);
    EXPECT_EQ(recorded(0), QKeySequence(Qt::CTRL | Qt::Key_F5));
}

TEST_F(RecordKeyboardShortcutHandler, UnknownKeysAndReleasesPassOn)
{
    EXPECT_TRUE(pressKey(m_window, Qt::Key_unknown));
    EXPECT_TRUE(releaseKey(m_window, Qt::Key_A));
    EXPECT_EQ(m_recorded.count(), 0);
}

// Swallowing and reporting are separate decisions here. Up and a repeated F1 are swallowed in
// silence, Escape is swallowed and also signalled, and the release of Escape still reaches the
// window.
TEST(DiscardAllKeyboardInputFilter, SwallowsEveryPressReportsEscapeAndLetsReleasesThrough)
{
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter filter;
    const TInstalledFilter installed(&filter);
    QSignalSpy escapePressed(&filter, &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed);
    TInputWindow window;

    EXPECT_FALSE(pressKey(window, Qt::Key_Up));
    EXPECT_FALSE(pressKey(window, Qt::Key_F1, Qt::NoModifier, true));
    EXPECT_EQ(escapePressed.count(), 0);
    EXPECT_FALSE(pressKey(window, Qt::Key_Escape));
    EXPECT_EQ(escapePressed.count(), 1);
    EXPECT_TRUE(releaseKey(window, Qt::Key_Escape));
    EXPECT_TRUE(releaseKey(window, Qt::Key_Up));
}

// One mouse event as sent, and what the window should get for it. The first button pair goes into
// the event, the delivered pair is what must arrive.
struct TMouseCase
{
    const char* name;
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    // True when the original is swallowed and a cleaned copy arrives through the event queue,
    // false when the original goes straight through.
    bool reposted;
    Qt::MouseButton deliveredButton;
    Qt::MouseButtons deliveredButtons;
};

class DiscardUnhandledMouseButtonsFilter : public ::testing::TestWithParam<TMouseCase>
{
};

TEST_P(DiscardUnhandledMouseButtonsFilter, OnlyLeftAndRightReachTheWindow)
{
    const TMouseCase& testCase = GetParam();
    TDiscardUnhandledMouseButtonsEventFilter filter;
    const TInstalledFilter installed(&filter);
    TInputWindow window;
    // Three different points, two of them with fractions, so that a copy which mixes up its
    // positions or rounds them is noticed.
    const QPointF local(1.5, 2), windowPosition(3, 4.5), screen(600, 700);

    QMouseEvent event(testCase.type, local, windowPosition, screen, testCase.button, testCase.buttons,
                      Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &event);
    // sendEvent delivers at once, so an untouched event is already recorded here, while a replaced
    // one is still waiting in the queue.
    EXPECT_EQ(window.m_mouseEvents.size(), testCase.reposted ? 0u : 1u);
    // Delivers the waiting copy. It passes the application's filters again and must get through
    // this time, or the window would still have nothing. For an untouched event this step must add
    // nothing, as the count below is 1 in both cases.
    QCoreApplication::sendPostedEvents(&window);

    ASSERT_EQ(window.m_mouseEvents.size(), 1u);
    const test::TMouseEventRecord& delivered = window.m_mouseEvents.front();
    EXPECT_EQ(delivered.type, testCase.type);
    EXPECT_EQ(delivered.button, testCase.deliveredButton);
    EXPECT_EQ(delivered.buttons, testCase.deliveredButtons);
    EXPECT_EQ(delivered.localPos, local);
    EXPECT_EQ(delivered.windowPos, windowPosition);
    EXPECT_EQ(delivered.screenPos, screen);
    EXPECT_EQ(delivered.modifiers, Qt::ShiftModifier | Qt::ControlModifier);
}

// An unknown button becomes NoButton and unknown held buttons are masked out: a move with Middle
// and Right held arrives with Right alone. The event type survives, so a middle press still
// arrives as a press, but without a button. The last three cases contain nothing to strip and are
// not reposted.
INSTANTIATE_TEST_SUITE_P(
    Events, DiscardUnhandledMouseButtonsFilter,
    ::testing::Values(TMouseCase{"MiddlePress", QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, true,
                                 Qt::NoButton, Qt::NoButton},
                      TMouseCase{"MiddleReleaseWhileLeftHeld", QEvent::MouseButtonRelease, Qt::MiddleButton,
                                 Qt::LeftButton, true, Qt::NoButton, Qt::LeftButton},
                      TMouseCase{"BackDoubleClick", QEvent::MouseButtonDblClick, Qt::BackButton, Qt::BackButton, true,
                                 Qt::NoButton, Qt::NoButton},
                      TMouseCase{"MoveWithMiddleAndRightHeld", QEvent::MouseMove, Qt::NoButton,
                                 Qt::MiddleButton | Qt::RightButton, true, Qt::NoButton, Qt::RightButton},
                      TMouseCase{"LeftPress", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, false,
                                 Qt::LeftButton, Qt::LeftButton},
                      TMouseCase{"RightReleaseWhileLeftHeld", QEvent::MouseButtonRelease, Qt::RightButton,
                                 Qt::LeftButton, false, Qt::RightButton, Qt::LeftButton},
                      TMouseCase{"PlainMove", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, false, Qt::NoButton,
                                 Qt::NoButton}),
    marok::test::TCaseNameMember());

}  // namespace
}  // namespace marok::input
