#pragma once

#include "gamewindow/featurepart.h"
#include "gamewindow/targetselection/targetselectioncontroller.h"

#include <memory>

namespace marok::gamewindow {

class TTargetSelectionPart : public TControllerPart<TTargetSelectionController>
{
public:
    using TControllerPart::TControllerPart;
};

// The target selection over the window's content item, publishing to the router and hearing it.
std::unique_ptr<TTargetSelectionPart> createTargetSelectionPart(const TFeaturePartContext& context);

}  // namespace marok::gamewindow
