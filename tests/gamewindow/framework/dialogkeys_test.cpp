// Keys as a player presses them: with the standard hotkey set on the application (Return opens
// the chat, Escape stops the player), the keys of the client's window reach the top dialog
// first, and the game has them back once the last dialog closed.
#include "dialogviewfixture.h"

#include "config/clientoptions.h"
#include "input/chatmodesource.h"
#include "input/hotkeyactiontable.h"
#include "input/keyboardshortcuthandler.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace marok::gamewindow::test {
namespace {

class TChatModeOff : public marok::input::IChatModeSource
{
public:
    int getChatMode() const override { return 0; }
};

class DialogKeysTest : public DialogViewTest
{
protected:
    void SetUp() override
    {
        // Before the handler: it binds the keys from the table when it is made.
        marok::input::initHotkeyActionTable({});
        // As a new user's options: the preset sets with the global shortcuts in them.
        m_pOptions->mergeDefaultGlobalShortcuts();
        m_pShortcuts = std::make_shared<marok::input::TKeyboardShortcutHandler>(m_pOptions,
                                                                                std::make_shared<TChatModeOff>());
        m_pEventFilterManager = std::make_shared<marok::input::TEventFilterManager>(m_pShortcuts, nullptr, nullptr);
        DialogViewTest::SetUp();
        QObject::connect(m_pShortcuts.get(), &marok::input::TKeyboardShortcutHandler::publishGameAction,
                         [this](const std::shared_ptr<marok::gameactions::IGameAction>&) { ++m_hotkeyActions; });
        m_pEventFilterManager->setShortcutsEnabled(true);
        showWindow();
        m_pEventFilterManager->setShortcutsEnabled(true);
    }

    void TearDown() override
    {
        m_pEventFilterManager->setShortcutsEnabled(false);
        DialogViewTest::TearDown();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window(), key, modifiers);
    }

    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<marok::input::TKeyboardShortcutHandler> m_pShortcuts;
    int m_hotkeyActions = 0;
};

TEST_F(DialogKeysTest, ReturnEnterAndEscapeReachTheTopDialogBeforeTheHotkeys)
{
    // Without a dialog the hotkeys take both keys.
    press(Qt::Key_Return);
    press(Qt::Key_Escape);
    ASSERT_EQ(m_hotkeyActions, 2) << "the standard set binds Return and Escape";

    TMessageDialogController dialog(&engine(), m_pDialogPlaceholder);
    QSignalSpy accepted(&dialog, &TMessageDialogController::acceptClicked);
    QSignalSpy discarded(&dialog, &TMessageDialogController::discardClicked);
    dialog.showMessage(QStringLiteral("Question"), QStringLiteral("Go on?"), createOkCancelButtons());
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    press(Qt::Key_Escape);
    EXPECT_EQ(accepted.count(), 2);
    EXPECT_EQ(discarded.count(), 1);
    EXPECT_EQ(m_hotkeyActions, 2);

    dialog.closeDialog();
    press(Qt::Key_Escape);
    EXPECT_EQ(m_hotkeyActions, 3) << "the game has the keys back";
}

TEST_F(DialogKeysTest, TheNextDialogTakesTheKeysWhenTheFirstCloses)
{
    TMessageDialogController below(&engine(), m_pDialogPlaceholder);
    TMessageDialogController top(&engine(), m_pDialogPlaceholder);
    below.m_CloseDialogOnButtonClick = true;
    top.m_CloseDialogOnButtonClick = true;
    QSignalSpy belowAccepted(&below, &TMessageDialogController::acceptClicked);
    QSignalSpy topAccepted(&top, &TMessageDialogController::acceptClicked);
    below.showMessage(QStringLiteral("Below"), QStringLiteral("the first error"), createOkButtons());
    top.showMessage(QStringLiteral("Top"), QStringLiteral("the second error"), createOkButtons());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("two-stacked-errors"));

    press(Qt::Key_Escape);
    EXPECT_EQ(topAccepted.count(), 1);
    EXPECT_EQ(belowAccepted.count(), 0);
    // The item of the closed dialog goes on the next turn; the keys go on at once.
    press(Qt::Key_Return);
    EXPECT_EQ(belowAccepted.count(), 1);
    EXPECT_TRUE(m_pStack->isEmpty());
    EXPECT_EQ(m_hotkeyActions, 0);
}

}  // namespace
}  // namespace marok::gamewindow::test
