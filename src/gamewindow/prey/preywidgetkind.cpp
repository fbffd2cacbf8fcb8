/*
 * Registers the prey widget's controller under WIDGET_PREY, through a factory that lets the
 * manager build it on demand.
 */
#include "gamewindow/prey/preywidgetkind.h"

#include "gamewindow/prey/preywidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

namespace marok::gamewindow {

void registerPreyWidgetKind(TSidebarWidgetsManager& manager)
{
    manager.registerWidgetKind(WIDGET_PREY, {sidebarWidgetFactory<TPreyWidgetController>()});
}

}  // namespace marok::gamewindow
