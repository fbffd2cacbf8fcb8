#pragma once

#include "gamewindow/blessings/blessingsdialogcontroller.h"
#include "gamewindow/framework/featurepart.h"

#include <memory>

namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::gamewindow {

class TBlessingsPart : public TControllerPart<TBlessingsDialogController>
{
public:
    using TControllerPart::TControllerPart;
};

// The blessings dialog: it publishes its store openings to the client's router and follows the
// account's premium status in the storage.
std::unique_ptr<TBlessingsPart> createBlessingsPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

}  // namespace marok::gamewindow
