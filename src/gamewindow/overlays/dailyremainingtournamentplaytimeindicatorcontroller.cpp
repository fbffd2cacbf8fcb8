/*
 * Decides when the tournament playtime overlay shows and which times it reports. Visibility is
 * worked out anew on each read from the client option and the session's world type, so the code
 * only has to signal that one of them may have changed. The times are copied from the player data
 * whenever that signals a change, and are clamped only when QML reads them. Session connections
 * are kept in m_connections and replaced with each session, while the options connection lasts as
 * long as the controller.
 */
#include "gamewindow/overlays/dailyremainingtournamentplaytimeindicatorcontroller.h"

#include "config/clientoptions.h"
#include "game/igamesession.h"
#include "game/playerdata.h"

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace {
// Clamps before narrowing to int: -1 becomes 0, and anything above 2147483647 becomes 2147483647.
int tournamentPlaytimeSecondsForQml(qint64 seconds)
{
    return int(std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max()));
}
}  // namespace

TDailyRemainingTournamentPlaytimeIndicatorController::TDailyRemainingTournamentPlaytimeIndicatorController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_binding(this, [this] { onWidgetQuickItemDestroyed(); })
{
    // This connection stays out of m_connections, since setGameSession clears those and option
    // changes must be heard across sessions.
    if (m_pClientOptions)
        connect(m_pClientOptions.get(),
                &config::TClientOptions::dailyRemainingTournamentPlaytimeIndicatorControllerOptionsChanged, this,
                &TDailyRemainingTournamentPlaytimeIndicatorController::onOptionsChanged);
    Q_EMIT visibilityChanged();
}

TDailyRemainingTournamentPlaytimeIndicatorController::~TDailyRemainingTournamentPlaytimeIndicatorController()
{
    m_connections.disconnectAll();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::setGameSession(
    const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The old session's signals are cut before the pointer changes, so they cannot trigger a read
    // from the new session.
    m_connections.disconnectAll();
    m_pGameSession = pGameSession;
    if (m_pGameSession) {
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
            m_connections.addConnection(
                connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                        &TDailyRemainingTournamentPlaytimeIndicatorController::onPlayerDataChanged));
        // Connected signal to signal: visible depends on the world type, and isVisible reads that
        // fresh, so there is nothing to store.
        m_connections.addConnection(connect(m_pGameSession.get(), &game::IGameSession::worldTournamentTypeSet, this,
                                            &TDailyRemainingTournamentPlaytimeIndicatorController::visibilityChanged));
    }
    // Signalled for a null session too, so that QML reads visible again and gets false.
    Q_EMIT visibilityChanged();
    Q_EMIT remainingTimeChanged();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::setQuickItem(QObject* pItem)
{
    m_binding.bind(pItem);
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onWidgetQuickItemDestroyed()
{
    m_binding.release();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onOptionsChanged()
{
    Q_EMIT visibilityChanged();
}

void TDailyRemainingTournamentPlaytimeIndicatorController::onPlayerDataChanged()
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // Without player data the last copied values stay and nothing is signalled.
    if (!pPlayerData)
        return;
    m_playtimeType = pPlayerData->getTournamentPlaytimeType();
    m_remainingDaily = pPlayerData->getDailyRemainingTournamentPlaytime();
    m_remainingEntire = pPlayerData->getEntireRemainingTournamentPlaytime();
    m_playtimeReduction = pPlayerData->getPlaytimeReductionOnActiveBattleSign();
    // One signal after all four fields are copied, so a reader never sees a new type next to old
    // times.
    Q_EMIT remainingTimeChanged();
}

bool TDailyRemainingTournamentPlaytimeIndicatorController::isVisible() const
{
    // The pointer tests come first and guard the calls behind them. A missing option object or a
    // missing session both mean hidden.
    return m_pClientOptions
        && m_pClientOptions->getBoolOption(config::EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator)
        && m_pGameSession && m_pGameSession->getWorldTournamentType() != 0;
}

int TDailyRemainingTournamentPlaytimeIndicatorController::remainingDailySeconds() const
{
    return tournamentPlaytimeSecondsForQml(m_remainingDaily);
}

int TDailyRemainingTournamentPlaytimeIndicatorController::remainingEntireSeconds() const
{
    return tournamentPlaytimeSecondsForQml(m_remainingEntire);
}

qmlcomponents::TMarokEnumsQmlType::ETournamentPlaytimeType
TDailyRemainingTournamentPlaytimeIndicatorController::tournamentPlaytimeType() const
{
    using EType = qmlcomponents::TMarokEnumsQmlType::ETournamentPlaytimeType;
    // The player data keeps whatever the server sent; an unknown type shows the daily time.
    if (m_playtimeType < int(EType::TournamentPlaytimeTypeDailyOnly)
        || m_playtimeType > int(EType::TournamentPlaytimeTypeDailyAndEntire))
        return EType::TournamentPlaytimeTypeDailyOnly;
    // The cast is reached only for a number inside the enum's range; m_playtimeType itself keeps
    // the number as it came.
    return static_cast<EType>(m_playtimeType);
}

}  // namespace marok::gamewindow
