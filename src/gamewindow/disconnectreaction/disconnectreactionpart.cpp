/*
 * Builds the part around a shared controller, moving both pointers into it and taking engine and
 * placeholder from the context; unlike createLinkCopyWarningPart(), it makes no router connections
 * itself.
 */
#include "gamewindow/disconnectreaction/disconnectreactionpart.h"

namespace marok::gamewindow {

std::unique_ptr<TDisconnectReactionPart> createDisconnectReactionPart(
    const TFeaturePartContext& context,
    std::shared_ptr<marok::authentication::TAuthenticationProcessController> pAuthenticationProcessController,
    std::shared_ptr<TGameWindowController> pGameWindowController)
{
    return std::make_unique<TDisconnectReactionPart>(std::make_shared<TGameSessionDisconnectReactionController>(
        std::move(pAuthenticationProcessController), std::move(pGameWindowController), context.pEngine,
        context.pDialogPlaceholder));
}

}  // namespace marok::gamewindow
