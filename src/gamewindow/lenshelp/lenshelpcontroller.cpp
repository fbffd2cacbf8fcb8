/*
 * Holds the text and trigger rectangle of the help being shown and places the panel beside that
 * rectangle. The panel reads the texts through the properties, and its resulting size changes come
 * back to placePanel, so the position settles after the layout does. The panel may be missing or
 * replaced at any time, and the state is kept without it.
 */
#include "gamewindow/lenshelp/lenshelpcontroller.h"

#include <QQuickItem>

#include <algorithm>

namespace marok::gamewindow {

TLenshelpController::TLenshelpController(QQmlEngine* pEngine, QQuickItem* pPanelParent)
    : m_pEngine(pEngine)
    , m_pPanelParent(pPanelParent)
{
}

void TLenshelpController::setPanelItem(QQuickItem* pPanelItem)
{
    // The old panel must no longer trigger placement once another one is set.
    if (m_pPanelItem)
        disconnect(m_pPanelItem, nullptr, this, nullptr);
    m_pPanelItem = pPanelItem;
    if (!m_pPanelItem)
        return;
    // The panel's size follows its texts, so its place follows its size.
    connect(m_pPanelItem, &QQuickItem::widthChanged, this, &TLenshelpController::placePanel);
    connect(m_pPanelItem, &QQuickItem::heightChanged, this, &TLenshelpController::placePanel);
    placePanel();
}

void TLenshelpController::show(const QString& caption, const QString& content, const QRectF& triggerRect)
{
    m_caption = caption;
    m_content = content;
    m_triggerRect = triggerRect;
    // Told before placing, so that bindings on the texts can resize the panel first.
    Q_EMIT contentChanged();
    // Must precede placePanel, which does nothing while the help is hidden.
    setLenshelpVisible(true);
    placePanel();
}

void TLenshelpController::hide()
{
    setLenshelpVisible(false);
    m_caption.clear();
    m_content.clear();
    Q_EMIT contentChanged();
}

void TLenshelpController::setLenshelpVisible(bool visible)
{
    if (m_lenshelpVisible == visible)
        return;
    m_lenshelpVisible = visible;
    Q_EMIT lenshelpVisibleChanged();
}

void TLenshelpController::placePanel()
{
    if (!m_pPanelItem || !m_pPanelParent || !m_lenshelpVisible)
        return;
    // The trigger rectangle is in scene coordinates, while the panel's position is relative to its
    // parent.
    const QRectF rect = m_pPanelParent->mapRectFromScene(m_triggerRect);
    const qreal width = m_pPanelItem->width();
    const qreal height = m_pPanelItem->height();
    const qreal parentWidth = m_pPanelParent->width();
    const qreal parentHeight = m_pPanelParent->height();
    qreal x = rect.right() + PANEL_GAP;
    // With a parent 800 wide, a panel of 200 and a trigger from 650 to 700, x starts at 706; 906
    // exceeds 800, so the panel goes left to 444.
    if (x + width > parentWidth)
        x = rect.left() - PANEL_GAP - width;
    // The lower bound is applied last, so a panel larger than its parent starts at 0 and keeps its
    // beginning in view.
    x = std::max<qreal>(0, std::min(x, parentWidth - width));
    const qreal y = std::max<qreal>(0, std::min(rect.top(), parentHeight - height));
    m_pPanelItem->setPosition(QPointF(x, y));
}

}  // namespace marok::gamewindow
