#include "gamewindow/panels/minimapcontroller.h"

namespace marok::gamewindow {

TMinimapController::TMinimapController() = default;

TMinimapController::~TMinimapController() = default;

}  // namespace marok::gamewindow
