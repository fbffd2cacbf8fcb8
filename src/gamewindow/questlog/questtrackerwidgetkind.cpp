/*
 * Hands the widgets manager a factory for the quest tracker's controller, filed under that
 * widget's kind, rather than a finished controller.
 */
#include "gamewindow/questlog/questtrackerwidgetkind.h"

#include "gamewindow/questlog/questtrackerwidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

namespace marok::gamewindow {

void registerQuestTrackerWidgetKind(TSidebarWidgetsManager& manager)
{
    manager.registerWidgetKind(WIDGET_QUEST_TRACKER, {sidebarWidgetFactory<TQuestTrackerWidgetController>()});
}

}  // namespace marok::gamewindow
