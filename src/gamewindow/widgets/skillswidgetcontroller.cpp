/*
 * Ties the skills QML view to its own entry in the sidebar options. The base class receives the
 * entry's change signal, getter and setter as one access object, and the constructor then
 * publishes the controller.
 */
#include "gamewindow/widgets/skillswidgetcontroller.h"

namespace marok::gamewindow {

const char* const TSkillsWidgetController::WIDGET_URL = "qrc:/qml/skillswidget.qml";

TSkillsWidgetController::TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
          QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
          widgetContentOptionsAccess(&config::TSidebarOptions::skillsWidgetOptionsChanged, &config::TSidebarOptions::getSkillsWidgetOptions,
                                     &config::TSidebarOptions::setSkillsWidgetOptions))
{
    // Called in this body because in the base constructor the object would not yet have this
    // class's dynamic type.
    publishControllerToItem();
}

TSkillsWidgetController::~TSkillsWidgetController() = default;

}  // namespace marok::gamewindow
