/*
 * Holds the state of one text item between the overlay, which sets text, wished place and
 * visibility, and the QML item, which reads properties and writes back its size. Setters that
 * signal do so only on a real change, so repeating a value each frame costs QML nothing. Within a
 * frame the text comes first, then the wished place, which depends on the size, and then the final
 * place and visibility.
 */
#include "gamewindow/mapwindow/speechbubblecontroller.h"

#include "shared/displayvalues.h"

#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace marok::worldmap {

TSpeechBubbleController::TSpeechBubbleController(
    std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pOverlay)
    : m_item(std::move(pIncubator))
    , m_pOverlay(pOverlay)
{
}

TSpeechBubbleController::~TSpeechBubbleController() = default;

bool TSpeechBubbleController::getShowBoundingRect() const
{
    return marok::shared::displayValues.showSpeechBubbleBoundingRect;
}

// The width is capped before the comparison: with a maximum of 200, a report of 260 by 30 is kept
// as 200 by 30, and repeating it sends no signal.
void TSpeechBubbleController::setCalculatedSize(const QSize& size)
{
    const QSize capped(std::min(size.width(), m_maximumWidth), size.height());
    if (capped == m_calculatedSize)
        return;
    m_calculatedSize = capped;
    Q_EMIT sizeChanged();
}

void TSpeechBubbleController::setTextColor(const QColor& color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    Q_EMIT formatChanged();
}

void TSpeechBubbleController::setStyleColor(const QColor& color)
{
    if (color == m_styleColor)
        return;
    m_styleColor = color;
    Q_EMIT formatChanged();
}

void TSpeechBubbleController::setIsHtmlText(bool isHtml)
{
    if (isHtml == m_isHtmlText)
        return;
    m_isHtmlText = isHtml;
    Q_EMIT formatChanged();
}

void TSpeechBubbleController::setMaximumWidth(int width)
{
    if (width == m_maximumWidth)
        return;
    m_maximumWidth = width;
    Q_EMIT maximumWidthChanged();
}

// Escaping must come before line breaks become tags, or the tags would be escaped too. An inactive
// call leaves the old text and colour in place, since the overlay hides an idle controller anyway.
void TSpeechBubbleController::applyText(bool active, const QString& text, const QColor& color, bool isHtml)
{
    if (!active) {
        m_idleThisFrame = true;
        return;
    }
    // Every text is shown as rich text: plain ones are escaped, so that their characters show
    // literally, and keep their line breaks.
    const QString shown = isHtml ? text : text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    setTextColor(color);
    if (shown != m_text) {
        m_text = shown;
        Q_EMIT textChanged();
    }
    m_idleThisFrame = false;
}

// Uses the size known at this moment. A view point of (10, 50) and a size of 81 by 20 give (-31,
// 30): floor takes -30.5 down, where a cast alone would give -30.
void TSpeechBubbleController::setWishedPositionAbove(const QPoint& viewPoint)
{
    m_wishedPosition = QPoint(int(std::floor(viewPoint.x() - m_calculatedSize.width() / 2.0)),
                              int(std::floor(viewPoint.y() - double(m_calculatedSize.height()))));
}

void TSpeechBubbleController::moveTo(const QPoint& position)
{
    if (position == m_position)
        return;
    m_position = position;
    Q_EMIT positionChanged();
}

void TSpeechBubbleController::setVisible(bool visible)
{
    if (visible == m_isVisible)
        return;
    m_isVisible = visible;
    Q_EMIT visibleChanged();
}

void TSpeechBubbleController::takeItemWhenReady()
{
    if (!m_item.takeWhenReady())
        return;
    QQuickItem* pItem = m_item.item();
    pItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
    // The parent is set last, so that the item has its controller before it joins the overlay.
    pItem->setParentItem(m_pOverlay);
}

}  // namespace marok::worldmap
