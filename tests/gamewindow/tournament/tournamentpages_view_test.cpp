// The leaderboard and characters pages and the ticket configuration with their real views: the
// paging, search and refresh of the ranking, claiming rewards, and the four ticket cases with the
// bytes each sends.
#include "tournamentviewfixture.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "store/storeprotocolmessagehandler.h"
#include "tournament/tournamentleaderboarddata.h"
#include "tournament/tournamentleaderboardentriesmodel.h"
#include "uihelpers/texts.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tournamentpages_view_test {

using namespace marok::test::tournamentview;
using marok::gamewindow::TMessageDialogButton;
using marok::gamewindow::TTournamentDialogController;
using marok::gamewindow::TTournamentTicketConfigurationDialogController;

// Each test starts on an open leaderboard whose first request has gone out and has no answer yet.
// answerLeaderboard then plays the server, so a test decides for itself when data arrives.
class TournamentLeaderboardView : public TournamentViewTest
{
protected:
    void SetUp() override
    {
        TournamentViewTest::SetUp();
        // The world's tournament type is told before the dialog opens, as the page is entered and
        // asks for its ranking during the opening.
        m_pSession->onWorldTournamentTypeReceived(marok::game::WorldTournamentTypeRegular);
        dialog().showDialog(TTournamentDialogController::Leaderboard);
        // Lets the opening finish, so that its request is not mistaken for one of the test's own.
        QTest::qWait(0);
    }

    QQuickItem* row(int index) const
    {
        // The temporary Latin-1 text lives until the call has returned, so the pointer into it is
        // good for the whole lookup.
        return dialogItem(QStringLiteral("leaderboardRow%1").arg(index).toLatin1().constData());
    }
};

TEST_F(TournamentLeaderboardView, PagesSearchesAndRefreshesTheRanking)
{
    // The page counts as loading from the opening until the first answer, with no data of its own
    // needed to say so.
    EXPECT_TRUE(leaderboardPage().showLoadingComponent());
    answerLeaderboard({leaderboardRow(41, "Ann", 125000, 1, true), leaderboardRow(42, "Bob<b>", 99000, 2)});
    EXPECT_FALSE(leaderboardPage().showLoadingComponent());
    // The worlds are shown with their type behind the name, while the requests are made by the
    // list's index.
    EXPECT_EQ(leaderboardPage().availableWorlds(), (QStringList{"Alpha (regular)", "Beta (restricted)"}));
    EXPECT_EQ(leaderboardPage().indexOfSelectedWorld(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(1) != nullptr; }));
    EXPECT_EQ(textOf(findItem(row(0), "characterName")), "Ann  (Druid)");
    // Names are plain text: the markup shows as typed.
    EXPECT_EQ(textOf(findItem(row(1), "characterName")), "Bob<b>  (Druid)");
    // Format 0 is Qt's plain text. With automatic detection the view could take the name's markup
    // for styling.
    EXPECT_EQ(findItem(row(1), "characterName")->property("textFormat").toInt(), 0);
    EXPECT_EQ(textOf(findItem(row(0), "score")), "125,000");
    // The answer carries page 3 of 5 unless a test names another page.
    EXPECT_EQ(textOf(dialogItem("pageText")), englishText("count_slash_total").arg(3).arg(5));
    EXPECT_EQ(leaderboardPage().remainingSeconds(), 30);
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("dialog_leaderboard"));

    // The countdown goes down by whole seconds; at its end the same page is asked for again.
    QTest::qWait(1300);
    // After 1.3 seconds the count should stand at 29. The value 28 is allowed for a slow machine,
    // but 30 would mean that the timer does not run.
    EXPECT_GE(leaderboardPage().remainingSeconds(), 28);
    EXPECT_LE(leaderboardPage().remainingSeconds(), 29);
    // The expected text takes the count at this very moment, with no event handled in between, so
    // a tick cannot part the two.
    EXPECT_EQ(textOf(dialogItem("refreshText")),
              englishText("tournament_leaderboard_refreshtext").arg(leaderboardPage().remainingSeconds()));
    // Calls the slot for the countdown's end directly, so the test need not wait out the thirty
    // seconds.
    const QStringList refresh = sentDuring(
        [&] { QMetaObject::invokeMethod(&leaderboardPage(), "onRefreshTimeout", Qt::DirectConnection); });
    EXPECT_EQ(refresh, QStringList{"c7000500416c706861030014"});

    EXPECT_EQ(sentDuring([&] { clickItem(dialogItem("nextPageButton")); }), QStringList{"c7000500416c706861040014"});
    EXPECT_TRUE(leaderboardPage().showLoadingComponent());
    // The timer rests while an answer is awaited; otherwise a refresh of the old page could go out
    // after the request for the new one.
    EXPECT_FALSE(leaderboardPage().refreshTimer().isActive());
    // A page that is still loading takes further requests: neither this one nor the search below
    // waits for an answer.
    EXPECT_EQ(sentDuring([&] { clickItem(dialogItem("showMeButton")); }), QStringList{"c70214"});
    QQuickItem* pSearch = dialogItem("searchField");
    ASSERT_NE(pSearch, nullptr);
    // Typed keys go to the item with the active focus, so the field gets it before the text is
    // typed.
    pSearch->forceActiveFocus();
    typeLatin1(QStringLiteral("Zed"));
    EXPECT_EQ(sentDuring([&] { clickItem(dialogItem("searchButton")); }),
              QStringList{"c70103005a65640500416c70686114"});

    // The search finds nobody: the ranking stays, the message explains.
    leaderboard().setError(marok::tournament::TTournamentLeaderboardStorage::NameSearchWithoutResult);
    // The error is stored first and then announced, because the page reads the storage on this
    // signal.
    Q_EMIT leaderboard().tournamentLeaderboardError();
    QTest::qWait(0);
    EXPECT_FALSE(leaderboardPage().showLoadingComponent());
    // The old rows are kept on an unsuccessful search, so the reader returns to the ranking and
    // not to an empty page.
    EXPECT_EQ(leaderboardPage().leaderboardData().getModel()->rowCount(), 2);
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(leaderboardPage().messageDialog()));
    EXPECT_EQ(messageOf(leaderboardPage().messageDialog()),
              englishText("tournament_leaderboard_no_search_results_text"));
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("leaderboard_no_search_result"));
    press(leaderboardPage().messageDialog(), TMessageDialogButton::OK);
}

// From the search, Tab goes round the world, the search and the page's buttons, each drawing its
// focus, and the arrows on the world choose the world whose ranking is asked for.
TEST_F(TournamentLeaderboardView, TabGoesRoundTheRankingsControlsAndTheArrowsChooseTheWorld)
{
    // The answer is page 3 of 5, which leaves all four page buttons enabled. On the first page the
    // backward buttons would be disabled and drop out of the round.
    answerLeaderboard({leaderboardRow(41, "Ann", 125000, 1, true), leaderboardRow(42, "Bob", 99000, 2)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return row(1) != nullptr; }));
    clickItem(dialogItem("searchField"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("searchField")->hasActiveFocus(); }));
    // The list names the stops after the starting point and ends with that point itself, which
    // closes the circle. The way back has to visit the same stops in reverse.
    expectTabRoundBothWays({"searchButton", "showMeButton", "firstPageButton", "previousPageButton", "nextPageButton",
                            "lastPageButton", "newsButton", "closeButton", "worldBox", "searchField"});
    // One step back from the search is the world box, as the end of the list above says.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    ASSERT_TRUE(dialogItem("worldBox")->hasActiveFocus());
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("leaderboard_tab_world"));
    // The arrow moves from the first world to the second. The request is the same one that
    // onSelectedWorldChanged(1) sends, so keyboard and mouse lead to one result.
    EXPECT_EQ(sentDuring([&] { QTest::keyClick(&window(), Qt::Key_Down); }), QStringList{"c700040042657461010014"});
}

// Before the first answer there is no page to count and none to go to.
TEST_F(TournamentLeaderboardView, BeforeItsFirstAnswerThePageCountsNothingAndItsPageButtonsWait)
{
    EXPECT_TRUE(leaderboardPage().showLoadingComponent());
    EXPECT_EQ(textOf(dialogItem("pageText")), QString());
    EXPECT_EQ(textOf(dialogItem("refreshText")), QString());
    // With no answer the total is 0 pages, so neither direction has a target and all four buttons
    // are disabled.
    for (const char* button : {"firstPageButton", "previousPageButton", "nextPageButton", "lastPageButton"})
        EXPECT_FALSE(dialogItem(button)->isEnabled()) << button;
    // Calls the handler past the disabled button. The last page of 0 pages would be page 0, and
    // the handler itself has to refuse it.
    EXPECT_EQ(sentDuring([&] { leaderboardPage().onClickedLastPage(); }), QStringList{}) << "page 0 is no page";
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("leaderboard_before_data"));

    // Page 3 of 5 leads both ways; the first page only forward.
    answerLeaderboard({leaderboardRow(41, "Ann", 125000, 1, true)});
    QTest::qWait(0);
    for (const char* button : {"firstPageButton", "previousPageButton", "nextPageButton", "lastPageButton"})
        EXPECT_TRUE(dialogItem(button)->isEnabled()) << button;
    // The second argument replaces the default page 3 with page 1, which turns the backward button
    // off and leaves the forward one on.
    answerLeaderboard({leaderboardRow(1, "Ann", 10)}, 1);
    QTest::qWait(0);
    EXPECT_FALSE(dialogItem("previousPageButton")->isEnabled());
    EXPECT_TRUE(dialogItem("nextPageButton")->isEnabled());
}

// Calls the handlers directly with targets just outside the range, since the buttons would not let
// such a request through. A valid request in between shows that the silence is a refusal and not a
// dead connection.
TEST_F(TournamentLeaderboardView, RequestsOutsideTheRankingSendNothing)
{
    answerLeaderboard({leaderboardRow(1, "Ann", 10)}, 1);
    EXPECT_EQ(sentDuring([&] { leaderboardPage().onClickedPreviousPage(); }), QStringList{});
    // The list holds two worlds, so index 2 is one past its end; the next line tries -1, the usual
    // index for no choice.
    EXPECT_EQ(sentDuring([&] { leaderboardPage().onSelectedWorldChanged(2); }), QStringList{});
    EXPECT_EQ(sentDuring([&] { leaderboardPage().onSelectedWorldChanged(-1); }), QStringList{});
    // A refused request must not switch the page to loading, since no answer would ever come to
    // end it.
    EXPECT_FALSE(leaderboardPage().showLoadingComponent());
    EXPECT_EQ(sentDuring([&] { leaderboardPage().onSelectedWorldChanged(1); }), QStringList{"c700040042657461010014"});
    answerLeaderboard({leaderboardRow(81, "Ann", 10)}, 5);
    // Page 5 of 5 has no next page.
    EXPECT_EQ(sentDuring([&] { leaderboardPage().onClickedNextPage(); }), QStringList{});
    // Asking for the last page while on it is no step outside the ranking, so this request is sent
    // and simply loads page 5 again.
    EXPECT_EQ(sentDuring([&] { leaderboardPage().onClickedLastPage(); }), QStringList{"c7000500416c706861050014"});

    // A world that is not in the list reads as the first; no worlds to show is said so.
    leaderboard().setSelectedWorld(QStringLiteral("Gamma"));
    // An unknown world gives index 0 and not -1, so the world box still shows a valid entry.
    EXPECT_EQ(leaderboardPage().indexOfSelectedWorld(), 0);
    leaderboard().setError(marok::tournament::TTournamentLeaderboardStorage::NoWorldsToDisplay);
    Q_EMIT leaderboard().tournamentLeaderboardError();
    // This error, unlike a search without result, makes the page say that it has no data.
    EXPECT_FALSE(leaderboardPage().dataAvailable());
    QTest::qWait(0);
    EXPECT_TRUE(dialogItem("noDataText")->isVisible());
}

// The page's storage lives for as long as the page is shown: leaving empties it and stops the
// countdown, so no refresh goes out behind another tab.
TEST_F(TournamentLeaderboardView, LeavingThePageClearsItAndComingBackAsksAgain)
{
    answerLeaderboard({leaderboardRow(1, "Ann", 10)});
    dialog().requestTabSwitch(TTournamentDialogController::Information);
    EXPECT_TRUE(leaderboard().getWorlds().empty());
    EXPECT_EQ(leaderboard().getTotalPages(), 0u);
    EXPECT_FALSE(leaderboardPage().dataAvailable());
    // The cleared page already counts as loading, so no old or empty ranking flashes up on the way
    // back.
    EXPECT_TRUE(leaderboardPage().showLoadingComponent());
    EXPECT_FALSE(leaderboardPage().refreshTimer().isActive());
    const QStringList back = sentDuring([&] { dialog().requestTabSwitch(TTournamentDialogController::Leaderboard); });
    // The request is the one of a first opening. The page shown before leaving is forgotten.
    EXPECT_EQ(back, QStringList{"c7000000010014"});
    // True as soon as the page is entered, before any answer. It tells that no reason for having
    // no data is known, not that rows are there.
    EXPECT_TRUE(leaderboardPage().dataAvailable());
}

// Opens the characters page on filled data with one regular character, Tia, and no restricted one.
class TournamentCharacterView : public TournamentViewTest
{
protected:
    void SetUp() override
    {
        TournamentViewTest::SetUp();
        fillTournament();
        // The question before a claim names the player, so a player has to be there in addition to
        // the tournament's character.
        addPlayer("Tia");
        dialog().showDialog(TTournamentDialogController::Characters);
        QTest::qWait(0);
    }

    // Looked up anew on each call, so no pointer is kept over a change of tab that may rebuild the
    // page.
    QQuickItem* regularCard() const { return dialogItem("regularCard"); }
};

TEST_F(TournamentCharacterView, ACardListsItsRewardsAndClaimsTheTickedOnesAfterAYes)
{
    ASSERT_NE(characterPage().regularCard(), nullptr);
    EXPECT_EQ(characterPage().restrictedCard(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(regularCard(), "rewardSlot5") != nullptr; }));
    auto& items = characterPage().regularCard()->items();
    EXPECT_EQ(items.minimumItemCount(), 6);
    // Three rewards fill the first three rows; the other three are padding, so the card shows a
    // full grid.
    ASSERT_EQ(items.rowCount(), 6);
    const auto& rows = items.entries();
    EXPECT_EQ(rows[0].ItemId, 3);
    EXPECT_EQ(rows[1].AppearanceTypeId, KIT_BOOTS);
    // A reward that is already claimed has no id left, so its row carries 0 and there is nothing
    // to claim it by.
    EXPECT_EQ(rows[2].ItemId, 0);
    EXPECT_EQ(rows[2].AppearanceTypeId, KIT_BLADE);
    EXPECT_EQ(rows[2].Amount, 1);
    // Padding rows are told from rewards by the appearance type 0.
    EXPECT_EQ(rows[5].AppearanceTypeId, 0);
    EXPECT_EQ(textOf(findItem(regularCard(), "characterName")), "Tia");
    // The expected date comes from the same helper as the shown one, so the check does not depend
    // on the machine's time zone or date format.
    EXPECT_EQ(characterPage().regularCard()->highestRank(),
              englishText("tournament_information_character_highest_rank")
                  .arg(12)
                  .arg(marok::uihelpers::dateText(1760000000), QStringLiteral("Summer Cup")));
    EXPECT_EQ(textOf(findItem(dialogItem("restrictedCard"), "notCreatedText")),
              englishText("tournament_information_character_not_created"));
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("dialog_characters"));

    // Setting the same minimum again changes nothing.
    QSignalSpy minimumChanges(&items, &marok::gamewindow::TItemRewardsModel::minimumItemCountChanged);
    QSignalSpy rowChanges(&items, &QAbstractItemModel::dataChanged);
    // The value equals the present one, so the model must announce neither a new minimum nor
    // changed rows; otherwise each repeated setting would rebuild the grid.
    items.setMinimumItemCount(6);
    EXPECT_EQ(minimumChanges.count(), 0);
    EXPECT_EQ(rowChanges.count(), 0);

    // Ticking both unclaimed slots and claiming asks first; yes sends both, in order.
    clickItem(findItem(regularCard(), "rewardSlot0"));
    clickItem(findItem(regularCard(), "rewardSlot1"));
    // The claim button by itself sends nothing. The ids wait in the question's handler until the
    // answer.
    EXPECT_EQ(sentDuring([&] { clickItem(findItem(regularCard(), "claimButton")); }), QStringList{});
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(characterPage().claimConfirmation()));
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("claim_question"));
    EXPECT_EQ(sentDuring([&] { press(characterPage().claimConfirmation(), TMessageDialogButton::YES); }),
              (QStringList{"c303", "c307"}));

    // No sends nothing; a second claim replaces the first's handler.
    characterPage().claimItems({7});
    // The question for 7 is still open when this one replaces it. Had the first handler stayed
    // connected, the yes below would send c307 as well.
    characterPage().claimItems({3});
    EXPECT_EQ(sentDuring([&] { press(characterPage().claimConfirmation(), TMessageDialogButton::YES); }),
              QStringList{"c303"});
    characterPage().claimItems({3, 7});
    EXPECT_EQ(sentDuring([&] { press(characterPage().claimConfirmation(), TMessageDialogButton::NO); }), QStringList{});
}

// Ids are checked as full integers against the card's open rewards before anything is asked, so a
// wrong list never reaches the question.
TEST_F(TournamentCharacterView, ClaimsOfIdsNotOnTheCardAskNothing)
{
    // 259 would be item 3 in its low byte; 114 is the claimed blade's type, not a reward id.
    for (const QList<int>& ids : {QList<int>{259}, QList<int>{114}, QList<int>{3, -1}, QList<int>{}}) {
        // A list is refused as a whole: {3, -1} asks nothing although 3 can be claimed. The number
        // 259 is 256 + 3 and would turn into 3 if it were cut to a byte before the check.
        characterPage().claimItems(ids);
        EXPECT_EQ(characterPage().claimConfirmation().dialogItem(), nullptr);
    }
}

TEST_F(TournamentCharacterView, TheStyledQuestionEscapesThePlayersName)
{
    // The name is changed after the page has opened, so the question has to read it at the moment
    // of the claim.
    m_pPlayer->setName(QStringLiteral("<i>Tia</i>"));
    characterPage().claimItems({3});
    // This question is styled text, unlike the server's plain messages, so the name goes in with
    // its angle brackets escaped and appears as typed.
    EXPECT_EQ(messageOf(characterPage().claimConfirmation()),
              englishText("tournament_information_character_confirm_claim_reward").arg("&lt;i&gt;Tia&lt;/i&gt;"));
    press(characterPage().claimConfirmation(), TMessageDialogButton::NO);
}

// The page has two states, the cards and one character's details. A click on a name enters the
// details; leaving the page or a loading error leads back to the cards.
TEST_F(TournamentCharacterView, TheCharactersDetailsReplaceTheCardsUntilThePageIsLeft)
{
    const QStringList details = sentDuring([&] { clickItem(findItem(regularCard(), "characterNameLink")); });
    EXPECT_FALSE(characterPage().showOverview());
    EXPECT_EQ(characterPage().characterInfo().characterId(), 4711u);
    // That something is requested is enough here; which details are asked for is not fixed by this
    // test.
    EXPECT_FALSE(details.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // The view's holder can exist before its content does, so the wait asks for both, in this
        // order, and never reads a property of a null item.
        return dialogItem("characterView") && dialogItem("characterView")->property("item").value<QObject*>();
    }));
    dialog().requestTabSwitch(TTournamentDialogController::Information);
    EXPECT_TRUE(characterPage().showOverview());

    // A loading error goes back to the cards too.
    dialog().requestTabSwitch(TTournamentDialogController::Characters);
    // Opens the details by the id that the click on the name used above, without going through the
    // view.
    characterPage().showCharacterInfoForTournamentCharacter(4711);
    Q_EMIT characterPage().characterInfo().errorLoadingCharacter();
    EXPECT_TRUE(characterPage().showOverview());
}

// Opens the ticket dialog by its game action. Which of its cases comes up depends on the ticket
// type, the configure flag, the vouchers and the stored characters, all of which a test sets
// before open().
class TournamentTicketView : public TournamentViewTest
{
protected:
    // The action goes straight to the ticket dialog, so the information page's own decision
    // between ticket and store is left out of these tests.
    void open(quint32 serverType, bool configure)
    {
        ticketDialog().handleGameAction(
            std::make_shared<marok::gameactions::TGameActionOpenTournamentTicketConfigurationDialog>(
                serverType, configure ? 1 : 0));
        QTest::qWait(0);
    }

    QQuickItem* ticketItem(const char* name) const
    {
        return findItem(ticketDialog().dialogItem(), QString::fromLatin1(name));
    }

    // The combo box's choice by its text.
    void choose(const char* box, const char* text)
    {
        QQuickItem* pBox = ticketItem(box);
        ASSERT_NE(pBox, nullptr);
        // The index is taken from the box's own list, so a test names its choice by text and does
        // not depend on the order. A text that is missing gives -1 and fails below.
        const int index = pBox->property("model").toStringList().indexOf(QString::fromLatin1(text));
        ASSERT_GE(index, 0) << text;
        // The failed assertions above leave this helper alone and not the calling test, which then
        // goes on with the box as it was.
        pBox->setProperty("currentIndex", index);
    }
};

TEST_F(TournamentTicketView, BuyingARegularTicketSendsItsConfiguration)
{
    fillTournament();
    open(1, false);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(ticketDialog()));
    EXPECT_EQ(ticketDialog().configurationType(), TTournamentTicketConfigurationDialogController::BuyRegular);
    // The lists are shown in alphabetical order.
    EXPECT_EQ(ticketDialog().regions(), (QStringList{"East", "North"}));
    EXPECT_EQ(ticketDialog().startingLocations(), (QStringList{"Citadel", "Harbour"}));
    // The position in this list is not the vocation's number: number 3, the sorcerer, is last
    // here, at index 3, while the druid comes first, at index 0. What is sent therefore has to be
    // translated back from the index.
    EXPECT_EQ(
        ticketDialog().vocations(),
        (QStringList{englishText("druid"), englishText("knight"), englishText("paladin"), englishText("sorcerer")}));
    EXPECT_EQ(textOf(ticketItem("characterName")), "Tia");
    EXPECT_EQ(textOf(ticketItem("acceptButton")), englishText("buy"));
    // The tournament is not running yet, so nothing warns of a late registration.
    EXPECT_FALSE(ticketItem("lateRegistrationWarning")->isVisible());
    choose("regionBox", "North");
    // The text has to match the translated list, so the choice goes through the same translation.
    choose("vocationBox", englishText("druid").toLatin1().constData());
    choose("startingLocationBox", "Harbour");
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("ticket_configuration_buy_regular"));
    EXPECT_EQ(sentDuring([&] { clickItem(ticketItem("acceptButton")); }),
              QStringList{"c80005004e6f727468040700486172626f7572"});
    // The dialog closes itself once the configuration is sent.
    EXPECT_EQ(ticketDialog().dialogItem(), nullptr);
    // The ticket's type is forgotten with the closing, so the next opening cannot inherit it.
    EXPECT_EQ(ticketDialog().serverTournamentType(), TTournamentTicketConfigurationDialogController::ServerTypeUnknown);
}

TEST_F(TournamentTicketView, TwoVouchersRedeemAndConfiguringStartsAtTheCurrentChoice)
{
    fillTournament();
    // The balance is set before the opening, because the dialog decides between buying and
    // redeeming when it opens.
    information().setTicketVoucherBalance(2);
    open(1, false);
    EXPECT_EQ(ticketDialog().configurationType(), TTournamentTicketConfigurationDialogController::RedeemVoucher);
    EXPECT_EQ(textOf(ticketItem("acceptButton")), englishText("redeem"));
    // The controller is called directly; index 0 is the druid, the first of the sorted vocations.
    EXPECT_EQ(sentDuring([&] { ticketDialog().acceptConfigClicked("North", 0, "Harbour"); }),
              QStringList{"c80105004e6f727468040700486172626f7572"});

    // The restricted store's ticket without vouchers: configured at the current choice.
    information().setTicketVoucherBalance(0);
    // A configuration of this type needs a restricted character in the storage; without one the
    // dialog stays closed.
    information().setRestrictedStoreCharacter(tiaCharacter());
    // Works on a copy of the stored data and puts it back whole, so the offered regions and
    // locations stay as they were filled in.
    auto ticket = *information().getTicketConfigurationData();
    ticket.CurrentRegion = QStringLiteral("South");
    ticket.CurrentVocation = 3;
    ticket.CurrentStartingLocation = QStringLiteral("Harbour");
    information().setTicketConfigurationData(ticket);
    open(2, true);
    EXPECT_EQ(ticketDialog().configurationType(), TTournamentTicketConfigurationDialogController::Reconfigure);
    // The current choices become positions in the offered lists: South is the first restricted
    // region, so 0, and Harbour comes after Citadel, so 1.
    EXPECT_EQ(ticketDialog().initialRegionId(), 0u);
    // The stored vocation is a number, 3, and is turned into its place in the sorted list. Reading
    // the name at that place shows that the right entry was hit.
    EXPECT_EQ(ticketDialog().vocations().at(int(ticketDialog().initialVocationId())), englishText("sorcerer"));
    EXPECT_EQ(ticketDialog().initialStartingLocationId(), 1u);
    EXPECT_EQ(textOf(ticketItem("acceptButton")), englishText("save"));
    // The box has to start at the controller's choice; otherwise saving without a change would
    // overwrite the present vocation with another.
    EXPECT_EQ(ticketItem("vocationBox")->property("currentIndex").toUInt(), ticketDialog().initialVocationId());
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("ticket_configuration_reconfigure"));
    // Accepting at once sends the stored choices unchanged, as a configuration and not as a
    // purchase or a voucher.
    EXPECT_EQ(sentDuring([&] { clickItem(ticketItem("acceptButton")); }),
              QStringList{"c8030500536f757468030700486172626f7572"});
}

TEST_F(TournamentTicketView, CasesThatKeepTheDialogClosed)
{
    // Without storage data.
    open(1, false);
    // A regular ticket has nothing to offer while no configuration data has come, so the dialog
    // does not open with empty boxes.
    EXPECT_EQ(ticketDialog().dialogItem(), nullptr);
    fillTournament();
    // The restricted store's ticket without a voucher is bought in the store, and no restricted
    // character: closed.
    open(2, false);
    // The same type with a voucher would be redeemed here; without one the store sells it and
    // opens this dialog by its own request.
    EXPECT_EQ(ticketDialog().dialogItem(), nullptr);
    open(2, true);
    EXPECT_EQ(ticketDialog().dialogItem(), nullptr);
    open(0, true);
    // Type 0 is neither the regular 1 nor the restricted 2, so there is no character it could
    // configure.
    EXPECT_EQ(ticketDialog().dialogItem(), nullptr);
}

// A refused choice costs nothing: no message goes out, and the dialog stays for another try.
TEST_F(TournamentTicketView, AVocationIndexOutsideTheListSendsNothingAndStaysOpen)
{
    fillTournament();
    open(1, false);
    // With four vocations the valid indices are 0 to 3. The values tried are one below, one above
    // and one far above that range.
    for (const int index : {-1, 4, 1000}) {
        EXPECT_EQ(sentDuring([&] { ticketDialog().acceptConfigClicked("North", index, "Harbour"); }), QStringList{});
        EXPECT_TRUE(marok::gamewindow::test::dialogShows(ticketDialog()));
    }
}

// The store starts this case by a signal of its handler and not by the game action that open()
// uses. It brings the offer, the character's name and the configuration along.
TEST_F(TournamentTicketView, TheStoresRequestClosesItsMessageAndBuysTheOffer)
{
    fillTournament(marok::tournament::ETournamentPhase::Running);
    marok::tournament::TTournamentInfoTicketConfigurationData ticket = *information().getTicketConfigurationData();
    // The restricted regions are a list apart from the regular ones; this type of ticket offers
    // and accepts these.
    ticket.RestrictedRegions = {QStringLiteral("North"), QStringLiteral("South")};
    // The data is handed over with the signal, so the copy changed above is used without being
    // stored first.
    Q_EMIT m_pSession->getStoreProtocolMessageHandler()->requestTournamentTicketConfigurationDialog(
        3101, QStringLiteral("Tia"), ticket, true);
    QTest::qWait(0);
    // Exactly one action is published, which has the store's own message closed before the
    // configuration takes its place.
    ASSERT_EQ(publishedTypes(), std::vector<int>{224});
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(ticketDialog()));
    EXPECT_EQ(ticketDialog().configurationType(), TTournamentTicketConfigurationDialogController::BuyRestrictedStore);
    EXPECT_TRUE(ticketDialog().isLateRegistrationTicket());
    EXPECT_TRUE(ticketItem("lateRegistrationWarning")->isVisible());
    EXPECT_EQ(textOf(ticketItem("serverType")), englishText("tournament_type_restricted_store"));
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("ticket_configuration_store_late"));
    // The index is looked up by text, as the list is sorted by name. A missing name would give -1,
    // for which nothing is sent.
    const int sorcerer = ticketDialog().vocations().indexOf(englishText("sorcerer"));
    // The configuration goes out as a purchase from the store, so this message differs from the
    // ticket messages of the other cases from its first byte on.
    EXPECT_EQ(sentDuring([&] { ticketDialog().acceptConfigClicked("North", sorcerer, "Harbour"); }),
              QStringList{"fc1d0c00000505004e6f727468030700486172626f7572"});
}

// Tab enters the ticket dialog at its first choice and goes once round the three choices and the
// buttons, each drawing its focus; the arrows set a choice, and the accept button sends it.
TEST_F(TournamentTicketView, TabGoesRoundTheChoicesAndButtonsAndTheArrowsSetWhatIsSent)
{
    fillTournament();
    open(1, false);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(ticketDialog()));
    // Nothing has been clicked before, so this first Tab shows where the keyboard enters the
    // dialog.
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(ticketItem("regionBox")->hasActiveFocus()) << "Tab enters the dialog at the region";
    // After the full round in both directions the focus is back on the region box, where the arrow
    // keys below start.
    expectTabRoundBothWays({"vocationBox", "startingLocationBox", "acceptButton", "closeButton", "regionBox"});
    // Each box stands at its first entry, so one press down moves it to the second: East to North,
    // the druid to the knight, Citadel to Harbour.
    QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Down);
    // Reads the text the box really shows, so an index that changed without its label would be
    // noticed.
    EXPECT_EQ(shownContentText(ticketItem("regionBox")), "North");
    EXPECT_EQ(shownContentText(ticketItem("vocationBox")), englishText("knight"));
    EXPECT_EQ(shownContentText(ticketItem("startingLocationBox")), "Harbour");
    saveScreenshot(QStringLiteral("tournament"), QStringLiteral("ticket_configuration_location_focus"));
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(ticketItem("acceptButton")->hasActiveFocus());
    // The accept button answers to the Return key while it has the focus. The region and place are
    // those of the regular purchase above; the vocation is now the knight in place of the druid.
    EXPECT_EQ(sentDuring([&] { QTest::keyClick(&window(), Qt::Key_Return); }),
              QStringList{"c80005004e6f727468010700486172626f7572"});
}

}  // namespace tournamentpages_view_test
