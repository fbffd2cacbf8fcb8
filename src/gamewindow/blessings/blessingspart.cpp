#include "gamewindow/blessings/blessingspart.h"

#include "shared/player/premiumstatusprovider.h"

namespace marok::gamewindow {

std::unique_ptr<TBlessingsPart> createBlessingsPart(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumStatusProvider)
{
    return std::make_unique<TBlessingsPart>(
        std::make_unique<TBlessingsDialogController>(std::move(pPremiumStatusProvider)));
}

}  // namespace marok::gamewindow
