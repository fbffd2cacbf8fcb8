/*
 * Searches the Qt Quick item tree in two manners: a point search that ends at its first match, and
 * collectors that visit everything visible. Both rest on visitTopDown, which hands a list of
 * siblings to a callback, topmost first, and stops once the callback returns true. The callbacks
 * recurse into an item's children before they test the item itself, so the deepest match wins. The
 * functions outside the anonymous namespace choose the class, the starting items and the keys
 * test. No state is kept between calls.
 */
#include "qmlcomponents/itemtreesearch.h"

#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"

#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <functional>

namespace marok::qmlcomponents {

namespace {

// The class behind QML's DropArea.
const QString DROP_AREA_CLASS_NAME = QStringLiteral("QQuickDropArea");

// Strictly less, so items of equal z count as equivalent: std::is_sorted accepts them and
// std::stable_sort keeps their list order.
bool lowerZ(const QQuickItem* pLeft, const QQuickItem* pRight)
{
    return pLeft->z() < pRight->z();
}

// Top down as on screen: a stable sort by z, read from the back. Most child lists are in z
// order already, and those are read as they are.
template <typename TVisit>
bool visitTopDown(const QList<QQuickItem*>& items, TVisit visit)
{
    // Items A, B, C with z 0, 0, 1 are already sorted and visited as C, B, A. With z 1, 0, 0 the
    // sorted copy is B, C, A and the visit goes A, C, B.
    if (std::is_sorted(items.cbegin(), items.cend(), lowerZ)) {
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            if (visit(*it))
                return true;
        return false;
    }
    // Sorting works on a copy, so the caller's list keeps its order.
    QList<QQuickItem*> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), lowerZ);
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it)
        if (visit(*it))
            return true;
    return false;
}

bool hasClass(const QQuickItem* pItem, const QString& className)
{
    return QLatin1String(pItem->metaObject()->className()) == className;
}

bool acceptsKeys(const QQuickItem* pItem, const QStringList& dragKeys)
{
    if (dragKeys.isEmpty())
        return true;
    // An item without such a property yields an invalid variant and so takes no drag that carries
    // keys.
    const QVariant keys = pItem->property("keys");
    if (!keys.isValid())
        return false;
    const QStringList itemKeys = keys.toStringList();
    return std::any_of(dragKeys.cbegin(), dragKeys.cend(),
                       [&itemKeys](const QString& key) { return itemKeys.contains(key); });
}

// The point searches; `pDragKeys` null searches without the keys test.
QQuickItem* findAt(const QPointF& scenePoint, const QList<QQuickItem*>& items, const QString& className,
                   const QStringList* pDragKeys)
{
    // The callback can only say stop or go on, so the match travels out through this captured
    // variable.
    QQuickItem* pMatch = nullptr;
    visitTopDown(items, [&](QQuickItem* pItem) {
        if (!pItem->isVisible() || !pItem->isEnabled())
            return false;
        // Mapping the point walks up the tree, so it is done only where it is needed.
        if (pItem->clip() && !pItem->clipRect().contains(pItem->mapFromScene(scenePoint)))
            return false;
        // The children are searched even when the point lies outside this item, because a child of
        // an item that does not clip can reach beyond its parent's bounds.
        const QList<QQuickItem*> children = pItem->childItems();
        if (!children.isEmpty()) {
            QQuickItem* pFound = findAt(scenePoint, children, className, pDragKeys);
            // The keys test is made one level above the place of the match, after the inner search
            // has already ended; a refused match therefore leaves only pItem itself to try here.
            if (pFound != nullptr && (pDragKeys == nullptr || acceptsKeys(pFound, *pDragKeys))) {
                pMatch = pFound;
                return true;
            }
        }
        if (hasClass(pItem, className) && pItem->contains(pItem->mapFromScene(scenePoint))) {
            pMatch = pItem;
            return true;
        }
        return false;
    });
    return pMatch;
}

// As collectItemsOfClass, for markers by type rather than by class name: a marker made from a
// QML file has a class of that file's own.
void collectMarkers(const QList<QQuickItem*>& items, std::vector<TTutorialMarkerQuickItem*>& found)
{
    visitTopDown(items, [&](QQuickItem* pItem) {
        if (!pItem->isVisible())
            return false;
        // Recursing before the push puts descendants ahead of their ancestor in the result.
        const QList<QQuickItem*> children = pItem->childItems();
        if (!children.isEmpty())
            collectMarkers(children, found);
        if (auto* pMarker = qobject_cast<TTutorialMarkerQuickItem*>(pItem))
            found.push_back(pMarker);
        // False keeps the visit going, so all siblings are seen.
        return false;
    });
}

}  // namespace

QQuickItem* findItemOfClassAt(const QPointF& scenePoint, QList<QQuickItem*> items, const QString& className)
{
    return findAt(scenePoint, items, className, nullptr);
}

QQuickItem* findItemOfClassAtAcceptingKeys(const QPointF& scenePoint, QList<QQuickItem*> items,
                                           const QString& className, const QStringList& dragKeys)
{
    return findAt(scenePoint, items, className, &dragKeys);
}

// The list is only appended to, never cleared, which lets the recursion fill one shared list.
void collectItemsOfClass(QList<QQuickItem*> items, const QString& className, QList<QQuickItem*>& found)
{
    visitTopDown(items, [&](QQuickItem* pItem) {
        if (!pItem->isVisible())
            return false;
        const QList<QQuickItem*> children = pItem->childItems();
        if (!children.isEmpty())
            collectItemsOfClass(children, className, found);
        if (hasClass(pItem, className))
            found.append(pItem);
        return false;
    });
}

QQuickItem* findVisibleItemNamed(const QQuickItem* pRootItem, const QString& objectName)
{
    QQuickItem* pFound = nullptr;
    // A std::function rather than auto, because the lambda has to call itself by name.
    const std::function<bool(QQuickItem*)> visit = [&](QQuickItem* pItem) {
        if (!pItem->isVisible())
            return false;
        // A hit further down has already set pFound; passing true upwards ends the visit on every
        // level.
        if (visitTopDown(pItem->childItems(), visit))
            return true;
        if (pItem->objectName() == objectName)
            pFound = pItem;
        return pFound != nullptr;
    };
    if (pRootItem != nullptr)
        visitTopDown(pRootItem->childItems(), visit);
    return pFound;
}

TTargetSelectionQuickItem* findTargetItemAt(const QPointF& scenePoint, const QQuickItem* pRootItem)
{
    if (pRootItem == nullptr)
        return nullptr;
    return qobject_cast<TTargetSelectionQuickItem*>(findItemOfClassAt(
        scenePoint, pRootItem->childItems(), QLatin1String(TTargetSelectionQuickItem::staticMetaObject.className())));
}

std::vector<TTutorialMarkerQuickItem*> findTutorialMarkerItems(const QQuickItem* pRootItem)
{
    std::vector<TTutorialMarkerQuickItem*> markers;
    if (pRootItem != nullptr)
        collectMarkers(pRootItem->childItems(), markers);
    return markers;
}

QQuickItem* findDropArea(const QPointF& scenePoint, const QQuickItem* pRootItem, const QString& mimeType)
{
    if (pRootItem == nullptr)
        return nullptr;
    // Even an empty MIME type makes a list of one key, so the keys test is not switched off by it.
    return findItemOfClassAtAcceptingKeys(scenePoint, pRootItem->childItems(), DROP_AREA_CLASS_NAME, {mimeType});
}

}  // namespace marok::qmlcomponents
