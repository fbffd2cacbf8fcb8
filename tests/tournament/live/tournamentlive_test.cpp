// The tournament over loopback: the fake game server logs the session in and sends the
// tournament's bodies; the session's own road fills the storages and publishes the purchase
// state, and a leaderboard request reaches the server.
#include "kitsessionservices.h"
#include "livesession.h"
#include "tournamentwire.h"

#include "appearances/appearanceinstancefactory.h"
#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "gameactions/dialogactions.h"
#include "kitappearances.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tournamentlive_test {

using namespace marok::test::tournamentwire;
using namespace marok::tournament;
using marok::test::waitLimitMilliseconds;

const QString SESSION_KEY = QStringLiteral("5be019-tournament-session");
const QString CHARACTER_NAME = QStringLiteral("Ayla");

// The script is handed to the server as JSON, which has no type for raw bytes, so each body goes
// in as hex text.
QString tournamentHexOf(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

// Runs one whole session in script order: all bodies are received first, then the storages are
// checked part by part, and a request is sent at the end. The counts below rely on each body being
// scripted exactly as often as it is listed.
TEST(TournamentLive, TheServersTournamentBodiesFillTheStoragesAndALeaderboardRequestReachesTheServer)
{
    marok::test::TFakeLoginGameServer server;
    // The key pair comes first because the session needs the modulus in its meta info.
    const QString modulus = server.makeKeyPair();
    ASSERT_FALSE(modulus.isEmpty());
    // The order matters. The voucher balance comes twice to show that a repeated value does not
    // signal again, the error follows the page to show that the rows survive it, and the dialog
    // message stands last because the wait below takes it as the sign that the rest has been
    // handled.
    const QJsonArray bodies{
        tournamentHexOf(tournamentPurchaseBody({2, 250000, 750, 1, true, false, 8})),
        tournamentHexOf(tournamentPhaseBody(1, 86400, 3600)),
        tournamentHexOf(tournamentConfigurationBody(QStringLiteral("glory"))),
        tournamentHexOf(resourceBalanceBody(40, 12)),
        tournamentHexOf(resourceBalanceBody(40, 12)),
        tournamentHexOf(resourceBalanceBody(0, 99)),
        tournamentHexOf(tournamentLeaderboardPageBody(alphaLeaderboardPage())),
        tournamentHexOf(tournamentLeaderboardErrorBody(2)),
        tournamentHexOf(tournamentLeaderboardWidgetBody({{3, QStringLiteral("Cid"), 2, false, 77, 0, true}})),
        tournamentHexOf(plainMessageBody(45, QString())),
    };
    // The session is later given the same key and character name, so the two ends must keep using
    // the same constants.
    ASSERT_TRUE(server.start(
        QJsonObject{{"outcome", "success"},
                    {"scripted_bodies", bodies},
                    {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER_NAME}}}}));

    // Declared before the session, so it is destroyed after it.
    marok::test::TGameSessionServices services;
    marok::test::useKitAppearances(services);
    auto pSession = std::make_shared<marok::test::TLiveSession>(services, std::make_shared<::shared::TClockService>());
    pSession->initialize(marok::test::loopbackMetaInfo(server, modulus, SESSION_KEY, CHARACTER_NAME));
    const auto pHandler = pSession->getTournamentProtocolMessageHandler();
    const auto pInformation = pSession->getTournamentInformationStorage();
    const auto pLeaderboard = pSession->getTournamentLeaderboardStorage();
    const auto pWidget = pSession->getTournamentLeaderboardWidgetStorage();
    // A missing part ends the test here, before the spies dereference the pointers.
    ASSERT_TRUE(pHandler && pInformation && pLeaderboard && pWidget);
    using TInfo = TTournamentInformationStorage;
    // The spies are attached before the session connects; a signal sent earlier would be missing
    // from the counts.
    QSignalSpy purchases(pInformation.get(), &TInfo::purchaseDataChanged);
    QSignalSpy phases(pInformation.get(), &TInfo::phaseDataChanged);
    QSignalSpy configurations(pInformation.get(), &TInfo::configurationDataChanged);
    QSignalSpy vouchers(pInformation.get(), &TInfo::ticketVoucherBalanceChanged);
    QSignalSpy pages(pLeaderboard.get(), &TTournamentLeaderboardStorage::tournamentLeaderboardUpdated);
    QSignalSpy errors(pLeaderboard.get(), &TTournamentLeaderboardStorage::tournamentLeaderboardError);
    QSignalSpy widgets(pWidget.get(), &TTournamentLeaderboardWidgetStorage::tournamentLeaderboardWidgetUpdated);
    QSignalSpy messages(pHandler.get(), &TTournamentProtocolMessageHandler::requestShowTournamentMessage);
    std::vector<qint32> publishedStates;
    // The router's signal carries actions of several kinds, so the type is compared before the
    // cast: static_pointer_cast itself checks nothing.
    const auto pRouter = pSession->getGameActionRouter()->getInternalRouter();
    QObject::connect(pRouter, &marok::game::TInternalGameActionRouter::publishGameActionInternal, pRouter,
                     [&](const std::shared_ptr<marok::gameactions::IGameAction>& pAction) {
                         using TState = marok::gameactions::TGameActionTournamentTicketPurchaseStateChanged;
                         if (pAction->getType() == TState::TYPE_ID)
                             publishedStates.push_back(std::static_pointer_cast<TState>(pAction)->getState());
                     });
    // A connection error is recorded as a failure with its text, which explains a wait that later
    // runs out of time.
    QObject::connect(pSession.get(), &marok::game::IGameSession::connectionError, pSession.get(),
                     [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
    // The lower bound for the phase's receipt time, so it is read before anything can arrive.
    const qint64 secondsBefore = QDateTime::currentSecsSinceEpoch();
    pSession->connectToGameserver();
    pSession->start();
    // Declared after the session, so the timer is gone before the session is destroyed.
    QTimer tick;
    marok::test::startNetworkTick(tick, *pSession);

    ASSERT_TRUE(server.waitForEvents("login", 1));
    ASSERT_TRUE(server.waitForTheClientToReadTheScript());
    // qWaitFor keeps the event loop running while it waits. Once the last scripted body has
    // signalled, the earlier ones have been handled too, and the counts below can be compared
    // exactly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.count() == 1; }, waitLimitMilliseconds()));

    // 1. The purchase with its registration, and one published purchase state.
    EXPECT_EQ(purchases.count(), 1);
    const auto purchase = pInformation->getPurchaseData();
    ASSERT_TRUE(purchase.has_value());
    // The body's state byte 2 reads as RegularPurchased, and its action byte 1 as
    // CanBuyAndConfigure. That action also makes the body carry the two character flags and the
    // minimum level 8.
    EXPECT_EQ(purchase->TicketPurchaseState, ETournamentTicketPurchaseState::RegularPurchased);
    EXPECT_EQ(purchase->RegularTicketGoldPrice, 250000u);
    EXPECT_TRUE(purchase->RestrictedTicketCoinPriceAvailable);
    EXPECT_EQ(purchase->RestrictedTicketCoinPrice, 750u);
    EXPECT_EQ(purchase->PossibleTicketAction, ETournamentPossibleTicketAction::CanBuyAndConfigure);
    EXPECT_TRUE(purchase->HasRegularTournamentCharacter);
    EXPECT_FALSE(purchase->HasRestrictedTournamentCharacter);
    EXPECT_EQ(purchase->MinimumLevelForTicket, 8);
    // The published action carries the state as its plain number, and it came once.
    EXPECT_EQ(publishedStates, std::vector<qint32>{2});

    // 2. The phase, received on the wall clock.
    EXPECT_EQ(phases.count(), 1);
    ASSERT_TRUE(pInformation->getPhaseData().has_value());
    EXPECT_EQ(pInformation->getPhaseData()->CurrentPhase, ETournamentPhase::Running);
    // The body holds 86400 as the complete length and 3600 as the rest; this is the rest.
    EXPECT_EQ(pInformation->getPhaseData()->RemainingPhaseSeconds, 3600);
    // Both bounds are inclusive, since the clock is read in whole seconds and the body may arrive
    // within the second the test began.
    EXPECT_GE(pInformation->getPhaseReceiptTime(), secondsBefore);
    EXPECT_LE(pInformation->getPhaseReceiptTime(), QDateTime::currentSecsSinceEpoch());

    // 3. A cycle of that name shares experience.
    EXPECT_EQ(configurations.count(), 1);
    ASSERT_TRUE(pInformation->getConfigurationData().has_value());
    EXPECT_TRUE(pInformation->getConfigurationData()->SharedExperienceActive);
    EXPECT_EQ(pInformation->getConfigurationData()->DailyPlaytime, 120);

    // 4. The vouchers signal once; bank gold is not theirs.
    EXPECT_EQ(vouchers.count(), 1);
    // Resource 40 brought 12 twice, which is one change. The 99 belongs to resource 0 and must not
    // show up here.
    EXPECT_EQ(pInformation->getTicketVoucherBalance(), 12u);

    // 5 and 6. The page, then an error that leaves it, then the widget's own rows.
    EXPECT_EQ(pages.count(), 1);
    // The error body raised its own signal and did not count as another page.
    EXPECT_EQ(errors.count(), 1);
    EXPECT_EQ(widgets.count(), 1);
    EXPECT_EQ(pLeaderboard->getError(), TTournamentLeaderboardStorage::NoError) << "the widget's message came last";
    EXPECT_EQ(pLeaderboard->getSelectedWorld(), QStringLiteral("Alpha"));
    EXPECT_EQ(pLeaderboard->getRefreshInterval(), 60u);
    EXPECT_EQ(pLeaderboard->getCurrentPage(), 1u);
    EXPECT_EQ(pLeaderboard->getTotalPages(), 3u);
    EXPECT_EQ(pLeaderboard->getSelectedIndex(), 1);
    const auto entries = pLeaderboard->getEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Character, QStringLiteral("Bob"));
    // The wire byte is 11: vocation 1 plus 10 for the promotion.
    EXPECT_EQ(entries[0].Vocation, QStringLiteral("knight_promoted"));
    EXPECT_EQ(entries[0].Score, 1234567u);
    EXPECT_EQ(entries[0].Movement, TTournamentLeaderboardEntry::MovingUpInRank);
    EXPECT_TRUE(entries[0].IsOnline);
    // Rank 1 falls into the range 1 to 1, which gives 500 coins and the trophy 31001.
    EXPECT_EQ(entries[0].MarokCoins, 500u);
    EXPECT_EQ(entries[0].TrophyId, 31001);
    EXPECT_EQ(entries[1].Character, QStringLiteral("Ann"));
    EXPECT_EQ(entries[1].TournamentCoins, 300u) << "the first range holding rank 7 is 2 to 10";
    EXPECT_EQ(entries[1].MarokCoins, 100u);
    // The size is asserted first because the next line indexes the row. Cid is in the widget's
    // list and not among the two rows of the page.
    ASSERT_EQ(pWidget->getEntries().size(), 1u);
    EXPECT_EQ(pWidget->getEntries()[0].Character, QStringLiteral("Cid"));

    // 7. The tournament dialog's message, empty as it came.
    EXPECT_EQ(messages[0][0].toString(), QString());

    pHandler->requestFirstLeaderboardPage();
    // The bytes are opcode c7, request type 00, an empty world name with length 0000, page 1 as
    // 0100 with the low byte first, and 14, which is 20 entries per page. The server may have
    // received other frames as well, so the list is searched and not compared whole.
    const auto requestArrived = [&] { return server.frameBodies().contains(QStringLiteral("c7000000010014")); };
    // On failure the frames that did arrive are printed, which tells a wrong request from a
    // missing one.
    EXPECT_TRUE(QTest::qWaitFor(requestArrived, waitLimitMilliseconds()))
        << QJsonDocument(server.events("frame")).toJson().constData();
    pSession->stop();
}

}  // namespace tournamentlive_test
