// The server's own dialog with its real view, fed through a session's real handler: what the
// player reads, and which ids the answer carries for buttons, rows, keys and replaced dialogs.
#include "dialogviewfixture.h"

#include "game/gamesessionmetainfo.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "gamesessiondouble.h"
#include "gamewindow/servermodaldialog/servermodaldialogcontroller.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace servermodaldialog_test {

namespace protocol = marok::protobuf::protocol;
using marok::gamewindow::TServerModalDialogController;

// dialog id, button id, choice id
using TAnswer = std::array<quint32, 3>;

// Runs the real controller and its view against a session double. Dialogs go in through the
// session's handler by receive(), and the answers that handler signals are collected in m_answers,
// so a test compares what was shown and what would be sent without any server.
class ServerModalDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // The controller is built from the base's engine and placeholder, so it is created after
        // the base's set-up and dropped before the base's tear-down.
        DialogViewTest::SetUp();
        m_pDialog = std::make_unique<TServerModalDialogController>(&engine(), m_pDialogPlaceholder);
        m_pSession = makeSession();
        m_pDialog->connectToGameSession(m_pSession);
        showWindow();
    }

    void TearDown() override
    {
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // The connection names no receiver object, so it lasts as long as the handler, and its lambda
    // writes into this fixture. It does not depend on the controller being connected to the
    // session.
    std::shared_ptr<marok::test::TGameSessionDouble> makeSession()
    {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        QObject::connect(pSession->getServerModalDialogProtocolMessageHandler().get(),
                         &marok::game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
                         [this](const protocol::GameclientMessageAnswerModalDialog& answer) {
                             // The has_ checks tell a field that was left unset from one sent as
                             // 0. A failure leaves only this lambda, so the answer is then missing
                             // from m_answers as well.
                             ASSERT_TRUE(answer.has_dialog_id() && answer.has_button_id() && answer.has_choice_id());
                             m_answers.push_back({answer.dialog_id(), answer.button_id(), answer.choice_id()});
                         });
        return pSession;
    }

    // A dialog with the buttons "Yes" (id 4) and "No" (id 9), Return on button 0 and Escape on
    // `escape`, and the given choices (ids 20, 21, ...).
    void receive(quint32 dialogId, const QStringList& choices, quint32 escape = 1, bool keepOpen = false)
    {
        protocol::GameserverMessageShowModalDialog message;
        message.set_dialog_id(dialogId);
        // Title and text carry tags on purpose: a view that interpreted them would show something
        // else than the server sent.
        message.set_title("<b>Ferry</b> to the isle");
        message.set_text("Where do you want to go? <i>Choose</i>");
        auto* pYes = message.add_buttons();
        pYes->set_label("Yes");
        pYes->set_value(4);
        auto* pNo = message.add_buttons();
        pNo->set_label("No");
        pNo->set_value(9);
        for (int index = 0; index < choices.size(); ++index) {
            auto* pChoice = message.add_choices();
            pChoice->set_label(choices[index].toStdString());
            // Ids start at 20 so that a row's id cannot be mistaken for its index: the third row
            // is index 2 but answers with 22.
            pChoice->set_value(quint32(20 + index));
        }
        // Enter and escape name a button by its index, while the answer carries that button's
        // value: index 0 is answered as 4, index 1 as 9.
        message.set_enter_button_id(0);
        message.set_escape_button_id(escape);
        message.set_keep_open_on_session_end(keepOpen);
        m_pSession->getServerModalDialogProtocolMessageHandler()->handleShowModalDialogMessage(message);
    }

    QQuickItem* item(const char* objectName)
    {
        return findItem(m_pDialog->dialogItem(), QString::fromLatin1(objectName));
    }

    // Clicks the middle of the item with a real mouse event, so whatever lies on top at that point
    // would get it. The assertion ends only this helper, not the calling test.
    void click(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        // A rendered frame lays out the rows first, so that the item is where it shows.
        window().grabWindow();
        const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<TServerModalDialogController> m_pDialog;
    // Answers in the order they were sent. Tests compare the whole vector, so a second, unexpected
    // answer fails them too.
    std::vector<TAnswer> m_answers;
};

TEST_F(ServerModalDialogViewTest, ShowsTheServersTextsAsPlainTextAndAnswersWithTheChosenRow)
{
    receive(77, {QStringLiteral("North <harbour>"), QStringLiteral("South cliffs"), QStringLiteral("Stay")});
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(item("captionText")->property("text").toString(), QStringLiteral("<b>Ferry</b> to the isle"));
    EXPECT_EQ(item("dialogText")->property("text").toString(),
              QStringLiteral("Where do you want to go? <i>Choose</i>"));
    // The text property holds the raw string in either format, so only this check shows that the
    // tags are not rendered.
    EXPECT_EQ(item("dialogText")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_TRUE(item("choiceFrame")->isVisible());
    EXPECT_EQ(item("button0")->property("text").toString(), QStringLiteral("Yes"));
    EXPECT_EQ(item("button1")->property("text").toString(), QStringLiteral("No"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("server-modal-dialog"));

    // A click picks a row, the arrow keys move it, a button answers with it.
    click(item("choice2"));
    // The click chose index 2 (id 22); Up moves to index 1 (id 21). With button1's value 9 the
    // answer is 77, 9, 21.
    QTest::keyClick(&window(), Qt::Key_Up);
    click(item("button1"));
    EXPECT_EQ(m_answers, (std::vector<TAnswer>{{77, 9, 21}}));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

// One key press on a fresh dialog: escapeButton is an index, answer holds the resulting ids.
struct TKeyCase
{
    const char* name;
    Qt::Key key;
    quint32 escapeButton;
    QStringList choices;
    TAnswer answer;
};

// 255 stands for "none" in both the button and the choice field. With two buttons, escape index 2
// is out of range and yields 255, yet the first row, 20, is still sent, as it is selected without
// any click.
TEST_F(ServerModalDialogViewTest, KeysAnswerWithTheServersDefaults)
{
    const std::vector<TKeyCase> cases = {
        {"Return takes the enter button and the first row", Qt::Key_Return, 1, {QStringLiteral("a")}, {5, 4, 20}},
        {"Escape takes the escape button; no choices give 255", Qt::Key_Escape, 1, {}, {5, 9, 255}},
        {"an escape value of 255 gives 255", Qt::Key_Escape, 255, {}, {5, 255, 255}},
        {"an escape value past the buttons gives 255", Qt::Key_Escape, 2, {QStringLiteral("a")}, {5, 255, 20}},
    };
    for (const TKeyCase& keyCase : cases) {
        // Without clearing, the previous case's answer would still be in the vector and the
        // comparison would fail.
        m_answers.clear();
        receive(5, keyCase.choices, keyCase.escapeButton);
        ASSERT_TRUE(m_pDialog->isDialogOpen()) << keyCase.name;
        QTest::keyClick(&window(), keyCase.key);
        EXPECT_EQ(m_answers, (std::vector<TAnswer>{keyCase.answer})) << keyCase.name;
        EXPECT_FALSE(m_pDialog->isDialogOpen()) << keyCase.name;
    }
}

TEST_F(ServerModalDialogViewTest, ASecondDialogReplacesTheFirstUnanswered)
{
    receive(1, {});
    receive(2, {});
    // Being replaced must not count as an answer; the later click then carries id 2, not 1.
    EXPECT_TRUE(m_answers.empty());
    click(item("button0"));
    EXPECT_EQ(m_answers, (std::vector<TAnswer>{{2, 4, 255}}));
}

TEST_F(ServerModalDialogViewTest, OnlyADialogMarkedToStayOutlivesItsSession)
{
    receive(3, {}, 1, true);
    // Only the controller lets go of the session here. The fixture still holds it with its signal
    // connected, so an answer sent through it would be recorded, which gives the empty check below
    // its meaning.
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_TRUE(m_pDialog->isDialogOpen()) << "kept open at the session's end";
    // Answered without a session: the dialog closes and nothing is sent.
    click(item("button0"));
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_TRUE(m_answers.empty());

    // The controller has to be connected again before receive(), or the handler's dialog would not
    // reach it.
    m_pDialog->connectToGameSession(m_pSession);
    receive(4, {});
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_FALSE(m_pDialog->isDialogOpen()) << "an ordinary dialog closes with its session";
}

}  // namespace servermodaldialog_test
