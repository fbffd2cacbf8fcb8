#pragma once

#include "gamewindow/featurepart.h"

#include <memory>

class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TMapWindowController;

// The map window in the game window's pane "mapWindowPane", which shows with the game screen.
// Its controller publishes to the client's router and hears it.
class TMapWindowPart : public IFeaturePart
{
public:
    TMapWindowPart(const TFeaturePartContext& context, QQuickItem* pPaneItem,
                   const std::shared_ptr<config::TClientOptions>& pOptions,
                   const std::shared_ptr<input::TMouseInputToGameActionMapper>& pMouseMapper);
    ~TMapWindowPart() override;

    // None without a pane (logged).
    TMapWindowController* controller() const { return m_pController.get(); }
    QQuickItem* paneItem() const { return m_pPaneItem; }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    // The per-frame step of the map window.
    void updateBeforeRenderFrame();

private:
    QQuickItem* m_pPaneItem;
    std::unique_ptr<TMapWindowController> m_pController;
};

// Registers the map window's QML types ("WorldMap", "LightMap") in the component module.
void registerMapWindowQmlTypes();

}  // namespace marok::gamewindow
