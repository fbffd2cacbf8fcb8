/*
 * Paints an analyser's line graph into an image and shows that image as one textured scene graph
 * node. The setters, a change of the series and a resize all end in redraw(), which asks for a
 * polish. updatePolish() then paints m_picture and calls update(), and updatePaintNode() hands the
 * picture to the node. m_pictureChanged carries the news between those two steps, so a frame
 * without a new picture keeps its texture.
 */
#include "gamewindow/analysers/analysergraphplot.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QVector2D>
#include <QtQml>

#include <algorithm>
#include <cmath>
#include <utility>

namespace marok::gamewindow {

TAnalyserGraphPlot::TAnalyserGraphPlot(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    // Without this flag the scene graph does not call updatePaintNode() and the item stays blank.
    setFlag(ItemHasContents, true);
}

void TAnalyserGraphPlot::setPoints(const QVariantList& points)
{
    m_points = points;
    Q_EMIT pointsChanged();
    redraw();
}

void TAnalyserGraphPlot::setMaximumY(double maximumY)
{
    if (maximumY == m_maximumY)
        return;
    m_maximumY = maximumY;
    Q_EMIT maximumYChanged();
    redraw();
}

void TAnalyserGraphPlot::setSeries(TAnalyserGraphSeries* pSeries)
{
    if (pSeries == m_pSeries)
        return;
    // The old series is let go first; otherwise its changes would go on redrawing an item that no
    // longer shows it.
    disconnect(m_seriesConnection);
    m_pSeries = pSeries;
    if (pSeries != nullptr)
        m_seriesConnection = connect(pSeries, &TAnalyserGraphSeries::changed, this, &TAnalyserGraphPlot::redraw);
    Q_EMIT seriesChanged();
    redraw();
}

void TAnalyserGraphPlot::setColor(QColor& member, const QColor& color)
{
    if (color == member)
        return;
    member = color;
    Q_EMIT colorsChanged();
    redraw();
}

void TAnalyserGraphPlot::setLineColor(const QColor& color)
{
    setColor(m_lineColor, color);
}

void TAnalyserGraphPlot::setBackgroundColor(const QColor& color)
{
    setColor(m_backgroundColor, color);
}

void TAnalyserGraphPlot::setBorderColor(const QColor& color)
{
    setColor(m_borderColor, color);
}

void TAnalyserGraphPlot::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        redraw();
}

void TAnalyserGraphPlot::redraw()
{
    // A hidden item only notes that it is out of date; itemChange() asks for the polish once it
    // shows again.
    if (!isVisible()) {
        m_redrawWhenShown = true;
        return;
    }
    // Several changes before the next frame draw once.
    polish();
}

void TAnalyserGraphPlot::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // The flag is cleared only when the item becomes visible: for any other change the && stops
    // before the exchange, and a pending redraw is kept.
    if (change == ItemVisibleHasChanged && value.boolValue && std::exchange(m_redrawWhenShown, false))
        polish();
}

void TAnalyserGraphPlot::updatePolish()
{
    const int pictureWidth = int(std::floor(width()));
    const int pictureHeight = int(std::floor(height()));
    // An item smaller than one pixel either way has nothing to paint. The null picture makes
    // updatePaintNode() drop its node.
    if (pictureWidth <= 0 || pictureHeight <= 0) {
        m_picture = QImage();
        m_pictureChanged = true;
        update();
        return;
    }
    if (m_picture.size() != QSize(pictureWidth, pictureHeight))
        m_picture = QImage(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(m_backgroundColor);
    QPainter painter(&m_picture);
    // One-pixel lines take the painter's cheap path for thin lines.
    QPen pen(m_borderColor, 1.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // The half-pixel inset centres the stroke on the outermost pixels: at a width of 100 the frame
    // runs from 0.5 to 99.5.
    painter.drawRect(QRectF(0.5, 0.5, pictureWidth - 1.0, pictureHeight - 1.0));
    const QVariantList& points = m_pSeries ? m_pSeries->points() : m_points;
    const double maximumY = m_pSeries ? m_pSeries->maximumY() : m_maximumY;
    const int count = points.size();
    if (count >= 2 && maximumY > 0.0) {
        // Values are read as the view gives them; a point that is no vector counts as (0, 0).
        const QVector2D firstPoint = points.first().value<QVector2D>();
        const double first = firstPoint.x();
        const double span = points.last().value<QVector2D>().x() - first;
        // Guards the division below, and leaves only the frame when the last point does not lie
        // right of the first.
        if (span > 0.0) {
            m_line.resize(count);
            for (int i = 0; i < count; ++i) {
                const QVector2D point = i == 0 ? firstPoint : points.at(i).value<QVector2D>();
                const double share = std::clamp(point.y() / maximumY, 0.0, 1.0);
                // Keeps the line one pixel inside the edges. In a picture of 102 by 52, a point
                // halfway along the span at half the maximum lands at x = 1 + 0.5 * 100 = 51 and y
                // = 52 - 1 - 0.5 * 50 = 26.
                m_line[i] = QPointF(1.0 + (point.x() - first) / span * (pictureWidth - 2.0),
                                    pictureHeight - 1.0 - share * (pictureHeight - 2.0));
            }
            painter.setRenderHint(QPainter::Antialiasing, true);
            pen.setColor(m_lineColor);
            painter.setPen(pen);
            painter.drawPolyline(m_line.constData(), count);
        }
    }
    // Ended before painted() goes out, so a receiver that reads picture() gets a finished image.
    painter.end();
    m_pictureChanged = true;
    ++m_paintCount;
    Q_EMIT painted();
    update();
}

QSGNode* TAnalyserGraphPlot::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* /*pData*/)
{
    auto* pNode = static_cast<QSGImageNode*>(pOldNode);
    if (m_picture.isNull()) {
        delete pNode;
        return nullptr;
    }
    if (pNode == nullptr) {
        pNode = window()->createImageNode();
        pNode->setOwnsTexture(true);
        // A new node has no texture yet, so it needs one even if the picture has not changed since
        // the last upload.
        m_pictureChanged = true;
    }
    if (m_pictureChanged) {
        pNode->setTexture(window()->createTextureFromImage(m_picture));
        m_pictureChanged = false;
    }
    pNode->setRect(QRectF(0, 0, m_picture.width(), m_picture.height()));
    return pNode;
}

}  // namespace marok::gamewindow
