#include "gameactions/gameaction.h"

#include "gameactions/contextmenuactions.h"

namespace marok::gameactions {

std::shared_ptr<IGameAction> findGameActionByType(const TGameActions& actions, int typeId)
{
    for (const std::shared_ptr<IGameAction>& pAction : actions) {
        if (pAction && pAction->getType() == typeId)
            return pAction;
    }
    return {};
}

TGameActions arrangeContextMenuGameActions(const TGameActions& available, const std::vector<int>& order)
{
    TGameActions result;
    bool somethingAppended = false;
    bool lastIsSeparator = false;
    for (int typeId : order) {
        if (typeId == TGameActionContextMenuSeparator::TYPE_ID && somethingAppended && !lastIsSeparator) {
            result.push_back(std::make_shared<TGameActionContextMenuSeparator>());
            lastIsSeparator = true;
            continue;
        }
        if (std::shared_ptr<IGameAction> pAction = findGameActionByType(available, typeId)) {
            result.push_back(std::move(pAction));
            somethingAppended = true;
            lastIsSeparator = false;
        }
    }
    while (!result.empty() && result.back()->getType() == TGameActionContextMenuSeparator::TYPE_ID)
        result.pop_back();
    return result;
}

TGameActions filterGameActionsByTypes(const TGameActions& candidates, const std::vector<int>& typeIds)
{
    TGameActions result;
    for (int typeId : typeIds) {
        if (std::shared_ptr<IGameAction> pAction = findGameActionByType(candidates, typeId))
            result.push_back(std::move(pAction));
    }
    return result;
}

}  // namespace marok::gameactions
