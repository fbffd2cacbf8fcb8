/*
 * Builds the cyclopedia dialog as a part of the client and hands it its services in stages. The
 * factory moves every service out of its by-value struct, so none can be read from it afterwards;
 * the map tab gets its two storages before the dialog is connected to the router. Later sessions
 * come in through the part, which hands on the premium time storage again after each.
 */
#include "gamewindow/cyclopedia/cyclopediapart.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "gamewindow/framework/routedcontroller.h"
#include "minimap/minimapmarkerstorage.h"

namespace marok::gamewindow {

TCyclopediaPart::TCyclopediaPart(std::unique_ptr<TCyclopediaDialogController> pController,
                                 std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
    : TControllerPart(std::move(pController))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
{
}

void TCyclopediaPart::connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    controller().connectToGameSession(pGameSession);
    controller().setPremiumTimeStorage(m_pPremiumTimeStorage);
}

std::unique_ptr<TCyclopediaPart> createCyclopediaPart(const TFeaturePartContext& context,
                                                      TCyclopediaPartServices services)
{
    auto pPart = std::make_unique<TCyclopediaPart>(
        std::make_unique<TCyclopediaDialogController>(
            context.pEngine, context.pDialogPlaceholder, std::move(services.pAppearancesManager),
            std::move(services.pClientOptions), std::move(services.pMouseMapper)),
        std::move(services.pPremiumTimeStorage));
    // The reference stays valid after pPart is returned, since moving a unique_ptr leaves the
    // object in place.
    TCyclopediaDialogController& dialog = pPart->controller();
    dialog.mapTab().setMinimapMarkerStorage(std::move(services.pMinimapMarkerStorage));
    dialog.mapTab().setCyclopediaMapStaticDataStorage(std::move(services.pCyclopediaMapStaticDataStorage));
    connectControllerToRouter(context, dialog);
    return pPart;
}

}  // namespace marok::gamewindow
