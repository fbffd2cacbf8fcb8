#pragma once

#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <memory>

namespace marok::game {
class IPlayerStatesProvider;
}

namespace marok::creatures {

class TCreatureStorage;

// The party actions offered for a creature (invite, join, revoke, pass leadership, leave,
// shared experience, join aggression), chosen by the own and the target's party flags.
class TPartyGameActionProvider
{
public:
    TPartyGameActionProvider(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<marok::game::IPlayerStatesProvider> pPlayerData);
    virtual ~TPartyGameActionProvider();

    virtual void appendGameActions(marok::gameactions::TGameActions& actions, quint32 creatureId) const;

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::game::IPlayerStatesProvider> getPlayerData() const { return m_pPlayerData; }

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::game::IPlayerStatesProvider> m_pPlayerData;
};

}  // namespace marok::creatures
