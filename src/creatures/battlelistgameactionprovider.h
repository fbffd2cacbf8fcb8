#pragma once

#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <memory>

namespace marok::input {
class TGenericObjectGameActionProvider;
}

namespace marok::creatures {

// The candidate game actions for a row of the battle list: the creature's, then the context
// menu that a click may open.
class TBattleListGameActionProvider
{
public:
    explicit TBattleListGameActionProvider(
        std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider);
    virtual ~TBattleListGameActionProvider();

    virtual marok::gameactions::TGameActions getGameActions(quint32 creatureId) const;

    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> getGenericObjectGameActionProvider() const
    {
        return m_pGenericObjectGameActionProvider;
    }

private:
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> m_pGenericObjectGameActionProvider;
};

}  // namespace marok::creatures
