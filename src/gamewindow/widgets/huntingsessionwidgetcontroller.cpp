#include "gamewindow/widgets/huntingsessionwidgetcontroller.h"

namespace marok::gamewindow {

const char* const THuntingSessionWidgetController::WIDGET_URL = "qrc:/qml/HuntingSessionWidget.qml";

THuntingSessionWidgetController::THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged, &config::TSidebarOptions::getHuntingSessionAnalyserWidgetOptions,
                                     &config::TSidebarOptions::setHuntingSessionAnalyserWidgetOptions))
{
    publishControllerToItem();
}

THuntingSessionWidgetController::~THuntingSessionWidgetController() = default;

}  // namespace marok::gamewindow
