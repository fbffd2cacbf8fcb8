#pragma once

#include "gameactions/gameaction.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QMouseEvent;
class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

// The name under which the target selection controller is a property of the QML engine's root
// context.
extern const QString TARGET_SELECTION_CONTROLLER_PROPERTY_NAME;

// Put in front of all input of the application while the player points at a target. It decides
// on what reaches the windows; the windows' own delivery to their items passes untouched, so
// that each input is judged once. Escape's press is swallowed and its release ends the
// selection. Moves, wheel, hover and every other event pass; presses are swallowed. Any
// button's release ends the selection: a button that was already down at the start has its
// release passed on, so that the control that saw the press sees it too; a left release selects
// the target item under it.
class TTargetSelectionEventFilter : public QObject
{
    Q_OBJECT

public:
    // Searches the target items below `pGameWindowItem`.
    explicit TTargetSelectionEventFilter(QQuickItem* pGameWindowItem, QObject* pParent = nullptr);
    ~TTargetSelectionEventFilter() override;

    // Starts judging input, with the buttons that are down now.
    void beginSelection(Qt::MouseButtons heldButtons);
    Qt::MouseButtons getHeldMouseButtons() const { return m_heldMouseButtons; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    // Emitted once per selection; the controller removes the filter on a later turn.
    void targetSelectionFinished();

private:
    bool filterMouseRelease(QObject* pWindow, const QMouseEvent& event);
    void selectTargetAt(QObject* pWindow, const QPointF& windowPoint);
    void finish();

    QPointer<QQuickItem> m_pGameWindowItem;
    Qt::MouseButtons m_heldMouseButtons = Qt::NoButton;
    bool m_selecting = false;
};

// Runs a target selection: action 77 starts it unless a dialog is open; its end turns the
// cursor back and is published as action 79, so that whoever started it can clean up.
class TTargetSelectionController : public QObject
{
    Q_OBJECT

public:
    // A simple action: the selection ended, with or without a target.
    static constexpr int TARGET_SELECTION_FINISHED_ACTION_TYPE_ID = 79;

    // Publishes itself to QML when an engine is given, and takes itself back when it goes.
    TTargetSelectionController(QQmlEngine* pEngine, QQuickItem* pGameWindowItem, QObject* pParent = nullptr);
    ~TTargetSelectionController() override;

    TTargetSelectionEventFilter* getEventFilter() const { return m_pEventFilter; }
    bool isSelecting() const { return m_selecting; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    // Action 77, published by whatever needs a target (the session's request, use-with, the
    // dialogs that pick an object). With a dialog open it is answered with 79 at once.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private Q_SLOTS:
    // Removes the filter from the application, turns the cursor back and publishes action 79.
    void onTargetSelectionFinished();

private:
    void startTargetSelection();
    void setTargetCursor(bool shown);

    TTargetSelectionEventFilter* m_pEventFilter;
    QPointer<QQmlEngine> m_pEngine;
    bool m_selecting = false;
};

}  // namespace marok::gamewindow
