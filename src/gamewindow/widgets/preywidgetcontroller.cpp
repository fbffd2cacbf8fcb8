/*
 * Hands the base class the QML page and the prey entry of the sidebar options, as a change signal,
 * a getter and a setter; the rest is inherited, and the constructor body just publishes the
 * controller.
 */
#include "gamewindow/widgets/preywidgetcontroller.h"

namespace marok::gamewindow {

const char* const TPreyWidgetController::WIDGET_URL = "qrc:/qml/preywidget.qml";

TPreyWidgetController::TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::preyWidgetOptionsChanged, &config::TSidebarOptions::getPreyWidgetOptions,
                                     &config::TSidebarOptions::setPreyWidgetOptions))
{
    publishControllerToItem();
}

TPreyWidgetController::~TPreyWidgetController() = default;

}  // namespace marok::gamewindow
