/*
 * Holds what a running drag needs, while the event filter it creates judges the input and reports
 * back by signals. startDrag stores the payload, fills the icon and installs the filter. From then
 * on the filter's signals move the icon, store the drop's modifiers and finally undo that setup.
 * The payload outlives the finish, because the drop event is posted and its receiver calls
 * takeDragData only after the filter has finished.
 */
#include "gamewindow/draganddrop/draganddropcontroller.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "gameactions/objectactions.h"
#include "gamewindow/draganddrop/draganddropcontrollereventfilter.h"
#include "gamewindow/draganddrop/dragicon.h"
#include "gamewindow/framework/mousecursorcontroller.h"

#include <QCoreApplication>
#include <QCursor>
#include <QQmlContext>
#include <QQuickWindow>

#include <utility>

namespace marok::gamewindow {

const QString TDragAndDropController::CONTEXT_PROPERTY_NAME = QStringLiteral("marokDragAndDropController");

namespace {

// The picture sits beside the cursor, not under it.
const QPointF ICON_OFFSET(10, 10);

}  // namespace

// The filter is a child of the controller, so QObject deletes it. It sees no input until startDrag
// installs it on the application.
TDragAndDropController::TDragAndDropController(QQuickItem* pGameWindowItem, QQuickItem* pDragIcon,
                                               const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pEventFilter(new TDragAndDropControllerEventFilter(pGameWindowItem, this))
    , m_pGameWindowItem(pGameWindowItem)
    , m_pDragIcon(pDragIcon)
    , m_pFactory(pFactory)
{
    // Both objects live in one thread, so these slots run inside the filter's emit and have
    // finished before the filter goes on.
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropEventFilterFinished, this,
            &TDragAndDropController::onDragAndDropEventFilterFinished);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropConfirmed, this,
            &TDragAndDropController::onDragAndDropConfirmed);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropMouseCursorPositionChanged, this,
            &TDragAndDropController::onDragAndDropMousePositionChanged);
}

TDragAndDropController::~TDragAndDropController()
{
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(m_pEventFilter);
    // The cursor flag belongs to an object outside this class, so it has to be reset here or the
    // drag cursor would outlast the drag.
    if (m_dragging)
        setDragCursor(false);
}

TDragAndDropController* TDragAndDropController::fromQmlContext(QQmlContext* pContext)
{
    if (pContext == nullptr)
        return nullptr;
    // A missing property gives an invalid variant, whose QObject pointer is null, and the cast
    // passes null through.
    return qobject_cast<TDragAndDropController*>(pContext->contextProperty(CONTEXT_PROPERTY_NAME).value<QObject*>());
}

void TDragAndDropController::startDrag(QObject* pSource, std::shared_ptr<gameactions::TGameActionMoveObject> pPayload)
{
    m_pPayload = std::move(pPayload);
    // Guarded: a source that goes during the drag is forgotten.
    m_pSource = qobject_cast<QQuickItem*>(pSource);
    // Without a factory or payload the icon is emptied, so the picture of an earlier drag cannot
    // stay.
    if (m_pFactory && m_pPayload)
        setIconInstance(createDragIconInstance(*m_pFactory, m_pPayload->getTarget().get()));
    else
        setIconInstance(nullptr);
    if (!m_pDragIcon.isNull())
        m_pDragIcon->setVisible(true);
    m_dragging = true;
    m_pEventFilter->beginDrag();
    // Qt keeps a filter installed once per object, so a second drag started before the first has
    // ended does not see its events twice.
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->installEventFilter(m_pEventFilter);
    setDragCursor(true);
}

std::shared_ptr<gameactions::TGameActionMoveObject> TDragAndDropController::takeDragData()
{
    releaseSource();
    // The exchange leaves null behind: a second call for the same drag gets nothing, so the action
    // cannot be taken twice.
    return std::exchange(m_pPayload, nullptr);
}

// Leaves m_pPayload and m_dropModifiers alone, as the posted drop has not been delivered yet and
// its receiver still reads both.
void TDragAndDropController::onDragAndDropEventFilterFinished()
{
    // This runs within the filter's own eventFilter call; Qt allows a filter to be removed while
    // it is active.
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(m_pEventFilter);
    m_dragging = false;
    setDragCursor(false);
    releaseSource();
    setIconInstance(nullptr);
    if (!m_pDragIcon.isNull())
        m_pDragIcon->setVisible(false);
}

void TDragAndDropController::onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers)
{
    m_dropModifiers = KeyboardModifiers;
}

void TDragAndDropController::onDragAndDropMousePositionChanged()
{
    if (m_pDragIcon.isNull() || m_pGameWindowItem.isNull() || m_pGameWindowItem->window() == nullptr)
        return;
    // The cursor is asked directly because the signal carries no position and also comes for
    // events that have none, such as key presses. A cursor at (200, 150) in the window gives (210,
    // 160).
    const QPointF scenePoint = QPointF(m_pGameWindowItem->window()->mapFromGlobal(QCursor::pos())) + ICON_OFFSET;
    QQuickItem* pIconParent = m_pDragIcon->parentItem();
    // An item's position counts from its parent: with an unscaled parent at (50, 20) in the scene,
    // (210, 160) becomes (160, 140).
    m_pDragIcon->setPosition(pIconParent != nullptr ? pIconParent->mapFromScene(scenePoint) : scenePoint);
}

void TDragAndDropController::setDragCursor(bool shown)
{
    if (const auto pCursor = mouseCursorControllerInstance) {
        pCursor->dragOrTargetSelection = shown;
        pCursor->updateCursor();
    }
}

void TDragAndDropController::releaseSource()
{
    // Ends the source's mouse grab. Clearing the pointer afterwards makes a repeated call do
    // nothing, which happens when a drop is taken after the finish.
    if (!m_pSource.isNull())
        m_pSource->ungrabMouse();
    m_pSource = nullptr;
}

void TDragAndDropController::setIconInstance(std::shared_ptr<appearances::TAppearanceInstance> pInstance)
{
    m_pIconInstance = std::move(pInstance);
    showInDragIcon(m_pDragIcon, m_pIconInstance);
}

}  // namespace marok::gamewindow
