#include "gamewindow/widgets/depotsearchwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TDepotSearchWidgetController::WIDGET_URL = "qrc:/qml/DepotSearchWidget.qml";

TDepotSearchWidgetController::TDepotSearchWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::depotSearchWidgetOptionsChanged, &config::TSidebarOptions::getDepotSearchWidgetOptions,
                                     &config::TSidebarOptions::setDepotSearchWidgetOptions))
{
    publishControllerToItem();
}

TDepotSearchWidgetController::~TDepotSearchWidgetController() = default;

}  // namespace marok::gamewindow
