/*
 * Holds one creature's HUD item and moves it with the creature. setRenderInfo only stores the
 * frame's values; update hands them to the binding object and the item, so it has to run second.
 * While the item is still being created, update returns early and the stored values wait.
 */
#include "gamewindow/mapwindow/creaturehudcontroller.h"

#include "gamewindow/mapwindow/creaturehudqmlrenderinfo.h"

#include <QQuickItem>
#include <QVariant>

#include <cmath>

namespace marok::worldmap {

TCreatureHUDController::TCreatureHUDController(
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pParentItem)
    : m_item(std::move(pIncubator))
    , m_pParentItem(pParentItem)
    , m_pQmlRenderInfo(std::make_shared<TCreatureHUDQmlRenderInfo>())
{
}

TCreatureHUDController::~TCreatureHUDController() = default;

void TCreatureHUDController::setRenderInfo(const TCreatureHUDRenderInfo& info, const QRectF& fieldSquare,
                                           float scaleFactor)
{
    m_renderInfo = info;
    // The camera's scale replaces the one in the copied record, so this must follow the copy.
    m_renderInfo.scaleFactor = scaleFactor;
    m_fieldSquare = fieldSquare;
}

void TCreatureHUDController::update()
{
    if (m_item.takeWhenReady()) {
        QQuickItem* pItem = m_item.item();
        // Set before the parent, so the item has its data once it enters the scene.
        pItem->setProperty("creatureHUDInfo", QVariant::fromValue<QObject*>(m_pQmlRenderInfo.get()));
        pItem->setParentItem(m_pParentItem);
    }
    QQuickItem* pItem = m_item.item();
    if (pItem == nullptr)
        return;
    m_pQmlRenderInfo->update(m_renderInfo);
    const bool ownCharacter = m_renderInfo.isOwnCharacter != 0;
    if (ownCharacter != m_isOwnCharacter) {
        m_isOwnCharacter = ownCharacter;
        pItem->setProperty("z", ownCharacter ? OWN_CHARACTER_Z : 0);
    }
    // Whole pixels: x 100 and width 64 give floor(100 + 32 - 16 + 0.5) = 116.
    const QPointF position(std::floor(m_fieldSquare.x() + m_fieldSquare.width() * 0.5 - 16 + 0.5),
                           std::floor(m_fieldSquare.y()));
    if (position != pItem->position())
        pItem->setPosition(position);
}

}  // namespace marok::worldmap
