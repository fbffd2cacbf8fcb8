#pragma once

#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::creatures {

class TCreatureStorage;

// The inspection actions offered for a player: inspect or ask to, and, unless everybody may
// inspect the player anyway, allow, revoke or invite.
class TInspectPlayerGameActionProvider
{
public:
    TInspectPlayerGameActionProvider(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                     std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    virtual ~TInspectPlayerGameActionProvider();

    virtual void appendGameActions(marok::gameactions::TGameActions& actions, quint32 creatureId) const;

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::creatures
