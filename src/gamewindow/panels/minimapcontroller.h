#pragma once

#include "gamewindow/panels/gameactionpanelcontroller.h"

namespace marok::gamewindow {

// The minimap panel: the map around the character. For now the panel is its view's frame.
class TMinimapController : public TGameActionPanelController
{
    Q_OBJECT

public:
    TMinimapController();
    ~TMinimapController() override;
};

}  // namespace marok::gamewindow
