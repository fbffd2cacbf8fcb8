#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QString>

namespace marok::gamewindow {

// "Lenshelp": an invisible hover area that QML lays over an element of the interface. While the
// lens-help mode is on it is enabled and visible, and hovering it shows its caption and content
// beside its bounds, or beside `triggerRect` when that has a size.
class TLenshelpQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QRectF triggerRect READ triggerRect WRITE setTriggerRect NOTIFY triggerRectChanged)

public:
    explicit TLenshelpQuickItem(QQuickItem* pParent = nullptr);
    ~TLenshelpQuickItem() override;

    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString content() const { return m_content; }
    void setContent(const QString& content);
    QRectF triggerRect() const { return m_triggerRect; }
    void setTriggerRect(const QRectF& triggerRect);

    // Whether the mode is on; switching it enables and shows, or disables and hides, every item.
    static bool isLenshelpActive();
    static void setLenshelpActive(bool active);

Q_SIGNALS:
    void captionChanged();
    void contentChanged();
    void triggerRectChanged();

protected:
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;

private:
    QString m_caption;
    QString m_content;
    QRectF m_triggerRect;
};

// Rectangles equal up to the rounding of their coordinates.
bool fuzzyEqualRects(const QRectF& a, const QRectF& b);

}  // namespace marok::gamewindow
