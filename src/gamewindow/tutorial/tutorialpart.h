#pragma once

#include "gamewindow/framework/featurepart.h"

#include <memory>

class QQuickItem;

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

class TTutorialHintDialogController;
class TTutorialOverlayController;

// The tutorial's user interface: the picture-hint dialog and the overlay that points at the
// markers. Both hear the client's router; the overlay follows the markers every frame.
class TTutorialPart : public IFeaturePart
{
public:
    // The overlay's items go under `pOverlayParentItem` (the game window's "tutorialOverlay");
    // its markers are searched below `pMarkerRootItem`, the item that holds the game window and
    // its dialogs.
    TTutorialPart(const TFeaturePartContext& context, QQuickItem* pOverlayParentItem, QQuickItem* pMarkerRootItem,
                  std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager);
    ~TTutorialPart() override;

    TTutorialHintDialogController& hintDialog() const { return *m_pHintDialog; }
    TTutorialOverlayController& overlay() const { return *m_pOverlay; }
    void updateBeforeRenderFrame();

    // The tutorial reaches both through the client's router alone; a new session clears them.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::unique_ptr<TTutorialHintDialogController> m_pHintDialog;
    std::unique_ptr<TTutorialOverlayController> m_pOverlay;
};

}  // namespace marok::gamewindow
