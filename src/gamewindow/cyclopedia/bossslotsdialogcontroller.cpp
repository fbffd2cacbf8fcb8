#include "gamewindow/cyclopedia/bossslotsdialogcontroller.h"

namespace marok::gamewindow {

TBossSlotsDialogController::TBossSlotsDialogController() = default;

TBossSlotsDialogController::~TBossSlotsDialogController() = default;

void TBossSlotsDialogController::restoreContext(TCyclopediaDialogContext) { }

}  // namespace marok::gamewindow
