/*
 * Ties the tournament leaderboard's QML view to its own entry in the sidebar options. The base
 * class gets the entry's change signal, getter and setter together; one taken from another widget
 * would still compile if the types match. The constructor then publishes the controller.
 */
#include "gamewindow/widgets/tournamentleaderboardwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TTournamentLeaderboardWidgetController::WIDGET_URL = "qrc:/qml/TournamentLeaderboardWidget.qml";

TTournamentLeaderboardWidgetController::TTournamentLeaderboardWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::tournamentLeaderboardWidgetOptionsChanged, &config::TSidebarOptions::getTournamentLeaderboardWidgetOptions,
                                     &config::TSidebarOptions::setTournamentLeaderboardWidgetOptions))
{
    publishControllerToItem();
}

TTournamentLeaderboardWidgetController::~TTournamentLeaderboardWidgetController() = default;

}  // namespace marok::gamewindow
