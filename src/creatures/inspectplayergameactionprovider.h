#pragma once

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::creatures {

class TCreatureStorage;

// The inspection action offered for another player.
class TInspectPlayerGameActionProvider
{
public:
    TInspectPlayerGameActionProvider(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                     std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    virtual ~TInspectPlayerGameActionProvider();

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::creatures
