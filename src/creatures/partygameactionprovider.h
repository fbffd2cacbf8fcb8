#pragma once

#include <memory>

namespace marok::game {
class TPlayerData;
}

namespace marok::creatures {

class TCreatureStorage;

// The party actions offered for a creature (invite, join, pass leadership).
class TPartyGameActionProvider
{
public:
    TPartyGameActionProvider(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<marok::game::TPlayerData> pPlayerData);
    virtual ~TPartyGameActionProvider();

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::game::TPlayerData> getPlayerData() const { return m_pPlayerData; }

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
};

}  // namespace marok::creatures
