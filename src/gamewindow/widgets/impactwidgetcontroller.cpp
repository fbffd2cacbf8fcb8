#include "gamewindow/widgets/impactwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TImpactWidgetController::WIDGET_URL = "qrc:/qml/ImpactWidget.qml";

TImpactWidgetController::TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::impactAnalyserWidgetOptionsChanged, &config::TSidebarOptions::getImpactAnalyserWidgetOptions,
                                     &config::TSidebarOptions::setImpactAnalyserWidgetOptions))
{
    publishControllerToItem();
}

TImpactWidgetController::~TImpactWidgetController() = default;

}  // namespace marok::gamewindow
