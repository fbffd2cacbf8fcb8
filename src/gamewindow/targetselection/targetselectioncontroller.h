#pragma once

#include "input/gameaction.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

// The name under which the target selection controller is a property of the QML engine's root
// context.
extern const QString TARGET_SELECTION_CONTROLLER_PROPERTY_NAME;

// Put in front of all input of the application while the player points at a target. Buttons
// already held when the selection started do not end it when they are released; the next
// other button's release, or Escape, does. The events that end it are consumed.
class TTargetSelectionEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TTargetSelectionEventFilter(QObject* pParent = nullptr);
    ~TTargetSelectionEventFilter() override;

    void setHeldMouseButtons(Qt::MouseButtons buttons) { m_heldMouseButtons = buttons; }
    Qt::MouseButtons getHeldMouseButtons() const { return m_heldMouseButtons; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

Q_SIGNALS:
    void targetSelectionFinished();

private:
    Qt::MouseButtons m_heldMouseButtons = Qt::NoButton;
};

// Runs a target selection: the game client starts it when a session asks for a target; its end
// turns the cursor back and is published as action 79, so that whoever started it can clean
// up. Which view takes the target, and the dialogs that start a selection themselves, come with
// the game window.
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
    // Puts the filter in front of the application's input, taking the buttons held now as
    // held, and shows the target cursor.
    void startTargetSelection();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    // Action 77, published by whatever needs a target (use-with), starts a selection.
    void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private Q_SLOTS:
    // Removes the filter from the application, turns the cursor back and publishes action 79.
    void onTargetSelectionFinished();

private:
    TTargetSelectionEventFilter* m_pEventFilter;
    QPointer<QQmlEngine> m_pEngine;
    QPointer<QQuickItem> m_pGameWindowItem;
};

}  // namespace marok::gamewindow
