#include "gamewindow/contextmenu/contextmenucontroller.h"

#include "input/eventfiltermanager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace marok::gamewindow {

const QString CONTEXT_MENU_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokContextMenuController");

std::shared_ptr<TContextMenuController> contextMenuControllerInstance;

TContextMenuController::TContextMenuController(QQmlEngine* pEngine, QQuickItem* pContentItem,
                                               std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pEngine(pEngine)
    , m_pContentItem(pContentItem)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    if (pEngine != nullptr)
        pEngine->rootContext()->setContextProperty(CONTEXT_MENU_CONTROLLER_PROPERTY_NAME, this);
}

TContextMenuController::~TContextMenuController()
{
    if (m_pEngine.isNull())
        return;
    QQmlContext* rootContext = m_pEngine->rootContext();
    if (rootContext->contextProperty(CONTEXT_MENU_CONTROLLER_PROPERTY_NAME).value<QObject*>() == this)
        rootContext->setContextProperty(CONTEXT_MENU_CONTROLLER_PROPERTY_NAME, QVariant());
}

void TContextMenuController::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

}  // namespace marok::gamewindow
