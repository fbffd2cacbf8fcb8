#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"

#include "config/clientoptions.h"
#include "game/premiumtimestorage.h"

namespace marok::gamewindow {

TCharacterInfoDialogController::TCharacterInfoDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TCharacterInfoDialogController::~TCharacterInfoDialogController() = default;

void TCharacterInfoDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

}  // namespace marok::gamewindow
