#pragma once

#include "gamewindow/framework/featurepart.h"

#include <memory>

class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TLenshelpManager;
class TMapWindowController;

// The map window in the game window's pane "mapWindowPane", which shows with the game screen.
// Its controller publishes to the client's router and hears it. The part also holds the client's
// lens-help manager, which hears the router and tells the map when to show lens help.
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
    const std::shared_ptr<TLenshelpManager>& lenshelpManager() const { return m_pLenshelpManager; }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    // The per-frame step of the map window, inside a window's frame or not; whether it asked for
    // a new picture.
    bool updateBeforeRenderFrame(bool inWindowFrame = false);

private:
    QQuickItem* m_pPaneItem;
    std::shared_ptr<TLenshelpManager> m_pLenshelpManager;
    std::unique_ptr<TMapWindowController> m_pController;
};

}  // namespace marok::gamewindow
