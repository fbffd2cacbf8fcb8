/*
 * Lets the player pick a target item with the mouse. A start action sets the target cursor and
 * puts an event filter in front of the application, which judges window input until a button or
 * Escape is released. The filter's end signal reaches the controller queued; the controller then
 * removes the filter, restores the cursor and publishes the finished action. The chosen item emits
 * its own signal before that, so a directly connected listener learns the target before the end.
 * Both classes keep a selecting flag, and the filter's falls first.
 */
#include "gamewindow/targetselection/targetselectioncontroller.h"

#include "gameactions/combatactions.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "qmlcomponents/itemtreesearch.h"
#include "qmlcomponents/targetselectionquickitem.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace marok::gamewindow {

const QString TARGET_SELECTION_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokTargetSelectionController");

namespace {

bool isMouseEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
        return true;
    default:
        return false;
    }
}

bool isEscape(const QEvent* pEvent)
{
    return static_cast<const QKeyEvent*>(pEvent)->key() == Qt::Key_Escape;
}

}  // namespace

TTargetSelectionEventFilter::TTargetSelectionEventFilter(QQuickItem* pGameWindowItem, QObject* pParent)
    : QObject(pParent)
    , m_pGameWindowItem(pGameWindowItem)
{
}

TTargetSelectionEventFilter::~TTargetSelectionEventFilter() = default;

void TTargetSelectionEventFilter::beginSelection(Qt::MouseButtons heldButtons)
{
    m_heldMouseButtons = heldButtons;
    m_selecting = true;
}

bool TTargetSelectionEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A window hands its input on to its items through the application again.
    if (!m_selecting || !pWatched->isWindowType())
        return false;
    const QEvent::Type type = pEvent->type();
    if (type == QEvent::KeyPress && isEscape(pEvent))
        return true;
    if (type == QEvent::KeyRelease && isEscape(pEvent)) {
        // A key held down can deliver repeated releases. Those are swallowed without ending the
        // selection; the real release ends it.
        if (!static_cast<const QKeyEvent*>(pEvent)->isAutoRepeat())
            finish();
        return true;
    }
    if (!isMouseEvent(type))
        return false;
    if (type == QEvent::MouseMove || type == QEvent::NonClientAreaMouseMove)
        return false;
    if (type == QEvent::MouseButtonRelease)
        return filterMouseRelease(pWatched, *static_cast<const QMouseEvent*>(pEvent));
    // Presses, double clicks and the button events of the window frame stop here and do not reach
    // the window.
    return true;
}

bool TTargetSelectionEventFilter::filterMouseRelease(QObject* pWindow, const QMouseEvent& event)
{
    const Qt::MouseButton button = event.button();
    // Read before the bit is cleared, as it decides the return value. If the right button was down
    // at the start, held is true and its release passes on; a left click made during the selection
    // gives false, so its release is swallowed.
    const bool held = m_heldMouseButtons.testFlag(button);
    m_heldMouseButtons &= ~Qt::MouseButtons(button);
    if (button == Qt::LeftButton)
        selectTargetAt(pWindow, event.windowPos());
    finish();
    return !held;
}

void TTargetSelectionEventFilter::selectTargetAt(QObject* pWindow, const QPointF& windowPoint)
{
    // Only the game window's own items take targets.
    if (m_pGameWindowItem.isNull() || m_pGameWindowItem->window() != pWindow)
        return;
    qmlcomponents::TTargetSelectionQuickItem* pTarget = qmlcomponents::findTargetItemAt(windowPoint, m_pGameWindowItem);
    if (pTarget == nullptr)
        return;
    // The target receives whole coordinates relative to itself, cut toward zero: a point at 12.7,
    // 3.2 is reported as 12, 3.
    const QPointF point = pTarget->mapFromScene(windowPoint);
    Q_EMIT pTarget->targetSelected(static_cast<int>(std::trunc(point.x())), static_cast<int>(std::trunc(point.y())));
}

void TTargetSelectionEventFilter::finish()
{
    // The filter stays installed until the controller's queued slot runs. Clearing the flag now
    // lets input that arrives in between pass untouched and keeps the end signal from being
    // emitted twice.
    m_selecting = false;
    Q_EMIT targetSelectionFinished();
}

TTargetSelectionController::TTargetSelectionController(QQmlEngine* pEngine, QQuickItem* pGameWindowItem,
                                                       QObject* pParent)
    : QObject(pParent)
    , m_pEventFilter(new TTargetSelectionEventFilter(pGameWindowItem, this))
    , m_pEngine(pEngine)
{
    // Queued: the filter's event is still being delivered when the selection ends.
    connect(m_pEventFilter, &TTargetSelectionEventFilter::targetSelectionFinished, this,
            &TTargetSelectionController::onTargetSelectionFinished, Qt::QueuedConnection);
    if (pEngine != nullptr)
        pEngine->rootContext()->setContextProperty(TARGET_SELECTION_CONTROLLER_PROPERTY_NAME, this);
}

TTargetSelectionController::~TTargetSelectionController()
{
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(m_pEventFilter);
    // Going away in mid-selection must not leave the target cursor behind. The finished action is
    // not published on this path.
    if (m_selecting)
        setTargetCursor(false);
    // The engine may be destroyed first, hence the guarded pointer. The property is cleared only
    // while it still names this object, so another controller that has taken over the name keeps
    // it.
    QQmlContext* pContext = m_pEngine.isNull() ? nullptr : m_pEngine->rootContext();
    if (pContext != nullptr
        && pContext->contextProperty(TARGET_SELECTION_CONTROLLER_PROPERTY_NAME).value<QObject*>() == this)
        pContext->setContextProperty(TARGET_SELECTION_CONTROLLER_PROPERTY_NAME, static_cast<QObject*>(nullptr));
}

void TTargetSelectionController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != marok::gameactions::TGameActionStartTargetSelection::TYPE_ID)
        return;
    // A dialog keeps the input; the starter still hears that the selection is over.
    if (!noDialogOpen()) {
        // When no selection is running, this skips the cleanup and only publishes the finished
        // action.
        onTargetSelectionFinished();
        return;
    }
    startTargetSelection();
}

void TTargetSelectionController::startTargetSelection()
{
    m_selecting = true;
    setTargetCursor(true);
    m_pEventFilter->beginSelection(QGuiApplication::mouseButtons());
    // Installing the same filter again moves it to the front and adds no second copy, so one
    // removal is enough even after repeated starts.
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->installEventFilter(m_pEventFilter);
}

void TTargetSelectionController::onTargetSelectionFinished()
{
    if (m_selecting) {
        m_selecting = false;
        setTargetCursor(false);
        if (QCoreApplication* pApplication = QCoreApplication::instance())
            pApplication->removeEventFilter(m_pEventFilter);
    }
    // Published after the cleanup: a handler may start the next selection at once, and cleaning up
    // later would take away that selection's filter and cursor.
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionSimple>(TARGET_SELECTION_FINISHED_ACTION_TYPE_ID));
}

void TTargetSelectionController::setTargetCursor(bool shown)
{
    if (const auto pCursor = mouseCursorControllerInstance) {
        pCursor->dragOrTargetSelection = shown;
        pCursor->updateCursor();
    }
}

}  // namespace marok::gamewindow
