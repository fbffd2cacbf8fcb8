#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

class QQuickItem;

namespace marok::qmlcomponents {

class TTargetSelectionQuickItem;
class TTutorialMarkerQuickItem;

// Searches of the Qt Quick item tree by class name (the most derived meta-object's, namespace
// included, compared exactly). Each takes the items in the order they lie on screen, top down:
// the highest z first and, among equal z, the one later in the list first. Hidden or disabled
// items are skipped with their subtree, and so is a clipping item when the point lies outside
// its clip. Children are searched before their parent.

// The topmost item of the class under the scene point, or null.
QQuickItem* findItemOfClassAt(const QPointF& scenePoint, QList<QQuickItem*> items, const QString& className);

// As findItemOfClassAt, for drop targets: a match found below the given items counts only when
// its property "keys" holds one of `dragKeys` (any match does when `dragKeys` is empty). A match
// that does not count is passed over with its siblings, and the search goes on with its parent.
QQuickItem* findItemOfClassAtAcceptingKeys(const QPointF& scenePoint, QList<QQuickItem*> items,
                                           const QString& className, const QStringList& dragKeys);

// Appends every visible item of the class below and among `items`, descendants before their
// ancestors; enabled state and position play no part.
void collectItemsOfClass(QList<QQuickItem*> items, const QString& className, QList<QQuickItem*>& found);

// The visible tutorial markers below the root (the root itself is not looked at), in the order
// of collectItemsOfClass; a marker made from a QML file counts as well.
std::vector<TTutorialMarkerQuickItem*> findTutorialMarkerItems(const QQuickItem* pRootItem);

// The first visible item below the root with that object name, in the order of
// collectItemsOfClass; null when none is shown.
QQuickItem* findVisibleItemNamed(const QQuickItem* pRootItem, const QString& objectName);

// The target item of a target selection under the scene point, among the root's descendants.
TTargetSelectionQuickItem* findTargetItemAt(const QPointF& scenePoint, const QQuickItem* pRootItem);

// The QML DropArea under the scene point, among the root's descendants, that takes a drag of the
// MIME type.
QQuickItem* findDropArea(const QPointF& scenePoint, const QQuickItem* pRootItem, const QString& mimeType);

}  // namespace marok::qmlcomponents
