#include "gamewindow/social/socialbuttoncontroller.h"

#include "gameactions/socialactions.h"

namespace marok::gamewindow {

TSocialButtonController::TSocialButtonController() = default;

TSocialButtonController::~TSocialButtonController() = default;

void TSocialButtonController::onSocialButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenSocialDialog>(JOIN_TEAM_PAGE));
}

}  // namespace marok::gamewindow
