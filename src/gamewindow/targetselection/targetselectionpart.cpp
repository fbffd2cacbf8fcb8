/*
 * Builds the target selection over the window's content item and connects its controller to the
 * action router as both publisher and handler. Without a router the part is still returned, but
 * unconnected.
 */
#include "gamewindow/targetselection/targetselectionpart.h"

#include "game/gameactionrouter.h"

namespace marok::gamewindow {

std::unique_ptr<TTargetSelectionPart> createTargetSelectionPart(const TFeaturePartContext& context)
{
    auto pPart = std::make_unique<TTargetSelectionPart>(
        std::make_unique<TTargetSelectionController>(context.pEngine, context.pWindowContentItem));
    if (context.pGameActionRouter != nullptr) {
        context.pGameActionRouter->connectGameActionPublisher(&pPart->controller());
        context.pGameActionRouter->connectGameActionHandler(&pPart->controller());
    }
    return pPart;
}

}  // namespace marok::gamewindow
