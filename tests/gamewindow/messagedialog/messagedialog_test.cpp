// The message dialog with its real view: what the player reads, and which buttons clicks and
// keys press.
#include "dialogviewfixture.h"

#include "main/casenames.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marok::gamewindow::test {
namespace {

using EId = EMessageDialogButtonIdentifier;

// The identifiers of the signals in the order they came: buttonClicked as the identifier,
// acceptClicked as "accept", discardClicked as "discard".
class TSignalLog
{
public:
    // The lambdas keep a pointer to this log and the connections last as long as the dialog, so no
    // button may be pressed once the log is gone. A copy of the log would stay empty, as the
    // signals still write to the first one.
    explicit TSignalLog(TMessageDialogController& dialog)
    {
        // The enumerator goes in as its decimal value, so an expected list reads "1" for cancel
        // and "3" for no. The checked flag is dropped here; tests that care about it connect on
        // their own.
        QObject::connect(&dialog, &TMessageDialogController::buttonClicked,
                         [this](EId identifier, bool) { entries.push_back(std::to_string(int(identifier))); });
        QObject::connect(&dialog, &TMessageDialogController::acceptClicked,
                         [this](bool) { entries.emplace_back("accept"); });
        QObject::connect(&dialog, &TMessageDialogController::discardClicked,
                         [this](bool) { entries.emplace_back("discard"); });
    }
    // One list for all three signals, because separate spies could not tell which of them came
    // first.
    std::vector<std::string> entries;
};

class MessageDialogViewTest : public DialogViewTest
{
protected:
    // The base class comes first, since the controller is built on its engine and placeholder. The
    // window is shown last, with the controller in place.
    void SetUp() override
    {
        DialogViewTest::SetUp();
        m_pDialog = std::make_unique<TMessageDialogController>(&engine(), m_pDialogPlaceholder);
        showWindow();
    }

    void TearDown() override
    {
        // Left to the fixture's destructor, the controller would outlive the base class's
        // TearDown(), although it was built on that class's engine and placeholder.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // Searches the dialog item the controller has at this moment. After a close that item is null,
    // so pointers are fetched anew after showMessage() and not kept over a close.
    QQuickItem* item(const char* objectName)
    {
        return findItem(dialog().dialogItem(), QString::fromLatin1(objectName));
    }

    // The key goes to the window and not to a certain item, so it reaches whatever holds the
    // focus, as a player's key would.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window(), key, modifiers);
    }

    TMessageDialogController& dialog() { return *m_pDialog; }

    std::unique_ptr<TMessageDialogController> m_pDialog;
};

TEST_F(MessageDialogViewTest, ShowsTheEnglishTextsAndAClickFiresItsButton)
{
    // The translation has to be in place before the buttons are made, or their texts could not be
    // compared with "Ok" and "Cancel" below.
    ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
    TSignalLog log(dialog());
    dialog().showMessage(QStringLiteral("A caption"), QStringLiteral("<b>x</b> stays as typed"),
                         createOkCancelButtons());
    QQuickItem* pItem = dialog().dialogItem();
    ASSERT_NE(pItem, nullptr);
    QQuickItem* pMessage = item("messageText");
    ASSERT_NE(pMessage, nullptr);
    // Text and format are checked together: the tags must arrive unchanged and must also not be
    // read as markup, as styled text was not asked for.
    EXPECT_EQ(pMessage->property("text").toString(), QStringLiteral("<b>x</b> stays as typed"));
    EXPECT_EQ(pMessage->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(item("captionText")->property("text").toString(), QStringLiteral("A caption"));
    QQuickItem* pOk = item("button0");
    QQuickItem* pCancel = item("button1");
    ASSERT_NE(pOk, nullptr);
    ASSERT_NE(pCancel, nullptr);
    EXPECT_EQ(pOk->property("text").toString(), QStringLiteral("Ok"));
    EXPECT_EQ(pCancel->property("text").toString(), QStringLiteral("Cancel"));
    // The check box item is part of the view even when no box was requested; only its visibility
    // tells the two apart.
    EXPECT_FALSE(item("checkBox")->isVisible());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("message-dialog-ok-cancel"));

    // The centre is taken in the button's own coordinates and mapped to the scene, since the click
    // below is given in window coordinates.
    const QPointF cancelCentre = pCancel->mapToScene(QPointF(pCancel->width() / 2, pCancel->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, cancelCentre.toPoint());
    // The signal with the identifier comes before the one that sorts the button as accept or
    // discard.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"1", "discard"}));
    // Without the close flag the dialog stays until its owner closes it.
    EXPECT_TRUE(dialog().isDialogOpen());
}

TEST_F(MessageDialogViewTest, StyledTextCentredAndTheCheckBoxAreShownOnRequest)
{
    dialog().m_UseStyledText = true;
    dialog().m_TextCentered = true;
    // The second argument is the state the box opens with: checked here, so the click further down
    // turns it off.
    dialog().setCheckBox(QStringLiteral("Do not ask again"), true);
    dialog().showMessage(QStringLiteral("Styled"), QStringLiteral("<b>bold</b> and plain"), createYesNoButtons());
    QQuickItem* pMessage = item("messageText");
    // Text.StyledText of QtQuick.
    constexpr int STYLED_TEXT = 4;
    EXPECT_EQ(pMessage->property("textFormat").toInt(), STYLED_TEXT);
    EXPECT_EQ(pMessage->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter));
    QQuickItem* pCheckBox = item("checkBox");
    EXPECT_TRUE(pCheckBox->isVisible());
    EXPECT_TRUE(dialog().isCheckBoxChecked());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("message-dialog-styled-checkbox"));

    QSignalSpy accepted(&dialog(), &TMessageDialogController::acceptClicked);
    // Eight pixels in from the left edge at half height, so the spot does not depend on how wide
    // the item is.
    const QPointF boxCentre = pCheckBox->mapToScene(QPointF(8, pCheckBox->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, boxCentre.toPoint());
    EXPECT_FALSE(dialog().isCheckBoxChecked());
    // Return must still press the yes button after the mouse has been on the check box.
    pressKey(Qt::Key_Return);
    ASSERT_EQ(accepted.count(), 1);
    // The signal's argument is the state at the time of the press: false after the click, not the
    // true that setCheckBox() was given.
    EXPECT_FALSE(accepted.first().first().toBool());
}

struct TKeyCase
{
    std::string name;
    // A function and not a finished list: the table is built before any SetUp() runs, while the
    // buttons are to be made inside the running test.
    std::vector<TMessageDialogButton> (*buttons)();
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // An empty list means that the key must press nothing.
    std::vector<std::string> expected;
};

// The parameter interface is mixed in by itself because the view fixture is already a gtest
// fixture; TestWithParam would bring in a second one.
class MessageDialogKeyTest
    : public MessageDialogViewTest
    , public ::testing::WithParamInterface<TKeyCase>
{
};

TEST_P(MessageDialogKeyTest, KeysPressTheButtonsBoundToThem)
{
    const TKeyCase& testCase = GetParam();
    TSignalLog log(dialog());
    dialog().showMessage(QStringLiteral("Keys"), QStringLiteral("Press a key"), testCase.buttons());
    pressKey(testCase.key, testCase.modifiers);
    // The whole list is compared, so a press too many fails just like a missing one.
    EXPECT_EQ(log.entries, testCase.expected);
}

// Both buttons share one key. The user defined one logs only "4", with neither accept nor discard,
// and yes adds "2" and "accept", so the table expects "4", "2", "accept" from a single key press.
std::vector<TMessageDialogButton> twoButtonsOnReturn()
{
    return {TMessageDialogButton(EId::USER_DEFINED, QStringLiteral("first"), TMessageDialogButton::RETURN_OR_ENTER),
            TMessageDialogButton(EId::YES, QStringLiteral("second"), TMessageDialogButton::RETURN_OR_ENTER)};
}

// An ok button bound to E, which shows that the key comes from the button's own sequence and not
// from its identifier.
std::vector<TMessageDialogButton> letterButton()
{
    return {TMessageDialogButton(EId::OK, QStringLiteral("exit"), QKeySequence(Qt::Key_E))};
}

// Escape accepts where ok is the only button, but means cancel or no where there is one. The
// keypad modifier does not stop a match, while Shift and Control do.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageDialogKeyTest,
    ::testing::Values(
        TKeyCase{"OkOnReturn", &createOkButtons, Qt::Key_Return, Qt::NoModifier, {"0", "accept"}},
        TKeyCase{"OkOnEscape", &createOkButtons, Qt::Key_Escape, Qt::NoModifier, {"0", "accept"}},
        TKeyCase{"OkOnKeypadEnter", &createOkButtons, Qt::Key_Enter, Qt::KeypadModifier, {"0", "accept"}},
        TKeyCase{"OkCancelReturnIsOk", &createOkCancelButtons, Qt::Key_Return, Qt::NoModifier, {"0", "accept"}},
        TKeyCase{"OkCancelEscapeIsCancel", &createOkCancelButtons, Qt::Key_Escape, Qt::NoModifier, {"1", "discard"}},
        TKeyCase{"YesNoEscapeIsNo", &createYesNoButtons, Qt::Key_Escape, Qt::NoModifier, {"3", "discard"}},
        TKeyCase{"ShiftReturnPressesNothing", &createOkButtons, Qt::Key_Return, Qt::ShiftModifier, {}},
        TKeyCase{"ControlEscapePressesNothing", &createOkCancelButtons, Qt::Key_Escape, Qt::ControlModifier, {}},
        TKeyCase{"OtherKeyPressesNothing", &createOkCancelButtons, Qt::Key_Space, Qt::NoModifier, {}},
        TKeyCase{"ALetterKeyOfItsOwn", &letterButton, Qt::Key_E, Qt::NoModifier, {"0", "accept"}},
        TKeyCase{"TwoButtonsOnOneKeyBothInOrder",
                 &twoButtonsOnReturn,
                 Qt::Key_Return,
                 Qt::NoModifier,
                 {"4", "2", "accept"}}),
    marok::test::TCaseNameMember());

TEST_F(MessageDialogViewTest, TheCloseFlagClosesAfterTheHandlers)
{
    dialog().m_CloseDialogOnButtonClick = true;
    // Turns true only if the handler runs while the dialog is still open, so a handler that never
    // ran fails the test as well.
    bool openInHandler = false;
    QObject::connect(&dialog(), &TMessageDialogController::acceptClicked,
                     [this, &openInHandler](bool) { openInHandler = dialog().isDialogOpen(); });
    QSignalSpy closed(&dialog(), &TDialogControllerBase::dialogClosed);
    dialog().showMessage(QStringLiteral("Close"), QStringLiteral("closes"), createOkButtons());
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(openInHandler);
    // Closing is announced once, and afterwards both the item and the stack's entry are gone.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog().dialogItem(), nullptr);
    EXPECT_TRUE(m_pStack->isEmpty());
}

TEST_F(MessageDialogViewTest, AHandlerMayShowTheNextMessageAndAKeyWithoutItemReadsUnchecked)
{
    // Starts as true, so the false at the end proves that the handler ran and was given an
    // unchecked state, no box having been set.
    bool checkedSeen = true;
    // The message is replaced from inside the signal, while the key press is still going through
    // the old buttons: two at the start, one afterwards.
    QObject::connect(&dialog(), &TMessageDialogController::buttonClicked, [&](EId, bool checked) {
        checkedSeen = checked;
        dialog().showMessage(QStringLiteral("Next"), QStringLiteral("second text"), createOkButtons());
    });
    dialog().showMessage(QStringLiteral("First"), QStringLiteral("first text"), twoButtonsOnReturn());
    pressKey(Qt::Key_Return);
    // The first button's handler replaced the buttons: the next index is past the new end.
    EXPECT_EQ(dialog().dialogItem()->property("message").toString(), QStringLiteral("second text"));
    EXPECT_FALSE(checkedSeen);

    // This controller never showed a message and so has no item to ask; it must answer false all
    // the same.
    TMessageDialogController withoutItem(&engine(), m_pDialogPlaceholder);
    EXPECT_FALSE(withoutItem.isCheckBoxChecked());
}

// Tab from the dialog goes to its first control and then once round the check box, where it
// shows one, and the buttons; Space sets the box, and the button Space presses reports it.
TEST_F(MessageDialogViewTest, TabGoesRoundTheCheckBoxAndButtonsAndSpaceSetsWhatTheButtonReports)
{
    struct TRoundCase
    {
        const char* name;
        const char* checkBoxText;
        // The order in which Tab visits the items, starting after the one focused first. That
        // first item comes last, where the round closes: with a box the focus starts on checkBox
        // and goes button0, button1, checkBox.
        QStringList stops;
    };
    const TRoundCase cases[] = {
        {"with a check box", "Do not ask again", {"button0", "button1", "checkBox"}},
        {"without", "", {"button1", "button0"}},
    };
    for (const TRoundCase& roundCase : cases) {
        SCOPED_TRACE(roundCase.name);
        // An empty text takes the box away again, which the second case needs because the same
        // dialog had one in the first.
        dialog().setCheckBox(QString::fromLatin1(roundCase.checkBoxText), false);
        dialog().showMessage(QStringLiteral("Ask"), QStringLiteral("Leave the game?"), createYesNoButtons());
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(item(roundCase.stops.last().toLatin1().constData())->hasActiveFocus());
        expectTabRoundBothWays(roundCase.stops);
        // Closed so that the next case opens a fresh dialog, in which the first Tab again leads to
        // the first control.
        dialog().closeDialog();
    }

    dialog().setCheckBox(QStringLiteral("Do not ask again"), false);
    dialog().showMessage(QStringLiteral("Ask"), QStringLiteral("Leave the game?"), createYesNoButtons());
    std::vector<bool> reported;
    // Connected only after the rounds above, so the list holds nothing but the presses that
    // follow.
    QObject::connect(&dialog(), &TMessageDialogController::buttonClicked,
                     [&reported](EId, bool checked) { reported.push_back(checked); });
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_TRUE(dialog().isCheckBoxChecked());
    QTest::keyClick(&window(), Qt::Key_Tab);
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("message-dialog-button-focus"));
    QTest::keyClick(&window(), Qt::Key_Space);
    // Exactly one report: the Space that set the box must not have pressed a button too, and the
    // second Space reports the box as checked.
    EXPECT_EQ(reported, std::vector<bool>{true});
}

}  // namespace
}  // namespace marok::gamewindow::test
