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

// The containers the player has open, by container id, the inventory, which is always there,
// and the two special-container flags. Changes for a container that is not open are dropped
// without a signal.
class TContainerStorage : public QObject
{
    Q_OBJECT

public:
    using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

    // Container ids run from 0 to this one.
    static constexpr quint8 MAX_CONTAINER_ID = 31;
    // The slot number the server uses for the container as a whole.
    static constexpr quint32 WHOLE_CONTAINER_SLOT = 255;

    explicit TContainerStorage(QObject* pParent = nullptr);
    ~TContainerStorage() override;

    virtual std::shared_ptr<TInventoryContainer> getInventory() const { return m_pInventory; }
    // Stores or replaces the container under its id; a replaced window counts as new.
    virtual void addContainer(std::shared_ptr<TContainer> pContainer);
    virtual std::shared_ptr<TContainer> getContainer(TContainerID containerId) const;
    virtual void removeContainer(TContainerID containerId);
    // One removal signal per container, smallest id first.
    virtual void removeAllContainers();
    virtual void setObject(TContainerID containerId, qint32 slot, const TObjectPtr& pObject);
    // The appended object is the one that moves up from the next page onto the page held.
    virtual void deleteObject(TContainerID containerId, qint32 slot, const TObjectPtr& pAppended);
    // Without an object the insertion landed on another page: only the total grows.
    virtual void insertObject(TContainerID containerId, qint32 slot, const TObjectPtr& pObject);
    virtual qint32 getNextPageFirstIndex(TContainerID containerId) const;
    virtual qint32 getPreviousPageFirstIndex(TContainerID containerId) const;
    virtual qint32 getSlotOfIndex(TContainerID containerId, qint32 index) const;
    // The smallest container id not in use; the last id when all are in use.
    virtual quint8 getFreeContainerId() const;
    virtual void setInventoryTutorialMarker(quint32 markerId, int position);
    virtual void setContainerTutorialMarker(quint32 markerId, TContainerID containerId, quint32 slot);
    // Drops the markers of the inventory and of every open container.
    virtual void removeAllTutorialMarkers();
    virtual quint8 isStashAvailable() const { return m_stashAvailable; }
    virtual void setStashAvailable(quint8 available) { m_stashAvailable = available; }
    // The server's second special-container flag, which makes market browsing available.
    virtual quint8 isSecondSpecialContainerAvailable() const { return m_secondSpecialContainerAvailable; }
    virtual void setSecondSpecialContainerAvailable(quint8 available) { m_secondSpecialContainerAvailable = available; }

    // The ids of every open container, ascending.
    std::vector<TContainerID> getContainerIds() const;

Q_SIGNALS:
    void containerUpdated(marok::container::TContainerID containerId, bool isNewContainer);
    void containerRemoved(marok::container::TContainerID containerId);

private:
    std::shared_ptr<TInventoryContainer> m_pInventory;
    std::map<TContainerID, std::shared_ptr<TContainer>> m_containers;
    quint8 m_stashAvailable = 0;
    quint8 m_secondSpecialContainerAvailable = 0;
};

}  // namespace marok::container
