// The dialog stack with real message dialogs: only the top one shows, the others wait open, and
// the event filter manager holds the keyboard for them.
#include "dialogviewfixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace marok::gamewindow::test {
namespace {

// Opens, hides, closes and destroys message dialogs and checks what the stack makes of it: the
// order of its list, which dialog shows, and the signals for keyboard focus and visibility. Being
// open means being on the stack, which is separate from being visible and from having items. The
// last test runs without a stack, where a dialog switches its own items.
class DialogStackTest : public DialogViewTest
{
protected:
    void show(TMessageDialogController& dialog, const QString& caption)
    {
        dialog.showMessage(caption, QStringLiteral("text of ") + caption, createOkButtons());
    }

    // These two have no placeholder to build items in, so they exercise the stack's bookkeeping
    // alone.
    TCountingMessageDialog m_first{&engine(), nullptr};
    TCountingMessageDialog m_second{&engine(), nullptr};
};

TEST_F(DialogStackTest, OnlyTheTopDialogShowsAndTheOneBelowComesBack)
{
    TCountingMessageDialog first(&engine(), m_pDialogPlaceholder);
    TCountingMessageDialog second(&engine(), m_pDialogPlaceholder);
    QSignalSpy requested(m_pEventFilterManager.get(), &marok::input::TEventFilterManager::requestDialogFocus);
    QSignalSpy released(m_pEventFilterManager.get(), &marok::input::TEventFilterManager::releaseDialogFocus);
    QSignalSpy visible(m_pStack.get(), &TDialogStackController::dialogVisible);

    show(first, QStringLiteral("A"));
    show(second, QStringLiteral("B"));
    EXPECT_FALSE(dialogShows(first));
    EXPECT_TRUE(dialogShows(second));
    EXPECT_TRUE(first.isDialogOpen());
    // Only a lower bound is checked for the focus requests, but a release must not come while a
    // dialog is still open.
    EXPECT_GE(requested.count(), 2);
    EXPECT_EQ(released.count(), 0);
    showWindow();
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("stack-top-dialog"));

    // Earlier openings have already raised the counter, so the check is for exactly one more.
    const int firstVisibleBefore = first.becameVisible;
    second.closeDialog();
    EXPECT_TRUE(dialogShows(first));
    EXPECT_EQ(first.becameVisible, firstVisibleBefore + 1);
    EXPECT_FALSE(second.isDialogOpen());

    // Showing A again while B is on top hides B, which stays open.
    show(second, QStringLiteral("B"));
    first.showDialog();
    EXPECT_TRUE(dialogShows(first));
    EXPECT_FALSE(dialogShows(second));
    EXPECT_TRUE(second.isDialogOpen());
    // The list runs from bottom to top: showing A again moved its existing entry behind B's
    // instead of adding another.
    EXPECT_EQ(m_pStack->dialogs(), (std::vector<TDialogControllerBase*>{&second, &first}));

    first.closeDialog();
    EXPECT_TRUE(dialogShows(second));
    // Drops the signals of the earlier steps, so that the single one left is from emptying the
    // stack and carries false.
    visible.clear();
    second.closeDialog();
    EXPECT_TRUE(m_pStack->isEmpty());
    EXPECT_EQ(released.count(), 1);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_FALSE(visible.first().first().toBool());
}

TEST_F(DialogStackTest, DestroyingTheTopDialogShowsTheNextOne)
{
    TCountingMessageDialog below(&engine(), m_pDialogPlaceholder);
    show(below, QStringLiteral("below"));
    {
        // The inner scope ends this dialog without closeDialog, so its destructor alone must take
        // it off the stack; an entry left behind would be a dangling pointer.
        TMessageDialogController top(&engine(), m_pDialogPlaceholder);
        show(top, QStringLiteral("top"));
        EXPECT_FALSE(dialogShows(below));
    }
    EXPECT_TRUE(dialogShows(below));
    EXPECT_EQ(m_pStack->dialogs(), std::vector<TDialogControllerBase*>{&below});
}

TEST_F(DialogStackTest, ADialogWithoutItemsIsOpenAndAPushedTwiceDialogIsListedOnce)
{
    QSignalSpy visible(m_pStack.get(), &TDialogStackController::dialogVisible);
    m_first.showDialog();
    m_first.showDialog();
    EXPECT_TRUE(m_first.isDialogOpen());
    EXPECT_EQ(m_first.dialogPlaceholderItem(), nullptr);
    EXPECT_EQ(m_pStack->dialogs().size(), 1U);

    // A controller not on the stack still re-applies.
    visible.clear();
    m_second.hideDialog();
    ASSERT_EQ(visible.count(), 1);
    // True because m_first is still on the stack, although the call came from m_second.
    EXPECT_TRUE(visible.first().first().toBool());

    QSignalSpy closed(&m_first, &TDialogControllerBase::dialogClosed);
    m_first.closeDialog();
    // One close is enough after two calls of showDialog, since the dialog was listed once.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(m_pStack->isEmpty());
}

TEST_F(DialogStackTest, ClosingDropsTheItemsAndTheNextOpeningBuildsFreshOnes)
{
    TMessageDialogController dialog(&engine(), m_pDialogPlaceholder);
    dialog.createDialogItem();
    QQuickItem* pItem = dialog.dialogItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(dialog.dialogPlaceholderItem(), pItem->parentItem());
    EXPECT_EQ(pItem->property("controller").value<QObject*>(), &dialog);
    // A repeated call keeps the existing item, so the pointer taken above stays valid until the
    // dialog closes.
    dialog.createDialogItem();
    EXPECT_EQ(dialog.dialogItem(), pItem);

    dialog.setMouseShieldVisible(true);
    EXPECT_TRUE(dialog.mouseShieldItem()->property("mouseShieldVisible").toBool());
    dialog.closeDialog();
    EXPECT_EQ(dialog.dialogItem(), nullptr);
    EXPECT_EQ(dialog.dialogPlaceholderItem(), nullptr);
    dialog.createDialogItem();
    ASSERT_NE(dialog.dialogItem(), nullptr);
    // The shield keeps the last darkening.
    EXPECT_TRUE(dialog.mouseShieldItem()->property("mouseShieldVisible").toBool());
}

TEST(DialogWithoutStackTest, ShowAndHideSwitchTheItemsThemselves)
{
    // The other tests work with a global stack; if one were still set here, the dialog would use
    // it and this test would prove nothing.
    ASSERT_EQ(dialogStackControllerInstance, nullptr);
    QQmlEngine engine;
    QQuickItem parent;
    // Declared after the engine and the parent item so that it is destroyed before both.
    TCountingMessageDialog dialog(&engine, &parent);
    dialog.showMessage(QStringLiteral("caption"), QStringLiteral("text"), createOkButtons());
    EXPECT_TRUE(dialogShows(dialog));
    EXPECT_EQ(dialog.becameVisible, 1);
    // Visible yet not open, as there is no stack to be listed on.
    EXPECT_FALSE(dialog.isDialogOpen());
    dialog.hideDialog();
    EXPECT_FALSE(dialogShows(dialog));
    // Hiding keeps the item for the next showing, whereas closing drops it.
    EXPECT_NE(dialog.dialogItem(), nullptr);
}

}  // namespace
}  // namespace marok::gamewindow::test
