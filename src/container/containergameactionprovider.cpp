/*
 * Builds lists of game actions for places that hold an item and for bare object types. The slot
 * and depot-search lookups find the object, describe its place in a location context and pass both
 * to the generic provider, whose candidates are then filtered by an id order. The object-type
 * lookups have no object and build their entries from the type's appearance and the stored counts.
 * The storages are read anew on each call, so a list reflects the moment it was asked for.
 */
#include "container/containergameactionprovider.h"

#include "appearances/appearancesmanager.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/objectfilters.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/inventorycontainer.h"
#include "container/stashstorage.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/marketactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"
#include "quickloot/quicklootblackwhiteliststorage.h"

namespace marok::container {

namespace {

using marok::appearances::TAppearanceType;
using marok::gameactions::IGameActionContext;
using marok::gameactions::TGameActions;

using marok::gameactions::TLocationContainerWithSlotGameActionContext;

// Move up takes the whole stack.
constexpr int MOVE_UP_COUNT = 255;

}  // namespace

TContainerGameActionProvider::TContainerGameActionProvider(
    std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<marok::container::TStashStorage> pStashStorage,
    std::shared_ptr<marok::container::TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider,
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
    , m_pGenericObjectGameActionProvider(std::move(pGenericObjectGameActionProvider))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionProvider::~TContainerGameActionProvider() = default;

// Dereferences the object without a check, so each caller returns early for an empty place before
// coming here. Without a generic provider the filter simply runs on an empty candidate list.
TGameActions TContainerGameActionProvider::filteredObjectGameActions(
    const std::shared_ptr<marok::appearances::TObjectAppearanceInstance>& pObject,
    const std::shared_ptr<IGameActionContext>& pLocation, const std::vector<int>& order) const
{
    TGameActions candidates;
    if (m_pGenericObjectGameActionProvider)
        m_pGenericObjectGameActionProvider->appendObjectGameActions(
            candidates, *pObject, pLocation, m_pContainerStorage->isStashAvailable() != 0,
            m_pContainerStorage->isSecondSpecialContainerAvailable() != 0);
    return marok::gameactions::filterGameActionsByTypes(candidates, order);
}

TGameActions TContainerGameActionProvider::getInventorySlotGameActions(int slot) const
{
    if (!m_pContainerStorage)
        return {};
    const auto pObject = m_pContainerStorage->getInventory()->getObject(slot);
    if (!pObject)
        return {};
    const auto pLocation = std::make_shared<marok::gameactions::TLocationInventoryGameActionContext>(slot);
    // The context-menu entry is put in outside the filter, so an occupied slot has it even when no
    // candidate passes.
    TGameActions actions{std::make_shared<marok::gameactions::TGameActionContextMenu>()};
    const TGameActions filtered = filteredObjectGameActions(pObject, pLocation, inventoryItemGameActionOrder);
    actions.insert(actions.end(), filtered.begin(), filtered.end());
    return actions;
}

TGameActions TContainerGameActionProvider::getContainerSlotGameActions(int containerId, int slot) const
{
    // The range is checked before the narrowing cast. A container id has 8 bits, so 256 would
    // otherwise become container 0 and -1 would become 255.
    if (!m_pContainerStorage || containerId < 0 || containerId > TContainerStorage::MAX_CONTAINER_ID)
        return {};
    const auto pContainer = m_pContainerStorage->getContainer(static_cast<TContainerID>(containerId));
    if (!pContainer)
        return {};
    const auto pObject = pContainer->getObjectAt(slot);
    if (!pObject)
        return {};
    // The two flags are independent bits that are combined, so one context can carry both, one or
    // neither.
    quint32 flags = 0;
    const auto pContainerObject = pContainer->getContainerObject();
    if (pContainerObject && marok::appearances::isMonsterCorpse(pContainerObject->getAppearanceType()))
        flags |= TLocationContainerWithSlotGameActionContext::MONSTER_CORPSE_FLAG;
    if (pContainer->isBrowseField())
        flags |= TLocationContainerWithSlotGameActionContext::BROWSE_FIELD_FLAG;
    // The object was looked up with the slot as given, while the context carries the number from
    // toPageIndex. The two must not be swapped.
    const auto pLocation = std::make_shared<TLocationContainerWithSlotGameActionContext>(
        static_cast<quint8>(containerId), pContainer->toPageIndex(slot), flags);

    TGameActions actions;
    // Moving up needs a parent to move into, an object that can be moved and the generic provider,
    // which makes the object's context. When offered, it comes first in the list, ahead of the
    // context menu.
    if (pContainer->hasParent() && !pObject->getAppearanceType().m_unmove && m_pGenericObjectGameActionProvider)
        actions.push_back(std::make_shared<marok::gameactions::TGameActionMoveUp>(
            pLocation, m_pGenericObjectGameActionProvider->createObjectContext(*pObject), MOVE_UP_COUNT));
    actions.push_back(std::make_shared<marok::gameactions::TGameActionContextMenu>());
    const TGameActions filtered = filteredObjectGameActions(pObject, pLocation, containerItemGameActionOrder);
    actions.insert(actions.end(), filtered.begin(), filtered.end());
    return actions;
}

TGameActions TContainerGameActionProvider::getDepotSearchItemGameActions(int listKind, unsigned int index) const
{
    if (!m_pDepotSearchDetailListStorage)
        return {};
    std::vector<std::shared_ptr<marok::appearances::TObjectAppearanceInstance>> objects;
    std::shared_ptr<IGameActionContext> pLocation;
    // The contexts take a signed index. The range is tested further down, and a context made for
    // an index past the end is dropped by the early return there.
    const int locationIndex = static_cast<int>(index);
    // Both lists count from 0, so an index alone is ambiguous. The type of the location context
    // records which list it belongs to.
    if (listKind == DEPOT_LIST) {
        objects = m_pDepotSearchDetailListStorage->getDepotObjects();
        pLocation = std::make_shared<marok::gameactions::TLocationDepotSearchDepotItemGameActionContext>(locationIndex);
    } else if (listKind == INBOX_LIST) {
        objects = m_pDepotSearchDetailListStorage->getInboxObjects();
        pLocation = std::make_shared<marok::gameactions::TLocationDepotSearchInboxItemGameActionContext>(locationIndex);
    } else {
        return {};
    }
    // The order of the tests matters: index 3 in a list of three objects stops at the first one,
    // before objects[3] is read.
    if (index >= objects.size() || !objects[index])
        return {};
    // Selection uses the container order, as the depot-search order is left to the widget. The two
    // entries added next skip the filter and therefore come last, unlike in the slot lists.
    TGameActions actions = filteredObjectGameActions(objects[index], pLocation, containerItemGameActionOrder);
    actions.push_back(std::make_shared<marok::gameactions::TGameActionOpenParentContainer>(pLocation));
    actions.push_back(std::make_shared<marok::gameactions::TGameActionContextMenu>());
    return actions;
}

// The bare type id doubles as the market record. Type 500 gives 0x000001F4, whose upper bytes are
// zero and so name no tier.
TGameActions TContainerGameActionProvider::getObjectTypeGameActions(quint16 objectTypeId, int value) const
{
    return objectTypeGameActions(objectTypeId, true, value, objectTypeId);
}

TGameActions TContainerGameActionProvider::getObjectTypeWithTierGameActions(quint32 marketRecord) const
{
    // Record 0x020101F4 yields type 0x01F4, which is 500. The whole record still goes along, so
    // the tier byte 0x02 is not lost. The 0 is a filler, since the value is read only for the
    // retrieve entry.
    return objectTypeGameActions(static_cast<quint16>(marketRecord & 0xFFFF), false, 0, marketRecord);
}

// Asks for the entry of tier 0 alone. If the depot search holds 3 of tier 0 and 2 of tier 1, and
// the stash does not know the type, the answer is 3.
quint32 TContainerGameActionProvider::retrievableCount(quint16 objectTypeId) const
{
    // The first count storage that knows the type decides, even with a count of 0.
    const TObjectCountKey key{objectTypeId, 0};
    // The array order is the priority. If the stash lists the type with 0 and the depot search
    // with 5, the result is 0 and no retrieve entry appears.
    const std::shared_ptr<const TObjectCountStorage> storages[] = {
        m_pStashStorage,
        m_pDepotSearchDetailListStorage ? m_pDepotSearchDetailListStorage->getObjectCountStorage() : nullptr};
    for (const auto& pCounts : storages) {
        if (!pCounts)
            continue;
        const auto found = pCounts->getObjectCounts().find(key);
        if (found != pCounts->getObjectCounts().end())
            return found->second;
    }
    return 0;
}

// An unknown type still gets the context menu, and may get a retrieve entry, but neither the
// quick-loot toggle nor market browse.
TGameActions TContainerGameActionProvider::objectTypeGameActions(quint16 objectTypeId, bool withRetrieve, int value,
                                                                 quint32 marketRecord) const
{
    TGameActions actions{std::make_shared<marok::gameactions::TGameActionContextMenu>()};
    const bool isKnown = m_pAppearancesManager
        && m_pAppearancesManager->hasAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, objectTypeId);
    // Being static, the empty type lets both arms of the conditional be existing objects, so the
    // reference binds directly. A temporary in one arm would force a copy of the known type.
    static const TAppearanceType UNKNOWN_TYPE;
    const TAppearanceType& type = isKnown
        ? m_pAppearancesManager->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, objectTypeId)
        : UNKNOWN_TYPE;
    marok::input::TGenericObjectGameActionProvider::appendCyclopediaItemInformation(actions, type);
    if (withRetrieve) {
        const quint32 count = retrievableCount(objectTypeId);
        // The retrieve action is wrapped in the one that opens the dialog and is not offered by
        // itself. A count of 0 leaves nothing to ask about.
        if (count != 0)
            actions.push_back(std::make_shared<marok::gameactions::TGameActionStashOpenRetrieveDialog>(
                std::make_shared<marok::gameactions::TGameActionStashRetrieve>(objectTypeId, count,
                                                                               static_cast<quint32>(value))));
    }
    if (isKnown)
        marok::input::TGenericObjectGameActionProvider::appendQuickLootListToggle(
            actions, type, m_pQuickLootBlackWhitelistStorage.get());
    // Market browse needs a type with market properties and the second special container, whose
    // flag the protocol handler sets from the server's market availability.
    if (isKnown && m_pContainerStorage && m_pContainerStorage->isSecondSpecialContainerAvailable() != 0
        && type.getMarketProperties())
        actions.push_back(std::make_shared<marok::gameactions::TGameActionMarketBrowse>(marketRecord));
    return actions;
}

}  // namespace marok::container
