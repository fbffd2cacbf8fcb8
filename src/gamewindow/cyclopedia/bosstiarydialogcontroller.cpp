#include "gamewindow/cyclopedia/bosstiarydialogcontroller.h"

#include "gameactions/gameaction.h"

namespace marok::gamewindow {

TBosstiaryDialogController::TBosstiaryDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

TBosstiaryDialogController::~TBosstiaryDialogController() = default;

void TBosstiaryDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    m_context = boost::get<TBosstiaryCyclopediaContext>(CyclopediaContext);
}

void TBosstiaryDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    m_pLastGameAction = std::move(pGameAction);
}

}  // namespace marok::gamewindow
