// The tournament through a wired session: server bodies enter through its receive road, the
// storages and the entries model are checked, and the requests leave as the client translator's
// bytes.
#include "serverbytesroad.h"
#include "tournamentwire.h"

#include "gameactions/dialogactions.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboarddata.h"
#include "tournament/tournamentleaderboardentriesmodel.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace tournamentsession_test {

using namespace marok::test::tournamentwire;
using namespace marok::tournament;
using THandler = TTournamentProtocolMessageHandler;

// Gives each test a fresh session and the tournament parts that belong to it. Tests push server
// bodies in through m_road and then read the storages, or call the handler and look at the bytes
// that leave.
class TournamentSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pHandler = m_road.session().getTournamentProtocolMessageHandler();
        m_pInformation = m_road.session().getTournamentInformationStorage();
        m_pLeaderboard = m_road.session().getTournamentLeaderboardStorage();
        m_pWidget = m_road.session().getTournamentLeaderboardWidgetStorage();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the four
        // pointers unchecked.
        ASSERT_TRUE(m_pHandler && m_pInformation && m_pLeaderboard && m_pWidget);
    }

    // Runs the given calls and returns what the session sent meanwhile, one hex text for each
    // item. Comparing the whole list also catches an extra message, and hex keeps a failure
    // readable.
    QStringList hexSentDuring(const std::function<void()>& act)
    {
        QStringList hex;
        for (const QByteArray& bytes : m_road.session().bytesSentDuring(act))
            hex << QString::fromLatin1(bytes.toHex());
        return hex;
    }

    // Declared first, so the session is destroyed after the pointers below have been released.
    marok::test::TServerBytesRoad m_road;
    std::shared_ptr<THandler> m_pHandler;
    std::shared_ptr<TTournamentInformationStorage> m_pInformation;
    std::shared_ptr<TTournamentLeaderboardStorage> m_pLeaderboard;
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> m_pWidget;
};

// One client request and the bytes it must leave as. In the c6 rows the second byte is 01 to
// subscribe and 00 to end, and the third is 01 for the own rank and 02 for the top 10.
struct TRequestCase
{
    const char* name;
    std::function<void(THandler&)> request;
    // Texts are a two-byte length, low byte first, and then their characters: "Alpha" is 0500
    // 416c706861. Spaces are allowed here, because the test removes them before comparing.
    const char* hex;
};

// Written from the client bodies' layout: opcode, then the request's own fields.
const TRequestCase TOURNAMENT_REQUEST_CASES[] = {
    {"FirstPage", [](THandler& h) { h.requestFirstLeaderboardPage(); }, "c7000000010014"},
    {"RegularPage", [](THandler& h) { h.requestLeaderboardPage(QStringLiteral("Alpha"), 2); },
     "c7000500416c706861020014"},
    {"NameSearchSendsNoPage",
     [](THandler& h) { h.searchLeaderboardCharacter(QStringLiteral("Bob"), QStringLiteral("Alpha")); },
     "c7010300426f620500416c70686114"},
    {"ShowMyPlace",
     [](THandler& h) {
         // Here the message is built by hand and sent through the handler's signal, so the row
         // tests the translation alone. With request type 2 the body has neither name, world nor
         // page, just the type and the page size 20 as 14.
         marok::protobuf::protocol::GameclientMessageTournamentLeaderboard message;
         message.set_request_type(marok::protobuf::protocol::TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER);
         message.set_entries_per_page(THandler::LEADERBOARD_ENTRIES_PER_PAGE);
         Q_EMIT h.sendTournamentLeaderboard(message);
     },
     "c70214"},
    {"SubscribeOwnRank", [](THandler& h) { h.sendSubscribeToOwnRankUpdates(true); }, "c60101"},
    {"EndOwnRank", [](THandler& h) { h.sendSubscribeToOwnRankUpdates(false); }, "c60001"},
    {"EndTop10IsNoToggle", [](THandler& h) { h.sendSubscribeToTop10Updates(false); }, "c60002"},
    {"SubscribeTop10", [](THandler& h) { h.sendSubscribeToTop10Updates(true); }, "c60102"},
    {"TicketAction",
     [](THandler& h) {
         // The row's bytes are c8, action 03, "North" with its length 5, vocation 02, and
         // "Harbour" with its length 7.
         h.sendTicketAction(ETournamentTicketAction::Configure, QStringLiteral("North"), 2, QStringLiteral("Harbour"));
     },
     "c80305004e6f72746802070048617262 6f7572"},
    {"ClaimReward", [](THandler& h) { h.sendClaimReward(5); }, "c305"},
    {"Information", [](THandler& h) { h.requestTournamentInformation(); }, "c4"},
};

// Joins the fixture with the parameter interface, so each request runs against a session of its
// own.
class TournamentRequest
    : public TournamentSession
    , public ::testing::WithParamInterface<TRequestCase>
{
};

TEST_P(TournamentRequest, LeavesAsItsBytes)
{
    const TRequestCase& c = GetParam();
    // Expecting a list of one item means that the request leaves exactly once and nothing goes
    // with it.
    EXPECT_EQ(hexSentDuring([&] { c.request(*m_pHandler); }), QStringList{QString::fromLatin1(c.hex).remove(' ')});
}

INSTANTIATE_TEST_SUITE_P(Requests, TournamentRequest, ::testing::ValuesIn(TOURNAMENT_REQUEST_CASES),
                         marok::test::TCaseNameMember());

TEST_F(TournamentSession, AnUnknownTicketActionThrowsAndSendsNothing)
{
    const QStringList sent = hexSentDuring([&] {
        try {
            // The cast makes an action that the conversion does not know. The call must leave by
            // the exception, so the line after it records a failure if it is reached.
            m_pHandler->sendTicketAction(static_cast<ETournamentTicketAction>(4), QStringLiteral("North"), 1,
                                         QStringLiteral("Harbour"));
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "ETournamentTicketAction 4 couldn't be converted");
        }
        // Here the action is a known one and the vocation is what gets refused, so the two checks
        // are separate.
        EXPECT_THROW(m_pHandler->sendTicketAction(ETournamentTicketAction::BuyRegular, {}, 5, {}), std::runtime_error)
            << "vocation 5";
    });
    // Both refused calls ran inside the same capture, so an empty list shows that neither had sent
    // part of a message before it threw.
    EXPECT_TRUE(sent.isEmpty());
}

// An information body carries one part: purchase, phase or configuration. The test sends them in
// turn and checks that a part changes its own data and signal and leaves the others alone.
TEST_F(TournamentSession, InformationPartsUpdateOnlyWhatTheMessageHas)
{
    QSignalSpy purchases(m_pInformation.get(), &TTournamentInformationStorage::purchaseDataChanged);
    QSignalSpy phases(m_pInformation.get(), &TTournamentInformationStorage::phaseDataChanged);

    // Without a possible action the registration is not read: no flags and no minimum level.
    m_road.receive(tournamentPurchaseBody({1, 100, std::nullopt, 0}));
    ASSERT_TRUE(m_pInformation->getPurchaseData().has_value());
    EXPECT_FALSE(m_pInformation->getPurchaseData()->HasRegularTournamentCharacter);
    EXPECT_FALSE(m_pInformation->getPurchaseData()->HasRestrictedTournamentCharacter);
    EXPECT_EQ(m_pInformation->getPurchaseData()->MinimumLevelForTicket, 0);
    // The case has no coin price. The body then carries a zero flag and a zero price, and both are
    // read back.
    EXPECT_FALSE(m_pInformation->getPurchaseData()->RestrictedTicketCoinPriceAvailable);
    EXPECT_EQ(m_pInformation->getPurchaseData()->RestrictedTicketCoinPrice, 0u);
    using TState = marok::gameactions::TGameActionTournamentTicketPurchaseStateChanged;
    const auto states = m_road.published<TState>(TState::TYPE_ID);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0]->getState(), 1);

    m_road.receive(tournamentPhaseBody(2, 100, 0));
    // Still the one signal from the purchase body, so the phase body did not touch the purchase.
    EXPECT_EQ(purchases.count(), 1);
    EXPECT_EQ(phases.count(), 1);
    EXPECT_EQ(m_road.published<TState>(TState::TYPE_ID).size(), 1u) << "phase data publishes nothing";

    // Only the exact names share experience, in any letter case.
    for (const auto& [cycle, shared] : {std::pair{"gloryx", false}, std::pair{"Vanguard", true},
                                        std::pair{"TRIUMPH", true}, std::pair{"the glory", false}}) {
        m_road.receive(tournamentConfigurationBody(QString::fromLatin1(cycle)));
        ASSERT_TRUE(m_pInformation->getConfigurationData().has_value());
        // The expected values run false, true, true, false, so a flag left over from an earlier
        // configuration would be noticed at the end.
        EXPECT_EQ(m_pInformation->getConfigurationData()->SharedExperienceActive, shared) << cycle;
    }
}

TEST_F(TournamentSession, LeaderboardPagesErrorsAndTheWidget)
{
    QSignalSpy pages(m_pLeaderboard.get(), &TTournamentLeaderboardStorage::tournamentLeaderboardUpdated);
    QSignalSpy errors(m_pLeaderboard.get(), &TTournamentLeaderboardStorage::tournamentLeaderboardError);
    QSignalSpy widgets(m_pWidget.get(), &TTournamentLeaderboardWidgetStorage::tournamentLeaderboardWidgetUpdated);

    TWireLeaderboardPage page = alphaLeaderboardPage();
    // Rank 25 lies above the last reward range, which ends at 20, so this row tests a rank without
    // a reward.
    page.entries.push_back({25, QStringLiteral("Cid"), 4, false, 10});
    m_road.receive(tournamentLeaderboardPageBody(page));
    ASSERT_EQ(pages.count(), 1);
    // The rows are held as a value of their own, so they have to be fetched again after the next
    // page.
    auto entries = m_pLeaderboard->getEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].Vouchers, 1u);
    EXPECT_EQ(entries[1].MarokCoins, 100u) << "rank 7 takes the first range that holds it";
    // The three amounts are unsigned, so one sum is enough to show that none of them was filled.
    EXPECT_EQ(entries[2].MarokCoins + entries[2].TournamentCoins + entries[2].Vouchers, 0u) << "rank 25 earns nothing";
    EXPECT_EQ(entries[2].Vocation, QStringLiteral("druid"));

    // An error leaves the page.
    m_road.receive(tournamentLeaderboardErrorBody(2));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(pages.count(), 1);
    EXPECT_EQ(m_pLeaderboard->getEntries().size(), 3u);

    // A page without worlds keeps the selection, paging and refresh, and replaces the rest.
    TWireLeaderboardPage bare;
    // These values differ from those of the first page, so the checks below can tell a kept value
    // from a replaced one: refresh 60 stays and does not become 5, while the selected index goes
    // from 1 to 0.
    bare.selectedWorld = QStringLiteral("Beta");
    bare.refreshSeconds = 5;
    bare.page = 2;
    bare.pageCount = 9;
    bare.entries = {{4, QStringLiteral("Dee")}};
    bare.selectedIndex = 0;
    // Text that cannot be parsed costs the rows their rewards, not the page its rows.
    bare.rewardsJson = QStringLiteral("not json {");
    m_road.receive(tournamentLeaderboardPageBody(bare));
    EXPECT_EQ(pages.count(), 2);
    EXPECT_TRUE(m_pLeaderboard->getWorlds().empty());
    EXPECT_EQ(m_pLeaderboard->getSelectedWorld(), QStringLiteral("Alpha"));
    EXPECT_EQ(m_pLeaderboard->getRefreshInterval(), 60u);
    EXPECT_EQ(m_pLeaderboard->getCurrentPage(), 1u);
    EXPECT_EQ(m_pLeaderboard->getTotalPages(), 3u);
    EXPECT_EQ(m_pLeaderboard->getSelectedIndex(), 0);
    entries = m_pLeaderboard->getEntries();
    ASSERT_EQ(entries.size(), 1u) << "rewards that are not JSON still show the rows";
    EXPECT_EQ(entries[0].Character, QStringLiteral("Dee"));
    // Rank 4 would earn 100 coins under the first page's ranges, so 0 also shows that those
    // rewards were not carried over.
    EXPECT_EQ(entries[0].MarokCoins, 0u);

    // The widget's rows are its own.
    m_road.receive(tournamentLeaderboardWidgetBody({{1, QStringLiteral("Eve")}}));
    EXPECT_EQ(widgets.count(), 1);
    EXPECT_EQ(pages.count(), 2);
    ASSERT_EQ(m_pWidget->getEntries().size(), 1u);
    EXPECT_EQ(m_pWidget->getEntries()[0].Character, QStringLiteral("Eve"));
    // The widget's body has just been received, and the page still holds its own row.
    EXPECT_EQ(m_pLeaderboard->getEntries()[0].Character, QStringLiteral("Dee"));
}

TEST_F(TournamentSession, VoucherBalanceSignalsOnlyNewValuesOfItsResource)
{
    QSignalSpy vouchers(m_pInformation.get(), &TTournamentInformationStorage::ticketVoucherBalanceChanged);
    m_road.receive(resourceBalanceBody(40, 0));
    // The low 32 bits of 0x100000003 are 3, the first value that differs from the starting 0. The
    // next body brings a plain 3, which is no change, and the one after it belongs to resource 0.
    m_road.receive(resourceBalanceBody(40, 0x100000003ull));
    m_road.receive(resourceBalanceBody(40, 3));
    m_road.receive(resourceBalanceBody(0, 8));
    EXPECT_EQ(vouchers.count(), 1) << "0 is the starting balance; the balance keeps its low 32 bits";
    EXPECT_EQ(m_pInformation->getTicketVoucherBalance(), 3u);
}

TEST_F(TournamentSession, TournamentDialogMessagesAreShownAndOtherModesAreNot)
{
    QSignalSpy messages(m_pHandler.get(), &THandler::requestShowTournamentMessage);
    m_road.receive(plainMessageBody(45, QStringLiteral("Your ticket is ready.")));
    m_road.receive(plainMessageBody(17, QStringLiteral("Not for the tournament.")));
    m_road.receive(plainMessageBody(45, QString()));
    // Two of the three messages have mode 45, and the empty one counts as well: an empty text is
    // still passed on.
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Your ticket is ready."));
    EXPECT_EQ(messages[1][0].toString(), QString());
}

// Checks the model without a session. The entry gives its fields distinct numbers where it can, so
// a role that reads the wrong field shows up.
TEST(TournamentLeaderboardModel, RolesReadAsListedAndUnknownMovementsReadNone)
{
    TTournamentLeaderboardEntry entry;
    entry.Rank = 3;
    entry.PreviousRank = 9;
    entry.MarokCoins = 10;
    entry.TournamentCoins = 20;
    entry.Vouchers = 2;
    entry.Character = QStringLiteral("Bob");
    // Too large for 32 bits, so the score role also has to keep the full width before it groups
    // the digits.
    entry.Score = 9876543210ull;
    entry.Vocation = QStringLiteral("paladin");
    // Not a known movement; the movement role must return 0 for it.
    entry.Movement = 5;
    entry.ShowMovementInIntenseColors = true;
    entry.IsOnline = true;
    entry.TrophyId = 41;
    entry.RewardItemId = 42;
    entry.DeedId = 43;
    TTournamentLeaderboardData data({entry, entry});
    auto* pModel = data.getModel();
    ASSERT_EQ(data.leaderboardEntryModel(), pModel);
    // The tester watches the model's signals from here on and ends the process at the first broken
    // rule, so it also covers the setEntries calls at the end.
    QAbstractItemModelTester tester(pModel, QAbstractItemModelTester::FailureReportingMode::Fatal);

    const QHash<int, QByteArray> names = pModel->roleNames();
    // The order is part of the check: the first name belongs to Qt::UserRole + 1 and each
    // following one to the next number.
    const std::vector<std::pair<const char*, QVariant>> expected{
        {"rank", 3u},
        {"character", QStringLiteral("Bob")},
        {"vocation", QStringLiteral("paladin")},
        {"score", QStringLiteral("9,876,543,210")},
        {"isOnline", true},
        {"movement", 0},
        {"previousRank", 9u},
        {"showMovementInIntenseColors", true},
        {"marokCoins", 10u},
        {"tournamentCoins", 20u},
        {"vouchers", 2u},
        {"trophyID", 41},
        {"rewardItemID", 42},
        {"deedID", 43},
    };
    int role = Qt::UserRole + 1;
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(names.value(role), QByteArray(name)) << role;
        // Row 1 is read, so the second entry has to answer as well. Comparing as text leaves
        // differences between the integer types aside.
        EXPECT_EQ(pModel->data(pModel->index(1), role).toString(), value.toString()) << name;
        ++role;
    }
    // Qt::UserRole is 256, so the 14 roles are 257 to 270 and the loop ends at 271. A role added
    // to the model belongs in the list above, and this number moves with it.
    EXPECT_EQ(role, 271);
    // The first number past the last role must give an invalid variant and not some entry's data.
    EXPECT_FALSE(pModel->data(pModel->index(0), role).isValid());

    entry.Movement = TTournamentLeaderboardEntry::MovingDownInRank;
    // The rows go from two to one and then to three, so the tester sees the model shrink and grow.
    pModel->setEntries({entry});
    pModel->setEntries({entry, entry, entry});
    ASSERT_EQ(pModel->rowCount(), 3);
    EXPECT_EQ(pModel->data(pModel->index(2), TTournamentLeaderboardEntriesModel::MovementRole).toInt(), 2);
}

}  // namespace tournamentsession_test
