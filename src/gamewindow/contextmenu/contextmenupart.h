#pragma once

#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/framework/featurepart.h"

#include <memory>

namespace marok::gamewindow {

// Makes the process-wide context-menu controller over the window's content item, replacing the
// one before; the game client clears it when it goes.
void createProcessWideContextMenuController(const TFeaturePartContext& context,
                                            std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager);

}  // namespace marok::gamewindow
