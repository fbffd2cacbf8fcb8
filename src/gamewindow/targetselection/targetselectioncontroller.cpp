#include "gamewindow/targetselection/targetselectioncontroller.h"

#include "gamewindow/mousecursorcontroller.h"
#include "input/gameactions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace marok::gamewindow {

const QString TARGET_SELECTION_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokTargetSelectionController");

TTargetSelectionEventFilter::TTargetSelectionEventFilter(QObject* pParent)
    : QObject(pParent)
{
}

TTargetSelectionEventFilter::~TTargetSelectionEventFilter() = default;

bool TTargetSelectionEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(pEvent)->button();
        // The press that started the selection is still on its way up.
        if (m_heldMouseButtons.testFlag(button)) {
            m_heldMouseButtons &= ~Qt::MouseButtons(button);
            return true;
        }
        Q_EMIT targetSelectionFinished();
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape) {
            Q_EMIT targetSelectionFinished();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

TTargetSelectionController::TTargetSelectionController(QQmlEngine* pEngine, QQuickItem* pGameWindowItem,
                                                       QObject* pParent)
    : QObject(pParent)
    , m_pEventFilter(new TTargetSelectionEventFilter(this))
    , m_pEngine(pEngine)
    , m_pGameWindowItem(pGameWindowItem)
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
    QQmlContext* pContext = m_pEngine.isNull() ? nullptr : m_pEngine->rootContext();
    if (pContext != nullptr
        && pContext->contextProperty(TARGET_SELECTION_CONTROLLER_PROPERTY_NAME).value<QObject*>() == this)
        pContext->setContextProperty(TARGET_SELECTION_CONTROLLER_PROPERTY_NAME, static_cast<QObject*>(nullptr));
}

void TTargetSelectionController::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == marok::input::TGameActionStartTargetSelection::TYPE_ID)
        startTargetSelection();
}

void TTargetSelectionController::startTargetSelection()
{
    if (mouseCursorControllerInstance) {
        mouseCursorControllerInstance->dragOrTargetSelection = true;
        mouseCursorControllerInstance->updateCursor();
    }
    m_pEventFilter->setHeldMouseButtons(QGuiApplication::mouseButtons());
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->installEventFilter(m_pEventFilter);
}

void TTargetSelectionController::onTargetSelectionFinished()
{
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(m_pEventFilter);
    if (mouseCursorControllerInstance) {
        mouseCursorControllerInstance->dragOrTargetSelection = false;
        mouseCursorControllerInstance->updateCursor();
    }
    Q_EMIT publishGameAction(
        std::make_shared<marok::input::TGameActionSimple>(TARGET_SELECTION_FINISHED_ACTION_TYPE_ID));
}

}  // namespace marok::gamewindow
