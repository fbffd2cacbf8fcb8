#include "creatures/battlelistgameactionprovider.h"

#include "creatures/genericobjectgameactionprovider.h"
#include "input/gameactions.h"

namespace marok::creatures {

TBattleListGameActionProvider::TBattleListGameActionProvider(
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider)
    : m_pGenericObjectGameActionProvider(std::move(pGenericObjectGameActionProvider))
{
}

TBattleListGameActionProvider::~TBattleListGameActionProvider() = default;

marok::input::TGameActions TBattleListGameActionProvider::getGameActions(quint32 creatureId) const
{
    marok::input::TGameActions actions;
    if (m_pGenericObjectGameActionProvider)
        m_pGenericObjectGameActionProvider->appendCreatureGameActions(actions, creatureId);
    actions.push_back(std::make_shared<marok::input::TGameActionContextMenu>());
    return actions;
}

}  // namespace marok::creatures
