/*
 * Turns the stored inventory and containers into plain records that widgets can draw. Both public
 * methods read the shared storage afresh and cache nothing, so a record is a snapshot that goes
 * stale as soon as the storage changes. Inventory slots are built one by one, each with its text
 * and tooltip, while a container is built as one record for its current page. Absent storage,
 * options or containers lead to default values instead of an error.
 */
#include "container/containerrenderprovider.h"

#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/wearoutobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "container/container.h"
#include "container/containerslotqmlinformation.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "shared/text/numbertext.h"

#include <algorithm>

namespace marok::container {

namespace {

using marok::appearances::TObjectAppearanceInstance;

// The charges or remaining time, replaced by a stack's size, replaced by a container's count.
QString objectText(const TObjectAppearanceInstance& object, const marok::config::TClientOptions* pOptions)
{
    // The order of the checks decides which text wins, as each later one overwrites the earlier.
    // Without options the first check is skipped, but stack sizes and container counts still
    // appear.
    QString text;
    if (pOptions && pOptions->getBoolOption(marok::config::EClientOption::ShowExpireInInventory)) {
        const bool showWhenUnused = pOptions->getBoolOption(marok::config::EClientOption::ShowExpireWhenUnused);
        if (const auto* pWearout = dynamic_cast<const appearances::TWearoutObjectAppearanceInstance*>(&object))
            text = pWearout->getCountMultiString(showWhenUnused);
        else if (const auto* pExpire = dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(&object))
            text = pExpire->getRemainingTimeMultiString(showWhenUnused);
    }
    if (const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(&object)) {
        // A single object gets no number: a count of 1 leaves the text as it was, a count of 2
        // gives "2".
        if (pStack->getCount() > 1)
            text = QString::number(pStack->getCount());
    }
    if (const auto* pContainer = dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(&object)) {
        // hasCount decides here, not the value, so a known count of 0 is still written.
        if (pContainer->hasCount())
            text = marok::uihelpers::shortObjectCountText(pContainer->getCount());
    }
    return text;
}

// Clamps before the cast, because -1 would otherwise turn into 4294967295 and, as a slot count,
// make the marker loop run for billions of rounds.
quint32 nonNegative(qint32 value)
{
    return static_cast<quint32>(std::max(value, 0));
}

}  // namespace

TContainerRenderProvider::TContainerRenderProvider(
    std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TContainerRenderProvider::~TContainerRenderProvider() = default;

std::map<quint32, TInventorySlotRenderInfo> TContainerRenderProvider::createInventoryRenderInfos() const
{
    std::map<quint32, TInventorySlotRenderInfo> renderInfos;
    for (const int position : inventoryPositionsWithStoreInbox())
        renderInfos.emplace(static_cast<quint32>(position), createInventorySlotRenderInfo(position));
    return renderInfos;
}

TInventorySlotRenderInfo TContainerRenderProvider::createInventorySlotRenderInfo(int position) const
{
    TInventorySlotRenderInfo renderInfo;
    renderInfo.position = static_cast<quint32>(position);
    // Without a storage the slot keeps its defaults: enabled, visible and empty, with just its
    // position set.
    if (!m_pContainerStorage)
        return renderInfo;
    const auto pInventory = m_pContainerStorage->getInventory();
    renderInfo.object = pInventory->getObject(position);
    renderInfo.hasObject = renderInfo.object != nullptr;
    if (renderInfo.object) {
        renderInfo.text = objectText(*renderInfo.object, m_pClientOptions.get());
        renderInfo.tooltip = lootContainerCategoriesTooltip(*renderInfo.object);
    }
    // Read outside the object check, so an empty slot can carry a marker too.
    renderInfo.tutorialMarker = pInventory->getTutorialMarker(position);
    return renderInfo;
}

TContainerRenderInfo TContainerRenderProvider::createContainerRenderInfo(TContainerID containerId,
                                                                         bool callerFlag) const
{
    TContainerRenderInfo renderInfo;
    // A missing storage and an ID that is not open take the same path. That early return also
    // leaves callerFlag at false, whatever the caller passed.
    const auto pContainer = m_pContainerStorage ? m_pContainerStorage->getContainer(containerId) : nullptr;
    if (!pContainer) {
        renderInfo.caption = qtTrId("container_not_found");
        return renderInfo;
    }
    renderInfo.caption = pContainer->getCaption();
    renderInfo.numberOfPages = nonNegative(pContainer->getNumberOfPages());
    renderInfo.currentPage = nonNegative(pContainer->getCurrentPage());
    renderInfo.numberOfContainerSlots = nonNegative(pContainer->getCapacity());
    renderInfo.numberOfFilledContainerSlots = nonNegative(pContainer->getNumberOfObjectsOnPage());
    renderInfo.indexOfFirstVisibleObject = nonNegative(pContainer->getFirstIndex());
    renderInfo.hasParent = pContainer->hasParent();
    renderInfo.isDepotSearchAvailable = pContainer->hasDepotSearch();
    renderInfo.isUpdatable = pContainer->isUpdatable();
    renderInfo.callerFlag = callerFlag;
    renderInfo.hasPossiblyMorePages = pContainer->hasPossiblyMorePages();
    renderInfo.containerObject = pContainer->getContainerObject();
    renderInfo.objects = pContainer->getObjects();

    QList<int> markers;
    bool hasMarker = false;
    const quint32 firstIndex = renderInfo.indexOfFirstVisibleObject;
    // Markers are looked up by index within the whole container, not within the page: with first
    // index 20 and 4 slots the loop asks for 20 to 23. It uses the clamped values, and a capacity
    // of 0 skips it.
    for (quint32 slot = firstIndex; slot < firstIndex + renderInfo.numberOfContainerSlots; ++slot) {
        const qint32 marker = pContainer->getTutorialMarker(slot);
        hasMarker = hasMarker || marker != 0;
        markers.append(marker);
    }
    // The list is handed over whole or not at all, so that entry i belongs to slot firstIndex + i.
    // If only slot 22 of 20 to 23 has marker 7, the result is 0, 0, 7, 0; if no slot has one, it
    // stays empty.
    if (hasMarker)
        renderInfo.tutorialMarkerIDs = markers;
    return renderInfo;
}

}  // namespace marok::container
