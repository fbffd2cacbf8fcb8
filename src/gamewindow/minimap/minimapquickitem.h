#pragma once

#include "minimap/minimaprenderprovider.h"

#include <QQuickItem>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

class QSGNode;

namespace marok::minimap {

class TMinimapVisibleArea;

// "Minimap": the sidebar minimap's tile images under one transform from the visible area. One
// image node per distinct tile image, kept by the image's cache key from frame to frame, so that
// panning makes no texture and a changed tile one; nodes no frame uses any more are freed. The
// software renderer scales the images itself, once per zoom level. The controller asks for the
// repaint whenever tiles, markers or the view change.
class TMinimapQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TMinimapQuickItem(QQuickItem* pParent = nullptr);
    ~TMinimapQuickItem() override;

    void setRenderProviderAndVisibleArea(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
                                         std::shared_ptr<TMinimapVisibleArea> pVisibleArea);

    // The image nodes kept now, for the render-side checks.
    std::size_t cachedNodeCount() const { return m_nodeCache.size(); }
    // How many textures the item has made so far.
    quint64 texturesMade() const { return m_texturesMade; }

Q_SIGNALS:
    // The mouse moved over the map without a button down, in the item's pixels.
    void hoverMoved(int pointerX, int pointerY);

protected:
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverMoveEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QSGNode* imageNodeFor(const QPoint& origin, const QImage& image);
    // Deletes the backdrop and its transform node, never the cached image nodes under them.
    void dropPaintNode(QSGNode* pNode);
    void purgeDetachedNodes();

    std::shared_ptr<TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    double m_lastScale = 1.0;
    bool m_softwareRenderer = false;
    std::map<qint64, QSGNode*> m_nodeCache;
    // The images of one paint, kept between paints for its capacity only.
    TMinimapRenderProvider::TTileImages m_tileImages;
    // The cache keys under the transform node of the last paint, in order, and those of this one.
    std::vector<qint64> m_attachedKeys;
    std::vector<qint64> m_paintedKeys;
    quint64 m_texturesMade = 0;
};

}  // namespace marok::minimap
