#include "gamewindow/cyclopedia/monsterbonuseffectsdialogcontroller.h"

#include "game/premiumtimestorage.h"

namespace marok::gamewindow {

TMonsterBonusEffectsDialogController::TMonsterBonusEffectsDialogController(QQmlEngine* pEngine,
                                                                           QQuickItem* pParentItem)
    : m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
{
}

TMonsterBonusEffectsDialogController::~TMonsterBonusEffectsDialogController() = default;

void TMonsterBonusEffectsDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    disconnect(m_premiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage)
        m_premiumTimeConnection =
            connect(m_pPremiumTimeStorage.get(), &marok::game::TPremiumTimeStorage::premiumTimeChanged, this,
                    &TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
}

}  // namespace marok::gamewindow
