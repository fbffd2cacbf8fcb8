/*
 * Registers under WIDGET_SPELL_LIST a kind whose factory makes a new spell list controller from
 * the context handed in at each call.
 */
#include "gamewindow/spelllist/spelllistwidgetkind.h"

#include "gamewindow/spelllist/spelllistwidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <memory>

namespace marok::gamewindow {

void registerSpellListWidgetKind(TSidebarWidgetsManager& manager)
{
    TSidebarWidgetKind kind{[](const TSidebarWidgetContext& context) {
        return std::make_unique<TSpellListWidgetController>(context.pSpellInfoStorage, context.pGameWindowItem,
                                                            context.pQmlEngine);
    }};
    // Has to be set before the move below hands the kind over to the manager.
    kind.forwardsGameActions = false;
    manager.registerWidgetKind(WIDGET_SPELL_LIST, std::move(kind));
}

}  // namespace marok::gamewindow
