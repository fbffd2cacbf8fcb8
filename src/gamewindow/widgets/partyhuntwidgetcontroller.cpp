/*
 * Binds the widget's QML page to its entry in the sidebar options: the base class gets the page's
 * URL and the entry's change signal, getter and setter, and the constructor then publishes the
 * controller to the item as its last step.
 */
#include "gamewindow/widgets/partyhuntwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TPartyHuntWidgetController::WIDGET_URL = "qrc:/qml/PartyHuntWidget.qml";

TPartyHuntWidgetController::TPartyHuntWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged, &config::TSidebarOptions::getPartyHuntAnalyserWidgetOptions,
                                     &config::TSidebarOptions::setPartyHuntAnalyserWidgetOptions))
{
    publishControllerToItem();
}

TPartyHuntWidgetController::~TPartyHuntWidgetController() = default;

}  // namespace marok::gamewindow
