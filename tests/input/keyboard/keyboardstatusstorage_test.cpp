// The held tracked keys: only the key pressed last with the modifiers held at its press, the
// whole list forgotten on a release, on Num Lock's keypad rule and when the application goes.
#include "input/keyboardstatusstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace marok::input {
namespace {

// An entry is a key with its keypad flag, and both take part in comparisons: Up with the flag set
// is a different entry from this one.
const TKeyEntry UP{Qt::Key_Up, false};
const TKeyEntry LEFT{Qt::Key_Left, false};
const TKeyEntry KEYPAD_HOME{Qt::Key_Home, true};
const TKeyEntry CONTROL{Qt::Key_Control, false};
const TKeyEntry SHIFT{Qt::Key_Shift, false};
const TKeyEntry ALT{Qt::Key_Alt, false};
const TKeyEntry META{Qt::Key_Meta, false};

class KeyboardStatusStorage : public ::testing::Test
{
protected:
    // Tracking comes first because untracked keys are not stored. The spy already exists when this
    // runs, but setting the list while nothing is held announces nothing, so the counts in the
    // tests begin at 0.
    void SetUp() override { m_storage.setTrackedKeys({UP, LEFT, KEYPAD_HOME, CONTROL, SHIFT, ALT, META}); }

    // Modifiers are not worked out from earlier presses. A test must pass the ones that are held,
    // as the key event would.
    void press(const TKeyEntry& entry, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_storage.onKeyPressed(entry.first, entry.second, modifiers);
    }
    void release(const TKeyEntry& entry) { m_storage.onKeyReleased(entry.first, entry.second); }

    TKeyboardStatusStorage m_storage;
    QSignalSpy m_changed{&m_storage, &TKeyboardStatusStorage::changed};
};

TEST_F(KeyboardStatusStorage, OnlyTheTrackedKeyPressedLastIsHeldFollowedByTheModifiersOfItsPress)
{
    press(UP);
    press(LEFT);
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({LEFT}));
    EXPECT_FALSE(m_storage.isKeyPressed(Qt::Key_Up, false)) << "Up is still down but no longer counts";

    // The flags have no order, so the storage sets its own: the key, then Control, Alt, Shift,
    // Meta. KeypadModifier adds no entry. Five entries appear at once but are announced as one
    // change, which makes three with the two presses before.
    press(UP, Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({UP, CONTROL, ALT, SHIFT, META}));
    EXPECT_EQ(m_changed.count(), 3);
}

TEST_F(KeyboardStatusStorage, AModifierPressedAfterTheKeyTakesItsPlace)
{
    press(UP);
    // Control is both the key and one of its own modifiers here, yet it is listed once.
    press(CONTROL, Qt::ControlModifier);
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({CONTROL}));

    release(CONTROL);
    press(CONTROL, Qt::ControlModifier);
    press(UP, Qt::ControlModifier);
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({UP, CONTROL}));

    // Control got into the list through the modifiers of Up and not as the key pressed last. Its
    // release still clears everything.
    release(CONTROL);
    EXPECT_TRUE(m_storage.getPressedKeys().empty()) << "releasing Ctrl forgets Up as well";
}

TEST_F(KeyboardStatusStorage, AltGrItselfIsNeverStored)
{
    // AltGr is tracked here, so its absence below cannot be put down to the check for untracked
    // keys.
    m_storage.setTrackedKeys({{Qt::Key_AltGr, false}, UP});
    m_storage.onKeyPressed(Qt::Key_AltGr, false, Qt::NoModifier);
    EXPECT_TRUE(m_storage.getPressedKeys().empty());
    EXPECT_EQ(m_changed.count(), 0);
}

TEST_F(KeyboardStatusStorage, RepeatsAndUntrackedKeysChangeNothing)
{
    press(UP);
    ASSERT_EQ(m_changed.count(), 1);
    press(UP);
    press({Qt::Key_Up, true});
    // An untracked key is ignored together with its modifiers: Control is tracked, but it is not
    // added, and Up stays held.
    press({Qt::Key_X, false}, Qt::ControlModifier);
    release({Qt::Key_X, false});
    release(LEFT);
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({UP}));
    EXPECT_EQ(m_changed.count(), 1);
}

TEST_F(KeyboardStatusStorage, ReleasingTheHeldKeyClearsTheListOnce)
{
    press(LEFT);
    press(UP);
    release(LEFT);
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({UP})) << "Left was replaced: its release changes nothing";
    release(UP);
    release(UP);
    EXPECT_TRUE(m_storage.getPressedKeys().empty());
    // Two presses and the first release of Up make three. The release of the replaced Left and the
    // second release of Up are silent.
    EXPECT_EQ(m_changed.count(), 3);
}

TEST_F(KeyboardStatusStorage, TheLatestPressedKeyAmongIsTheNewestHeldCandidate)
{
    EXPECT_FALSE(m_storage.latestPressedKeyAmong({UP}).has_value());
    press(UP, Qt::ControlModifier | Qt::ShiftModifier);
    // The held list is now Up, Control, Shift, and the entry furthest back in it counts as the
    // newest. Without Shift among the candidates the answer moves forward to Control.
    EXPECT_EQ(m_storage.latestPressedKeyAmong({UP, CONTROL, SHIFT}), SHIFT);
    EXPECT_EQ(m_storage.latestPressedKeyAmong({UP, CONTROL}), CONTROL);
    EXPECT_EQ(m_storage.latestPressedKeyAmong({LEFT, UP}), UP);
    EXPECT_FALSE(m_storage.latestPressedKeyAmong({{Qt::Key_Up, true}}).has_value()) << "the keypad flag counts";
    EXPECT_FALSE(m_storage.latestPressedKeyAmong({}).has_value());
}

TEST_F(KeyboardStatusStorage, ReleasingKeypadKeysKeepsTheOthersInOrder)
{
    press(UP, Qt::ShiftModifier);
    m_storage.releaseKeys(true);
    EXPECT_EQ(m_changed.count(), 1) << "nothing from the number block was held";

    // Replaces Up and its Shift with keypad Home, Control and Shift, which is the second change.
    // Taking out Home alone is the third, and the modifiers stay in their order.
    press(KEYPAD_HOME, Qt::ControlModifier | Qt::ShiftModifier);
    m_storage.releaseKeys(true);
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({CONTROL, SHIFT}));
    EXPECT_EQ(m_changed.count(), 3);

    m_storage.releaseKeys(false);
    EXPECT_TRUE(m_storage.getPressedKeys().empty());
    m_storage.releaseKeys(false);
    EXPECT_EQ(m_changed.count(), 4) << "an empty list is not announced again";
}

TEST_F(KeyboardStatusStorage, OnlyADifferentTrackedListForgetsTheHeldKeys)
{
    press(UP);
    m_storage.setTrackedKeys({UP, LEFT, KEYPAD_HOME, CONTROL, SHIFT, ALT, META});
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({UP}));

    // Compared as a sequence and not as a set, so swapping Left and Up is enough to forget the
    // held key. The press and this clearing make the two changes.
    m_storage.setTrackedKeys({LEFT, UP, KEYPAD_HOME, CONTROL, SHIFT, ALT, META});
    EXPECT_TRUE(m_storage.getPressedKeys().empty()) << "the same keys in another order are another list";
    EXPECT_EQ(m_changed.count(), 2);

    m_storage.setTrackedKeys({LEFT});
    // Up was tracked until the line before. The new list replaces the old one and does not add to
    // it, so this press is ignored.
    press(UP);
    EXPECT_TRUE(m_storage.getPressedKeys().empty());
}

TEST_F(KeyboardStatusStorage, KeysAreHeldOnlyWhileTheApplicationIsActive)
{
    press(UP);
    m_storage.onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(m_storage.getPressedKeys().empty());
    EXPECT_EQ(m_changed.count(), 2);

    // Ignored because the application is inactive. Were it stored, the change to hidden would have
    // to clear it and the count would rise above 2.
    press(LEFT);
    m_storage.onApplicationStateChanged(Qt::ApplicationHidden);
    EXPECT_TRUE(m_storage.getPressedKeys().empty());
    EXPECT_EQ(m_changed.count(), 2) << "presses while away are not stored, so nothing is forgotten";

    m_storage.onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(m_storage.getPressedKeys().empty()) << "coming back restores nothing";
    // After the return a key has to be pressed anew before it counts as held.
    press(LEFT);
    EXPECT_EQ(m_storage.getPressedKeys(), TKeyEntries({LEFT}));
}

}  // namespace
}  // namespace marok::input
