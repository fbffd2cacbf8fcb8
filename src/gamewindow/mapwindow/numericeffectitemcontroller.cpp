/*
 * Feeds one field's numbers to a QML item that may not exist yet: place and entries are stored at
 * once, and takeItemWhenReady connects the item when it arrives. The item reads entries by index
 * and learns from itemsChanged to read them again.
 */
#include "gamewindow/mapwindow/numericeffectitemcontroller.h"

#include <QQuickItem>
#include <QVariant>

namespace marok::worldmap {

TNumericEffecstItemController::TNumericEffecstItemController(
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pOverlay)
    : m_item(std::move(pIncubator))
    , m_pOverlay(pOverlay)
{
}

TNumericEffecstItemController::~TNumericEffecstItemController() = default;

// Guards the index QML passes in: with 2 entries, 0 and 1 give a pointer, while -1 and 2 give null
// and so the getters' empty values. The pointer holds only until setItems replaces the vector.
const effects::TNumericalEffectRenderEntry* TNumericEffecstItemController::entryAt(int index) const
{
    if (index < 0 || index >= getItemCount())
        return nullptr;
    return &m_items[static_cast<std::size_t>(index)];
}

QString TNumericEffecstItemController::getTextForIndex(int Index) const
{
    const auto* pEntry = entryAt(Index);
    return pEntry != nullptr ? pEntry->text : QString();
}

QColor TNumericEffecstItemController::getColorForIndex(int Index) const
{
    const auto* pEntry = entryAt(Index);
    return pEntry != nullptr ? pEntry->color : QColor();
}

double TNumericEffecstItemController::getEffectPercentForIndex(int Index) const
{
    const auto* pEntry = entryAt(Index);
    return pEntry != nullptr ? pEntry->progress : 0.0;
}

void TNumericEffecstItemController::setPosition(const QPoint& position)
{
    m_position = position;
    if (QQuickItem* pItem = m_item.item()) {
        pItem->setPosition(position);
        Q_EMIT itemsChanged();
    }
}

void TNumericEffecstItemController::setItems(const std::vector<effects::TNumericalEffectRenderEntry>& items)
{
    m_items = items;
    Q_EMIT itemsChanged();
}

void TNumericEffecstItemController::takeItemWhenReady()
{
    if (!m_item.takeWhenReady())
        return;
    QQuickItem* pItem = m_item.item();
    pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    pItem->setProperty("outerParent", QVariant::fromValue<QObject*>(m_pOverlay));
    // While there was no item, setPosition could only store the place, so it is applied now. The
    // parent comes last, so that the item joins the overlay with controller and place set.
    pItem->setPosition(m_position);
    pItem->setParentItem(m_pOverlay);
}

}  // namespace marok::worldmap
