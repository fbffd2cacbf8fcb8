#include "gamewindow/mapwindow/lightmapquickitem.h"

#include "game/igamesession.h"
#include "gamewindow/mapwindow/lightmultiplynode.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/lightmap.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace marok::worldmap {

TLightmapQuickItem::TLightmapQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents, true);
}

TLightmapQuickItem::~TLightmapQuickItem() = default;

void TLightmapQuickItem::setGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    m_pViewport = pGameSession ? pGameSession->getWorldMapViewport() : nullptr;
    m_pRenderProvider = pGameSession ? pGameSession->getWorldMapRenderProvider() : nullptr;
    m_image = QImage();
    pictureChanged();
}

bool TLightmapQuickItem::repaint()
{
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    if (!pLightMap) {
        if (m_image.isNull())
            return false;
        m_image = QImage();
        pictureChanged();
        return true;
    }
    // The light map is built anew every frame, mostly with the same colours: it is compared with
    // the picture drawn last in place, and only a change is written and uploaded.
    const bool changed = pLightMap->writeImage(m_image);
    if (!m_image.isNull() && (width() != m_image.width() || height() != m_image.height()))
        setSize(QSizeF(m_image.width(), m_image.height()));
    if (changed)
        pictureChanged();
    return changed;
}

void TLightmapQuickItem::pictureChanged()
{
    m_imageChanged = true;
    update();
}

QSGNode* TLightmapQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    auto* pNode = static_cast<TLightMultiplyNode*>(pOldNode);
    // Only OpenGL multiplies: elsewhere the world shows unlit.
    const bool drawn = !m_image.isNull() && window() != nullptr
        && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    if (!drawn) {
        delete pNode;
        m_imageChanged = true;
        return nullptr;
    }
    if (pNode == nullptr)
        pNode = new TLightMultiplyNode;
    if (m_imageChanged) {
        pNode->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::CreateTextureOptions()));
        m_imageChanged = false;
    }
    pNode->setRect(QRectF(0, 0, m_image.width(), m_image.height()), smooth());
    return pNode;
}

}  // namespace marok::worldmap
