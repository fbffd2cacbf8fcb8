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
    update();
}

void TLightmapPaintedItem::repaint()
{
    if (const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr) {
        if (width() != pLightMap->getWidth() || height() != pLightMap->getHeight())
            setSize(QSizeF(pLightMap->getWidth(), pLightMap->getHeight()));
    }
    update();
}

void TLightmapPaintedItem::paint(QPainter* pPainter)
{
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    if (!pLightMap || pPainter == nullptr)
        return;
    const QImage image = pLightMap->toImage();
    if (width() != image.width() || height() != image.height())
        setSize(QSizeF(image.width(), image.height()));
    pPainter->drawImage(QPointF(0, 0), image);
}

}  // namespace marok::worldmap
