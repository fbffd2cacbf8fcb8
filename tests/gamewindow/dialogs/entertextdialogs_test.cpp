// The one-line text prompt with its real view, alone and as the hireling's rename dialog fed by
// a session's real player handler: what ok, cancel and Return report, which text an item keeps,
// and which ids a hireling's new name goes with.
#include "dialogviewfixture.h"

#include "game/gamesessionmetainfo.h"
#include "game/playerprotocolmessagehandler.h"
#include "gameactions/outfitactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/store/hirelingnamechangecontroller.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace entertextdialogs_test {

using marok::gamewindow::TGenericEnterTextDialogController;
using marok::gamewindow::THirelingNameChangeController;

// Whether the dialog accepts an empty text, and what its ok then reports.
struct TEmptyCase
{
    const char* name;
    bool acceptEmpty;
    int textEntered;
    int aborts;
};
// Ok gives exactly one of the two signals: abort where an empty text is refused, textEntered where
// it is accepted. Two tests share the table, one with an empty field and one with spaces.
const TEmptyCase EMPTY_CASES[] = {{"refused", false, 0, 1}, {"accepted", true, 1, 0}};

// Holds no dialog of its own: the tests make theirs as local objects, since caption, limit and
// options differ, and these are gone before TearDown runs.
class EnterTextDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        showWindow();
    }

    // Takes the dialog as an argument because it can be a test's local one or the one inside the
    // hireling controller. Ask again after a dialog was closed and reopened, as its item may be
    // another one.
    static QQuickItem* itemOf(const TGenericEnterTextDialogController& dialog, const char* objectName)
    {
        return findItem(dialog.dialogItem(), QString::fromLatin1(objectName));
    }

    // Suits Latin-1 text only: toLatin1 turns any other character into 0. The keys go to whatever
    // has the focus in the window, so the field must have it.
    void typeText(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(&window(), character.toLatin1());
    }

    void click(QQuickItem* pItem)
    {
        // A failed assertion leaves this helper, not the test that called it; the test goes on
        // without the click.
        ASSERT_NE(pItem, nullptr);
        // Grabbing draws a frame, which settles the layout, so the centre worked out next is where
        // the item really is.
        window().grabWindow();
        const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
};

// Caption and description contain tags on purpose: both must appear as written. The same dialog
// object is then reopened for the empty texts.
TEST_F(EnterTextDialogViewTest, ReturnReportsTheTypedTextAndAnEmptyOneAbortsUnlessAccepted)
{
    TGenericEnterTextDialogController dialog(QStringLiteral("Name <the> group"), QStringLiteral("At most <b>5</b>"), 5,
                                             &engine(), m_pDialogPlaceholder);
    QSignalSpy entered(&dialog, &TGenericEnterTextDialogController::textEntered);
    QSignalSpy aborted(&dialog, &TGenericEnterTextDialogController::abort);
    dialog.showDialogWithText(QStringLiteral("ab"));
    ASSERT_NE(dialog.dialogItem(), nullptr);
    EXPECT_EQ(itemOf(dialog, "captionText")->property("text").toString(), QStringLiteral("Name <the> group"));
    EXPECT_EQ(itemOf(dialog, "descriptionText")->property("text").toString(), QStringLiteral("At most <b>5</b>"));
    EXPECT_EQ(itemOf(dialog, "descriptionText")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(itemOf(dialog, "okButton")->property("text").toString(), QStringLiteral("Ok"));
    // "ab" is in the field and the limit is 5, so "cde" gets in and "fg" is dropped.
    typeText(QStringLiteral("cdefg"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("enter-text-dialog"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.front().front().toString(), QStringLiteral("abcde")) << "the field keeps the limit";
    EXPECT_FALSE(dialog.isDialogOpen());

    for (const TEmptyCase& emptyCase : EMPTY_CASES) {
        entered.clear();
        aborted.clear();
        dialog.m_acceptEmpty = emptyCase.acceptEmpty;
        // Return closed the dialog before, so this opening starts with an empty field. Were
        // "abcde" still in it, ok would report that text in both cases.
        dialog.showDialogWithText(QString());
        click(itemOf(dialog, "okButton"));
        EXPECT_EQ(entered.count(), emptyCase.textEntered) << emptyCase.name;
        EXPECT_EQ(aborted.count(), emptyCase.aborts) << emptyCase.name;
    }
}

// Spaces alone read as no text at all, a name the player cannot see in a caption or a list: Return
// takes them as an empty text, and only where an empty one is accepted do they go on as typed.
TEST_F(EnterTextDialogViewTest, ReturnOnNothingButSpacesAbortsUnlessAnEmptyTextIsAccepted)
{
    TGenericEnterTextDialogController dialog(QStringLiteral("Rename"), QString(), 20, &engine(), m_pDialogPlaceholder);
    QSignalSpy entered(&dialog, &TGenericEnterTextDialogController::textEntered);
    QSignalSpy aborted(&dialog, &TGenericEnterTextDialogController::abort);
    for (const TEmptyCase& spacesCase : EMPTY_CASES) {
        entered.clear();
        aborted.clear();
        dialog.m_acceptEmpty = spacesCase.acceptEmpty;
        dialog.showDialogWithText(QStringLiteral("Hunt"));
        QQuickItem* pField = itemOf(dialog, "textField");
        ASSERT_NE(pField, nullptr) << spacesCase.name;
        // Keys sent before the field has the focus would miss it: Ctrl+A would select nothing, and
        // the spaces would not replace "Hunt".
        ASSERT_TRUE(QTest::qWaitFor([pField] { return pField->hasActiveFocus(); })) << spacesCase.name;
        QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("   "));
        // The field itself takes the spaces; whether they count as a text is decided on Return.
        EXPECT_EQ(pField->property("text").toString(), QStringLiteral("   ")) << spacesCase.name;
        QTest::keyClick(&window(), Qt::Key_Return);
        EXPECT_FALSE(dialog.isDialogOpen()) << spacesCase.name;
        EXPECT_EQ(entered.count(), spacesCase.textEntered) << spacesCase.name;
        EXPECT_EQ(aborted.count(), spacesCase.aborts) << spacesCase.name;
    }
}

// The start text is used when the dialog's item is made. While a hidden item is kept, a new start
// text does not replace what the player typed.
TEST_F(EnterTextDialogViewTest, AnItemStillThereKeepsItsTextAndDigitsOnlyRefusesLetters)
{
    TGenericEnterTextDialogController dialog(&engine(), m_pDialogPlaceholder);
    dialog.m_digitsOnly = true;
    dialog.showDialogWithText(QStringLiteral("12"));
    // The "a" is refused and the "3" is added to "12", which gives "123".
    typeText(QStringLiteral("a3"));
    EXPECT_EQ(itemOf(dialog, "textField")->property("text").toString(), QStringLiteral("123"));
    // Hidden, not closed: the item stays, and with it what it shows.
    dialog.hideDialog();
    dialog.showDialogWithText(QStringLiteral("99"));
    // The "99" was passed over, because the item that was merely hidden still holds "123".
    EXPECT_EQ(itemOf(dialog, "textField")->property("text").toString(), QStringLiteral("123"));
    // The spy starts after the hiding, so the one abort counted is the one from Escape.
    QSignalSpy aborted(&dialog, &TGenericEnterTextDialogController::abort);
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_FALSE(dialog.isDialogOpen());
}

// Feeds rename requests through a session's real player handler and collects the names that the
// controller publishes.
class HirelingNameViewTest : public EnterTextDialogViewTest
{
protected:
    void SetUp() override
    {
        EnterTextDialogViewTest::SetUp();
        m_pController = std::make_unique<THirelingNameChangeController>(&engine(), m_pDialogPlaceholder);
        QObject::connect(
            m_pController.get(), &THirelingNameChangeController::publishGameAction,
            [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                // Actions of other types are passed over, so an empty m_names says that no name
                // was sent, not that nothing was published.
                if (auto* pName = dynamic_cast<marok::gameactions::TGameActionSetHirelingName*>(pAction.get()))
                    m_names.push_back(*pName);
            });
        m_pSession = makeSession();
        m_pController->setGameSession(m_pSession);
    }

    void TearDown() override
    {
        // The controller uses the engine and the placeholder of the base fixture, and its signal
        // writes into m_names, so it goes before either of them.
        m_pController.reset();
        EnterTextDialogViewTest::TearDown();
    }

    // Each call gives a new session over the same services, so a test can have a second one beside
    // m_pSession.
    std::shared_ptr<marok::test::TGameSessionDouble> makeSession()
    {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return pSession;
    }

    // The request goes to m_pSession. A test that gives the controller another session without
    // changing this member would still send to the old one.
    void requestRename(quint32 creatureId, quint32 objectId)
    {
        marok::protobuf::protocol::GameserverMessageHirelingNameChange message;
        message.set_creature_id(creatureId);
        message.set_object_id(objectId);
        m_pSession->getPlayerProtocolMessageHandler()->handleHirelingNameChangeMessage(message);
    }

    const TGenericEnterTextDialogController& dialog() const { return m_pController->enterTextDialog(); }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    std::unique_ptr<THirelingNameChangeController> m_pController;
    std::vector<marok::gameactions::TGameActionSetHirelingName> m_names;
};

TEST_F(HirelingNameViewTest, TheNameGoesWithTheLatestRequestsIds)
{
    requestRename(1001, 7);
    ASSERT_TRUE(dialog().isDialogOpen());
    EXPECT_EQ(itemOf(dialog(), "captionText")->property("text").toString(),
              qtTrId("request_hireling_name_change_caption"));
    // The rename dialog allows names of up to 30 characters.
    EXPECT_EQ(itemOf(dialog(), "textField")->property("maximumLength").toInt(), 30);
    // Arrives while the first request is still open. The name typed next must go with 1002 and 8,
    // and the first request gets no answer of its own.
    requestRename(1002, 8);
    typeText(QStringLiteral("Brom"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("hireling-name"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_names.size(), 1U);
    EXPECT_EQ(m_names[0].getName(), QStringLiteral("Brom"));
    EXPECT_EQ(m_names[0].getHirelingId(), 1002U);
    EXPECT_EQ(m_names[0].getObjectId(), 8U);
    EXPECT_EQ(m_names[0].getType(), 105);
}

// A name is typed both times, so there would be something to send if cancel or the switch let it
// through.
TEST_F(HirelingNameViewTest, CancelAndASessionSwitchSendNothing)
{
    requestRename(1001, 7);
    typeText(QStringLiteral("Brom"));
    click(itemOf(dialog(), "cancelButton"));
    EXPECT_FALSE(dialog().isDialogOpen());

    requestRename(1001, 7);
    typeText(QStringLiteral("Brom"));
    // The creature and object ids belong to the session that asked, so the open request ends with
    // it and the typed name is dropped.
    m_pController->setGameSession(makeSession());
    EXPECT_FALSE(dialog().isDialogOpen());
    EXPECT_TRUE(m_names.empty());
}

namespace {

// A dialog with fields, as the player opens it: the field its keys start in, and every stop of a
// Tab round from there in reading order.
struct TTabRoundCase
{
    const char* name;
    bool digitsOnly;
    // The field where the round starts is listed last, since the first Tab already leaves it.
    QStringList stops;
};

}  // namespace

// Runs the round with and without digitsOnly, as the option must not change the order of the
// stops.
TEST_F(EnterTextDialogViewTest, TabGoesOnceRoundTheFieldAndButtonsInReadingOrderDrawingEachFocus)
{
    const TTabRoundCase cases[] = {
        {"a text", false, {"okButton", "cancelButton", "textField"}},
        {"digits only", true, {"okButton", "cancelButton", "textField"}},
    };
    for (const TTabRoundCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TGenericEnterTextDialogController dialog(QStringLiteral("Caption"), QStringLiteral("Description"), 10,
                                                 &engine(), m_pDialogPlaceholder);
        dialog.m_digitsOnly = testCase.digitsOnly;
        dialog.showDialogWithText(QStringLiteral("12"));
        ASSERT_NE(dialog.dialogItem(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return itemOf(dialog, "textField")->hasActiveFocus(); }))
            << "the keys start in the field";
        // The forward round ends in the field where it began, so the backward one starts there too
        // and meets cancel, ok and the field again.
        for (const bool forward : {true, false}) {
            SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
            const QStringList expected = forward ? testCase.stops : backwardRound(testCase.stops);
            QStringList names;
            for (const TTabStop& stop : tabRound(forward)) {
                names.append(stop.name);
                EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString() << " draws no focus";
            }
            EXPECT_EQ(names, expected);
        }
        // Hidden before the local dialog is destroyed, so the next case opens its own with no
        // other one showing.
        dialog.hideDialog();
    }
}

}  // namespace entertextdialogs_test
