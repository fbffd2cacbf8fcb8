/*
 * Looks up and arranges lists of shared actions by type id. The single lookup takes the first
 * match, and both the menu arrangement and the filter build on that rule: the order of the id list
 * decides the order of the result, and ids without an action drop out. Results share ownership of
 * the actions with the input list rather than cloning them.
 */
#include "gameactions/gameaction.h"

#include "gameactions/contextmenuactions.h"

#include <array>
#include <cstdint>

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
        // With 5 and 7 available and no entry of type 1, the order 1, 5, 1, 6, 1, 7, 1 gives 5,
        // separator, 7: the first 1 has nothing before it, the missing 6 leaves lastIsSeparator
        // set so the next 1 is dropped, and the last one is popped after the loop.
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
    filterGameActionsByTypes(candidates, typeIds, result);
    return result;
}

void filterGameActionsByTypes(const TGameActions& candidates, const std::vector<int>& typeIds, TGameActions& filtered)
{
    // This runs before the candidates are read, so `filtered` must not be the same vector as
    // `candidates`.
    filtered.clear();
    // Each candidate's type is read once, not once per listed id (the map reads every move's
    // candidates through six lists). A list of more ids than the mask holds is searched id by id.
    constexpr std::size_t MOST_IDS = 32;
    if (typeIds.size() > MOST_IDS) {
        for (int typeId : typeIds) {
            if (std::shared_ptr<IGameAction> pAction = findGameActionByType(candidates, typeId))
                filtered.push_back(std::move(pAction));
        }
        return;
    }
    // Set bits say which ids have a first candidate yet; the array is read only for those.
    std::uint32_t idsFound = 0;
    // Three ids give binary 111. A full list of 32 is handled apart because shifting a 32-bit
    // value by 32 is undefined.
    const std::uint32_t allIds = typeIds.size() == MOST_IDS ? ~std::uint32_t(0)
                                                            : (std::uint32_t(1) << typeIds.size()) - 1;
    // Points into `candidates`, which spares a reference count change until the final copy.
    std::array<const std::shared_ptr<IGameAction>*, MOST_IDS> firstOfId;
    for (const std::shared_ptr<IGameAction>& pAction : candidates) {
        if (!pAction)
            continue;
        const int type = pAction->getType();
        // Doesn't stop at a match, so an id listed twice yields its action twice, as the long path
        // does.
        for (std::size_t index = 0; index < typeIds.size(); ++index) {
            const std::uint32_t bit = std::uint32_t(1) << index;
            if (typeIds[index] == type && (idsFound & bit) == 0) {
                firstOfId[index] = &pAction;
                idsFound |= bit;
            }
        }
        if (idsFound == allIds)
            break;
    }
    for (std::size_t index = 0; index < typeIds.size(); ++index) {
        if ((idsFound & (std::uint32_t(1) << index)) != 0)
            filtered.push_back(*firstOfId[index]);
    }
}

}  // namespace marok::gameactions
