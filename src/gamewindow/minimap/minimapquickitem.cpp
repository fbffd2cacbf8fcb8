/*
 * Draws the minimap as a scene graph tree: a backdrop rectangle, below it one transform node, and
 * below that an image node per tile. updatePaintNode takes the images from the render provider and
 * the matrix from the visible area, so nothing is drawn before setRenderProviderAndVisibleArea has
 * supplied both. The image nodes sit in a cache keyed by the image's cache key and belong to the
 * item, not to the tree, so detaching a node and deleting it are separate steps. Hover events go
 * to the cursor controller and out through hoverMoved.
 */
#include "gamewindow/minimap/minimapquickitem.h"

#include "config/rendererchoice.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "minimap/minimaprenderprovider.h"
#include "minimap/minimaptile.h"
#include "minimap/minimapvisiblearea.h"
#include "shared/colors/colorpalette.h"

#include <QQuickWindow>
#include <QRunnable>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include <cmath>
#include <vector>

namespace marok::minimap {

namespace minimapquickitem_detail {

// Frees image nodes that may still hang in the render thread's tree. The nodes go in the
// destructor, not in run: the window deletes a job without running it when it cannot render,
// and then nothing renders them either.
class TDeleteMinimapNodesJob : public QRunnable
{
public:
    explicit TDeleteMinimapNodesJob(std::vector<QSGNode*> nodes)
        : m_nodes(std::move(nodes))
    {
    }
    ~TDeleteMinimapNodesJob() override
    {
        for (QSGNode* pNode : m_nodes)
            delete pNode;
    }
    void run() override { }

private:
    std::vector<QSGNode*> m_nodes;
};

void detachChildren(QSGNode* pNode)
{
    // Removing a child makes its sibling the first one, so the loop ends when none is left. The
    // nodes are only unhooked, not deleted.
    while (QSGNode* pChild = pNode->firstChild())
        pNode->removeChildNode(pChild);
}

}  // namespace minimapquickitem_detail

TMinimapQuickItem::TMinimapQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    // Hover events are off by default in Qt Quick; without this the three hover handlers would not
    // be called.
    setAcceptHoverEvents(true);
    // Qt calls updatePaintNode only for items with this flag.
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
}

TMinimapQuickItem::~TMinimapQuickItem()
{
    // Nodes without a parent are out of the tree and can be deleted at once. Attached ones may be
    // in use by the render thread and are left to a job.
    std::vector<QSGNode*> attached;
    for (const auto& [key, pNode] : m_nodeCache) {
        Q_UNUSED(key)
        if (pNode->parent() == nullptr)
            delete pNode;
        else
            attached.push_back(pNode);
    }
    m_nodeCache.clear();
    if (attached.empty())
        return;
    auto* pJob = new minimapquickitem_detail::TDeleteMinimapNodesJob(std::move(attached));
    // Without a window no render thread will run the job, so deleting it here frees the nodes
    // through its destructor.
    if (QQuickWindow* pWindow = window())
        pWindow->scheduleRenderJob(pJob, QQuickWindow::BeforeSynchronizingStage);
    else
        delete pJob;
}

void TMinimapQuickItem::setRenderProviderAndVisibleArea(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
                                                        std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pVisibleArea = std::move(pVisibleArea);
    m_softwareRenderer = config::activeRenderer() == config::EQtRenderer::Software;
}

void TMinimapQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    if (const auto& pCursor = gamewindow::mouseCursorControllerInstance)
        pCursor->onEnterRegion(gamewindow::MOUSE_CURSOR_REGION_MINIMAP);
}

void TMinimapQuickItem::hoverMoveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverMoveEvent(pEvent);
    Q_EMIT hoverMoved(pEvent->pos().x(), pEvent->pos().y());
}

void TMinimapQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (const auto& pCursor = gamewindow::mouseCursorControllerInstance)
        pCursor->onExitRegion(gamewindow::MOUSE_CURSOR_REGION_MINIMAP);
}

void TMinimapQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The backdrop covers the item.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

// With a threaded render loop this runs on the render thread while the GUI thread is blocked, so
// the item's members can be read without a lock.
QSGNode* TMinimapQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData)
{
    Q_UNUSED(pData)
    if (!m_pVisibleArea || !m_pRenderProvider || window() == nullptr) {
        // Dropping the old node detaches the cached image nodes, and only then does the purge see
        // them as parentless and free them.
        dropPaintNode(pOldNode);
        purgeDetachedNodes();
        return nullptr;
    }

    bool scaleChanged = false;
    // The software renderer gets images already scaled, so a new scale makes its cached nodes
    // stale. Otherwise the transform alone does the zooming.
    if (m_softwareRenderer) {
        const double scale = m_pVisibleArea->getScale();
        scaleChanged = scale != m_lastScale;
        m_lastScale = scale;
    }

    // An image's cache key changes when its pixels are modified, so comparing keys also notices a
    // tile that was redrawn in place.
    m_pRenderProvider->collectTileImages(m_tileImages);
    m_paintedKeys.clear();
    for (const auto& entry : m_tileImages) {
        if (!entry.second.isNull())
            m_paintedKeys.push_back(entry.second.cacheKey());
    }
    // Fields of tiles never written are unexplored too, whatever lies behind the item; the tiles
    // draw over this backdrop under one transform.
    auto* pBackdrop = static_cast<QSGRectangleNode*>(pOldNode);
    if (pBackdrop == nullptr) {
        pBackdrop = window()->createRectangleNode();
        pBackdrop->setColor(shared::colorFromEightBitCode(TMinimapTile::UNEXPLORED_COLOR_CODE));
        // The transform node must be the first child, as it is fetched by that position below and
        // in dropPaintNode. It keeps the default ownership and is deleted with the backdrop.
        pBackdrop->appendChildNode(new QSGTransformNode());
        m_attachedKeys.clear();
    }
    if (pBackdrop->rect() != boundingRect())
        pBackdrop->setRect(boundingRect());
    auto* pTransformNode = static_cast<QSGTransformNode*>(pBackdrop->firstChild());
    pTransformNode->setMatrix(m_pVisibleArea->getTransform());
    // The same images as last time: panning only moves them.
    if (pOldNode != nullptr && !scaleChanged && m_paintedKeys == m_attachedKeys) {
        // The matrix set above is all a pan needs. The images are released here too, so that the
        // item does not keep them alive between paints.
        m_tileImages.clear();
        return pBackdrop;
    }

    minimapquickitem_detail::detachChildren(pTransformNode);
    // After the detaching no cached node has a parent, so this empties the whole cache and
    // imageNodeFor builds each node at the new scale.
    if (scaleChanged)
        purgeDetachedNodes();
    for (const auto& [origin, image] : m_tileImages) {
        if (!image.isNull())
            pTransformNode->appendChildNode(imageNodeFor(QPoint(origin.x, origin.y), image));
    }
    // The images stay with their tiles, not with the item.
    m_tileImages.clear();
    // Records what now hangs under the transform for the next comparison. With 5 keys here and 7
    // cached nodes, the purge below frees the 2 left over.
    m_attachedKeys.swap(m_paintedKeys);
    // Every cached node back under the transform: none to free, no need to look.
    if (m_attachedKeys.size() != m_nodeCache.size())
        purgeDetachedNodes();
    return pBackdrop;
}

void TMinimapQuickItem::dropPaintNode(QSGNode* pNode)
{
    // The cached image nodes are not the old node's to delete: they leave its transform first.
    if (pNode != nullptr) {
        // A node that is not null was built by updatePaintNode, so its first child is the
        // transform.
        minimapquickitem_detail::detachChildren(pNode->firstChild());
        delete pNode;
    }
    m_attachedKeys.clear();
}

QSGNode* TMinimapQuickItem::imageNodeFor(const QPoint& origin, const QImage& image)
{
    const qint64 key = image.cacheKey();
    const auto found = m_nodeCache.find(key);
    // A cached node can be appended again because the caller detached the transform's children
    // beforehand.
    if (found != m_nodeCache.end())
        return found->second;

    QSGImageNode* pNode = window()->createImageNode();
    // The rectangle is in map fields; the transform above turns it into pixels.
    pNode->setRect(QRectF(origin.x(), origin.y(), TMinimapTile::SIZE, TMinimapTile::SIZE));
    QImage textureImage = image;
    if (m_softwareRenderer) {
        // An image 100 pixels wide at scale 1.5 becomes 150 pixels wide, while the node's
        // rectangle stays the same in fields.
        const QSize scaled(static_cast<int>(std::lround(image.width() * m_lastScale)),
                           static_cast<int>(std::lround(image.height() * m_lastScale)));
        textureImage = image.scaled(scaled, Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    pNode->setTexture(window()->createTextureFromImage(textureImage));
    ++m_texturesMade;
    // The node deletes its texture along with itself; by default it would not, and each purge
    // would leak one.
    pNode->setOwnsTexture(true);
    // Nearest filtering keeps the edges between fields sharp when zoomed in.
    pNode->setFiltering(QSGTexture::Nearest);
    // Without this, deleting the transform would delete the node too and leave the cache with a
    // dangling pointer.
    pNode->setFlag(QSGNode::OwnedByParent, false);
    m_nodeCache.emplace(key, pNode);
    return pNode;
}

void TMinimapQuickItem::purgeDetachedNodes()
{
    for (auto it = m_nodeCache.begin(); it != m_nodeCache.end();) {
        // No parent means the node is not in the tree, so nothing draws it. Calling this between
        // detaching and appending would therefore free the whole cache.
        if (it->second->parent() == nullptr) {
            delete it->second;
            it = m_nodeCache.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace marok::minimap
