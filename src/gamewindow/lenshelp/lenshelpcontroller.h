#pragma once

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

// The state of the lens-help panel and where it stands. The panel item is made by the manager
// while the mode is on and reads this controller through its "controller" property.
class TLenshelpController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lenshelpVisible READ lenshelpVisible NOTIFY lenshelpVisibleChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY contentChanged)
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    Q_PROPERTY(QRectF triggerRect READ triggerRect NOTIFY contentChanged)

public:
    // The gap between the panel and the rectangle it explains.
    static constexpr qreal PANEL_GAP = 6;

    TLenshelpController(QQmlEngine* pEngine, QQuickItem* pPanelParent);

    QQmlEngine* engine() const { return m_pEngine; }
    QQuickItem* panelParent() const { return m_pPanelParent; }
    QQuickItem* panelItem() const { return m_pPanelItem; }
    void setPanelItem(QQuickItem* pPanelItem);

    bool lenshelpVisible() const { return m_lenshelpVisible; }
    QString caption() const { return m_caption; }
    QString content() const { return m_content; }
    QRectF triggerRect() const { return m_triggerRect; }

    // `triggerRect` is in scene coordinates.
    void show(const QString& caption, const QString& content, const QRectF& triggerRect);
    void hide();

Q_SIGNALS:
    void lenshelpVisibleChanged();
    void contentChanged();

private:
    void setLenshelpVisible(bool visible);
    // Right of the rectangle when the panel fits there, else left of it; kept inside the parent.
    void placePanel();

    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pPanelParent;
    QPointer<QQuickItem> m_pPanelItem;
    bool m_lenshelpVisible = false;
    QString m_caption;
    QString m_content;
    QRectF m_triggerRect;
};

}  // namespace marok::gamewindow
