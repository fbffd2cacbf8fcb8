#pragma once

#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceType;
}  // namespace marok::appearances
namespace marok::creatures {
class TCreature;
class TCreatureStorage;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
}  // namespace marok::creatures
namespace marok::game {
class IPremiumStatusProvider;
}
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace marok::gameactions {
class IGameActionContext;
}

// The provider belongs to the game-action vocabulary (namespace marok::input) but reads the
// creatures and the party and inspection providers, so it lives with the creatures.
namespace marok::input {

class IPlayerGameActionProvider;

// The candidate game actions for an object or a creature the player points at, unordered: the
// context menus arrange them, the mouse bindings pick one. So the list also holds actions that
// never show as menu entries (move, target selected, smart click, highlight, lens help).
// Premium-only entries need the client's premium time storage, which the session hands over
// while it is primary. Every call reads the storages afresh.
class TGenericObjectGameActionProvider
{
public:
    TGenericObjectGameActionProvider(
        std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<IPlayerGameActionProvider> pGenericChatGameActionProvider,
        std::shared_ptr<marok::creatures::TPartyGameActionProvider> pPartyGameActionProvider,
        std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> pInspectPlayerGameActionProvider,
        std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage);
    virtual ~TGenericObjectGameActionProvider();

    // An empty pointer detaches the storage.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);
    virtual std::shared_ptr<marok::creatures::TCreature> getCreature(quint32 creatureId) const;
    // An unknown id gives only the highlight action for id 0.
    virtual void appendCreatureGameActions(gameactions::TGameActions& actions, quint32 creatureId) const;
    virtual void appendCreatureSmartClickAction(gameactions::TGameActions& actions,
                                                const marok::creatures::TCreature& creature) const;
    // The container provider offers the stash and market entries where those windows exist.
    virtual void appendObjectGameActions(gameactions::TGameActions& actions,
                                         const marok::appearances::TAppearanceInstance& instance,
                                         const std::shared_ptr<gameactions::IGameActionContext>& pLocation,
                                         bool withStashActions, bool withMarketBrowse) const;
    virtual std::shared_ptr<gameactions::IGameActionContext> createObjectContext(
        const marok::appearances::TAppearanceInstance& instance) const;

    // Entries an object type gives wherever it is shown. The quick-loot toggle adds the type to
    // the list, or removes it when listed, for takeable objects that are no corpses.
    static void appendQuickLootListToggle(gameactions::TGameActions& actions,
                                          const marok::appearances::TAppearanceType& type,
                                          const marok::quickloot::TQuickLootBlackWhitelistStorage* pQuickLootList);
    static void appendCyclopediaItemInformation(gameactions::TGameActions& actions,
                                                const marok::appearances::TAppearanceType& type);

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<IPlayerGameActionProvider> getGenericChatGameActionProvider() const
    {
        return m_pGenericChatGameActionProvider;
    }
    std::shared_ptr<marok::creatures::TPartyGameActionProvider> getPartyGameActionProvider() const
    {
        return m_pPartyGameActionProvider;
    }
    std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> getInspectPlayerGameActionProvider() const
    {
        return m_pInspectPlayerGameActionProvider;
    }
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> getQuickLootBlackWhitelistStorage() const
    {
        return m_pQuickLootBlackWhitelistStorage;
    }
    std::shared_ptr<marok::game::IPremiumStatusProvider> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }

private:
    bool isPremium() const;

    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<IPlayerGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<marok::creatures::TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
};

}  // namespace marok::input
