#pragma once

#include "gamewindow/featurepart.h"
#include "gamewindow/premium/premiumpanelcontroller.h"

#include <memory>

namespace marok::gamewindow {

class TPremiumPanelPart : public TControllerPart<TPremiumPanelController>
{
public:
    using TControllerPart::TControllerPart;
};

// The premium panel, which counts the premium days of the storage.
std::unique_ptr<TPremiumPanelPart> createPremiumPanelPart(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

}  // namespace marok::gamewindow
