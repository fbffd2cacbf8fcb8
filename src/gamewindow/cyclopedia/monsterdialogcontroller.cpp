#include "gamewindow/cyclopedia/monsterdialogcontroller.h"

#include "config/clientoptions.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/widgets/sidebarwidgettype.h"

namespace marok::gamewindow {

TMonsterDialogController::TMonsterDialogController(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                                   QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

TMonsterDialogController::~TMonsterDialogController() = default;

void TMonsterDialogController::onMonsterRaceClicked(uint MonsterRaceID)
{
    m_context.selectedRaceId = static_cast<cyclopedia::TMonsterRaceID>(MonsterRaceID);
}

void TMonsterDialogController::requestOpenBestiaryTrackerWidget()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionToggleWidget>(WIDGET_BESTIARY_TRACKER));
}

}  // namespace marok::gamewindow
