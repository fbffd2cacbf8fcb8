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

void TLightmapPaintedItem::repaint()
{
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider ? m_pRenderProvider->getLightMap() : nullptr;
    QImage image = pLightMap ? pLightMap->toImage() : QImage();
    if (!image.isNull() && (width() != image.width() || height() != image.height()))
        setSize(QSizeF(image.width(), image.height()));
    // The light map is built anew every frame, mostly with the same colours.
    if (image == m_image)
        return;
    m_image = std::move(image);
    update();
}

void TLightmapPaintedItem::paint(QPainter* pPainter)
{
    if (m_image.isNull() || pPainter == nullptr)
        return;
    pPainter->drawImage(QPointF(0, 0), m_image);
}

}  // namespace marok::worldmap
