#include "gamewindow/widgets/npctradecontroller.h"

namespace marok::gamewindow {

const char* const TNPCTradeController::WIDGET_URL = "qrc:/qml/npctrade.qml";

TNPCTradeController::TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::npcTradeOptionsChanged, &config::TSidebarOptions::getNpcTradeOptions,
                                     &config::TSidebarOptions::setNpcTradeOptions))
{
    publishControllerToItem();
}

TNPCTradeController::~TNPCTradeController() = default;

}  // namespace marok::gamewindow
