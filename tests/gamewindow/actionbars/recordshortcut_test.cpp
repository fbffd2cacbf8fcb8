// The dialog that records a hotkey, with its real view over the real event filter manager and
// its shortcut recorder: key presses anywhere are recorded while it is open, and only then.
#include "actionbartexts.h"
#include "dialogviewfixture.h"

#include "gamewindow/actionbars/recordkeyboardshortcutdialogcontroller.h"
#include "input/eventfiltermanager.h"
#include "input/recordkeyboardshortcuthandler.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace recordshortcut_test {

using marok::gamewindow::TRecordKeyboardShortcutDialogController;

class RecordShortcutDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    // The event filter manager gets a real shortcut recorder and is in place before the base
    // set-up runs. The translator is installed before the dialog is created, so texts translated
    // during creation already pass through it.
    void SetUp() override
    {
        m_pEventFilterManager = std::make_shared<marok::input::TEventFilterManager>(
            nullptr, nullptr, std::make_shared<marok::input::TRecordKeyboardShortcutHandler>());
        DialogViewTest::SetUp();
        QCoreApplication::installTranslator(&m_texts);
        m_pDialog = std::make_unique<TRecordKeyboardShortcutDialogController>(m_pEventFilterManager, &engine(),
                                                                              m_pDialogPlaceholder);
        // The lambda writes to m_selected through this; TearDown destroys the dialog, and with it
        // the connection, while the fixture is still whole.
        QObject::connect(m_pDialog.get(), &TRecordKeyboardShortcutDialogController::keySequenceSelected,
                         [this](QKeySequence sequence) { m_selected.push_back(sequence); });
        showWindow();
    }
    void TearDown() override
    {
        // The dialog was built on the base's engine and placeholder, so it has to go before the
        // base tears them down.
        m_pDialog.reset();
        QCoreApplication::removeTranslator(&m_texts);
        DialogViewTest::TearDown();
    }

    // The defaults give a dialog that takes modifiers, starts without a sequence and knows no
    // occupied keys. The action name "Use Flask" reappears in the caption checked below.
    void open(bool onlySingleKey = false, const QKeySequence& current = QKeySequence(),
              const std::set<QKeySequence>& occupied = {})
    {
        m_pDialog->showDialog(true, onlySingleKey, current, QStringLiteral("Use Flask"), occupied);
    }
    // A key pressed in the window, with its modifiers.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window(), key, modifiers);
    }
    // Reads the text from the dialog's visual item rather than from the controller, so the view's
    // link to the controller is tested too.
    QString shownSequence() const
    {
        return findItem(m_pDialog->dialogItem(), QStringLiteral("keySequenceText"))->property("text").toString();
    }
    // isVisible is also false when a parent item is hidden, so the answer means something only
    // while the dialog is open.
    bool warningShown() const { return findItem(m_pDialog->dialogItem(), QStringLiteral("warningText"))->isVisible(); }

    marok::test::TActionBarTexts m_texts;
    std::unique_ptr<TRecordKeyboardShortcutDialogController> m_pDialog;
    // One entry per keySequenceSelected signal, in order. An empty sequence still adds an entry,
    // which tells "selected nothing" from "selected an empty sequence".
    std::vector<QKeySequence> m_selected;
};

// Feeds sequences straight into onKeySequenceEntered instead of pressing keys, so the rules for
// cleaning up and reserving sequences are tested apart from recording.
TEST_F(RecordShortcutDialogTest, ShortcutTable)
{
    struct TCase
    {
        const char* name;
        bool onlySingleKey;
        QKeySequence entered;
        QString shown;
        bool hardcoded;
    };
    // A sequence made of modifiers alone is not empty to Qt, as its key code is not zero, yet it
    // has to show as <Empty>. In single key mode Ctrl is dropped but the keypad flag stays, as it
    // tells Num+8 from 8. Reserved keys match with their modifiers: Up is reserved, Ctrl+Up is
    // not. Qt has a separate key, Backtab, for Shift+Tab, hence the last row.
    const TCase cases[] = {
        {"Ctrl alone records an empty sequence", false, QKeySequence(int(Qt::ControlModifier)),
         QStringLiteral("<Empty>"), false},
        {"Shift+Alt+Ctrl alone records nothing either", false,
         QKeySequence(int(Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)), QStringLiteral("<Empty>"),
         false},
        {"single key: Ctrl+F5 records F5", true, QKeySequence(Qt::CTRL | Qt::Key_F5), QStringLiteral("F5"), false},
        {"single key: Ctrl+Num+8 keeps Num+8", true, QKeySequence(Qt::CTRL | Qt::KeypadModifier | Qt::Key_8),
         QStringLiteral("Num+8"), false},
        {"Up is reserved", false, QKeySequence(Qt::Key_Up), QStringLiteral("Up"), true},
        {"Num+Home is reserved", false, QKeySequence(Qt::KeypadModifier | Qt::Key_Home), QStringLiteral("Num+Home"),
         true},
        {"Ctrl+Up is not", false, QKeySequence(Qt::CTRL | Qt::Key_Up), QStringLiteral("Ctrl+Up"), false},
        {"Shift+Backtab shows Tab", false, QKeySequence(Qt::SHIFT | Qt::Key_Backtab), QStringLiteral("Shift+Tab"),
         false},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Starting from F12, which no row expects, proves that the text shown comes from the
        // entered sequence, <Empty> included.
        open(testCase.onlySingleKey, QKeySequence(Qt::Key_F12));
        m_pDialog->onKeySequenceEntered(testCase.entered);
        EXPECT_EQ(shownSequence(), testCase.shown);
        EXPECT_EQ(m_pDialog->isKeySequenceHardcoded(), testCase.hardcoded);
        // No occupied keys are passed in this test, so the warning is expected for reserved keys
        // alone.
        EXPECT_EQ(warningShown(), testCase.hardcoded);
        // Cancelling closes the dialog before the next row opens it. m_selected is not cleared
        // between rows, so the check after the loop covers every cancel.
        m_pDialog->onCancelButtonClicked();
    }
    EXPECT_TRUE(m_selected.empty()) << "cancel emits nothing";
}

TEST_F(RecordShortcutDialogTest, KeysAreRecordedWhileOpenAndTheWaysOut)
{
    // Spies on the manager rather than the dialog, so recordings are seen even while the dialog is
    // closed.
    QSignalSpy recorded(m_pEventFilterManager.get(), &marok::input::TEventFilterManager::keyboardShortcutRecorded);
    press(Qt::Key_F3);
    EXPECT_EQ(recorded.count(), 0) << "closed: nothing is recorded";

    // A row leaves either by a button or by a function: leave is called only when buttonName is
    // null, so a row without a button must supply it, as calling an empty std::function throws.
    struct TWayOut
    {
        const char* name;
        const char* buttonName;
        std::function<void(TRecordKeyboardShortcutDialogController&)> leave;
        // An empty list means no signal at all, while a list holding QKeySequence() means one
        // signal with an empty sequence; this separates cancel from clear.
        std::vector<QKeySequence> selected;
    };
    const TWayOut waysOut[] = {
        {"ok takes the recorded key", "okButton", nullptr, {QKeySequence(Qt::CTRL | Qt::Key_F3)}},
        {"clear selects an empty sequence", "clearButton", nullptr, {QKeySequence()}},
        {"cancel selects nothing", "cancelButton", nullptr, {}},
        {"a request to close selects nothing",
         nullptr,
         [](TRecordKeyboardShortcutDialogController& dialog) { dialog.requestClose(); },
         {}},
        {"Escape pressed leaves and selects nothing",
         nullptr,
         [this](TRecordKeyboardShortcutDialogController&) { press(Qt::Key_Escape); },
         {}},
        {"its button records Escape, which ok takes",
         nullptr,
         [this](TRecordKeyboardShortcutDialogController& dialog) {
             // Pressing Escape closes the dialog, as the row above shows, so recording it takes
             // this button. Esc replaces the Ctrl+F3 recorded before, and the dialog stays open
             // until ok is clicked.
             clickItem(findItem(dialog.dialogItem(), QStringLiteral("recordEscapeButton")));
             EXPECT_EQ(shownSequence(), QStringLiteral("Esc"));
             EXPECT_TRUE(dialog.isDialogOpen());
             saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("record-shortcut-escape"));
             clickItem(findItem(dialog.dialogItem(), QStringLiteral("okButton")));
         },
         {QKeySequence(Qt::Key_Escape)}},
    };
    for (const TWayOut& wayOut : waysOut) {
        SCOPED_TRACE(wayOut.name);
        // The fixture's list and the spy outlive each row, so both start empty again here.
        m_selected.clear();
        recorded.clear();
        open();
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
        EXPECT_EQ(findItem(m_pDialog->dialogItem(), QStringLiteral("chatModeText"))->property("text").toString(),
                  QStringLiteral("[chat mode Chat On]"));
        EXPECT_EQ(m_pDialog->dialogItem()->property("caption").toString(), QStringLiteral("[edit hotkey Use Flask]"));
        // Each row records Ctrl+F3 first, so those that select nothing show that a key already
        // recorded is discarded.
        press(Qt::Key_F3, Qt::ControlModifier);
        EXPECT_GT(recorded.count(), 0);
        EXPECT_EQ(shownSequence(), QStringLiteral("Ctrl+F3"));
        if (wayOut.buttonName != nullptr)
            clickItem(findItem(m_pDialog->dialogItem(), QString::fromLatin1(wayOut.buttonName)));
        else
            wayOut.leave(*m_pDialog);
        // Counted after leaving, because a way out may press keys itself, as the Escape row does.
        // F4 must then leave the count unchanged.
        const int recordedWhileOpen = recorded.count();
        EXPECT_FALSE(m_pDialog->isDialogOpen());
        EXPECT_EQ(m_selected, wayOut.selected);
        press(Qt::Key_F4);
        EXPECT_EQ(recorded.count(), recordedWhileOpen) << "recording is off again";
    }
}

TEST_F(RecordShortcutDialogTest, AnOccupiedKeyIsRecordedAndShownAsInUse)
{
    // Without a current sequence the dialog starts at <Empty>, so the F2 shown later can only come
    // from the key press and not from the occupied set.
    open(false, QKeySequence(), {QKeySequence(Qt::Key_F2)});
    EXPECT_EQ(shownSequence(), QStringLiteral("<Empty>"));
    press(Qt::Key_F2);
    EXPECT_EQ(shownSequence(), QStringLiteral("F2"));
    // Being occupied warns but does not block: the key stays recorded, and ok still emits it.
    EXPECT_TRUE(m_pDialog->isKeySequenceOccupied());
    ASSERT_TRUE(warningShown());
    EXPECT_EQ(findItem(m_pDialog->dialogItem(), QStringLiteral("warningText"))->property("text").toString(),
              QStringLiteral("hotkey_already_in_use"));
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("record-shortcut-in-use"));
    clickItem(findItem(m_pDialog->dialogItem(), QStringLiteral("okButton")));
    // Comparing the whole list also proves that ok emitted exactly once.
    EXPECT_EQ(m_selected, std::vector<QKeySequence>{QKeySequence(Qt::Key_F2)});
}

}  // namespace recordshortcut_test
