/*
 * Joins the tournament part to a session double and lets a test drive it from both ends. Data
 * enters through the session's storages, which fillTournament and answerLeaderboard fill before
 * they let the event loop run, so the pages can catch up. In the other direction, an action
 * published by either dialog is recorded, offered to both dialogs and passed to the session's
 * router; sentDuring reads what then goes out through the session's message queue. Session and
 * part exist from SetUp on and the part goes in TearDown, so the accessors, which dereference them
 * unchecked, belong in between.
 */
#pragma once

// The tournament dialog, its pages and the ticket configuration over a session the test fills:
// the storages as the server's messages would leave them, a clock the test sets, and every
// request as the bytes the server would read.
#include "clientmessagebytes.h"
#include "dialogviewfixture.h"
#include "gamesessiondouble.h"

#include "creatures/creature.h"
#include "game/gameactionrouter.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gameactions/gameaction.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "gamewindow/tournament/tournamentcharacterpagecontroller.h"
#include "gamewindow/tournament/tournamentdialogcontroller.h"
#include "gamewindow/tournament/tournamentinformationpagecontroller.h"
#include "gamewindow/tournament/tournamentleaderboardpagecontroller.h"
#include "gamewindow/tournament/tournamentticketconfigurationdialogcontroller.h"
#include "protocol/protocolmessagequeue.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QQmlContext>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace marok::test::tournamentview {

// Where the test clock stands: 2026-01-01 00:00:00 UTC.
constexpr qint64 NOW_SECONDS = 1767225600;
// The kit's objects.
constexpr quint16 KIT_TROPHY = 130;
constexpr quint16 KIT_BOOTS = 134;
constexpr quint16 KIT_BLADE = 114;
constexpr quint16 KIT_OUTFIT = 201;

// The graphics resources of the build, behind the views' images.
QString graphicsResourcesFile();

// Tia, the account's regular tournament character: rewards 3 and 7 unclaimed, the blade claimed.
inline tournament::TTournamentCharacterInfoData tiaCharacter()
{
    // Each call builds a fresh copy, so a test can change a field before handing the character to
    // a storage.
    tournament::TTournamentCharacterInfoData tia;
    tia.CharacterId = 4711;
    tia.Name = QStringLiteral("Tia");
    tia.CompletedTournaments = 4;
    tia.HighestRank = 12;
    tia.HighestRankDate = 1760000000;
    tia.HighestRankText = QStringLiteral("Summer Cup");
    tia.TournamentCoinsWon = 1500;
    tia.MarokCoinsWon = 250;
    tia.VouchersWon = 2;
    // Seconds: 3 days and 2 hours, 259200 + 7200 = 266400.
    tia.TotalPlaytime = 3 * 86400 + 7200;
    tia.TotalDeaths = 9;
    tia.OutfitLookType = KIT_OUTFIT;
    tia.OutfitHead = 78;
    tia.OutfitTorso = 69;
    tia.OutfitLegs = 58;
    tia.OutfitDetail = 76;
    // Here the reward's number comes first and the object second: reward 3 is the trophy, reward 7
    // the boots. The claimed list below puts the object first.
    tia.UnclaimedItems = {{3, KIT_TROPHY}, {7, KIT_BOOTS}};
    tia.ClaimedItems = {{KIT_BLADE, 1}};
    return tia;
}

inline tournament::TTournamentLeaderboardEntry leaderboardRow(quint32 rank, const char* name, quint64 score,
                                                              qint32 movement = 0, bool online = false)
{
    tournament::TTournamentLeaderboardEntry entry;
    entry.Rank = rank;
    // Set to rank + 1 whatever movement says: rank 3 gets previous rank 4 even with the default
    // movement of 0. A test that needs the two to agree sets the field on the returned entry.
    entry.PreviousRank = rank + 1;
    entry.Character = QString::fromUtf8(name);
    entry.Score = score;
    entry.Vocation = QStringLiteral("Druid");
    entry.Movement = movement;
    entry.ShowMovementInIntenseColors = true;
    entry.IsOnline = online;
    return entry;
}

class TournamentViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // A failed ASSERT leaves SetUp here and googletest skips the test body, but TearDown still
        // runs, with m_pPart and m_pSession still null.
        ASSERT_TRUE(installClientTranslation()) << "build the client's translation first";
        provideDialogImages(graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        m_pDialogPlaceholder->setSize(QSizeF(1000, 760));
        // The QML context stores the bare pointer and does not own the helper. The name is set
        // before the part is built, so views created from then on can find it.
        engine().rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balanceHelper);
        // The constant is a qint64, so the product 1767225600000 does not overflow 32 bits. The
        // clock is set before the session and the premium storage receive it, so neither starts
        // from another time.
        m_services.pClock->setMilliseconds(NOW_SECONDS * 1000);
        m_pSession = std::make_shared<TSendingSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pPremium = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
        m_pPremium->setPremiumData(true, 0);
        marok::gamewindow::TFeaturePartContext context;
        context.pEngine = &engine();
        context.pDialogPlaceholder = m_pDialogPlaceholder;
        m_pPart = std::make_unique<marok::gamewindow::TTournamentPart>(context, m_services.pClientOptions, m_pPremium);
        // The client's router: every publication reaches both dialogs and the session's router.
        const auto route = [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
            // Recorded before it is handled, so an action that a handler publishes in turn is
            // listed after the one that caused it. The pointer is taken by value, which keeps the
            // action alive through such nested calls.
            m_publishedActions.push_back(pAction);
            dialog().handleGameAction(pAction);
            ticketDialog().handleGameAction(pAction);
            m_pSession->getGameActionRouter()->handleGameAction(pAction);
        };
        // Without a receiver object, route runs at once inside the emit, and the connection lasts
        // as long as the sender. route uses m_pPart and m_pSession, so both must be set before a
        // dialog publishes.
        QObject::connect(&dialog(), &marok::gamewindow::TTournamentDialogController::publishGameAction, route);
        QObject::connect(&ticketDialog(),
                         &marok::gamewindow::TTournamentTicketConfigurationDialogController::publishGameAction, route);
        // Comes after the routes are connected, so an action published while connecting is
        // recorded and handled too.
        m_pPart->connectToGameSession(m_pSession);
        m_balanceHelper.connectToGameSession(m_pSession);
        showWindow(QSize(1000, 760));
    }

    void TearDown() override
    {
        // The part goes first, while the engine and the placeholder it was given as bare pointers
        // are still there; the base class's TearDown follows last.
        m_pPart.reset();
        // The helper is a member and outlives this method, so it is detached from the session
        // explicitly.
        m_balanceHelper.connectToGameSession(nullptr);
        DialogViewTest::TearDown();
    }

    // The client bodies, as hex, that go out while `act` runs.
    QStringList sentDuring(const std::function<void()>& act)
    {
        // One string for each message, in sending order, as lower-case hex without separators: the
        // bytes 0A FF read "0aff". The list stays empty when act sends nothing.
        QStringList bodies;
        for (const auto& pEnvelope : clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
            bodies << QString::fromLatin1(translatedClientMessage(pEnvelope).toHex());
        return bodies;
    }

    std::vector<int> publishedTypes() const
    {
        // Covers the whole time since SetUp, including what was published while connecting. To
        // look at one step alone, a test clears m_publishedActions first.
        std::vector<int> types;
        for (const auto& pAction : m_publishedActions)
            types.push_back(pAction->getType());
        return types;
    }

    marok::gamewindow::TTournamentDialogController& dialog() const { return m_pPart->dialog(); }
    marok::gamewindow::TTournamentTicketConfigurationDialogController& ticketDialog() const
    {
        return m_pPart->ticketDialog();
    }
    marok::gamewindow::TTournamentInformationPageController& informationPage() const
    {
        return dialog().informationPage();
    }
    marok::gamewindow::TTournamentLeaderboardPageController& leaderboardPage() const
    {
        return dialog().leaderboardPage();
    }
    marok::gamewindow::TTournamentCharacterPageController& characterPage() const { return dialog().characterPage(); }
    tournament::TTournamentInformationStorage& information() const
    {
        return *m_pSession->getTournamentInformationStorage();
    }
    tournament::TTournamentLeaderboardStorage& leaderboard() const
    {
        return *m_pSession->getTournamentLeaderboardStorage();
    }

    void addPlayer(const char* name)
    {
        // Each call makes a new creature and m_pPlayer keeps the latest. The name is set before
        // the session is told, so its handler already sees it.
        m_pPlayer = std::make_shared<marok::creatures::TCreature>();
        m_pPlayer->setName(QString::fromUtf8(name));
        m_pSession->onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
    }

    // The running tournament: a ticket to buy, registration running for a day, a configuration
    // with score and reward tables, Tia, and the choices of a ticket.
    void fillTournament(tournament::ETournamentPhase phase = tournament::ETournamentPhase::Registration)
    {
        tournament::TTournamentInfoPurchaseData purchase;
        purchase.RegularTicketGoldPrice = 10000;
        purchase.RestrictedTicketCoinPriceAvailable = true;
        purchase.RestrictedTicketCoinPrice = 250;
        purchase.PossibleTicketAction = tournament::ETournamentPossibleTicketAction::CanBuyAndConfigure;
        purchase.HasRegularTournamentCharacter = true;
        purchase.MinimumLevelForTicket = 8;
        information().setPurchaseData(purchase);
        tournament::TTournamentInfoPhaseData phaseData;
        // Registration began a day ago and the cycle starts in a day, which matches the 2 * 86400
        // seconds of the phase with 86400 left: half is over. Only CurrentPhase follows the
        // argument, so another phase keeps these same dates and seconds.
        phaseData.RegistrationBeginDate = NOW_SECONDS - 86400;
        phaseData.CycleBeginDate = NOW_SECONDS + 86400;
        phaseData.CycleEndDate = NOW_SECONDS + 8 * 86400;
        phaseData.CurrentPhase = phase;
        phaseData.CompletePhaseSeconds = 2 * 86400;
        phaseData.RemainingPhaseSeconds = 86400;
        information().setPhaseData(phaseData);
        tournament::TTournamentConfigurationData configuration;
        configuration.PlaytimeType = tournament::ETournamentPlaytimeType::DailyAndEntire;
        configuration.DailyPlaytime = 120;
        configuration.EntirePlaytime = 6000;
        configuration.DeathPenaltyModifier = 50;
        configuration.ExperienceMultiplier = 150;
        configuration.SkillMultiplier = 300;
        configuration.SpawnRateMultiplier = 100;
        configuration.LootProbability = 125;
        configuration.RentPercentage = 20;
        configuration.HouseAuctionDurations = 1;
        configuration.CycleName = QStringLiteral("Harvest Cup");
        // Rows are sorted by key, so "boss" comes before "level": "Defeat a boss" with "up to 5",
        // "Level up" with "10", then its sub-entry "from 50" with "20".
        configuration.ScoreRules = QStringLiteral(
            R"({"level":{"title":"Level up","score":10,"list":[{"title":"from 50","score":20}]},)"
            R"("boss":{"title":"Defeat a boss","score":5,"score_prefix":"up to"}})");
        // The range 2 to 10 is written before rank 1 although the parsed table is sorted by first
        // rank, so the rows appear in the other order than here.
        configuration.Rewards = QStringLiteral(
            R"({"reward_set":[{"level_range_start":2,"level_range_end":10,"marok_coins":50,"tournament_coins":500,"voucher":1},)"
            R"({"level_range_start":1,"level_range_end":1,"marok_coins":250,"tournament_coins":2000,"voucher":2,"trophy":130}],)"
            R"("voucherwinprobability":15})");
        information().setConfigurationData(configuration);
        tournament::TTournamentInfoTicketConfigurationData ticket;
        // The regular and restricted regions differ in number, two and one, and share no name, so
        // a test can tell which list is on show.
        ticket.RegularRegions = {QStringLiteral("North"), QStringLiteral("East")};
        ticket.RestrictedRegions = {QStringLiteral("South")};
        ticket.Vocations = {1, 2, 3, 4};
        ticket.StartingLocations = {QStringLiteral("Harbour"), QStringLiteral("Citadel")};
        information().setTicketConfigurationData(ticket);
        information().setRegularCharacter(tiaCharacter());
        // Level 20 is above the ticket's minimum of 8, and 50000 gold covers the regular price of
        // 10000. A test for a refused purchase lowers one of them afterwards.
        m_pSession->getPlayerData()->setLevel(20);
        m_pSession->getPlayerData()->setBankGoldBalance(50000);
        // Runs the event loop once, so that queued updates arrive before the test looks at the
        // views.
        QTest::qWait(0);
    }

    // One leaderboard answer: world Alpha of two worlds, page 3 of 5, refresh in 30 s.
    void answerLeaderboard(std::vector<tournament::TTournamentLeaderboardEntry> rows, quint32 page = 3,
                           quint32 refreshSeconds = 30)
    {
        leaderboard().setWorlds({{QStringLiteral("Alpha"), QStringLiteral("regular")},
                                 {QStringLiteral("Beta"), QStringLiteral("restricted")}});
        leaderboard().setSelectedWorld(QStringLiteral("Alpha"));
        leaderboard().setRefreshInterval(refreshSeconds);
        leaderboard().setCurrentPage(page);
        // Fixed at 5, so the page argument makes sense from 1 to 5.
        leaderboard().setTotalPages(5);
        leaderboard().setEntries(std::move(rows));
        leaderboard().setSelectedIndex(0);
        leaderboard().setError(tournament::TTournamentLeaderboardStorage::NoError);
        // Emitted by hand after the last setter, so listeners to this signal find the worlds, page
        // numbers and rows of the same answer.
        Q_EMIT leaderboard().tournamentLeaderboardUpdated();
        QTest::qWait(0);
    }

    QQuickItem* dialogItem(const char* name) const
    {
        // Searches below the tournament dialog; items of the ticket dialog are not found this way.
        return findItem(dialog().dialogItem(), QString::fromLatin1(name));
    }

    static QString textOf(QQuickItem* pItem) { return pItem ? pItem->property("text").toString() : QString("<none>"); }

    static QString messageOf(marok::gamewindow::TMessageDialogController& dialog)
    {
        return textOf(findItem(dialog.dialogItem(), QStringLiteral("messageText")));
    }

    static void press(marok::gamewindow::TMessageDialogController& dialog,
                      marok::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier button)
    {
        // Calls the controller's handler directly, with the identifier as an int, so neither a
        // mouse event nor the button's place in the view matters.
        dialog.onDialogButtonClicked(QVariant::fromValue(int(button)), false);
    }

    // Declared first and so destroyed last, after the session and the premium storage that were
    // built from it.
    TGameSessionServices m_services;
    std::shared_ptr<TSendingSessionDouble> m_pSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremium;
    std::shared_ptr<marok::creatures::TCreature> m_pPlayer;
    marok::gamewindow::TStoreAndResourceBalanceHelperController m_balanceHelper;
    std::unique_ptr<marok::gamewindow::TTournamentPart> m_pPart;
    // Holds shared pointers, so the actions stay readable after their handlers are done with them.
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_publishedActions;
};

}  // namespace marok::test::tournamentview
