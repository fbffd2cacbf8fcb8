/*
 * Builds the list of actions afresh on each call, in a fixed order: creature actions first,
 * context menu last.
 */
#include "creatures/battlelistgameactionprovider.h"

#include "creatures/genericobjectgameactionprovider.h"
#include "gameactions/contextmenuactions.h"

namespace marok::creatures {

TBattleListGameActionProvider::TBattleListGameActionProvider(
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider)
    : m_pGenericObjectGameActionProvider(std::move(pGenericObjectGameActionProvider))
{
}

TBattleListGameActionProvider::~TBattleListGameActionProvider() = default;

marok::gameactions::TGameActions TBattleListGameActionProvider::getGameActions(quint32 creatureId) const
{
    marok::gameactions::TGameActions actions;
    // Without the generic provider the creature actions are left out, but the row still offers its
    // context menu, so the result is never empty.
    if (m_pGenericObjectGameActionProvider)
        m_pGenericObjectGameActionProvider->appendCreatureGameActions(actions, creatureId);
    actions.push_back(std::make_shared<marok::gameactions::TGameActionContextMenu>());
    return actions;
}

}  // namespace marok::creatures
