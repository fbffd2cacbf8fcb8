#include "gamewindow/panels/playerinventoryandstatuscontroller.h"

namespace marok::gamewindow {

TPlayerInventoryAndStatusController::TPlayerInventoryAndStatusController() = default;

TPlayerInventoryAndStatusController::~TPlayerInventoryAndStatusController() = default;

void TPlayerInventoryAndStatusController::updateWithTimestamp(qint64 nowMilliseconds)
{
    static_cast<void>(nowMilliseconds);
}

}  // namespace marok::gamewindow
