#pragma once

#include "gamewindow/blessings/blessingsdialogcontroller.h"
#include "gamewindow/featurepart.h"

#include <memory>

namespace marok::game {
class IPremiumStatusProvider;
}

namespace marok::gamewindow {

class TBlessingsPart : public TControllerPart<TBlessingsDialogController>
{
public:
    using TControllerPart::TControllerPart;
};

// The blessings dialog, which reads the account's premium status from the provider.
std::unique_ptr<TBlessingsPart> createBlessingsPart(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumStatusProvider);

}  // namespace marok::gamewindow
