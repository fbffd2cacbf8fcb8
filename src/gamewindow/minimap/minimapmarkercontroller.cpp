#include "gamewindow/minimap/minimapmarkercontroller.h"

#include "gamewindow/minimap/minimapmarkerqmlrenderinfo.h"

#include <QMetaObject>
#include <QQuickItem>
#include <QVariant>

namespace marok::minimap {

TMinimapMarkerController::TMinimapMarkerController(
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pParentItem)
    : m_item(pIncubator)
    , m_pParentItem(pParentItem)
    , m_pInfo(std::make_shared<TMinimapMarkerQmlRenderInfo>())
{
    if (!pIncubator)
        return;
    if (pIncubator->isReady())
        updateMarkerItem();
    else if (pIncubator->isLoading())
        // Taking the item releases the incubator, which must not happen inside its own
        // status change: the item is taken on the next turn of the event loop.
        pIncubator->onReady = [this] {
            QMetaObject::invokeMethod(this, &TMinimapMarkerController::updateMarkerItem, Qt::QueuedConnection);
        };
}

TMinimapMarkerController::~TMinimapMarkerController() = default;

void TMinimapMarkerController::setPosition(int x, int y)
{
    m_x = x;
    m_y = y;
}

void TMinimapMarkerController::updateMarkerItem()
{
    if (m_item.takeWhenReady()) {
        QQuickItem* pItem = m_item.item();
        pItem->setProperty("minimapMarkerInfo", QVariant::fromValue<QObject*>(m_pInfo.get()));
        pItem->setParentItem(m_pParentItem);
    }
    QQuickItem* pItem = m_item.item();
    if (pItem == nullptr)
        return;
    const QPointF wanted(m_x - ITEM_OFFSET, m_y - ITEM_OFFSET);
    if (wanted != pItem->position())
        pItem->setPosition(wanted);
}

}  // namespace marok::minimap
