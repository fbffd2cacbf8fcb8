/*
 * Builds the options dialog from the services it is given, wraps it in its part and connects it to
 * the router.
 */
#include "gamewindow/options/optionspart.h"

#include "gamewindow/framework/routedcontroller.h"

namespace marok::gamewindow {

std::unique_ptr<TOptionsPart> createOptionsPart(const TFeaturePartContext& context, TOptionsPartServices services)
{
    auto pPart = std::make_unique<TOptionsPart>(std::make_unique<TOptionsMenuDialogController>(
        std::move(services.pClientOptions), std::move(services.pFrameRateCounter),
        std::move(services.pFileSystemHelper), std::move(services.pEventFilterManager),
        std::move(services.pAppearanceInstanceFactory), std::move(services.pMinimapDiskIO),
        std::move(services.pMinimapStorage), services.pSpellInfoStorage, std::move(services.pFileChooser),
        context.pEngine, context.pDialogPlaceholder));
    // Done before the part is returned, so the caller receives a dialog whose actions are already
    // routed.
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
