#pragma once

#include "gameactions/gameaction.h"

#include <QPointer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::game {
class IGameSession;
}
namespace marok::worldmap {
class TCreatureHUDOverlayController;
class TNumericalEffectOverlayQuickItem;
class TSpeechBubbleOvelayQuickItem;
class TWorldMapTutorialMarkerOverlayController;
}  // namespace marok::worldmap

namespace marok::gamewindow {

// What the map window shows over the world: creature HUDs ("creatureHUDs"), tutorial markers
// ("tutorialMarkers"), speech bubbles ("speechBubbleOverlay") and rising numbers
// ("numericalEffectOverlay"), each under the pane's item of that name; an overlay whose item the
// pane lacks is skipped. A QML error of one overlay is logged as critical and leaves that
// overlay empty; nothing is thrown out of these operations.
class TMapWindowOverlays
{
public:
    explicit TMapWindowOverlays(QQuickItem* pPaneItem);
    ~TMapWindowOverlays();

    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void handleGameAction(const std::shared_ptr<gameactions::IGameAction>& pGameAction);
    // Once per frame, after the world map: HUDs, tutorial markers, speech bubbles, and the
    // numbers while they are shown.
    void updateFrame(bool showNumericalEffects);
    // The HUDs alone, between frames: they follow a new scale at once.
    void updateCreatureHUDs();

    worldmap::TCreatureHUDOverlayController* creatureHUDs() const { return m_pCreatureHUDs.get(); }
    worldmap::TWorldMapTutorialMarkerOverlayController* tutorialMarkers() const { return m_pTutorialMarkers.get(); }
    worldmap::TSpeechBubbleOvelayQuickItem* speechBubbles() const;
    worldmap::TNumericalEffectOverlayQuickItem* numericalEffects() const;

private:
    void useWindowIncubation() const;

    QPointer<QQuickItem> m_pPaneItem;
    mutable QPointer<QQmlEngine> m_pEngine;
    std::unique_ptr<worldmap::TCreatureHUDOverlayController> m_pCreatureHUDs;
    std::unique_ptr<worldmap::TWorldMapTutorialMarkerOverlayController> m_pTutorialMarkers;
    QPointer<worldmap::TSpeechBubbleOvelayQuickItem> m_pSpeechBubbles;
    QPointer<worldmap::TNumericalEffectOverlayQuickItem> m_pNumericalEffects;
    bool m_speechBubblesLoaded = false;
};

}  // namespace marok::gamewindow
