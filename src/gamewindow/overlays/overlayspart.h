#pragma once

#include "gamewindow/framework/featurepart.h"

#include <QtGlobal>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

class TCooldownBarController;
class TDailyRemainingTournamentPlaytimeIndicatorController;
class TFPSLatencyIndicatorController;
class TGameWindowController;

// The overlays of the game screen: the cooldown bar, the frame-rate and latency indicator and
// the tournament playtime indicator, each on its item of the game window. The indicator hears
// the client's router for its hotkey; the client calls the frame hook once per frame.
class TGameWindowOverlaysPart : public IFeaturePart
{
public:
    TGameWindowOverlaysPart(const TFeaturePartContext& context, const TGameWindowController& gameWindow,
                            std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TGameWindowOverlaysPart() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    // The frame's timestamp and the measured frame rate: the cooldowns are rebuilt where they
    // changed, and the indicator takes the frame's values.
    void updateBeforeRenderFrame(qint64 timestampMilliseconds, double frameRate);

    TCooldownBarController& cooldownBar() const { return *m_pCooldownBar; }
    TFPSLatencyIndicatorController& fpsLatencyIndicator() const { return *m_pFpsLatencyIndicator; }
    TDailyRemainingTournamentPlaytimeIndicatorController& tournamentPlaytimeIndicator() const
    {
        return *m_pTournamentPlaytimeIndicator;
    }

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::unique_ptr<TCooldownBarController> m_pCooldownBar;
    std::unique_ptr<TFPSLatencyIndicatorController> m_pFpsLatencyIndicator;
    std::unique_ptr<TDailyRemainingTournamentPlaytimeIndicatorController> m_pTournamentPlaytimeIndicator;
    int m_frameCount = 0;
};

}  // namespace marok::gamewindow
