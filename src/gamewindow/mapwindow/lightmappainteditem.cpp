#include "gamewindow/mapwindow/lightmappainteditem.h"

#include "game/igamesession.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/lightmap.h"

#include <QImage>
#include <QPainter>

namespace marok::worldmap {

TLightmapPaintedItem::TLightmapPaintedItem(QQuickItem* pParent)
    : QQuickPaintedItem(pParent)
{
}

TLightmapPaintedItem::~TLightmapPaintedItem() = default;

void TLightmapPaintedItem::setGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    m_pViewport = pGameSession ? pGameSession->getWorldMapViewport() : nullptr;
    m_pRenderProvider = pGameSession ? pGameSession->getWorldMapRenderProvider() : nullptr;
    m_image = QImage();
    update();
}

bool TLightmapPaintedItem::repaint()
{
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    if (!pLightMap) {
        if (m_image.isNull())
            return false;
        m_image = QImage();
        update();
        return true;
    }
    // The light map is built anew every frame, mostly with the same colours: it is compared with
    // the picture painted last in place, and only a change is written and uploaded.
    const bool changed = pLightMap->writeImage(m_image);
    if (!m_image.isNull() && (width() != m_image.width() || height() != m_image.height()))
        setSize(QSizeF(m_image.width(), m_image.height()));
    if (changed)
        update();
    return changed;
}

void TLightmapPaintedItem::paint(QPainter* pPainter)
{
    if (m_image.isNull() || pPainter == nullptr)
        return;
    pPainter->drawImage(QPointF(0, 0), m_image);
}

}  // namespace marok::worldmap
