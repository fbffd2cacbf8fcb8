#include "creatures/partygameactionprovider.h"

namespace marok::creatures {

TPartyGameActionProvider::TPartyGameActionProvider(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                                   std::shared_ptr<marok::game::TPlayerData> pPlayerData)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pPlayerData(std::move(pPlayerData))
{
}

TPartyGameActionProvider::~TPartyGameActionProvider() = default;

}  // namespace marok::creatures
