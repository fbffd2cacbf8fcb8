/*
 * Sets up the inherited options widget for the quest tracker: the URL of the page and three
 * members of the sidebar options, the change signal, getter and setter of this widget's entry;
 * publishing follows once the base is constructed.
 */
#include "gamewindow/widgets/questtrackerwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TQuestTrackerWidgetController::WIDGET_URL = "qrc:/qml/questtrackerwidget.qml";

TQuestTrackerWidgetController::TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::questTrackerWidgetOptionsChanged, &config::TSidebarOptions::getQuestTrackerWidgetOptions,
                                     &config::TSidebarOptions::setQuestTrackerWidgetOptions))
{
    publishControllerToItem();
}

TQuestTrackerWidgetController::~TQuestTrackerWidgetController() = default;

}  // namespace marok::gamewindow
