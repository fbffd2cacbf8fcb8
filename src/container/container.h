/*
 * Holds the state of one container as sent at construction and then kept up to date by single
 * object changes. The vector covers one page and the object count covers all pages, so the two
 * differ as soon as there is more than one page. The paging methods build on each other through
 * virtual calls, so overriding getCurrentPage or getNumberOfPages also changes isFirstPage,
 * isLastPage and the neighbouring page indexes.
 */
#pragma once

#include "container/containerid.h"

#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

namespace marok::appearances {
class TObjectAppearanceInstance;
}

namespace marok::container {

// One open container window: the page of objects the server sent and the paging arithmetic
// that maps absolute object indexes onto it. Indexes are absolute over all pages.
class TContainer
{
public:
    using TObjectPtr = std::shared_ptr<marok::appearances::TObjectAppearanceInstance>;

    struct TFlags
    {
        bool hasParent = false;
        bool hasDepotSearch = false;
        bool isUpdatable = false;
        bool isPaginated = false;
    };

    // A total at this value or above may have been cut off by the server's 16-bit field.
    static constexpr qint32 POSSIBLY_MORE_PAGES_TOTAL = 65535;

    TContainer(TContainerID containerId, TObjectPtr pContainerObject, const QString& name, qint32 capacity,
               const TFlags& flags, qint32 numberOfObjects, qint32 firstIndex, std::vector<TObjectPtr> objects);
    // A copy has its own vector and markers but shares the object instances through their shared
    // pointers.
    TContainer(const TContainer& other) = default;
    virtual ~TContainer();

    virtual TContainerID getContainerID() const { return m_containerId; }
    virtual TObjectPtr getContainerObject() const { return m_pContainerObject; }
    virtual QString getName() const { return m_name; }
    virtual QString getCaption() const { return m_caption; }
    virtual bool isBrowseField() const { return m_isBrowseField; }
    virtual qint32 getCapacity() const { return m_capacity; }
    virtual bool hasParent() const { return m_hasParent; }
    virtual bool hasDepotSearch() const { return m_hasDepotSearch; }
    virtual bool isUpdatable() const { return m_isUpdatable; }
    virtual bool isPaginated() const { return m_isPaginated; }
    virtual bool hasPossiblyMorePages() const { return m_hasPossiblyMorePages; }
    virtual qint32 getNumberOfObjects() const { return m_numberOfObjects; }
    virtual qint32 getFirstIndex() const { return m_firstIndex; }
    // Returns a copy of the vector, so changes to the result do not reach the container.
    virtual std::vector<TObjectPtr> getObjects() const { return m_objects; }
    virtual void appendObject(const TObjectPtr& pObject);
    virtual void setObjectAt(qint32 index, const TObjectPtr& pObject);
    virtual void removeObjectAt(qint32 index);
    virtual void insertObjectAt(qint32 index, const TObjectPtr& pObject);
    virtual TObjectPtr getObjectAt(qint32 index) const;
    // Also decides where setObjectAt, insertObjectAt and getObjectAt look, so an override
    // redirects them too.
    virtual qint32 toPageIndex(qint32 index) const;
    virtual qint32 getNextPageFirstIndex() const;
    virtual qint32 getPreviousPageFirstIndex() const;
    virtual qint32 getNumberOfPages() const;
    virtual qint32 getCurrentPage() const;
    virtual bool isLastPage() const;
    virtual bool isFirstPage() const;
    virtual qint32 getNumberOfObjectsOnPage() const;
    virtual void incrementNumberOfObjects();
    virtual void decrementNumberOfObjects();
    // The marker comes first and the slot second; a second marker for the same slot replaces the
    // first.
    virtual void setTutorialMarker(qint32 markerId, quint32 slotIndex);
    virtual qint32 getTutorialMarker(quint32 slotIndex) const;
    virtual void removeAllTutorialMarkers();

private:
    // The page position of an absolute index when it names an element of the page held, else -1.
    qint64 heldPagePosition(qint32 index) const;

    TContainerID m_containerId;
    TObjectPtr m_pContainerObject;
    QString m_name;
    QString m_caption;
    // Objects per page, and the divisor of the paging arithmetic, which therefore treats 0
    // separately.
    qint32 m_capacity;
    bool m_isBrowseField;
    bool m_hasParent;
    bool m_hasDepotSearch;
    bool m_isUpdatable;
    bool m_isPaginated;
    // Fixed from the total given at construction; later insertions and removals do not update it.
    bool m_hasPossiblyMorePages;
    // Total over all pages, not the size of m_objects.
    qint32 m_numberOfObjects;
    qint32 m_firstIndex;
    std::vector<TObjectPtr> m_objects;
    // Slot index to marker id.
    std::map<quint32, qint32> m_tutorialMarkers;
};

}  // namespace marok::container
