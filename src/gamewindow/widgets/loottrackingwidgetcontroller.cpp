#include "gamewindow/widgets/loottrackingwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TLootTrackingWidgetController::WIDGET_URL = "qrc:/qml/LootTrackingWidget.qml";

TLootTrackingWidgetController::TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::lootTrackerWidgetOptionsChanged, &config::TSidebarOptions::getLootTrackerWidgetOptions,
                                     &config::TSidebarOptions::setLootTrackerWidgetOptions))
{
    publishControllerToItem();
}

TLootTrackingWidgetController::~TLootTrackingWidgetController() = default;

}  // namespace marok::gamewindow
