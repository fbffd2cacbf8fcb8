#include "shared/clock/clockinstance.h"

#include "shared/clock/clockservice.h"

namespace shared {

std::shared_ptr<IClockService> clockServiceInstance;

}  // namespace shared
