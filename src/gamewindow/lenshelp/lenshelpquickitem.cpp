/*
 * Implements the hover areas that feed the lens-help panel. Every living item is in one
 * process-wide set, through which setLenshelpActive switches them together; the shared flag gives
 * items created later the same state. Hovering passes the item's texts and its scene rectangle to
 * the manager's controller, and leaving hides them again.
 */
#include "gamewindow/lenshelp/lenshelpquickitem.h"

#include "gamewindow/lenshelp/lenshelpcontroller.h"
#include "gamewindow/lenshelp/lenshelpmanager.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace marok::gamewindow {

namespace {

bool lenshelpActive = false;

QSet<TLenshelpQuickItem*>& lenshelpItems()
{
    static QSet<TLenshelpQuickItem*> items;
    return items;
}

bool fuzzyEqual(qreal a, qreal b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

}  // namespace

bool fuzzyEqualRects(const QRectF& a, const QRectF& b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y()) && fuzzyEqual(a.width(), b.width())
        && fuzzyEqual(a.height(), b.height());
}

TLenshelpQuickItem::TLenshelpQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    // An item loaded while the mode is on must work at once, without waiting for the next switch.
    setEnabled(lenshelpActive);
    setVisible(lenshelpActive);
    lenshelpItems().insert(this);
}

TLenshelpQuickItem::~TLenshelpQuickItem()
{
    // The set holds raw pointers, and setLenshelpActive would otherwise call into a destroyed
    // item.
    lenshelpItems().remove(this);
}

void TLenshelpQuickItem::setCaption(const QString& caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    Q_EMIT captionChanged();
}

void TLenshelpQuickItem::setContent(const QString& content)
{
    if (m_content == content)
        return;
    m_content = content;
    Q_EMIT contentChanged();
}

void TLenshelpQuickItem::setTriggerRect(const QRectF& triggerRect)
{
    if (fuzzyEqualRects(m_triggerRect, triggerRect))
        return;
    m_triggerRect = triggerRect;
    Q_EMIT triggerRectChanged();
}

bool TLenshelpQuickItem::isLenshelpActive()
{
    return lenshelpActive;
}

void TLenshelpQuickItem::setLenshelpActive(bool active)
{
    lenshelpActive = active;
    for (TLenshelpQuickItem* pItem : lenshelpItems()) {
        pItem->setEnabled(active);
        pItem->setVisible(active);
    }
}

void TLenshelpQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    TLenshelpManager* pManager = TLenshelpManager::instance();
    if (pManager == nullptr)
        return;
    // Both sides must be positive; a rectangle with one side of 0 falls back to the item's bounds.
    const bool ownRect = m_triggerRect.width() > 0 && m_triggerRect.height() > 0;
    const QRectF rect = ownRect ? m_triggerRect : boundingRect();
    // The controller expects scene coordinates, while both rectangles are local to this item.
    pManager->controller().show(m_caption, m_content, mapRectToScene(rect));
}

void TLenshelpQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (TLenshelpManager* pManager = TLenshelpManager::instance())
        pManager->controller().hide();
}

}  // namespace marok::gamewindow
