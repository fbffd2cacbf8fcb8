/*
 * Supplies the inherited options widget with its page and with the sidebar options entry it works
 * on, which is the progress analyser's; publishing waits for the constructor body, when the base
 * class is already built.
 */
#include "gamewindow/widgets/progresswidgetcontroller.h"

namespace marok::gamewindow {

const char* const TProgressWidgetController::WIDGET_URL = "qrc:/qml/ProgressWidget.qml";

TProgressWidgetController::TProgressWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::progressAnalyserWidgetOptionsChanged, &config::TSidebarOptions::getProgressAnalyserWidgetOptions,
                                     &config::TSidebarOptions::setProgressAnalyserWidgetOptions))
{
    publishControllerToItem();
}

TProgressWidgetController::~TProgressWidgetController() = default;

}  // namespace marok::gamewindow
