#include "gamewindow/news/newsbuttoncontroller.h"

#include "gameactions/dialogactions.h"

namespace marok::gamewindow {

namespace newsbuttoncontroller {
// The news dialog's value for the compendium itself rather than one kind of news.
constexpr quint32 COMPENDIUM = 0;
}  // namespace newsbuttoncontroller

TNewsButtonController::TNewsButtonController() = default;

TNewsButtonController::~TNewsButtonController() = default;

void TNewsButtonController::onOpenNewsButtonClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionOpenNewsDialog>(newsbuttoncontroller::COMPENDIUM));
}

}  // namespace marok::gamewindow
