/*
 * Ties the spell list's QML view to its own entry in the sidebar options. The base class gets the
 * entry's change signal, getter and setter together, so all three must name the same widget; the
 * constructor then publishes the controller.
 */
#include "gamewindow/widgets/spelllistwidgetcontroller.h"

namespace marok::gamewindow {

const char* const TSpellListWidgetController::WIDGET_URL = "qrc:/qml/spelllistwidget.qml";

TSpellListWidgetController::TSpellListWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::spellListWidgetOptionsChanged, &config::TSidebarOptions::getSpellListWidgetOptions,
                                     &config::TSidebarOptions::setSpellListWidgetOptions))
{
    publishControllerToItem();
}

TSpellListWidgetController::~TSpellListWidgetController() = default;

}  // namespace marok::gamewindow
