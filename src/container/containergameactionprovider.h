#pragma once

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::input {
class TGenericObjectGameActionProvider;
}
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace marok::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TStashStorage;

// The game actions offered for a container slot, the stash and the depot search.
class TContainerGameActionProvider
{
public:
    TContainerGameActionProvider(
        std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
        std::shared_ptr<marok::container::TStashStorage> pStashStorage,
        std::shared_ptr<marok::container::TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
        std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
        std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider,
        std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager);
    virtual ~TContainerGameActionProvider();

    std::shared_ptr<marok::container::TContainerStorage> getContainerStorage() const { return m_pContainerStorage; }
    std::shared_ptr<marok::container::TStashStorage> getStashStorage() const { return m_pStashStorage; }
    std::shared_ptr<marok::container::TDepotSearchDetailListStorage> getDepotSearchDetailListStorage() const
    {
        return m_pDepotSearchDetailListStorage;
    }
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> getQuickLootBlackWhitelistStorage() const
    {
        return m_pQuickLootBlackWhitelistStorage;
    }
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> getGenericObjectGameActionProvider() const
    {
        return m_pGenericObjectGameActionProvider;
    }
    std::shared_ptr<marok::appearances::TAppearancesManager> getAppearancesManager() const
    {
        return m_pAppearancesManager;
    }

private:
    std::shared_ptr<marok::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<marok::container::TStashStorage> m_pStashStorage;
    std::shared_ptr<marok::container::TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
};

}  // namespace marok::container
