/*
 * Builds the map window's controller on the game window's pane and forwards sessions and frame
 * steps to it. The lens-help manager is joined to the router first; then, if there is a pane, the
 * controller is made and joined in both directions. Without a pane there is no controller, and the
 * later calls do nothing.
 */
#include "gamewindow/mapwindow/mapwindowpart.h"

#include "game/gameactionrouter.h"
#include "gamewindow/lenshelp/lenshelpmanager.h"
#include "gamewindow/mapwindow/lightmapquickitem.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/numericaleffectoverlayquickitem.h"
#include "gamewindow/mapwindow/speechbubbleoverlayquickitem.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"

#include <QQuickItem>
#include <QtDebug>

namespace marok::gamewindow {

TMapWindowPart::TMapWindowPart(const TFeaturePartContext& context, QQuickItem* pPaneItem,
                               const std::shared_ptr<config::TClientOptions>& pOptions,
                               const std::shared_ptr<input::TMouseInputToGameActionMapper>& pMouseMapper)
    : m_pPaneItem(pPaneItem)
    , m_pLenshelpManager(std::make_shared<TLenshelpManager>(context.pEngine, context.pWindowContentItem))
{
    // Comes before the pane check, so the lens-help manager hears the router even when no
    // controller is made.
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionHandler(m_pLenshelpManager);
    if (pPaneItem == nullptr) {
        qCritical() << "The map window could not be made: the game window has no map window pane";
        return;
    }
    m_pController = std::make_unique<TMapWindowController>(context.pEngine, pPaneItem, pOptions, pMouseMapper,
                                                           m_pLenshelpManager);
    if (context.pGameActionRouter != nullptr) {
        // The router gets a raw pointer; the part keeps ownership. Both connections precede
        // onUnusedWidthChanged below, so that an action published there can reach the router.
        context.pGameActionRouter->connectGameActionPublisher(m_pController.get());
        context.pGameActionRouter->connectGameActionHandler(m_pController.get());
    }
    // The client learns the width beside the map once at the start, then at every change.
    m_pController->onUnusedWidthChanged();
}

// Defined here because the header only forward-declares the controller, and its unique_ptr needs
// the full type to delete it.
TMapWindowPart::~TMapWindowPart() = default;

void TMapWindowPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    if (!m_pController)
        return;
    m_pController->connectToGameSession(pGameSession);
}

bool TMapWindowPart::updateBeforeRenderFrame(bool inWindowFrame)
{
    return m_pController && m_pController->updateBeforeRenderFrame(inWindowFrame);
}

}  // namespace marok::gamewindow
