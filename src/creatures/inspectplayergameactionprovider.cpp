#include "creatures/inspectplayergameactionprovider.h"

namespace marok::creatures {

TInspectPlayerGameActionProvider::TInspectPlayerGameActionProvider(
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectPlayerGameActionProvider::~TInspectPlayerGameActionProvider() = default;

}  // namespace marok::creatures
