#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QVector>

namespace marok::gamewindow {

// The points of one analyser graph, (minutes ago, value) as QVector2D, and the largest value its y
// axis shows, kept by the graph's controller. A graph item given the series reads them in place
// when told of a change: handed through a view's properties, a list of 60 points became a script
// array and a list again on every refresh.
class TAnalyserGraphSeries : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double maximumY READ maximumY NOTIFY changed FINAL)

public:
    const QVariantList& points() const { return m_points; }
    double maximumY() const { return m_maximumY; }

    // For the controller, which writes the points in place and then tells of the change.
    QVariantList& editablePoints() { return m_points; }
    void setMaximumY(double maximumY) { m_maximumY = maximumY; }
    void announceChange() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    QVariantList m_points;
    double m_maximumY = 1.0;
};

// The line of an analyser's graph: (minutes ago, value) points under a fixed maximum, drawn on a
// filled, framed background. The picture is drawn once per change, in the item's polish before
// the next frame, and handed to the scene graph as an image: a graph changes every few seconds,
// and drawing it here costs a fraction of scripting the same strokes on a canvas. Given a series,
// the item draws the series' points under its maximum in place of its own points and maximum.
class TAnalyserGraphPlot : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged FINAL)
    Q_PROPERTY(double maximumY READ maximumY WRITE setMaximumY NOTIFY maximumYChanged FINAL)
    Q_PROPERTY(marok::gamewindow::TAnalyserGraphSeries* series READ series WRITE setSeries NOTIFY seriesChanged FINAL)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY colorsChanged FINAL)
    // How many times the line was drawn; tests read it to see that a change reaches the picture.
    Q_PROPERTY(int paintCount READ paintCount NOTIFY painted FINAL)

public:
    explicit TAnalyserGraphPlot(QQuickItem* pParent = nullptr);

    QVariantList points() const { return m_points; }
    void setPoints(const QVariantList& points);
    double maximumY() const { return m_maximumY; }
    void setMaximumY(double maximumY);
    TAnalyserGraphSeries* series() const { return m_pSeries; }
    void setSeries(TAnalyserGraphSeries* pSeries);
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    int paintCount() const { return m_paintCount; }

    // The picture as last drawn (empty before the first polish of a visible, sized item).
    const QImage& picture() const { return m_picture; }

Q_SIGNALS:
    void pointsChanged();
    void maximumYChanged();
    void seriesChanged();
    void colorsChanged();
    void painted();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void redraw();
    void setColor(QColor& member, const QColor& color);

    QVariantList m_points;
    double m_maximumY = 1.0;
    QPointer<TAnalyserGraphSeries> m_pSeries;
    QMetaObject::Connection m_seriesConnection;
    QColor m_lineColor = Qt::yellow;
    QColor m_backgroundColor = Qt::black;
    QColor m_borderColor = Qt::gray;
    QImage m_picture;
    // The line's points in the picture, kept between changes.
    QVector<QPointF> m_line;
    bool m_pictureChanged = false;
    // A hidden graph (a view without premium) draws once it shows, what it shows then: its series
    // changes every few seconds, and a polish draws hidden items too.
    bool m_redrawWhenShown = false;
    int m_paintCount = 0;
};

}  // namespace marok::gamewindow
