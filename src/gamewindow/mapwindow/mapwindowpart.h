#pragma once

#include "gamewindow/featurepart.h"

#include <QUrl>

#include <memory>

class QQuickItem;

namespace marok::gamewindow {

class TMapWindowController;

// The map window: its pane (made once from MAP_WINDOW_PANE_URL) stands in the dialog placeholder
// below the dialogs while a session is primary and leaves it without one.
class TMapWindowPart : public IFeaturePart
{
public:
    static const QUrl MAP_WINDOW_PANE_URL;

    explicit TMapWindowPart(const TFeaturePartContext& context);
    ~TMapWindowPart() override;

    // None when the pane's QML failed to load (logged).
    TMapWindowController* controller() const { return m_pController.get(); }
    QQuickItem* paneItem() const { return m_pPaneItem.get(); }

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    // The per-frame step of the map window.
    void updateBeforeRenderFrame();

private:
    QQuickItem* m_pPlaceholder;
    std::unique_ptr<QQuickItem> m_pPaneItem;
    std::unique_ptr<TMapWindowController> m_pController;
};

// Registers the map window's QML types ("WorldMap") in the component module.
void registerMapWindowQmlTypes();

}  // namespace marok::gamewindow
