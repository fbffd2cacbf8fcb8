/*
 * Registers a factory for each of the two tracker widgets with the widgets manager, which can then
 * make them by kind.
 */
#include "gamewindow/trackers/trackerwidgetkinds.h"

#include "gamewindow/trackers/bestiarytrackerwidgetcontroller.h"
#include "gamewindow/trackers/bosstrackerwidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <memory>

namespace marok::gamewindow {

void registerTrackerWidgetKinds(TSidebarWidgetsManager& manager)
{
    manager.registerWidgetKind(WIDGET_BESTIARY_TRACKER, {sidebarWidgetFactory<TBestiaryTrackerWidgetController>()});
    // Written out as a lambda because this controller's constructor also takes the event filter
    // manager, besides the parent item and the engine.
    manager.registerWidgetKind(WIDGET_BOSS_TRACKER, {[](const TSidebarWidgetContext& context) {
                                   return std::make_unique<TBossTrackerWidgetController>(
                                       context.pGameWindowItem, context.pQmlEngine, context.pEventFilterManager);
                               }});
}

}  // namespace marok::gamewindow
