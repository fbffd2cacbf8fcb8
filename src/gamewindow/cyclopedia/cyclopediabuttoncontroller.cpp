#include "gamewindow/cyclopedia/cyclopediabuttoncontroller.h"

#include "gameactions/cyclopediaactions.h"

namespace marok::gamewindow {

TCyclopediaButtonController::TCyclopediaButtonController() = default;

TCyclopediaButtonController::~TCyclopediaButtonController() = default;

void TCyclopediaButtonController::onCyclopediaButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(ITEM_INFORMATION_TAB));
}

}  // namespace marok::gamewindow
