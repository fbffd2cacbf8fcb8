// The tournament dialog against the fake game server on a tournament world: the server's bytes
// fill the pages, and the opening, the leaderboard's paging and search, a claim and a ticket
// reach the server as their bytes.
#include "livedialogfixture.h"
#include "tournamentviewfixture.h"
#include "tournamentwire.h"

#include "gameactions/dialogactions.h"
#include "tournament/tournamentleaderboarddata.h"
#include "tournament/tournamentleaderboardentriesmodel.h"

#include <gtest/gtest.h>

namespace tournamentlive_view_test {

using namespace marok::test;
using namespace marok::test::tournamentwire;
using marok::gamewindow::TMessageDialogButton;
using marok::gamewindow::TTournamentDialogController;
using marok::gamewindow::TTournamentTicketConfigurationDialogController;

// Gives lower-case hex, the form in which the server's scripted answers are written in start().
QString hexOf(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

// Tia, the account's regular tournament character, as the server writes her.
QByteArray tiaCharactersBody()
{
    // Both information bodies here begin with the same opcode and are told apart by the byte that
    // follows it, 4 for the characters and 3 for the ticket's choices. The order of the writes is
    // the layout, so no field may move.
    TWireWriter writer(TOURNAMENT_INFORMATION_OPCODE);
    writer.u8(4).u8(1);
    writer.u32(4711).text(QStringLiteral("Tia")).u16(4).u32(12).u32(1760000000).text(QStringLiteral("Summer Cup"));
    writer.u32(1500).u32(250).u16(2);
    // Two rewards, each with its id before its type: 3 and 7, the ids the test claims later.
    writer.u8(2).u8(3).u16(tournamentview::KIT_TROPHY).u8(7).u16(tournamentview::KIT_BOOTS);
    // One more reward, written without an id. It is the third item of the card, whose grid
    // nevertheless has six places.
    writer.u8(1).u16(tournamentview::KIT_BLADE).u8(1);
    writer.u16(tournamentview::KIT_OUTFIT).u8(78).u8(69).u8(58).u8(76).u8(0);
    writer.u32(3 * 86400).u32(9);
    writer.u8(0);
    return writer.bytes();
}

// The regular ticket's choices: the North, a druid, the Harbour.
QByteArray ticketChoicesBody()
{
    TWireWriter writer(TOURNAMENT_INFORMATION_OPCODE);
    // There is one region, one vocation and one starting location, so index 0 of the vocation list
    // in the dialog is the druid.
    writer.u8(3).u8(1).text(QStringLiteral("North")).u8(0).u8(1).u8(4).u8(1).text(QStringLiteral("Harbour")).u8(0);
    return writer.bytes();
}

// Builds a page of the same ranking for the page number given; the five pages, the world and both
// rows stay fixed.
QByteArray alphaPageBody(quint16 page)
{
    TWireLeaderboardPage body;
    body.worlds = {{QStringLiteral("Alpha"), QStringLiteral("regular")}};
    body.selectedWorld = QStringLiteral("Alpha");
    // The countdown that the test later reads from the page starts from this number.
    body.refreshSeconds = 30;
    body.page = page;
    body.pageCount = 5;
    body.entries = {{41, QStringLiteral("Ann"), 4, false, 125000, 1, true, 42, true},
                    {42, QStringLiteral("Bob<b>"), 2, false, 99000, 2, false, 40, false}};
    return tournamentLeaderboardPageBody(body);
}

// Puts the real tournament part between a live session and the fake server. The fixture also plays
// the router of the client, because the dialogs merely publish actions and would otherwise reach
// neither each other nor the server.
class TournamentLiveView : public marok::gamewindow::test::LiveDialogTest
{
protected:
    // A failed assertion in here also keeps the test's body from running, so a missing translation
    // is reported once and not as a string of wrong texts.
    void SetUp() override
    {
        LiveDialogTest::SetUp();
        ASSERT_TRUE(installClientTranslation()) << "build the client's translation first";
        provideDialogImages(tournamentview::graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        m_pDialogPlaceholder->setSize(QSizeF(1000, 760));
        // The name is set on the root context before any dialog loads, because the views look it
        // up when they are built.
        engine().rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balanceHelper);
        showWindow(QSize(1000, 760));
        marok::gamewindow::TFeaturePartContext context;
        context.pEngine = &engine();
        context.pDialogPlaceholder = m_pDialogPlaceholder;
        m_pPart = std::make_unique<marok::gamewindow::TTournamentPart>(context, m_services.pClientOptions, nullptr);
        // The server reads its configuration when it starts, so this entry has to be in place
        // before start() is called.
        m_extraServerConfig.insert(QStringLiteral("tournament_type"), 1);
    }

    // The order matters. The session's callbacks reach into m_pPart, so the session stops while
    // the part is still there; the part in turn goes before the base, whose engine and placeholder
    // it was built on.
    void TearDown() override
    {
        stopLiveSession();
        m_pPart.reset();
        LiveDialogTest::TearDown();
    }

    void start()
    {
        // Pairs the bytes of a request with the bodies the server sends back. One request for
        // information brings five messages, which together fill the pages. A request that has no
        // pair here, such as the one for the next page, gets no scripted answer.
        const QJsonArray answers{
            answer("c4",
                   {"c400001027000001fa0000000101010800", "c40180f18166002c8b668066946601803a0900100e0000",
                    hexOf(tournamentConfigurationBody(QStringLiteral("Harvest Cup"))), hexOf(tiaCharactersBody()),
                    hexOf(ticketChoicesBody())}),
            answer("c7000000010014", {hexOf(alphaPageBody(3))}),
            answer("c70103005a65640500416c70686114", {"c50102"}),
            answer("c80005004e6f727468040700486172626f7572", {"ee280200000000000000"}),
        };
        // The first callback ties the part and the balances to the session and wires the router,
        // the second one undoes the connection. Both work on the members, so these have to outlive
        // the session.
        startLiveSession(
            answers,
            [this] {
                m_pPart->connectToGameSession(m_pSession);
                m_balanceHelper.connectToGameSession(m_pSession);
                // The client's router: both dialogs hear what either publishes, then the session.
                const auto route = [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                    // Each action goes to both dialogs and then to the session. The first step
                    // lets the buy button of one dialog open the other; the last one turns
                    // requests for balances or data into messages to the server.
                    m_pPart->dialog().handleGameAction(pAction);
                    m_pPart->ticketDialog().handleGameAction(pAction);
                    m_pSession->getGameActionRouter()->handleGameAction(pAction);
                };
                // The connections name no receiver, so they last as long as the dialogs that send.
                QObject::connect(&m_pPart->dialog(), &TTournamentDialogController::publishGameAction, route);
                QObject::connect(&m_pPart->ticketDialog(),
                                 &TTournamentTicketConfigurationDialogController::publishGameAction, route);
            },
            [this] {
                m_pPart->connectToGameSession(nullptr);
                m_balanceHelper.connectToGameSession(nullptr);
            });
    }

    QQuickItem* dialogItem(const char* name) const
    {
        return findItem(m_pPart->dialog().dialogItem(), QString::fromLatin1(name));
    }

    // Hands the button's number to the controller in a variant, the way the view reports a click,
    // so no message button has to be found on the screen.
    static void press(marok::gamewindow::TMessageDialogController& dialog,
                      TMessageDialogButton::EMessageDialogButtonIdentifier button)
    {
        dialog.onDialogButtonClicked(QVariant::fromValue(int(button)), false);
    }

    // The engine gets just the address of this object and does not own it.
    marok::gamewindow::TStoreAndResourceBalanceHelperController m_balanceHelper;
    std::unique_ptr<marok::gamewindow::TTournamentPart> m_pPart;
};

// Follows one player's way through all pages in a single session. The steps build on each other:
// the answers to the first request also supply the characters and the ticket's choices used later.
TEST_F(TournamentLiveView, TheServersTournamentFillsTheDialogAndTheChoicesReachTheServer)
{
    start();
    ASSERT_TRUE(waitForWorldEntry());
    auto& dialog = m_pPart->dialog();

    // 1. The opening asks for the balances and the information; the running phase moves to the
    //    leaderboard, which asks for its default page.
    dialog.handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenTournamentDialog>(0));
    ASSERT_TRUE(serverSees({"ed00", "ed01", "ed28", "c4"}));
    // Nobody clicks here. The tab moves because the answer to the information request brings the
    // running phase.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.dialogTab() == TTournamentDialogController::Leaderboard; },
                                waitLimitMilliseconds()));
    ASSERT_TRUE(serverSees({"c7000000010014"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("leaderboardRow1") != nullptr; }, waitLimitMilliseconds()));

    // 2. The page: plain names and a countdown from 30.
    auto& leaderboard = dialog.leaderboardPage();
    EXPECT_EQ(leaderboard.selectedPage(), 3);
    EXPECT_EQ(leaderboard.totalPages(), 5);
    // Loading may take up to five seconds of the thirty, so 25 to 30 is accepted.
    EXPECT_LE(leaderboard.remainingSeconds(), 30);
    EXPECT_GE(leaderboard.remainingSeconds(), 25);
    // The view writes more behind the name, so the first six characters are compared, which is the
    // length of the name with its markup.
    EXPECT_EQ(findItem(dialogItem("leaderboardRow1"), "characterName")->property("text").toString().left(6), "Bob<b>");
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("live_leaderboard"));
    // Calls the timeout's slot by its name and at once, in place of waiting half a minute for the
    // timer.
    QMetaObject::invokeMethod(&leaderboard, "onRefreshTimeout", Qt::DirectConnection);
    ASSERT_TRUE(serverSees({"c7000500416c706861030014"}));
    leaderboard.onClickedNextPage();
    ASSERT_TRUE(serverSees({"c7000500416c706861040014"}));
    leaderboard.onClickedShowMyPlaceButton();
    ASSERT_TRUE(serverSees({"c70214"}));
    leaderboard.onClickedSearchForCharacter(QStringLiteral("Zed"));
    ASSERT_TRUE(serverSees({"c70103005a65640500416c70686114"}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return leaderboard.messageDialog().dialogItem() != nullptr; }, waitLimitMilliseconds()));
    // The answer to the search is an error and brings no page, so the two rows from before are
    // still there.
    EXPECT_EQ(leaderboard.leaderboardData().getModel()->rowCount(), 2);
    press(leaderboard.messageDialog(), TMessageDialogButton::OK);

    // 3. Tia's card; claiming 3 and 7 goes out after a yes.
    dialog.requestTabSwitch(TTournamentDialogController::Characters);
    // No new request is needed for the characters; the card was filled by the answers to the
    // opening.
    auto& characters = dialog.characterPage();
    ASSERT_NE(characters.regularCard(), nullptr);
    EXPECT_EQ(characters.regularCard()->name(), "Tia");
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("rewardSlot5") != nullptr; }, waitLimitMilliseconds()));
    // Three items were sent, and the model fills up to six rows.
    EXPECT_EQ(characters.regularCard()->items().rowCount(), 6);
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("live_characters"));
    characters.claimItems({3, 7});
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(characters.claimConfirmation()));
    press(characters.claimConfirmation(), TMessageDialogButton::YES);
    // Each claimed reward goes out as a message of its own, in the order of the ids.
    ASSERT_TRUE(serverSees({"c303", "c307"}));

    // 4. A regular ticket for the North, a druid, the Harbour; then two vouchers redeem.
    dialog.requestTabSwitch(TTournamentDialogController::Information);
    dialog.informationPage().buyTicket(1);
    auto& ticket = m_pPart->ticketDialog();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(ticket));
    // No voucher has been reported so far, so the regular ticket is bought.
    EXPECT_EQ(ticket.configurationType(), TTournamentTicketConfigurationDialogController::BuyRegular);
    // The vocation is passed as an index into the offered list. Here 0 is the druid, the sole
    // entry.
    ticket.acceptConfigClicked(QStringLiteral("North"), 0, QStringLiteral("Harbour"));
    ASSERT_TRUE(serverSees({"c80005004e6f727468040700486172626f7572"}));
    // The scripted answer to the purchase brings a balance of two vouchers. The wait is needed
    // because the next call decides by that balance.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.tournamentTicketVouchers() == 2; }, waitLimitMilliseconds()));
    dialog.informationPage().buyTicket(1);
    // The same call as before now ends in the other case: with two vouchers the regular ticket is
    // redeemed and not bought.
    EXPECT_EQ(ticket.configurationType(), TTournamentTicketConfigurationDialogController::RedeemVoucher);
    ticket.acceptConfigClicked(QStringLiteral("North"), 0, QStringLiteral("Harbour"));
    ASSERT_TRUE(serverSees({"c80105004e6f727468040700486172626f7572"}));
}

}  // namespace tournamentlive_view_test
