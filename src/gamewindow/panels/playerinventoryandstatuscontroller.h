#pragma once

#include "gamewindow/panels/gameactionpanelcontroller.h"

namespace marok::gamewindow {

// The inventory and status panel: the equipment, capacity, soul points, fight modes and the
// player's states. For now the panel is its view's frame.
class TPlayerInventoryAndStatusController : public TGameActionPanelController
{
    Q_OBJECT

public:
    TPlayerInventoryAndStatusController();
    ~TPlayerInventoryAndStatusController() override;

    // Once per frame: the animated objects in the slots advance.
    void updateWithTimestamp(qint64 nowMilliseconds);
};

}  // namespace marok::gamewindow
