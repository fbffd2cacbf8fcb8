#pragma once

#include "container/containerid.h"

#include <QObject>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

namespace marok::appearances {
class TObjectAppearanceInstance;
}

namespace marok::container {

class TContainer;
class TInventoryContainer;

// The containers the player has open, by container id, and the inventory, which is always
// there. Changes for a container that is not open are dropped.
class TContainerStorage : public QObject
{
    Q_OBJECT

public:
    using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

    // The slot number the server uses for the container as a whole.
    static constexpr quint32 WHOLE_CONTAINER_SLOT = 255;

    explicit TContainerStorage(QObject* pParent = nullptr);
    ~TContainerStorage() override;

    virtual std::shared_ptr<TInventoryContainer> getInventoryContainer() const { return m_pInventoryContainer; }

    // Stores or replaces the container under its id.
    virtual void addContainer(std::shared_ptr<TContainer> pContainer);
    virtual std::shared_ptr<TContainer> getContainer(TContainerID containerId) const;
    // The ids of every stored container, ascending.
    virtual std::vector<TContainerID> getContainerIds() const;
    virtual void removeContainer(TContainerID containerId);
    virtual void changeInContainer(TContainerID containerId, qint32 index, const TObjectPtr& pObject);
    // A follower is the object that moves up from the next page onto the page held.
    virtual void deleteInContainer(TContainerID containerId, qint32 index, const TObjectPtr& pFollower);
    // Without an object the creation landed on another page: only the total grows.
    virtual void createInContainer(TContainerID containerId, qint32 index, const TObjectPtr& pObject);
    virtual qint32 getNextPageFirstIndex(TContainerID containerId) const;
    virtual qint32 getPreviousPageFirstIndex(TContainerID containerId) const;
    virtual void setContainerTutorialMarker(qint32 markerId, TContainerID containerId, quint32 slotIndex);
    virtual void setInventoryTutorialMarker(qint32 markerId, int position);
    // Drops the markers of the inventory and of every open container.
    virtual void removeAllTutorialMarkers();
    virtual void setSpecialContainersAvailable(bool isStashAvailable, bool isMarketAvailable);
    virtual bool isStashAvailable() const { return m_isStashAvailable; }
    virtual bool isMarketAvailable() const { return m_isMarketAvailable; }
    // The smallest container id in 0..31 not in use; 31 when all are in use.
    virtual quint8 getFreeContainerId() const;

Q_SIGNALS:
    void containerUpdated(marok::container::TContainerID containerId, bool isNew);
    void containerRemoved(marok::container::TContainerID containerId);

private:
    std::shared_ptr<TInventoryContainer> m_pInventoryContainer;
    std::map<TContainerID, std::shared_ptr<TContainer>> m_containers;
    bool m_isStashAvailable = false;
    bool m_isMarketAvailable = false;
};

}  // namespace marok::container
