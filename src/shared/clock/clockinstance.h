#pragma once

#include <memory>

namespace shared {

class IClockService;

// The client's clock for code that reaches it without an owner to hand it over (the dialog
// controllers and the appearance renderers); empty until the game client installs its own.
// Set and read on the GUI thread.
extern std::shared_ptr<IClockService> clockServiceInstance;

}  // namespace shared
