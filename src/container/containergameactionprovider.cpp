#include "container/containergameactionprovider.h"

namespace marok::container {

TContainerGameActionProvider::TContainerGameActionProvider(
    std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<marok::container::TStashStorage> pStashStorage,
    std::shared_ptr<marok::container::TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider,
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pGenericObjectGameActionProvider(std::move(pGenericObjectGameActionProvider))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionProvider::~TContainerGameActionProvider() = default;

}  // namespace marok::container
