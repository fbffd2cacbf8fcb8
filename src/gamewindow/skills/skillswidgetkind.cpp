/*
 * Ties WIDGET_SKILLS to a factory for the skills widget's controller, the single factory handed to
 * the manager for it.
 */
#include "gamewindow/skills/skillswidgetkind.h"

#include "gamewindow/skills/skillswidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

namespace marok::gamewindow {

void registerSkillsWidgetKind(TSidebarWidgetsManager& manager)
{
    manager.registerWidgetKind(WIDGET_SKILLS, {sidebarWidgetFactory<TSkillsWidgetController>()});
}

}  // namespace marok::gamewindow
