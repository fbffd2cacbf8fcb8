#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <memory>

class QQmlContext;

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
}  // namespace marok::appearances

namespace marok::gameactions {
class TGameActionMoveObject;
}

namespace marok::input {
}

namespace marok::gamewindow {

class TDragAndDropControllerEventFilter;

// Runs the drag of a game object over the whole game window, without the platform's drag: a
// source hands over its move action, the dragged object's picture follows the cursor, and an
// application-wide filter tells the QML drop areas under the cursor. The drop area that gets
// the drop takes the move action, completes it with its own target and publishes it. A drag
// that ends anywhere else leaves nothing behind but the unclaimed action.
class TDragAndDropController : public QObject
{
    Q_OBJECT

public:
    // The root-context property under which drag sources and drop targets find the controller.
    static const QString CONTEXT_PROPERTY_NAME;

    // `pDragIcon` shows the dragged object: its properties "typeid", "cumulativeCount",
    // "liquidType" and "hookDirection" describe it while it is visible.
    TDragAndDropController(QQuickItem* pGameWindowItem, QQuickItem* pDragIcon,
                           const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory,
                           QObject* pParent = nullptr);
    // Ends a running drag quietly.
    ~TDragAndDropController() override;

    // The controller the context's property names; null when it is missing or something else.
    static TDragAndDropController* fromQmlContext(QQmlContext* pContext);

    // Starts a drag from `pSource` (the item that holds the mouse), replacing the payload of any
    // earlier one.
    void startDrag(QObject* pSource, std::shared_ptr<gameactions::TGameActionMoveObject> pPayload);
    // The payload, once: the controller no longer holds it, and the source lets the mouse go.
    std::shared_ptr<gameactions::TGameActionMoveObject> takeDragData();

    bool isDragging() const { return m_dragging; }
    // The modifiers held when the last drag was dropped.
    Qt::KeyboardModifiers dropModifiers() const { return m_dropModifiers; }
    const TDragAndDropControllerEventFilter& eventFilter() const { return *m_pEventFilter; }

Q_SIGNALS:
    // For QML; the controller itself never emits it.
    void dragDropped();

private Q_SLOTS:
    void onDragAndDropEventFilterFinished();
    void onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void onDragAndDropMousePositionChanged();

private:
    void setDragCursor(bool shown);
    void releaseSource();
    void setIconInstance(std::shared_ptr<appearances::TAppearanceInstance> pInstance);

    std::shared_ptr<gameactions::TGameActionMoveObject> m_pPayload;
    QPointer<QQuickItem> m_pSource;
    TDragAndDropControllerEventFilter* m_pEventFilter;
    QPointer<QQuickItem> m_pGameWindowItem;
    QPointer<QQuickItem> m_pDragIcon;
    Qt::KeyboardModifiers m_dropModifiers = Qt::NoModifier;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<appearances::TAppearanceInstance> m_pIconInstance;
    bool m_dragging = false;
};

}  // namespace marok::gamewindow
