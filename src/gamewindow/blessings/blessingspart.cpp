/*
 * Builds the blessings part: creates the controller on the dialog placeholder, wires it to the
 * premium storage and the action router, and returns it to the caller.
 */
#include "gamewindow/blessings/blessingspart.h"

#include "game/gameactionrouter.h"
#include "game/premiumtimestorage.h"

namespace marok::gamewindow {

std::unique_ptr<TBlessingsPart> createBlessingsPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    auto pPart = std::make_unique<TBlessingsPart>(
        std::make_unique<TBlessingsDialogController>(context.pEngine, context.pDialogPlaceholder));
    TBlessingsDialogController& controller = pPart->controller();
    // Connected before the move below, which leaves pPremiumTimeStorage null. A null storage is
    // passed on as no provider.
    if (pPremiumTimeStorage)
        QObject::connect(pPremiumTimeStorage.get(), &marok::game::TPremiumTimeStorage::premiumTimeChanged, &controller,
                         &TBlessingsDialogController::onPremiumStatusChanged);
    controller.setPremiumStatusProvider(std::move(pPremiumTimeStorage));
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionPublisher(&controller);
    return pPart;
}

}  // namespace marok::gamewindow
