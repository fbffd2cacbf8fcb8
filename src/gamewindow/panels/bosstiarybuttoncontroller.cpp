/*
 * Keeps the race id for which the bosstiary button is highlighted, with 0 meaning no highlight.
 * The session's message handler sets the id, and a click spends it.
 */
#include "gamewindow/panels/bosstiarybuttoncontroller.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gameactions/cyclopediaactions.h"

namespace marok::gamewindow {

TBosstiaryButtonController::TBosstiaryButtonController() = default;

TBosstiaryButtonController::~TBosstiaryButtonController() = default;

void TBosstiaryButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old session's highlight is cleared first, so it also goes when the new session is null.
    onHighlightRequested(0);
    TSidebarButtonController::connectToGameSession(std::move(pGameSession));
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBossBestiaryProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(pHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight,
                    this, &TBosstiaryButtonController::onHighlightRequested));
}

void TBosstiaryButtonController::onHighlightRequested(cyclopedia::TMonsterRaceID RaceId)
{
    // A repeated request for the same race, or ending a highlight that is already off, signals
    // nothing.
    if (RaceId == m_highlightedRaceId)
        return;
    m_highlightedRaceId = RaceId;
    Q_EMIT changed();
}

void TBosstiaryButtonController::onOpenBosstiaryButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(
        BOSSTIARY_CYCLOPEDIA_TAB, worldmap::TWorldMapCoordinate{}, m_highlightedRaceId));
    // The reset must follow the action above, which reads the race id; the other way round it
    // would carry 0.
    onHighlightRequested(0);
}

}  // namespace marok::gamewindow
