/*
 * Builds the controller around the given storage and wraps it in a new part, which the caller then
 * owns.
 */
#include "gamewindow/premium/premiumpanelpart.h"

#include "game/premiumtimestorage.h"

namespace marok::gamewindow {

std::unique_ptr<TPremiumPanelPart> createPremiumPanelPart(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    return std::make_unique<TPremiumPanelPart>(
        std::make_unique<TPremiumPanelController>(std::move(pPremiumTimeStorage)));
}

}  // namespace marok::gamewindow
