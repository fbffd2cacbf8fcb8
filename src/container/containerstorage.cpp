/*
 * Keeps the open containers in a map by id and passes changes on to them, then tells listeners
 * through containerUpdated or containerRemoved. A change looks its container up first and returns
 * quietly if the id is not open. The signals carry the id alone, so a receiver fetches the
 * container again with getContainer. The inventory is created once in the constructor and lives
 * outside the map; its changes are announced by its own signal, not by those of this class.
 */
#include "container/containerstorage.h"

#include "container/container.h"
#include "container/inventorycontainer.h"

namespace marok::container {

TContainerStorage::TContainerStorage(QObject* pParent)
    : QObject(pParent)
    , m_pInventory(std::make_shared<TInventoryContainer>())
{
    // The signals name the alias; queued connections, spies and QML need it known by that name.
    qRegisterMetaType<TContainerID>("marok::container::TContainerID");
}

TContainerStorage::~TContainerStorage() = default;

void TContainerStorage::addContainer(std::shared_ptr<TContainer> pContainer)
{
    if (!pContainer)
        return;
    // Read before the pointer is moved into the map, as pContainer is null afterwards and the
    // signal still needs the id.
    const TContainerID containerId = pContainer->getContainerID();
    m_containers[containerId] = std::move(pContainer);
    Q_EMIT containerUpdated(containerId, true);
}

std::shared_ptr<TContainer> TContainerStorage::getContainer(TContainerID containerId) const
{
    const auto found = m_containers.find(containerId);
    return found == m_containers.end() ? nullptr : found->second;
}

std::vector<TContainerID> TContainerStorage::getContainerIds() const
{
    std::vector<TContainerID> containerIds;
    containerIds.reserve(m_containers.size());
    for (const auto& entry : m_containers)
        containerIds.push_back(entry.first);
    return containerIds;
}

// The entry is gone before the signal is sent, so a receiver gets null from getContainer for this
// id. An id that is not open erases nothing and stays silent.
void TContainerStorage::removeContainer(TContainerID containerId)
{
    if (m_containers.erase(containerId) > 0)
        Q_EMIT containerRemoved(containerId);
}

void TContainerStorage::removeAllContainers()
{
    // Starts again at the first entry each time instead of holding an iterator, because a receiver
    // of containerRemoved may itself close containers and so invalidate it. The id is passed by
    // value and outlives the entry it was read from.
    while (!m_containers.empty())
        removeContainer(m_containers.begin()->first);
}

void TContainerStorage::setObject(TContainerID containerId, qint32 slot, const TObjectPtr& pObject)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    pContainer->setObjectAt(slot, pObject);
    Q_EMIT containerUpdated(containerId, false);
}

void TContainerStorage::deleteObject(TContainerID containerId, qint32 slot, const TObjectPtr& pAppended)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    // Both steps share the single signal below, so listeners do not see the page between the
    // removal and the object that moves up.
    pContainer->removeObjectAt(slot);
    if (pAppended)
        pContainer->appendObject(pAppended);
    Q_EMIT containerUpdated(containerId, false);
}

void TContainerStorage::insertObject(TContainerID containerId, qint32 slot, const TObjectPtr& pObject)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    if (pObject)
        pContainer->insertObjectAt(slot, pObject);
    else
        pContainer->incrementNumberOfObjects();
    Q_EMIT containerUpdated(containerId, false);
}

// 0 for a container that is not open, which is also a valid index; callers that must tell the two
// apart check getContainer first.
qint32 TContainerStorage::getNextPageFirstIndex(TContainerID containerId) const
{
    const auto pContainer = getContainer(containerId);
    return pContainer ? pContainer->getNextPageFirstIndex() : 0;
}

qint32 TContainerStorage::getPreviousPageFirstIndex(TContainerID containerId) const
{
    const auto pContainer = getContainer(containerId);
    return pContainer ? pContainer->getPreviousPageFirstIndex() : 0;
}

qint32 TContainerStorage::getSlotOfIndex(TContainerID containerId, qint32 index) const
{
    const auto pContainer = getContainer(containerId);
    return pContainer ? pContainer->toPageIndex(index) : 0;
}

// With 0, 1 and 3 in use the result is 2. The loop tests 0 to 30 and falls back to 31 untested, so
// a result of 31 does not prove that this id is free.
quint8 TContainerStorage::getFreeContainerId() const
{
    for (quint8 containerId = 0; containerId < MAX_CONTAINER_ID; ++containerId) {
        if (m_containers.find(containerId) == m_containers.end())
            return containerId;
    }
    return MAX_CONTAINER_ID;
}

void TContainerStorage::setInventoryTutorialMarker(quint32 markerId, int position)
{
    m_pInventory->setTutorialMarker(markerId, position);
}

void TContainerStorage::setContainerTutorialMarker(quint32 markerId, TContainerID containerId, quint32 slot)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    // A marker for the whole container is put on slot 0: 255 becomes 0, while slot 4 stays 4.
    pContainer->setTutorialMarker(static_cast<qint32>(markerId), slot == WHOLE_CONTAINER_SLOT ? 0 : slot);
    Q_EMIT containerUpdated(containerId, false);
}

void TContainerStorage::removeAllTutorialMarkers()
{
    // All markers are cleared before the first containerUpdated goes out, so its receivers find
    // none left in any container. An id closed by an earlier receiver is still signalled, and
    // getContainer then returns null for it.
    m_pInventory->removeAllTutorialMarkers();
    for (const auto& entry : m_containers)
        entry.second->removeAllTutorialMarkers();
    // A receiver may close containers, so the signals go out over a copy of the ids.
    for (const TContainerID containerId : getContainerIds())
        Q_EMIT containerUpdated(containerId, false);
}

}  // namespace marok::container
