#pragma once

#include "container/containerid.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

namespace marok::appearances {
class TObjectAppearanceInstance;
}
namespace marok::config {
class TClientOptions;
}

namespace marok::container {

class TContainerStorage;

// What one inventory slot shows.
struct TInventorySlotRenderInfo
{
    quint32 position = 0;
    // Empty for an empty slot.
    std::shared_ptr<marok::appearances::TObjectAppearanceInstance> object;
    // The count, charges or remaining time drawn on the object.
    QString text;
    bool isEnabled = true;
    bool hasObject = false;
    bool isVisible = true;
    quint32 tutorialMarker = 0;
    // The quick-loot categories of a loot container.
    QString tooltip;
};

// What one container window shows of its current page.
struct TContainerRenderInfo
{
    QString caption;
    quint32 numberOfPages = 0;
    quint32 currentPage = 0;
    quint32 numberOfContainerSlots = 0;
    quint32 numberOfFilledContainerSlots = 0;
    quint32 indexOfFirstVisibleObject = 0;
    bool hasParent = false;
    bool isDepotSearchAvailable = false;
    bool isUpdatable = false;
    // Handed through unchanged for the window that asked.
    bool callerFlag = false;
    bool hasPossiblyMorePages = false;
    std::shared_ptr<marok::appearances::TObjectAppearanceInstance> containerObject;
    std::vector<TInventorySlotRenderInfo> slotInfos;
    std::vector<std::shared_ptr<marok::appearances::TObjectAppearanceInstance>> objects;
    // The marker of every slot of the page, or empty when the page has none.
    QList<int> tutorialMarkerIDs;
};

// Prepares what the inventory and container widgets draw, reading the storage at every call.
class TContainerRenderProvider
{
public:
    TContainerRenderProvider(std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
                             std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    virtual ~TContainerRenderProvider();

    // One record per inventory position, keyed by position.
    virtual std::map<quint32, TInventorySlotRenderInfo> createInventoryRenderInfos() const;
    // A container that is not open gives the caption "container_not_found" and nothing else.
    virtual TContainerRenderInfo createContainerRenderInfo(TContainerID containerId, bool callerFlag) const;

    std::shared_ptr<marok::container::TContainerStorage> getContainerStorage() const { return m_pContainerStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

private:
    TInventorySlotRenderInfo createInventorySlotRenderInfo(int position) const;

    std::shared_ptr<marok::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::container
