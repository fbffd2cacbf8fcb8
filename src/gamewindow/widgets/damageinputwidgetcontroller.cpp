#include "gamewindow/widgets/damageinputwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TDamageInputWidgetController::WIDGET_URL = "qrc:/qml/DamageInputWidget.qml";

TDamageInputWidgetController::TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::damageInputAnalyserWidgetOptionsChanged, &config::TSidebarOptions::getDamageInputAnalyserWidgetOptions,
                                     &config::TSidebarOptions::setDamageInputAnalyserWidgetOptions))
{
    publishControllerToItem();
}

TDamageInputWidgetController::~TDamageInputWidgetController() = default;

}  // namespace marok::gamewindow
