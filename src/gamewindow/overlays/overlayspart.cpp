/*
 * Builds the three game screen overlays, ties them to their items in the game window and passes
 * the session and each frame's values on to them. The cooldown bar gets its item at construction,
 * the two indicators through setQuickItem. The part keeps the session itself because the ping is
 * polled every frame rather than signalled.
 */
#include "gamewindow/overlays/overlayspart.h"

#include "config/clientoptions.h"
#include "game/gameactionrouter.h"
#include "game/igamesession.h"
#include "game/spelltable.h"
#include "gamewindow/overlays/cooldownbarcontroller.h"
#include "gamewindow/overlays/dailyremainingtournamentplaytimeindicatorcontroller.h"
#include "gamewindow/overlays/fpslatencyindicatorcontroller.h"
#include "gamewindow/window/gamewindowcontroller.h"

#include <limits>

namespace marok::gamewindow {

// The playtime indicator is given the member m_pClientOptions, since the parameter has been moved
// from by then. This relies on the member being declared before the overlays.
TGameWindowOverlaysPart::TGameWindowOverlaysPart(const TFeaturePartContext& context,
                                                 const TGameWindowController& gameWindow,
                                                 std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pCooldownBar(
          std::make_unique<TCooldownBarController>(game::getStaticSpellInfoMap(), gameWindow.cooldownBarItem()))
    , m_pFpsLatencyIndicator(std::make_unique<TFPSLatencyIndicatorController>())
    , m_pTournamentPlaytimeIndicator(
          std::make_unique<TDailyRemainingTournamentPlaytimeIndicatorController>(m_pClientOptions))
{
    m_pFpsLatencyIndicator->setQuickItem(gameWindow.fpsLatencyIndicatorItem());
    m_pTournamentPlaytimeIndicator->setQuickItem(gameWindow.remainingTournamentPlaytimeIndicatorItem());
    // The router is optional; without one the indicator's hotkey action does not reach it from
    // here.
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionHandler(m_pFpsLatencyIndicator.get());
}

TGameWindowOverlaysPart::~TGameWindowOverlaysPart() = default;

void TGameWindowOverlaysPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
    m_pCooldownBar->setGameSession(pGameSession);
    m_pTournamentPlaytimeIndicator->setGameSession(pGameSession);
}

void TGameWindowOverlaysPart::updateBeforeRenderFrame(qint64 timestampMilliseconds, double frameRate)
{
    m_pCooldownBar->updateCooldowns(timestampMilliseconds);
    // The count starts at 0, so the first frame is 1. After the largest int it goes back to 1,
    // because adding to that value would be a signed overflow.
    m_frameCount = m_frameCount < std::numeric_limits<int>::max() ? m_frameCount + 1 : 1;
    // Without a session a default ping record takes the place of the measured one.
    const game::TPingInformation ping = m_pGameSession ? m_pGameSession->getPingInformation()
                                                       : game::TPingInformation();
    const bool stability = m_pClientOptions
        && m_pClientOptions->getBoolOption(config::EClientOption::ConnectionStabilityOptimizationEnabled);
    m_pFpsLatencyIndicator->updateFrameValues(m_frameCount, frameRate, ping.RoundTripTime, ping.Measured, stability);
}

}  // namespace marok::gamewindow
