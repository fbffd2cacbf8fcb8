/*
 * Registers the unjustified points widget with the sidebar's widgets manager, giving it a factory
 * that builds the controller.
 */
#include "gamewindow/unjustifiedpoints/unjustifiedpointswidgetkind.h"

#include "gamewindow/unjustifiedpoints/unjustifiedpointswidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <memory>

namespace marok::gamewindow {

void registerUnjustifiedPointsWidgetKind(TSidebarWidgetsManager& manager)
{
    TSidebarWidgetKind kind{sidebarWidgetFactory<TUnjustifiedPointsWidgetController>()};
    // Has to be set before the kind is moved into the manager below.
    kind.forwardsGameActions = false;
    manager.registerWidgetKind(WIDGET_UNJUSTIFIED_POINTS, std::move(kind));
}

}  // namespace marok::gamewindow
