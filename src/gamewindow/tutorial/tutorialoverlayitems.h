#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <memory>

namespace marok::gamewindow {

// What a tutorial hint says at one marker. The first text is kept for completeness; the overlay
// shows the HTML text beside the marker, on the side its anchor names.
struct TTutorialMarkerHint
{
    int markerId = 0;
    QString title;
    QString htmlText;
    QString textAnchor;
    bool showBorder = false;
};

// One QML item of the tutorial overlay, owned: when the holder goes, the item leaves the scene at
// once and is deleted later, as QML may still be running one of its handlers.
class TTutorialOverlayHeldItem : public QObject
{
    Q_OBJECT

public:
    explicit TTutorialOverlayHeldItem(QQuickItem* pItem);
    ~TTutorialOverlayHeldItem() override;

    QQuickItem* item() const { return m_pItem; }
    // The item's rectangle; each value is written only when it changed.
    void setGeometry(const QRectF& rectangle);
    // Writes the property only when its value changed, so that an unchanged frame costs no
    // binding updates.
    void setProperty(const char* name, const QVariant& value);

private:
    QPointer<QQuickItem> m_pItem;
};

// The highlight at one marker, with its hint text.
class TTutorialOverlayItemController : public TTutorialOverlayHeldItem
{
    Q_OBJECT

public:
    using TTutorialOverlayHeldItem::TTutorialOverlayHeldItem;
    ~TTutorialOverlayItemController() override;

    void applyHint(const TTutorialMarkerHint& hint, const QString& caption);
    // The middle of the item, where the mouse trail points.
    QPointF centre() const;
};

// One area that swallows the mouse where the tutorial does not point.
class TTutorialOverlayMouseFilterController : public TTutorialOverlayHeldItem
{
    Q_OBJECT

public:
    using TTutorialOverlayHeldItem::TTutorialOverlayHeldItem;
    ~TTutorialOverlayMouseFilterController() override;
};

// The animated mouse that goes from one marker to another.
class TTutorialOverlayMouseTrailAnimationController : public TTutorialOverlayHeldItem
{
    Q_OBJECT

public:
    enum EAnimationType : int { None = 0, DragAndDrop = 1, MultiUse = 2 };

    using TTutorialOverlayHeldItem::TTutorialOverlayHeldItem;
    ~TTutorialOverlayMouseTrailAnimationController() override;

    // A point whose item is gone stays where it was.
    void update(std::weak_ptr<TTutorialOverlayItemController> pSource,
                std::weak_ptr<TTutorialOverlayItemController> pDestination, int animationType);
    static QString animationTypeName(int animationType);

private:
    std::weak_ptr<TTutorialOverlayItemController> m_pSource;
    std::weak_ptr<TTutorialOverlayItemController> m_pDestination;
    int m_animationType = None;
};

// The hint's HTML as the overlay may show it: everything is escaped but bold, italic,
// underline, line breaks and font colours, so that a hint from a downloaded recording loads no
// image and opens no link.
QString restrictedTutorialHintMarkup(const QString& html);

}  // namespace marok::gamewindow
