/*
 * Keeps one page of a container's objects in a vector and counts the objects of all pages
 * separately. Callers pass absolute indexes; toPageIndex reduces them to a position in the vector,
 * and heldPagePosition turns positions outside the vector into -1 before an element is read or
 * written. insertObjectAt and removeObjectAt change the total as well as the page, whereas
 * appendObject and setObjectAt leave the total alone. Page numbers are worked out from first
 * index, capacity and total at each call.
 */
#include "container/container.h"

#include "appearances/objectappearanceinstance.h"
#include "shared/text/wordtext.h"

#include <algorithm>

namespace marok::container {

namespace {

const QString BROWSE_FIELD_NAME = QStringLiteral("Browse Field");

}  // namespace

TContainer::TContainer(TContainerID containerId, TObjectPtr pContainerObject, const QString& name, qint32 capacity,
                       const TFlags& flags, qint32 numberOfObjects, qint32 firstIndex, std::vector<TObjectPtr> objects)
    : m_containerId(containerId)
    , m_pContainerObject(std::move(pContainerObject))
    , m_name(name)
    , m_caption(marok::uihelpers::capitalizeWords(name))
    , m_capacity(capacity)
    , m_isBrowseField(name.compare(BROWSE_FIELD_NAME, Qt::CaseInsensitive) == 0)
    , m_hasParent(flags.hasParent)
    , m_hasDepotSearch(flags.hasDepotSearch)
    , m_isUpdatable(flags.isUpdatable)
    , m_isPaginated(flags.isPaginated)
    , m_hasPossiblyMorePages(numberOfObjects >= POSSIBLY_MORE_PAGES_TOTAL)
    , m_numberOfObjects(numberOfObjects)
    , m_firstIndex(firstIndex)
    , m_objects(std::move(objects))
{
}

TContainer::~TContainer() = default;

void TContainer::appendObject(const TObjectPtr& pObject)
{
    m_objects.push_back(pObject);
}

// A negative index leaves a negative remainder in C++, so both ends are checked. With 7 objects
// held, position 7 already gives -1.
qint64 TContainer::heldPagePosition(qint32 index) const
{
    const qint32 pagePosition = toPageIndex(index);
    if (pagePosition < 0 || static_cast<std::size_t>(pagePosition) >= m_objects.size())
        return -1;
    return pagePosition;
}

void TContainer::setObjectAt(qint32 index, const TObjectPtr& pObject)
{
    const qint64 pagePosition = heldPagePosition(index);
    if (pagePosition >= 0)
        m_objects[static_cast<std::size_t>(pagePosition)] = pObject;
}

void TContainer::removeObjectAt(qint32 index)
{
    // The sum is taken in 64 bits so that a first index near the qint32 limit cannot overflow.
    // With first index 20 and capacity 20 the page ends before 40, so removing index 45 only
    // lowers the total.
    const qint64 pageEnd = static_cast<qint64>(m_firstIndex) + m_capacity;
    if (index >= m_firstIndex && index < pageEnd) {
        const qint64 pagePosition = heldPagePosition(index);
        if (pagePosition >= 0)
            m_objects.erase(m_objects.begin() + pagePosition);
    }
    decrementNumberOfObjects();
}

void TContainer::insertObjectAt(qint32 index, const TObjectPtr& pObject)
{
    // Inserting at the end of the vector is allowed; a position past it would leave a hole.
    const qint32 pagePosition = toPageIndex(index);
    if (pagePosition >= 0 && static_cast<std::size_t>(pagePosition) <= m_objects.size()
        && (m_capacity <= 0 || pagePosition < m_capacity)) {
        m_objects.insert(m_objects.begin() + pagePosition, pObject);
        // An insertion into a full page pushes its last object out: at capacity 20 the 21st
        // element is dropped, while the total still grows by one.
        if (m_capacity >= 0 && m_objects.size() > static_cast<std::size_t>(m_capacity))
            m_objects.resize(static_cast<std::size_t>(m_capacity));
    }
    incrementNumberOfObjects();
}

TContainer::TObjectPtr TContainer::getObjectAt(qint32 index) const
{
    const qint64 pagePosition = heldPagePosition(index);
    if (pagePosition < 0)
        return nullptr;
    return m_objects[static_cast<std::size_t>(pagePosition)];
}

qint32 TContainer::toPageIndex(qint32 index) const
{
    // The remainder below would divide by zero here. With capacity 20, index 45 maps to position
    // 5.
    if (m_capacity == 0)
        return index;
    return index % m_capacity;
}

qint32 TContainer::getNextPageFirstIndex() const
{
    return isLastPage() ? m_firstIndex : m_firstIndex + m_capacity;
}

qint32 TContainer::getPreviousPageFirstIndex() const
{
    return isFirstPage() ? 0 : m_firstIndex - m_capacity;
}

qint32 TContainer::getNumberOfPages() const
{
    if (!m_isPaginated)
        return 0;
    if (m_capacity <= 0)
        return 1;
    const qint64 total = std::max<qint64>(m_numberOfObjects, 0);
    // Rounds up: 45 objects at capacity 20 give 64 / 20 = 3 pages. An empty container still has
    // one page.
    const qint64 pages = (total + m_capacity - 1) / m_capacity;
    return static_cast<qint32>(std::max<qint64>(pages, 1));
}

qint32 TContainer::getCurrentPage() const
{
    if (!m_isPaginated)
        return 0;
    if (m_capacity <= 0)
        return 1;
    return m_firstIndex / m_capacity + 1;
}

bool TContainer::isLastPage() const
{
    // An unpaginated container compares 0 with 0 and so is on its last page, which keeps
    // getNextPageFirstIndex at the current first index.
    return getCurrentPage() == getNumberOfPages();
}

bool TContainer::isFirstPage() const
{
    return getCurrentPage() == 1;
}

qint32 TContainer::getNumberOfObjectsOnPage() const
{
    return static_cast<qint32>(m_objects.size());
}

void TContainer::incrementNumberOfObjects()
{
    ++m_numberOfObjects;
}

void TContainer::decrementNumberOfObjects()
{
    --m_numberOfObjects;
}

void TContainer::setTutorialMarker(qint32 markerId, quint32 slotIndex)
{
    m_tutorialMarkers[slotIndex] = markerId;
}

qint32 TContainer::getTutorialMarker(quint32 slotIndex) const
{
    // Looking up with find adds no entry for a slot that was only asked about; 0 means no marker.
    const auto found = m_tutorialMarkers.find(slotIndex);
    return found == m_tutorialMarkers.end() ? 0 : found->second;
}

void TContainer::removeAllTutorialMarkers()
{
    m_tutorialMarkers.clear();
}

}  // namespace marok::container
