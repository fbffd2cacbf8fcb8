/*
 * Declares a provider that bundles a creature storage, a quick loot list storage and three other
 * providers behind shared handles. These are fixed at construction, whereas the premium time
 * storage comes and goes through a setter, so code using it has to cope with its absence.
 */
#pragma once

#include <memory>

namespace marok::creatures {
// Shared pointers can be held and copied with incomplete types, so these declarations suffice
// until a caller dereferences a handle.
class TCreatureStorage;
class TInspectPlayerGameActionProvider;
class TPartyGameActionProvider;
}  // namespace marok::creatures
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}

namespace marok::input {

class TGenericChatGameActionProvider;

// The game actions offered for an object or a creature. Premium-only entries need the client's
// premium time storage, which the session hands over while it is primary.
class TGenericObjectGameActionProvider
{
public:
    TGenericObjectGameActionProvider(
        std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<marok::input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
        std::shared_ptr<marok::creatures::TPartyGameActionProvider> pPartyGameActionProvider,
        std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> pInspectPlayerGameActionProvider,
        std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage);
    // Virtual so that a derived provider is destroyed correctly through a pointer to this class.
    virtual ~TGenericObjectGameActionProvider();

    // This getter and those below hand out a further share rather than a borrowed reference, so
    // the result stays valid even if the provider goes away first.
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> getGenericChatGameActionProvider() const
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

    // An empty pointer detaches the storage.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Empty until the setter has been called and again after a detach, so test the result before
    // use. A handle fetched earlier keeps the old storage alive and does not follow a later
    // change.
    std::shared_ptr<marok::game::TPremiumTimeStorage> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<marok::creatures::TPartyGameActionProvider> m_pPartyGameActionProvider;
    std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> m_pInspectPlayerGameActionProvider;
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    // The one handle here that can change after construction.
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

}  // namespace marok::input
