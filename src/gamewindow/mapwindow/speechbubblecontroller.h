#pragma once

#include "qmlcomponents/qmlincubation.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>

class QQuickItem;

namespace marok::worldmap {

// One text item over the map window (a screen message or a speech bubble), reused from frame to
// frame: the overlay gives it a text and a place, its QML item reports the size it needs.
class TSpeechBubbleController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ getTextColor NOTIFY formatChanged)
    Q_PROPERTY(QColor styleColor READ getStyleColor NOTIFY formatChanged)
    Q_PROPERTY(bool isHtmlText READ getIsHtmlText NOTIFY formatChanged)
    Q_PROPERTY(bool showBoundingRect READ getShowBoundingRect CONSTANT)
    Q_PROPERTY(bool isVisible READ getIsVisible NOTIFY visibleChanged)
    Q_PROPERTY(int maximumWidth READ getMaximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(QPoint position READ getPosition NOTIFY positionChanged)
    Q_PROPERTY(QSize calculatedSize READ getCalculatedSize WRITE setCalculatedSize NOTIFY sizeChanged)

public:
    TSpeechBubbleController(std::shared_ptr<qmlcomponents::TQmlIncubatorWithCallbackOnReady> pIncubator,
                            QQuickItem* pOverlay);
    ~TSpeechBubbleController() override;

    QString getText() const { return m_text; }
    QColor getTextColor() const { return m_textColor; }
    QColor getStyleColor() const { return m_styleColor; }
    bool getIsHtmlText() const { return m_isHtmlText; }
    bool getShowBoundingRect() const;
    bool getIsVisible() const { return m_isVisible; }
    int getMaximumWidth() const { return m_maximumWidth; }
    QPoint getPosition() const { return m_position; }
    QSize getCalculatedSize() const { return m_calculatedSize; }
    void setCalculatedSize(const QSize& size);
    QQuickItem* item() const { return m_item.item(); }

    void setTextColor(const QColor& color);
    void setStyleColor(const QColor& color);
    void setIsHtmlText(bool isHtml);
    void setMaximumWidth(int width);

    // The frame's text; an inactive one only marks the controller idle.
    void applyText(bool active, const QString& text, const QColor& color, bool isHtml);
    void markIdle() { m_idleThisFrame = true; }
    bool isIdleThisFrame() const { return m_idleThisFrame; }
    // Where the bubble would like to stand: its bottom edge centred on the view point.
    void setWishedPositionAbove(const QPoint& viewPoint);
    // A fixed place in overlay pixels.
    void setWishedPosition(const QPoint& position) { m_wishedPosition = position; }
    QPoint getWishedPosition() const { return m_wishedPosition; }
    void moveTo(const QPoint& position);
    void setVisible(bool visible);
    // Takes the item once its creation finished; a failed creation is logged and leaves none.
    void takeItemWhenReady();

Q_SIGNALS:
    void formatChanged();
    void maximumWidthChanged();
    void sizeChanged();
    void positionChanged();
    void visibleChanged();
    void textChanged();

private:
    qmlcomponents::TIncubatedQuickItem m_item;
    QQuickItem* m_pOverlay;
    bool m_isVisible = false;
    bool m_idleThisFrame = false;
    QString m_text;
    QColor m_textColor;
    QColor m_styleColor;
    bool m_isHtmlText = false;
    QPoint m_position{0, 0};
    QSize m_calculatedSize{-1, -1};
    QPoint m_wishedPosition{0, 0};
    int m_maximumWidth = 0;
};

}  // namespace marok::worldmap
