#include "trade/npctradestorage.h"

namespace marok::trade {

TNPCTradeStorage::TNPCTradeStorage(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
                                   std::shared_ptr<marok::container::TInventoryContainer> pInventoryContainer,
                                   std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions, QObject* pParent)
    : QObject(pParent)
    , m_pPlayerData(std::move(pPlayerData))
    , m_pInventoryContainer(std::move(pInventoryContainer))
    , m_pSidebarOptions(std::move(pSidebarOptions))
{
}

TNPCTradeStorage::~TNPCTradeStorage() = default;

}  // namespace marok::trade
