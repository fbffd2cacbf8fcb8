/*
 * Registers, under WIDGET_VIP, a factory that builds a new TVipWidgetController from the context's
 * mouse mapper, window item and QML engine and passes its ownership to the caller.
 */
#include "gamewindow/vip/vipwidgetkind.h"

#include "gamewindow/vip/vipwidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <memory>

namespace marok::gamewindow {

void registerVipWidgetKind(TSidebarWidgetsManager& manager)
{
    manager.registerWidgetKind(WIDGET_VIP, {[](const TSidebarWidgetContext& context) {
                                   return std::make_unique<TVipWidgetController>(
                                       context.pMouseMapper, context.pGameWindowItem, context.pQmlEngine);
                               }});
}

}  // namespace marok::gamewindow
