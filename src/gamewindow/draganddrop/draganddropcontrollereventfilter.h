#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointer>

#include <memory>

class QMouseEvent;
class QQuickItem;

namespace marok::gamewindow {

// While a drag of a game object runs, turns the mouse input of the game window into drag
// events posted to the QML drop areas under the cursor: enter and move, leave when the cursor
// leaves one, drop and leave on the release of the left button. Escape, another press, another
// button's release or a change of the application's state ends the drag without a drop. It
// never consumes an event, and judges only what reaches the windows, not their delivery on to
// their items.
class TDragAndDropControllerEventFilter : public QObject
{
    Q_OBJECT

public:
    // The drag's MIME type; drop areas take a drag whose keys hold it.
    static const QString MIME_TYPE;

    TDragAndDropControllerEventFilter(QQuickItem* pGameWindowItem, QObject* pParent = nullptr);
    ~TDragAndDropControllerEventFilter() override;

    // Starts judging input; the owner installs the filter on the application.
    void beginDrag();
    const QMimeData& mimeData() const { return *m_pMimeData; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void dragAndDropEventFilterFinished();
    void dragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);
    void dragAndDropMouseCursorPositionChanged();

private Q_SLOTS:
    void onLastFoundDropAreaDestroyed();

private:
    static bool endsTheDrag(const QEvent& event);
    // Enter, move or leave for the drop area under the event; returns that area.
    QQuickItem* trackDropArea(QObject* pWindow, const QMouseEvent& event);
    void setLastDropArea(QQuickItem* pDropArea);
    void finish();

    QPointer<QQuickItem> m_pGameWindowItem;
    std::unique_ptr<QMimeData> m_pMimeData;
    QQuickItem* m_pLastDropArea = nullptr;
    bool m_dragging = false;
};

}  // namespace marok::gamewindow
