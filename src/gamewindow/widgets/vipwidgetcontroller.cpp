/*
 * Ties the VIP list's QML view to its own entry in the sidebar options and remembers the type of
 * the last game action passed in. The constructor publishes the controller once the base class is
 * set up.
 */
#include "gamewindow/widgets/vipwidgetcontroller.h"

#include "gameactions/gameaction.h"

namespace marok::gamewindow {

const char* const TVipWidgetController::WIDGET_URL = "qrc:/qml/vipwidget.qml";

TVipWidgetController::TVipWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::vipWidgetOptionsChanged,
                                     &config::TSidebarOptions::getVipWidgetOptions,
                                     &config::TSidebarOptions::setVipWidgetOptions))
{
    publishControllerToItem();
}

TVipWidgetController::~TVipWidgetController() = default;

void TVipWidgetController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    // A null action leaves the remembered type as it was.
    if (pGameAction)
        m_LastHandledGameActionType = pGameAction->getType();
}

}  // namespace marok::gamewindow
