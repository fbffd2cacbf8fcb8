#include "gamewindow/widgets/playertradecontroller.h"

namespace marok::gamewindow {

const char* const TPlayerTradeController::WIDGET_URL = "qrc:/qml/playertrade.qml";

TPlayerTradeController::TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
                                      TWidgetContentOptionsAccess{})
{
    publishControllerToItem();
}

TPlayerTradeController::~TPlayerTradeController() = default;

}  // namespace marok::gamewindow
