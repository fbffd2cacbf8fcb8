#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "game/premiumtimestorage.h"

namespace marok::gamewindow {

TItemInfoDialogController::TItemInfoDialogController(
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TItemInfoDialogController::~TItemInfoDialogController() = default;

void TItemInfoDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TItemInfoDialogController::selectSingleAppearanceType(marok::appearances::TAppearanceTypeID AppearanceTypeID)
{
    m_context.selectedAppearanceTypeId = AppearanceTypeID;
}

}  // namespace marok::gamewindow
