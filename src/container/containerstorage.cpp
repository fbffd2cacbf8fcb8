#include "container/containerstorage.h"

#include "container/container.h"
#include "container/inventorycontainer.h"

#include <vector>

namespace marok::container {

TContainerStorage::TContainerStorage(QObject* pParent)
    : QObject(pParent)
    , m_pInventoryContainer(std::make_shared<TInventoryContainer>())
{
    // The signals name the alias; queued connections, spies and QML need it known by that name.
    qRegisterMetaType<TContainerID>("marok::container::TContainerID");
}

TContainerStorage::~TContainerStorage() = default;

void TContainerStorage::addContainer(std::shared_ptr<TContainer> pContainer)
{
    if (!pContainer)
        return;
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

void TContainerStorage::removeContainer(TContainerID containerId)
{
    if (m_containers.erase(containerId) > 0)
        Q_EMIT containerRemoved(containerId);
}

void TContainerStorage::changeInContainer(TContainerID containerId, qint32 index, const TObjectPtr& pObject)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    pContainer->setObjectAt(index, pObject);
    Q_EMIT containerUpdated(containerId, false);
}

void TContainerStorage::deleteInContainer(TContainerID containerId, qint32 index, const TObjectPtr& pFollower)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    pContainer->removeObjectAt(index);
    if (pFollower)
        pContainer->appendObject(pFollower);
    Q_EMIT containerUpdated(containerId, false);
}

void TContainerStorage::createInContainer(TContainerID containerId, qint32 index, const TObjectPtr& pObject)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    if (pObject)
        pContainer->insertObjectAt(index, pObject);
    else
        pContainer->incrementNumberOfObjects();
    Q_EMIT containerUpdated(containerId, false);
}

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

void TContainerStorage::setContainerTutorialMarker(qint32 markerId, TContainerID containerId, quint32 slotIndex)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    pContainer->setTutorialMarker(markerId, slotIndex == WHOLE_CONTAINER_SLOT ? 0 : slotIndex);
    Q_EMIT containerUpdated(containerId, false);
}

void TContainerStorage::setInventoryTutorialMarker(qint32 markerId, int position)
{
    m_pInventoryContainer->setTutorialMarker(markerId, position);
}

void TContainerStorage::removeAllTutorialMarkers()
{
    m_pInventoryContainer->removeAllTutorialMarkers();
    for (const auto& entry : m_containers)
        entry.second->removeAllTutorialMarkers();
    // A receiver may close containers, so the signals go out over a copy of the ids.
    std::vector<TContainerID> containerIds;
    for (const auto& entry : m_containers)
        containerIds.push_back(entry.first);
    for (const TContainerID containerId : containerIds)
        Q_EMIT containerUpdated(containerId, false);
}

void TContainerStorage::setSpecialContainersAvailable(bool isStashAvailable, bool isMarketAvailable)
{
    m_isStashAvailable = isStashAvailable;
    m_isMarketAvailable = isMarketAvailable;
}

quint8 TContainerStorage::getFreeContainerId() const
{
    constexpr quint8 LAST_CONTAINER_ID = 31;
    for (quint8 containerId = 0; containerId < LAST_CONTAINER_ID; ++containerId) {
        if (m_containers.find(containerId) == m_containers.end())
            return containerId;
    }
    return LAST_CONTAINER_ID;
}

}  // namespace marok::container
