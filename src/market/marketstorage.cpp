#include "market/marketstorage.h"

namespace marok::market {

TMarketStorage::TMarketStorage(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                               std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData, QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TMarketStorage::~TMarketStorage() = default;

}  // namespace marok::market
