#include "gamewindow/panels/buttonbarcontroller.h"

namespace marok::gamewindow {

TButtonBarController::TButtonBarController() = default;

TButtonBarController::~TButtonBarController() = default;

void TButtonBarController::connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TButtonBarController::onWidgetVisible(EWidgetType WidgetType)
{
    m_VisibleWidgets.insert(WidgetType);
}

void TButtonBarController::onWidgetHidden(EWidgetType WidgetType)
{
    m_VisibleWidgets.erase(WidgetType);
}

}  // namespace marok::gamewindow
