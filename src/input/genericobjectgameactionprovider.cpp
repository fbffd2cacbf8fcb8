/*
 * Collects the storages and the narrower action providers that object actions draw on, taking a
 * share in each at construction. The premium time storage is the exception: it starts out empty
 * and can be exchanged at any time through its setter.
 */
#include "input/genericobjectgameactionprovider.h"

namespace marok::input {

TGenericObjectGameActionProvider::TGenericObjectGameActionProvider(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
    std::shared_ptr<marok::creatures::TPartyGameActionProvider> pPartyGameActionProvider,
    std::shared_ptr<marok::creatures::TInspectPlayerGameActionProvider> pInspectPlayerGameActionProvider,
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pGenericChatGameActionProvider(std::move(pGenericChatGameActionProvider))
    , m_pPartyGameActionProvider(std::move(pPartyGameActionProvider))
    , m_pInspectPlayerGameActionProvider(std::move(pInspectPlayerGameActionProvider))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
{
}

TGenericObjectGameActionProvider::~TGenericObjectGameActionProvider() = default;

void TGenericObjectGameActionProvider::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Moving avoids a second reference count change. The share in the previous storage is dropped
    // here, which destroys that storage if no one else holds it.
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

}  // namespace marok::input
