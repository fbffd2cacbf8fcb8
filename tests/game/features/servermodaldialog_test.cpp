/*
 * Follows a modal dialog from the server's message to the data handed to the user interface, and
 * the player's choice back into an answer message. A capture object collects both signals and
 * plays the part of the dialog, translating rows in its lists into the values the server assigned
 * to them. Rows that do not exist become 255. The answer takes its dialog identifier from the
 * dialog being answered.
 */
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"

#include <gtest/gtest.h>

namespace {

using marok::game::TServerModalDialogData;
using marok::game::TServerModalDialogProtocolMessageHandler;

// Keeps everything a handler emits, in order of arrival. The connections hold a pointer to this
// object, so it must stay where it was built; the tests create it right after the handler and
// before the first message.
struct TModalDialogCapture
{
    explicit TModalDialogCapture(TServerModalDialogProtocolMessageHandler& handler)
    {
        QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::openModalDialog,
                         [this](const TServerModalDialogData& data) { m_dialogs.push_back(data); });
        QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
                         [this](const marok::protobuf::protocol::GameclientMessageAnswerModalDialog& answer) {
                             m_answers.push_back(answer);
                         });
    }

    // What the dialog controller does when a button is pressed.
    void answer(TServerModalDialogProtocolMessageHandler& handler, const TServerModalDialogData& dialog,
                int buttonIndex, int selectionIndex)
    {
        // Looks up the values first, because the handler expects the numbers from the server and
        // not rows. With the dialog built below, button row 1 and selection row 2 are sent as 9
        // and 3.
        handler.sendModalDialogAnswer(dialog.m_dialogId,
                                      marok::game::modalDialogEntryValue(dialog.m_answerButtons, buttonIndex),
                                      marok::game::modalDialogEntryValue(dialog.m_selectionEntries, selectionIndex));
    }

    std::vector<TServerModalDialogData> m_dialogs;
    std::vector<marok::protobuf::protocol::GameclientMessageAnswerModalDialog> m_answers;
};

// Builds a dialog with two buttons and three choices. Their values differ from their rows, 7 and 9
// against 0 and 1 for the buttons, so sending a row in place of a value is noticed.
marok::protobuf::protocol::GameserverMessageShowModalDialog dialogMessage(quint32 id)
{
    marok::protobuf::protocol::GameserverMessageShowModalDialog message;
    message.set_dialog_id(id);
    message.set_title("<b>Ferry</b>");
    message.set_text("Where to?");
    for (const auto& [label, value] : {std::pair{"Yes", 7u}, std::pair{"No", 9u}}) {
        auto* pButton = message.add_buttons();
        pButton->set_label(label);
        pButton->set_value(value);
    }
    for (const auto& [label, value] : {std::pair{"North", 1u}, std::pair{"South", 2u}, std::pair{"East", 3u}}) {
        auto* pChoice = message.add_choices();
        pChoice->set_label(label);
        pChoice->set_value(value);
    }
    // Enter and Escape refer to buttons by value: 7 is Yes and 9 is No.
    message.set_enter_button_id(7);
    message.set_escape_button_id(9);
    message.set_keep_open_on_session_end(true);
    return message;
}

TEST(ServerModalDialog, TheMessageBecomesOneDialogWithItsEntriesInOrder)
{
    TServerModalDialogProtocolMessageHandler handler;
    TModalDialogCapture capture(handler);
    // An identifier above the signed 32-bit range, which has to come through without changing its
    // sign.
    handler.handleShowModalDialogMessage(dialogMessage(4000000000u));
    ASSERT_EQ(capture.m_dialogs.size(), 1u);
    const TServerModalDialogData& dialog = capture.m_dialogs[0];
    EXPECT_EQ(dialog.m_dialogId, 4000000000u);
    EXPECT_EQ(dialog.m_title, QStringLiteral("<b>Ferry</b>"));  // kept as received, shown as plain text
    EXPECT_EQ(dialog.m_text, QStringLiteral("Where to?"));
    EXPECT_EQ(
        dialog.m_answerButtons,
        (std::vector<marok::game::TServerModalDialogEntry>{{7, QStringLiteral("Yes")}, {9, QStringLiteral("No")}}));
    // Stops the test on a wrong size, as the next line reads the third entry.
    ASSERT_EQ(dialog.m_selectionEntries.size(), 3u);
    EXPECT_EQ(dialog.m_selectionEntries[2].m_text, QStringLiteral("East"));
    // Despite the member names these hold button values, not rows: 7 and 9 are passed on as
    // received, although the list has only rows 0 and 1.
    EXPECT_EQ(dialog.m_defaultEnterButtonIndex, 7);
    EXPECT_EQ(dialog.m_defaultEscapeButtonIndex, 9u);
    EXPECT_TRUE(dialog.m_keepOpen);
}

TEST(ServerModalDialog, RowsOutsideTheListsAnswer255)
{
    struct TCase
    {
        const char* name;
        int buttonIndex;
        int selectionIndex;
        quint32 expectedButton;
        quint32 expectedChoice;
    };
    // Valid rows are 0 to 1 for buttons and 0 to 2 for choices. Row 2 is therefore past the
    // buttons but the last choice, and -1 stands for no selection. Each side is looked up on its
    // own: with button -1 and choice 1 the answer is 255 and 2.
    const TCase cases[] = {
        {"first rows", 0, 0, 7, 1},        {"last rows", 1, 2, 9, 3},          {"nothing selected", 0, -1, 7, 255},
        {"past the ends", 2, 3, 255, 255}, {"negative button", -1, 1, 255, 2},
    };
    for (const TCase& testCase : cases) {
        // A new handler and capture for each case keep the answer count at 1 and the dialog at
        // index 0.
        TServerModalDialogProtocolMessageHandler handler;
        TModalDialogCapture capture(handler);
        handler.handleShowModalDialogMessage(dialogMessage(12));
        capture.answer(handler, capture.m_dialogs.at(0), testCase.buttonIndex, testCase.selectionIndex);
        ASSERT_EQ(capture.m_answers.size(), 1u) << testCase.name;
        EXPECT_EQ(capture.m_answers[0].button_id(), testCase.expectedButton) << testCase.name;
        EXPECT_EQ(capture.m_answers[0].choice_id(), testCase.expectedChoice) << testCase.name;
        // Checks presence besides the value: without a selection the field must be set to 255 and
        // not left out.
        EXPECT_TRUE(capture.m_answers[0].has_choice_id()) << testCase.name;
    }
}

TEST(ServerModalDialog, ADialogWithoutButtonsOrChoicesOpensAndAnswers255Twice)
{
    TServerModalDialogProtocolMessageHandler handler;
    TModalDialogCapture capture(handler);
    marok::protobuf::protocol::GameserverMessageShowModalDialog message;
    message.set_dialog_id(3);
    // The message has an identifier and nothing else, and the dialog must open all the same.
    handler.handleShowModalDialogMessage(message);
    ASSERT_EQ(capture.m_dialogs.size(), 1u);
    // Row 0 is already outside an empty list, so both lookups give 255.
    capture.answer(handler, capture.m_dialogs[0], 0, 0);
    ASSERT_EQ(capture.m_answers.size(), 1u);
    EXPECT_EQ(capture.m_answers[0].dialog_id(), 3u);
    EXPECT_EQ(capture.m_answers[0].button_id(), 255u);
    EXPECT_EQ(capture.m_answers[0].choice_id(), 255u);
}

TEST(ServerModalDialog, TheAnswerNamesTheDialogAnsweredNotTheLatest)
{
    TServerModalDialogProtocolMessageHandler handler;
    TModalDialogCapture capture(handler);
    handler.handleShowModalDialogMessage(dialogMessage(21));
    handler.handleShowModalDialogMessage(dialogMessage(22));
    // Answers the first dialog after the second has arrived. A handler that remembered only the
    // latest identifier would send 22.
    capture.answer(handler, capture.m_dialogs.at(0), 0, 0);
    ASSERT_EQ(capture.m_answers.size(), 1u);
    EXPECT_EQ(capture.m_answers[0].dialog_id(), 21u);
}

TEST(ServerModalDialog, TheAnswerAlwaysCarriesAllThreeFields)
{
    struct TCase
    {
        const char* name;
        quint32 dialogId;
        quint32 button;
        quint32 choice;
    };
    // Zero is the interesting value, since it equals the protobuf default: the fields must count
    // as present even when the number alone would not tell them from unset ones.
    const TCase cases[] = {
        {"everything 0", 0, 0, 0},
        {"selection 0", 5, 2, 0},
        {"all set", 4000000000u, 1, 3},
    };
    for (const TCase& testCase : cases) {
        TServerModalDialogProtocolMessageHandler handler;
        TModalDialogCapture capture(handler);
        // Calls the handler directly, without a dialog having been shown and without the row
        // lookup, so the numbers must go out exactly as given.
        handler.sendModalDialogAnswer(testCase.dialogId, testCase.button, testCase.choice);
        ASSERT_EQ(capture.m_answers.size(), 1u) << testCase.name;
        const auto& answer = capture.m_answers[0];
        EXPECT_TRUE(answer.has_dialog_id() && answer.has_button_id() && answer.has_choice_id()) << testCase.name;
        EXPECT_EQ(answer.dialog_id(), testCase.dialogId) << testCase.name;
        EXPECT_EQ(answer.button_id(), testCase.button) << testCase.name;
        EXPECT_EQ(answer.choice_id(), testCase.choice) << testCase.name;
    }
}

}  // namespace
