#pragma once

#include "container/containergameactionorders.h"
#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
class TObjectAppearanceInstance;
}  // namespace marok::appearances
namespace marok::gameactions {
class IGameActionContext;
}

namespace marok::input {
class TGenericObjectGameActionProvider;
}  // namespace marok::input
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace marok::container {

class TContainerStorage;
class TDepotSearchDetailListStorage;
class TStashStorage;

// The game actions the item windows offer for an inventory slot, a container slot, a
// depot-search result or a plain object type. Every non-empty list holds the context-menu
// entry, so the windows' mouse bindings and menus pick from the same candidates.
class TContainerGameActionProvider
{
public:
    // The two depot-search lists.
    static constexpr int DEPOT_LIST = 0;
    static constexpr int INBOX_LIST = 1;

    TContainerGameActionProvider(
        std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
        std::shared_ptr<marok::container::TStashStorage> pStashStorage,
        std::shared_ptr<marok::container::TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
        std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
        std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider,
        std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager);
    virtual ~TContainerGameActionProvider();

    // Empty for an empty slot.
    virtual marok::gameactions::TGameActions getInventorySlotGameActions(int slot) const;
    // Empty when the container is not open or the slot holds nothing.
    virtual marok::gameactions::TGameActions getContainerSlotGameActions(int containerId, int slot) const;
    // The value travels in the retrieve action unchanged.
    virtual marok::gameactions::TGameActions getObjectTypeGameActions(quint16 objectTypeId, int value) const;
    // Empty for another list kind or an index past the list.
    virtual marok::gameactions::TGameActions getDepotSearchItemGameActions(int listKind, unsigned int index) const;
    // The market record holds the type id in its low 16 bits, then the tier-present byte and
    // the tier; it reaches the market-browse action unchanged.
    virtual marok::gameactions::TGameActions getObjectTypeWithTierGameActions(quint32 marketRecord) const;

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
    // The candidates of the generic provider for the object, kept in the order of the list.
    marok::gameactions::TGameActions filteredObjectGameActions(
        const std::shared_ptr<marok::appearances::TObjectAppearanceInstance>& pObject,
        const std::shared_ptr<marok::gameactions::IGameActionContext>& pLocation, const std::vector<int>& order) const;
    // The object-type list; the retrieve entry only when asked, market browse with the record.
    marok::gameactions::TGameActions objectTypeGameActions(quint16 objectTypeId, bool withRetrieve, int value,
                                                           quint32 marketRecord) const;
    // The count of the type in the stash, else in the depot search's counts; 0 in neither.
    quint32 retrievableCount(quint16 objectTypeId) const;

    std::shared_ptr<marok::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<marok::container::TStashStorage> m_pStashStorage;
    std::shared_ptr<marok::container::TDepotSearchDetailListStorage> m_pDepotSearchDetailListStorage;
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
};

}  // namespace marok::container
