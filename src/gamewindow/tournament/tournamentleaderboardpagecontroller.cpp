/*
 * Drives the leaderboard page as a cycle of request and answer. A player's action goes to the
 * protocol handler and awaitAnswer() halts the timers; the storage's update signal then leads to
 * onLeaderboardUpdated(), which rebuilds the data object, restarts the timers and ends the loading
 * state. When the single-shot refresh timer runs out, the same page is requested again. World,
 * page and page count are not kept here but read from the session's storage on every call, with
 * fallback values while there is no session.
 */
#include "gamewindow/tournament/tournamentleaderboardpagecontroller.h"

#include "game/igamesession.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "tournament/tournamentleaderboarddata.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <limits>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(tournamentLeaderboardPageLog, "marok.gamewindow.tournament.leaderboard")

using marok::tournament::TTournamentLeaderboardStorage;

}  // namespace

// Starts with an empty data object, so leaderboardData() has something to refer to before the
// first answer arrives.
TTournamentLeaderboardPageController::TTournamentLeaderboardPageController(
    std::unique_ptr<TMessageDialogController> pMessageDialog)
    : m_pData(std::make_unique<marok::tournament::TTournamentLeaderboardData>(
        std::vector<marok::tournament::TTournamentLeaderboardEntry>{}))
    , m_pMessageDialog(std::move(pMessageDialog))
{
    if (m_pMessageDialog)
        m_pMessageDialog->m_CloseDialogOnButtonClick = true;
    // Single shot, so one answer leads to at most one automatic request; the next one has to wait
    // until onLeaderboardUpdated() starts the timer again. The countdown timer repeats and only
    // refreshes the displayed seconds.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(INITIAL_REFRESH_MILLISECONDS);
    m_countdownTimer.setInterval(COUNTDOWN_MILLISECONDS);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TTournamentLeaderboardPageController::onRefreshTimeout);
    connect(&m_countdownTimer, &QTimer::timeout, this, &TTournamentLeaderboardPageController::onCountdownTick);
}

TTournamentLeaderboardPageController::~TTournamentLeaderboardPageController()
{
    // Done before the members go away: the QObject base would drop these connections too, but only
    // after the members they work on are destroyed.
    m_sessionConnections.disconnectAll();
}

std::shared_ptr<TTournamentLeaderboardStorage> TTournamentLeaderboardPageController::storage() const
{
    // Null without a session, so callers test the result each time. The pointer is fetched anew on
    // each call and never stored, which keeps it from outliving a change of session.
    return m_pGameSession ? m_pGameSession->getTournamentLeaderboardStorage() : nullptr;
}

std::shared_ptr<marok::tournament::TTournamentProtocolMessageHandler> TTournamentLeaderboardPageController::handler()
    const
{
    return m_pGameSession ? m_pGameSession->getTournamentProtocolMessageHandler() : nullptr;
}

void TTournamentLeaderboardPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // The old session's signals are cut before the pointer is replaced, so its storage can no
    // longer drive this page. A null session ends here with the page detached.
    m_sessionConnections.disconnectAll();
    if (m_pMessageDialog)
        m_pMessageDialog->closeDialog();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pStorage = storage()) {
        m_sessionConnections.addConnection(connect(pStorage.get(),
                                                   &TTournamentLeaderboardStorage::tournamentLeaderboardUpdated, this,
                                                   &TTournamentLeaderboardPageController::onLeaderboardUpdated));
        m_sessionConnections.addConnection(connect(pStorage.get(),
                                                   &TTournamentLeaderboardStorage::tournamentLeaderboardError, this,
                                                   &TTournamentLeaderboardPageController::onLeaderboardError));
    }
    m_sessionConnections.addConnection(connect(m_pGameSession.get(), &marok::game::IGameSession::worldTournamentTypeSet,
                                               this, &TTournamentLeaderboardPageController::onWorldTournamentTypeSet));
    // The signal only tells of later changes, so the type already set is read once by hand.
    onWorldTournamentTypeSet(m_pGameSession->getWorldTournamentType());
    setShowLoadingComponent(true);
}

QStringList TTournamentLeaderboardPageController::availableWorlds() const
{
    QStringList worlds;
    // Keeps the storage's order, because onSelectedWorldChanged() uses the position in this list
    // as an index into the storage's worlds.
    if (const auto pStorage = storage())
        for (const auto& world : pStorage->getWorlds())
            worlds << qtTrId("tournament_leaderboard_world_info").arg(world.first, world.second);
    return worlds;
}

QObject* TTournamentLeaderboardPageController::tournamentLeaderboardData() const
{
    return m_pData.get();
}

QString TTournamentLeaderboardPageController::selectedWorld() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getSelectedWorld() : QString();
}

int TTournamentLeaderboardPageController::selectedPage() const
{
    const auto pStorage = storage();
    return pStorage ? static_cast<int>(pStorage->getCurrentPage()) : 0;
}

int TTournamentLeaderboardPageController::totalPages() const
{
    const auto pStorage = storage();
    return pStorage ? static_cast<int>(pStorage->getTotalPages()) : 0;
}

int TTournamentLeaderboardPageController::indexOfSelectedWorld() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return 0;
    // The selected name is looked up by comparison. A name that is not in the list gives 0, the
    // same as the first world.
    const auto worlds = pStorage->getWorlds();
    for (std::size_t index = 0; index < worlds.size(); ++index)
        if (worlds[index].first == pStorage->getSelectedWorld())
            return static_cast<int>(index);
    return 0;
}

int TTournamentLeaderboardPageController::selectedIndex() const
{
    const auto pStorage = storage();
    // Without a storage the answer is -1, since 0 would be the index of a row.
    return pStorage ? pStorage->getSelectedIndex() : -1;
}

void TTournamentLeaderboardPageController::showDialogTab()
{
    // No timer starts here; the refresh cycle begins with the first answer. The page is marked
    // available again because hideDialogTab() or a missing list of worlds may have cleared that
    // flag.
    if (const auto pHandler = handler())
        pHandler->requestFirstLeaderboardPage();
    setShowLoadingComponent(true);
    setDataAvailable(true);
}

void TTournamentLeaderboardPageController::hideDialogTab()
{
    m_refreshTimer.stop();
    m_countdownTimer.stop();
    setShowLoadingComponent(true);
    setDataAvailable(false);
    m_remainingSeconds = 0;
    // The getters read the storage directly, so emptying it resets them as well: the selected
    // world is empty and both page numbers are 0 until a new answer fills them.
    if (const auto pStorage = storage()) {
        pStorage->setSelectedWorld(QString());
        pStorage->setCurrentPage(0);
        pStorage->setTotalPages(0);
        pStorage->setWorlds({});
        pStorage->setEntries({});
    }
    if (m_pMessageDialog)
        m_pMessageDialog->closeDialog();
}

void TTournamentLeaderboardPageController::onWorldTournamentTypeSet(marok::game::EWorldTournamentType TournamentType)
{
    const bool enabled = TournamentType != marok::game::WorldTournamentTypeNone;
    if (enabled == m_showOwnRankEnabled)
        return;
    m_showOwnRankEnabled = enabled;
    Q_EMIT showOwnRankEnabledChanged();
}

void TTournamentLeaderboardPageController::onLeaderboardUpdated()
{
    // Both timers stop first, so the new interval counts from this answer and not from an earlier
    // one.
    m_refreshTimer.stop();
    m_countdownTimer.stop();
    std::vector<marok::tournament::TTournamentLeaderboardEntry> entries;
    if (const auto pStorage = storage()) {
        entries = pStorage->getEntries();
        // A server interval beyond what a timer holds waits as long as a timer can.
        const qint64 milliseconds = qint64(pStorage->getRefreshInterval()) * 1000;
        // The seconds were widened to 64 bits before the multiplication: 3000000 seconds make
        // 3000000000 milliseconds, more than an int holds, and are cut to 2147483647 here, roughly
        // 24.8 days.
        m_refreshTimer.setInterval(static_cast<int>(std::min<qint64>(milliseconds, std::numeric_limits<int>::max())));
    }
    m_refreshTimer.start();
    m_countdownTimer.start();
    // Has to follow the start of the refresh timer, as the seconds are derived from its remaining
    // time.
    updateRemainingSeconds();
    // The old object stays alive until dataChanged() has been emitted, so directly connected
    // readers can move to the new one before the pointer they held is destroyed.
    std::unique_ptr<marok::tournament::TTournamentLeaderboardData> pOld = std::move(m_pData);
    m_pData = std::make_unique<marok::tournament::TTournamentLeaderboardData>(std::move(entries));
    Q_EMIT dataChanged();
    pOld.reset();
    setShowLoadingComponent(false);
    Q_EMIT worldSelectionChanged();
}

void TTournamentLeaderboardPageController::onLeaderboardError()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    switch (pStorage->getError()) {
    case TTournamentLeaderboardStorage::NoWorldsToDisplay:
        setDataAvailable(false);
        break;
    case TTournamentLeaderboardStorage::NameSearchWithoutResult:
        // A search without a hit is an answer too. Running the normal update restarts the timers
        // that awaitAnswer() stopped and ends the loading state; without it the page would keep
        // waiting.
        onLeaderboardUpdated();
        if (m_pMessageDialog) {
            try {
                // The exception is caught here because Qt does not support throwing out of a slot
                // into the code that emitted the signal.
                m_pMessageDialog->showMessage(qtTrId("tournament_leaderboard_no_search_results_caption"),
                                              qtTrId("tournament_leaderboard_no_search_results_text"),
                                              createOkButtons());
            } catch (const std::exception& error) {
                qCWarning(tournamentLeaderboardPageLog) << "The search result message could not show:" << error.what();
            }
        }
        break;
    default:
        break;
    }
}

void TTournamentLeaderboardPageController::onRefreshTimeout()
{
    // Repeats the current world and page. Unlike the player's requests it skips awaitAnswer(), so
    // the shown ranking is not covered by the loading state.
    if (const auto pHandler = handler())
        pHandler->requestLeaderboardPage(selectedWorld(), selectedPage());
}

void TTournamentLeaderboardPageController::onCountdownTick()
{
    updateRemainingSeconds();
}

void TTournamentLeaderboardPageController::updateRemainingSeconds()
{
    // An inactive timer reports -1, so it is counted as 0.
    const int remainingMilliseconds = m_refreshTimer.isActive() ? m_refreshTimer.remainingTime() : 0;
    // Rounds to the nearest second: 9600 ms show as 10 and 9400 ms as 9. With a tick every 200 ms
    // most calls find the same second, and the comparison below keeps those from emitting a
    // signal.
    const int seconds = qRound(std::max(remainingMilliseconds, 0) / 1000.0);
    if (seconds == m_remainingSeconds)
        return;
    m_remainingSeconds = seconds;
    Q_EMIT remainingSecondsChanged();
}

void TTournamentLeaderboardPageController::awaitAnswer()
{
    // With the timers left running, an automatic request for the old page could go out while the
    // player's own request is still open.
    m_refreshTimer.stop();
    m_countdownTimer.stop();
    setShowLoadingComponent(true);
}

void TTournamentLeaderboardPageController::onSelectedWorldChanged(int CurrentIndex)
{
    const auto pStorage = storage();
    const auto pHandler = handler();
    if (!pStorage || !pHandler)
        return;
    const auto worlds = pStorage->getWorlds();
    // The index comes from the view and may be -1 or belong to a longer, older list, so it is
    // checked against the worlds held now.
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(worlds.size()))
        return;
    // Pages count from 1, and a newly picked world starts at its first page.
    pHandler->requestLeaderboardPage(worlds[static_cast<std::size_t>(CurrentIndex)].first, 1);
    awaitAnswer();
}

void TTournamentLeaderboardPageController::onClickedFirstPage()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    pHandler->requestLeaderboardPage(selectedWorld(), 1);
    awaitAnswer();
}

void TTournamentLeaderboardPageController::onClickedPreviousPage()
{
    const auto pHandler = handler();
    // Stops on page 1 and also on 0, the value before an answer, so no request goes below page 1.
    if (!pHandler || selectedPage() <= 1)
        return;
    pHandler->requestLeaderboardPage(selectedWorld(), selectedPage() - 1);
    awaitAnswer();
}

void TTournamentLeaderboardPageController::onClickedNextPage()
{
    const auto pHandler = handler();
    // On page 5 of 5 there is nothing further to ask for. Before the first answer both numbers are
    // 0, and the same comparison stops the request.
    if (!pHandler || selectedPage() >= totalPages())
        return;
    pHandler->requestLeaderboardPage(selectedWorld(), selectedPage() + 1);
    awaitAnswer();
}

void TTournamentLeaderboardPageController::onClickedLastPage()
{
    const auto pHandler = handler();
    // Before the first answer there is no last page: page 0 is no page.
    if (!pHandler || totalPages() < 1)
        return;
    pHandler->requestLeaderboardPage(selectedWorld(), totalPages());
    awaitAnswer();
}

void TTournamentLeaderboardPageController::onClickedShowMyPlaceButton()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    pHandler->requestOwnCharacterLeaderboardPage();
    awaitAnswer();
}

void TTournamentLeaderboardPageController::onClickedSearchForCharacter(QString SearchString)
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    // The text is passed on as entered, an empty one included, along with the world selected at
    // this moment.
    pHandler->searchLeaderboardCharacter(SearchString, selectedWorld());
    awaitAnswer();
}

void TTournamentLeaderboardPageController::setShowLoadingComponent(bool show)
{
    // Emits even if the value stays the same, unlike setDataAvailable(), so handlers must cope
    // with repeated signals.
    m_showLoadingComponent = show;
    Q_EMIT showLoadingComponentChanged();
}

void TTournamentLeaderboardPageController::setDataAvailable(bool available)
{
    if (available == m_dataAvailable)
        return;
    m_dataAvailable = available;
    Q_EMIT dataAvailableChanged();
}

}  // namespace marok::gamewindow
