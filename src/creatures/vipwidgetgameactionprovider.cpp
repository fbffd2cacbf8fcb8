/*
 * Stores what the VIP widget's actions depend on. The setters only replace a value and signal
 * nothing, so a user of the class must read the getters again.
 */
#include "creatures/vipwidgetgameactionprovider.h"

namespace marok::creatures {

// Leaves every pointer empty, so callers of the getters must expect null.
TVipWidgetGameActionProvider::TVipWidgetGameActionProvider() = default;

TVipWidgetGameActionProvider::TVipWidgetGameActionProvider(
    std::shared_ptr<TVipStorage> pVipStorage,
    std::shared_ptr<marok::exivaoptions::TExivaOptionsStorage> pExivaOptionsStorage)
    : m_pVipStorage(std::move(pVipStorage))
    , m_pExivaOptionsStorage(std::move(pExivaOptionsStorage))
{
}

TVipWidgetGameActionProvider::~TVipWidgetGameActionProvider() = default;

void TVipWidgetGameActionProvider::setWorldType(int worldType)
{
    m_worldType = worldType;
}

void TVipWidgetGameActionProvider::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

}  // namespace marok::creatures
