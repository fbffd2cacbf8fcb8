/*
 * Gives the sidebar widgets manager a factory for each analyser kind, keyed by widget type, so
 * that controllers are made when a factory runs and not at registration. Most kinds use the common
 * sidebarWidgetFactory; the hunting session has its own, because its controller needs one more
 * object after construction.
 */
#include "gamewindow/analysers/analyserwidgetkinds.h"

#include "gamewindow/analysers/analyticsselectorwidgetcontroller.h"
#include "gamewindow/analysers/damageinputwidgetcontroller.h"
#include "gamewindow/analysers/huntingsessionwidgetcontroller.h"
#include "gamewindow/analysers/impactwidgetcontroller.h"
#include "gamewindow/analysers/lootandwastewidgetcontroller.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/analysers/progresswidgetcontroller.h"
#include "gamewindow/widgets/sidebarwidgetsmanager.h"

#include <memory>

namespace marok::gamewindow {

void registerAnalyserWidgetKinds(TSidebarWidgetsManager& manager)
{
    manager.registerWidgetKind(WIDGET_LOOT_TRACKER, {sidebarWidgetFactory<TLootTrackingWidgetController>()});
    manager.registerWidgetKind(WIDGET_PROGRESS_ANALYSER, {sidebarWidgetFactory<TProgressWidgetController>()});
    // Loot and waste share one controller class. The constant passed on to it is all that tells
    // the two kinds apart, so it must match the widget type.
    manager.registerWidgetKind(
        WIDGET_LOOT_ANALYSER,
        {sidebarWidgetFactory<TLootAndWasteWidgetController>(TLootAndWasteWidgetController::LOOT)});
    manager.registerWidgetKind(
        WIDGET_WASTE_ANALYSER,
        {sidebarWidgetFactory<TLootAndWasteWidgetController>(TLootAndWasteWidgetController::WASTE)});
    manager.registerWidgetKind(WIDGET_IMPACT_ANALYSER, {sidebarWidgetFactory<TImpactWidgetController>()});
    manager.registerWidgetKind(WIDGET_DAMAGE_INPUT_ANALYSER, {sidebarWidgetFactory<TDamageInputWidgetController>()});
    // The hunting session saves its summaries through the file-system helper, and is for premium
    // characters only.
    TSidebarWidgetKind huntingSession{[](const TSidebarWidgetContext& context) {
        // The lambda captures nothing: window item, engine and helper come from the context of the
        // call that makes the widget.
        auto pWidget = std::make_unique<THuntingSessionWidgetController>(context.pGameWindowItem, context.pQmlEngine);
        // Set before the widget is returned, so that its receiver does not have to know about the
        // helper.
        pWidget->setMarokFileSystemHelper(context.pFileSystemHelper);
        return pWidget;
    }};
    // Set before the kind is moved into the manager; a change to the local object afterwards would
    // not reach it.
    huntingSession.needsPremium = true;
    manager.registerWidgetKind(WIDGET_HUNTING_SESSION_ANALYSER, std::move(huntingSession));
    manager.registerWidgetKind(WIDGET_ANALYTICS_SELECTOR, {sidebarWidgetFactory<TAnalyticsSelectorWidgetController>()});
    manager.registerWidgetKind(WIDGET_PARTY_HUNT_ANALYSER, {sidebarWidgetFactory<TPartyHuntWidgetController>()});
}

}  // namespace marok::gamewindow
