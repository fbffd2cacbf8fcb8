// The tournament dialog with its real views on its three pages: the requests of an opening, the
// tabs, the information page's tables, the running-phase switch and the server's messages.
#include "tournamentviewfixture.h"

#include "gameactions/dialogactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "main/checkoutpaths.h"
#include "store/storegameactions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace marok::test::tournamentview {

// Gives the tournament fixtures the resource file under their own namespace by passing the call on
// to the general test helper.
QString graphicsResourcesFile()
{
    // The full qualification matters. Inside this namespace a bare graphicsResourcesFile() would
    // find this very function first and recurse without end.
    return marok::test::graphicsResourcesFile();
}

}  // namespace marok::test::tournamentview

namespace tournamentdialog_view_test {

using namespace marok::test::tournamentview;
using marok::gamewindow::TTournamentDialogController;
using marok::tournament::ETournamentPhase;

// Drives the dialog through its three outside influences: a game action to open it, phase data put
// into the storage, and clicks on the view. The helpers that change something run the event loop
// once, so the checks after them see a settled view.
class TournamentDialogView : public TournamentViewTest
{
protected:
    // Opens by the same game action other parts of the client publish, not by showDialog. The
    // tests use page 0 for the information page and page 1 for the leaderboard.
    void openOn(quint32 page)
    {
        // The wait of zero milliseconds afterwards is one pass over the pending events, which lets
        // the view react before the caller looks at it.
        dialog().handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenTournamentDialog>(page));
        QTest::qWait(0);
    }

    // Stores a copy of the present phase data with nothing but the phase changed. The data is
    // dereferenced unchecked, so fillTournament has to run before this helper.
    void setPhase(ETournamentPhase phase)
    {
        auto data = *information().getPhaseData();
        data.CurrentPhase = phase;
        information().setPhaseData(data);
        QTest::qWait(0);
    }

    // Looks up in three steps: the table, the row inside it, the cell inside that row. Both tables
    // name their rows row0, row1 and so on, and rows share cell names such as secondCell, so a
    // search from the dialog's root could hit the wrong cell.
    QString rowCell(const char* table, int row, const char* cell) const
    {
        return textOf(
            findItem(findItem(dialogItem(table), QStringLiteral("row%1").arg(row)), QString::fromLatin1(cell)));
    }
};

TEST_F(TournamentDialogView, OpeningAsksForBalancesAndInformationAndTheTabsSwitchPages)
{
    fillTournament();
    // The storage is already filled, yet the opening still sends its requests: the dialog asks for
    // fresh data and shows what it has meanwhile.
    const QStringList opened = sentDuring([&] { openOn(0); });
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(dialog()));
    // The list comparison fixes the number and order of the requests as well as their bytes, so an
    // extra or swapped request fails here.
    EXPECT_EQ(opened, (QStringList{"ed00", "ed01", "ed28", "c4"}));
    EXPECT_EQ(publishedTypes(), (std::vector<int>{231, 231, 231, 284}));
    EXPECT_EQ(dialog().dialogTab(), TTournamentDialogController::Information);
    EXPECT_EQ(textOf(dialogItem("captionText")), englishText("tournament_dialog_caption"));

    // The information page over the storage.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("ruleTable") != nullptr; }));
    // The wait above comes first because the page's items appear some time after the opening. From
    // here on they are looked up by name without a further null check.
    EXPECT_EQ(textOf(dialogItem("cycleName")), "Harvest Cup");
    EXPECT_EQ(rowCell("ruleTable", 1, "secondCell"), "02:00:00");
    EXPECT_EQ(rowCell("ruleTable", 2, "secondCell"), "100:00:00");
    EXPECT_EQ(rowCell("ruleTable", 5, "secondCell"), "1.50x");
    EXPECT_EQ(rowCell("scoreTable", 0, "firstCell"), "Defeat a boss");
    EXPECT_EQ(rowCell("scoreTable", 0, "secondCell"), "up to 5");
    EXPECT_EQ(rowCell("scoreTable", 2, "firstCell"), "from 50");
    EXPECT_EQ(textOf(findItem(dialogItem("rewardRow0"), "rankRange")), "1");
    // A reward for a single rank shows one number, as the row above does with 1, while a reward
    // for several ranks shows both ends of the range.
    EXPECT_EQ(textOf(findItem(dialogItem("rewardRow1"), "rankRange")), "2 - 10");
    EXPECT_EQ(textOf(dialogItem("voucherWinProbability")), "15%");
    EXPECT_EQ(textOf(findItem(dialogItem("goldBalance"), "balanceAmount")), "50,000");
    EXPECT_EQ(textOf(dialogItem("ticketButton")), englishText("tournament_information_buy_ticket_button"));
    EXPECT_TRUE(dialogItem("ticketButton")->isEnabled());
    // The phase's day counts down from its arrival, however long the page took to load.
    EXPECT_GT(informationPage().calculateCurrentRemainingPhaseSeconds(), 86400 - 600);
    // With the bound above this leaves 85801 to 86400 seconds: up to ten minutes of slow loading
    // pass, but a countdown that starts late or runs upward does not.
    EXPECT_LE(informationPage().calculateCurrentRemainingPhaseSeconds(), 86400);
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("dialog_information"));

    // The buy button of the regular type opens the ticket configuration.
    clickItem(dialogItem("ticketButton"));
    // The actions of the opening are still in the list, so the last entry is the one this click
    // added.
    EXPECT_EQ(publishedTypes().back(), 249);
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(ticketDialog()));
    ticketDialog().closeButtonClicked();

    // The tab bar: the leaderboard asks for its default page, the characters show Tia.
    const QStringList leaderboardRequest = sentDuring([&] { clickItem(dialogItem("tab2")); });
    EXPECT_EQ(dialog().dialogTab(), TTournamentDialogController::Leaderboard);
    EXPECT_EQ(leaderboardRequest, QStringList{"c7000000010014"});
    clickItem(dialogItem("tab3"));
    EXPECT_EQ(dialog().dialogTab(), TTournamentDialogController::Characters);
    // The characters page, too, is built after its tab is chosen, so its card has to be waited
    // for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("regularCard") != nullptr; }));

    // The news button and the close button.
    clickItem(dialogItem("newsButton"));
    // The cast gives null for any other kind of action, and the assertion below stops the test
    // before such a null is dereferenced.
    const auto pNews = std::dynamic_pointer_cast<marok::gameactions::TGameActionOpenNewsDialogWithCategory>(
        m_publishedActions.back());
    ASSERT_NE(pNews, nullptr);
    EXPECT_EQ(pNews->getCategory(), 2u);
    clickItem(dialogItem("closeButton"));
    // Closing takes the tab back to its initial value and drops the view's root item, so a later
    // opening starts from no page at all.
    EXPECT_EQ(dialog().dialogTab(), TTournamentDialogController::NoTabInitialState);
    EXPECT_EQ(dialog().dialogItem(), nullptr);
}

// Before the server has told of a tournament its phases say so in words, not three bare names.
TEST_F(TournamentDialogView, WithoutAnnouncedPhasesThePanelSaysSo)
{
    // Opened without fillTournament, so the storage has no phases yet.
    openOn(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("phasePanel") != nullptr; }));
    // The pointer is kept and read again after the storage is filled, so the text item has to be
    // hidden at that point and not destroyed.
    QQuickItem* pWords = dialogItem("phasesEmptyText");
    ASSERT_NE(pWords, nullptr);
    EXPECT_TRUE(pWords->isVisible());
    EXPECT_EQ(textOf(pWords), englishText("tournament_phases_empty_caption"));
    // The phase items exist even without data and are merely hidden, which is why they can be
    // asked for their visibility here.
    EXPECT_FALSE(dialogItem("phase0")->isVisible());
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("dialog_information_without_phases"));
    fillTournament();
    // The data arrives while the dialog is open, so this passes if the view follows the storage
    // without being reopened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWords->isVisible(); }));
    EXPECT_TRUE(dialogItem("phase0")->isVisible());
}

// Two ways to the leaderboard are set against each other: requestTabSwitch to the tab already
// shown does nothing, while showDialog on the open dialog counts as a new opening.
TEST_F(TournamentDialogView, TabSwitchesLeaveAndEnterPagesOnlyOnAChange)
{
    fillTournament();
    openOn(1);
    EXPECT_EQ(dialog().dialogTab(), TTournamentDialogController::Leaderboard);
    // The spy starts after the opening, so the opening's own tab change is not counted.
    QSignalSpy tabChanges(&dialog(), &TTournamentDialogController::dialogTabChanged);
    // The same tab: no new request, no change.
    EXPECT_EQ(sentDuring([&] { dialog().requestTabSwitch(TTournamentDialogController::Leaderboard); }), QStringList{});
    EXPECT_EQ(tabChanges.count(), 0);
    // Reopening on the leaderboard from the characters asks again for balances and the page.
    dialog().requestTabSwitch(TTournamentDialogController::Characters);
    // Clears the actions of the first opening, so that the comparison below covers the reopening
    // alone.
    m_publishedActions.clear();
    const QStringList reopened = sentDuring([&] { dialog().showDialog(TTournamentDialogController::Leaderboard); });
    // The three requests for balances are those of an opening on the information page; the fourth
    // is now the leaderboard's page in place of c4.
    EXPECT_EQ(reopened, (QStringList{"ed00", "ed01", "ed28", "c7000000010014"}));
    EXPECT_EQ(publishedTypes(), (std::vector<int>{231, 231, 231, 284}));
    EXPECT_TRUE(characterPage().showOverview());
}

// Follows the rule that running phase data pulls the reader to the leaderboard one time for each
// opening, so a reader who goes back by hand is left in peace until the dialog is closed.
TEST_F(TournamentDialogView, TheRunningPhaseMovesToTheLeaderboardOncePerOpening)
{
    fillTournament();
    // Closed: nothing opens.
    setPhase(ETournamentPhase::Running);
    EXPECT_EQ(dialog().dialogItem(), nullptr);

    // Back to registration before the opening, so that the dialog opens on the information page
    // with the running phase still to come.
    setPhase(ETournamentPhase::Registration);
    openOn(0);
    setPhase(ETournamentPhase::Running);
    EXPECT_EQ(dialog().dialogTab(), TTournamentDialogController::Leaderboard);
    dialog().requestTabSwitch(TTournamentDialogController::Information);
    // The same running phase arrives again, as a repeated server message would bring it, and must
    // not pull the reader away from the chosen tab.
    setPhase(ETournamentPhase::Running);
    EXPECT_EQ(dialog().dialogTab(), TTournamentDialogController::Information);

    // A new opening may switch again.
    dialog().requestClose();
    // No other phase is set between the closing and this point, so the second switch cannot depend
    // on the phase's value changing. It is the closing that allows it.
    openOn(0);
    setPhase(ETournamentPhase::Running);
    EXPECT_EQ(dialog().dialogTab(), TTournamentDialogController::Leaderboard);
}

// Two conditions decide where a message goes: the player is fighting and the tournament dialog is
// closed. The test holds both, then drops each in turn.
TEST_F(TournamentDialogView, ServerMessagesGoBeneathTheWorldOnlyWhileFightingWithTheDialogClosed)
{
    using marok::gameactions::TGameActionAddTextMessage;
    auto* pHandler = m_pSession->getTournamentProtocolMessageHandler().get();
    // State 7 is the fighting state in this test; an empty set below ends the fight.
    m_pSession->getPlayerData()->setPlayerStates({7});
    // Emitting the handler's signal stands for a message from the server, with no bytes to parse.
    // The spaces round the text are there to be trimmed.
    Q_EMIT pHandler->requestShowTournamentMessage(QStringLiteral("  Round two begins  "));
    // This has to be an assertion: the next check casts the action statically, which is sound only
    // once the type is known.
    ASSERT_EQ(publishedTypes(), std::vector<int>{158});
    EXPECT_EQ(std::static_pointer_cast<TGameActionAddTextMessage>(m_publishedActions.back())->getText(),
              "Round two begins");
    EXPECT_EQ(dialog().messageDialog().dialogItem(), nullptr);

    // Not fighting: the message dialog, with the text as it came, as plain text.
    m_pSession->getPlayerData()->setPlayerStates({});
    Q_EMIT pHandler->requestShowTournamentMessage(QStringLiteral("<b>Round</b> three"));
    // The count is still the one action from before, so the message dialog took this text and
    // nothing more went to the game window.
    EXPECT_EQ(publishedTypes().size(), 1u);
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(dialog().messageDialog()));
    EXPECT_EQ(messageOf(dialog().messageDialog()), "<b>Round</b> three");
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("server_message"));
    // The message is dismissed so that the last part of the test finds a new message dialog and
    // not this one.
    press(dialog().messageDialog(), marok::gamewindow::TMessageDialogButton::OK);
    EXPECT_EQ(dialog().messageDialog().dialogItem(), nullptr);

    // Fighting with the dialog open: the message dialog too.
    m_pSession->getPlayerData()->setPlayerStates({7});
    openOn(0);
    Q_EMIT pHandler->requestShowTournamentMessage(QStringLiteral("Round four"));
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(dialog().messageDialog()));
}

// Every reading has to fall back to zero or an empty text when the part has no session, and the
// dialog must still open.
TEST_F(TournamentDialogView, WithoutSessionEverythingReadsEmpty)
{
    m_pPart->connectToGameSession(nullptr);
    EXPECT_EQ(dialog().goldBalance(), 0u);
    EXPECT_EQ(dialog().marokCoinBalance(), 0);
    EXPECT_EQ(dialog().tournamentTicketVouchers(), 0);
    EXPECT_EQ(informationPage().calculateCurrentRemainingPhaseSeconds(), 0);
    // The slot is called directly, because without a session there is no message handler whose
    // signal could reach it.
    dialog().onRequestShowTournamentMessage(QStringLiteral("nobody hears"));
    EXPECT_EQ(dialog().messageDialog().dialogItem(), nullptr);
    dialog().showDialog(TTournamentDialogController::Characters);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(dialog()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("regularCard") != nullptr; }));
    // A card without character data says that no character was created, so the page needs no
    // special view for a missing session.
    EXPECT_EQ(textOf(findItem(dialogItem("regularCard"), "notCreatedText")),
              englishText("tournament_information_character_not_created"));
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("dialog_characters_without_session"));
}

// The storage counts by the wall clock from the phase's arrival.
TEST_F(TournamentDialogView, RemainingPhaseSecondsNeverFallBelowZeroNorWrap)
{
    fillTournament();
    // Each call stores the phase anew, which restarts the count at that moment, and reads the rest
    // at once. At most the tick of a second can lie between the two.
    const auto remainingFor = [&](qint64 remaining) {
        auto phase = *information().getPhaseData();
        phase.RemainingPhaseSeconds = remaining;
        information().setPhaseData(phase);
        return informationPage().calculateCurrentRemainingPhaseSeconds();
    };
    EXPECT_GE(remainingFor(86400), 86399);
    EXPECT_LE(remainingFor(86400), 86400);
    EXPECT_EQ(remainingFor(0), 0);
    EXPECT_EQ(remainingFor(-3600), 0);
    // 2 to the power of 40 is 1099511627776, far above the largest int of 2147483647, so the
    // result stops at that limit. Its low 32 bits are all zero, so a plain cast would have read 0.
    EXPECT_EQ(remainingFor(qint64(1) << 40), std::numeric_limits<int>::max());
}

// One row of the table below: what is bought with how many vouchers in which phase, and the action
// that has to come of it.
struct TBuyCase
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    int serverType;
    quint32 vouchers;
    ETournamentPhase phase;
    // The type of the first published action; 0 means that nothing may be published.
    int actionType;
    // Compared just for the cases that open the store; the others carry 0 here, which is never
    // looked at.
    int offerDeeplink;
};

// The parameter interface is added beside the view fixture, so the parameterized cases run with
// the same dialog, storage and session as the plain tests.
class TournamentBuyTicket
    : public TournamentViewTest
    , public ::testing::WithParamInterface<TBuyCase>
{
};

TEST_P(TournamentBuyTicket, OpensTheConfigurationOrTheStore)
{
    fillTournament(GetParam().phase);
    information().setTicketVoucherBalance(GetParam().vouchers);
    // The page's method is called directly, so that a type with no button of its own, such as 7,
    // can be tried as well.
    informationPage().buyTicket(GetParam().serverType);
    if (GetParam().actionType == 0) {
        EXPECT_TRUE(m_publishedActions.empty());
        return;
    }
    ASSERT_FALSE(m_publishedActions.empty());
    EXPECT_EQ(m_publishedActions.front()->getType(), GetParam().actionType);
    // The cast also picks the branch: it is null where the ticket configuration is expected, so
    // the store's parameters are compared in the store cases alone.
    if (const auto pStore = std::dynamic_pointer_cast<marok::gameactions::TGameActionOpenStore>(
            m_publishedActions.front())) {
        EXPECT_EQ(pStore->getParameters().openType, 3);
        EXPECT_EQ(pStore->getParameters().offerDeeplink, GetParam().offerDeeplink);
        EXPECT_EQ(pStore->getParameters().categoryDeeplink, -1);
    }
    ticketDialog().closeDialog();
}

// A regular ticket opens the configuration even with no voucher. A restricted one does so with a
// voucher; without one it leads to the store, at offer 13 during registration and 15 once the
// phase is running. Type 7 does nothing despite its 3 vouchers.
INSTANTIATE_TEST_SUITE_P(
    Cases, TournamentBuyTicket,
    ::testing::Values(TBuyCase{"Regular", 1, 0, ETournamentPhase::Registration, 249, 0},
                      TBuyCase{"RestrictedWithVoucher", 2, 1, ETournamentPhase::Registration, 249, 0},
                      TBuyCase{"RestrictedInTheStore", 2, 0, ETournamentPhase::Registration, 223, 13},
                      TBuyCase{"RestrictedLateInTheStore", 2, 0, ETournamentPhase::Running, 223, 15},
                      TBuyCase{"UnknownType", 7, 3, ETournamentPhase::Registration, 0, 0}),
    [](const ::testing::TestParamInfo<TBuyCase>& info) { return std::string(info.param.name); });

}  // namespace tournamentdialog_view_test
